"""Play position 3: the big lady on the trampoline, held down twice, then hit by a pillow."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_401.json")
W, H = 1280, 800
GROUND = 470
FENCE_TOP = 350
LADY = dict(build="big", dress=True, hair="bun", hair_color=c.HAIR["brown"],
            skin=c.SKIN["tan"], pants=c.SKIN["tan"], shirt=c.CLOTH["purple"], shoes=c.CLOTH["red"])
# The trampoline seen a little from above: its rim, centred under the lady.
TX, TY, TRX, TRY = 590, 528, 285, 30


def rim(dx=0, dy=0, near_only=False):
    """The trampoline's mat and rim, shifted by (dx, dy) into a picture's coordinates."""
    cx, cy = TX + dx, TY + dy
    out = []
    if not near_only:
        out.append(c.ellipse(cx, cy, TRX, TRY, **c.ink(c.CLOTH["blue"], c.LINE)))
        out.append(c.ellipse(cx, cy, TRX - 16, TRY - 7, **c.ink(c.CLOTH["black"], c.THIN)))
    for k in (-0.82, -0.35, 0.35, 0.82):  # the legs, from the rim to the grass
        lx = cx + TRX * k
        out.append(c.rect(lx - 7, cy + 22, 14, 100, 3, **c.ink(c.CLOTH["grey"])))
    # the near half of the rim, in front of the legs' tops
    out.append(c.path(f"M{cx - TRX} {cy} A{TRX} {TRY} 0 0 0 {cx + TRX} {cy} "
                      f"L{cx + TRX - 16} {cy} A{TRX - 16} {TRY - 7} 0 0 1 {cx - TRX + 16} {cy} Z",
                      **c.ink(c.CLOTH["blue"], c.LINE)))
    for k in range(1, 12):  # springs between the rim and the mat
        a = 3.14159 * k / 12
        x0 = cx - TRX * math.cos(a)
        y0 = cy + TRY * math.sin(a)
        out.append(c.path(f"M{x0:.1f} {y0:.1f} l0 -7", **c.line(2)))
    return "".join(out)


def fence():
    out = [c.rect(0, FENCE_TOP + 30, W, 16, **c.flat(c.WOOD["dark"])),
           c.rect(0, FENCE_TOP + 100, W, 16, **c.flat(c.WOOD["dark"]))]
    for i in range(0, W, 64):
        out.append(c.path(f"M{i + 4} {GROUND} V{FENCE_TOP + 14} L{i + 30} {FENCE_TOP} "
                          f"L{i + 56} {FENCE_TOP + 14} V{GROUND} Z", **c.ink(c.WOOD["light"], c.THIN)))
    return "".join(out)


back = [c.outdoors(W, H, ground_y=GROUND),
        c.tree(140, FENCE_TOP + 40, 300), c.tree(1130, FENCE_TOP + 40, 340),
        c.blob(640, FENCE_TOP + 10, 260, 60, seed=4, **c.flat(c.NATURE["leaf"])),
        fence(),
        c.rect(0, GROUND, W, 8, **c.flat(c.NATURE["leaf"], 0.5)),
        c.shadow(TX, TY + 128, TRX + 20, 18),
        c.shadow(1020, 596, 170, 12),
        rim()]
for fx in (60, 110, 1220):  # flowers on the lawn
    back.append(c.path(f"M{fx} 700 v-40", **c.line(c.THIN, c.NATURE["leaf"])))
    back.append(c.circle(fx, 656, 10, **c.ink(c.CLOTH["pink"], c.THIN)))
clip.attach("lvl_401", c.write("lvl_401/back.svg", W, H, back), name="back")

# The trampoline's picture draws its near rim again, over the lady's feet.
clip.attach("lvl_401", c.write("lvl_401/trampoline.svg", 580, 50, [rim(-300, -540, True)]),
            picture=[300, 540, 580, 50])

# A low garden table with a pile of pillows: the one on top is thrown.
stack = [c.rect(20, 120, 280, 18, 5, **c.ink(c.WOOD["mid"])),
         c.rect(40, 136, 14, 34, 3, **c.ink(c.WOOD["dark"])),
         c.rect(266, 136, 14, 34, 3, **c.ink(c.WOOD["dark"])),
         p.pillow(160, 96, 250, 52, c.CLOTH["teal"]),
         p.pillow(150, 56, 220, 52, c.CLOTH["yellow"], rotate=-4)]
clip.attach("lvl_401", c.write("lvl_401/pillows.svg", 320, 170, stack), picture=[860, 420, 320, 170])

PX, PY = 380, 90  # the lady's picture on the stage
PW, PH = 420, 440
FEET = TY - PY - 2  # her feet on the mat, in the picture
MID = TX - PX


def kid_flying(x, y, rotate, mood="scared"):
    return c.at(x, y, [p.prankster(0, 80, 150, pose="fall", mood=mood)], rotate=rotate)


def legs_up(x, y, s, dress, shoes, pants=None):
    """Two legs sticking up out of the water, feet kicking."""
    out = []
    for dx, rot in ((-14, -10), (14, 12)):
        out.append(c.at(x + dx * s, y, [c.rect(-9 * s, -70 * s, 18 * s, 70 * s, 8 * s,
                                               **c.ink(pants or LADY["skin"])),
                                        c.ellipse(2 * s, -74 * s, 16 * s, 10 * s, **c.ink(shoes))],
                        rotate=rot))
    if dress:
        out.append(c.path(f"M{x - 40 * s} {y + 4} Q{x} {y - 40 * s} {x + 40 * s} {y + 4} Z",
                          **c.ink(dress)))
    return "".join(out)


BOUNCE_ARMS = ((-120, -30), (120, 30))
SIT_DOWN = 48  # how far below the mat a sitting figure's anchor lies, so she sits on it
SIT_LEGS = ((90, 0), (84, 0))


def boing(y, width=160):
    """The mat still quivering: arcs just above it."""
    return "".join(c.path(f"M{MID - width / 2 + k * 12} {y - k * 12} Q{MID} {y - 30 - k * 16} "
                          f"{MID + width / 2 - k * 12} {y - k * 12}", **c.line(c.THIN + 0.5))
                   for k in range(3))


frames = {
    # Bouncing high above the mat, for joy.
    1: [c.motion_lines(MID, FEET - 30, 40, count=3, gap=44, angle=90),
        c.figure(MID, FEET - 110, 280, pose="jump", mood="laugh", arms=BOUNCE_ARMS,
                 legs=((30, -60), (-20, 50)), **LADY),
        boing(FEET - 4),
        c.star(60, 110, 16, **c.ink(c.ACCENT["star"], c.THIN)),
        c.star(360, 80, 20, **c.ink(c.ACCENT["star"], c.THIN))],
    # Let go too soon: she bounces the kid over the fence.
    2: [c.figure(MID + 40, FEET - 110, 280, pose="jump", mood="angry", arms=BOUNCE_ARMS,
                 **LADY),
        boing(FEET - 4),
        kid_flying(90, 60, -40), c.motion_lines(150, 175, 80, angle=-40, gap=18)],
    # Held down: the player's finger keeps her on the mat.
    3: [c.figure(MID, FEET, 300, pose="stand", mood="angry", **LADY),
        c.pointing_hand(MID + 10, FEET - 296, angle=0, scale=1.0),
        c.drop(MID - 70, FEET - 250, 7), c.drop(MID + 80, FEET - 260, 6)],
    # Too soon again: the kid lands in the pond behind the fence.
    4: [c.figure(MID + 60, FEET - 90, 280, pose="jump", mood="laugh", arms=BOUNCE_ARMS, **LADY),
        boing(FEET - 4),
        p.splash(90, FENCE_TOP - PY + 20, 150),
        legs_up(90, FENCE_TOP - PY, 1.0, None, c.CLOTH["red"], pants=c.CLOTH["denim"])],
    # Worn out, she sits down on the mat.
    5: [c.figure(MID - 40, FEET + SIT_DOWN, 300, pose="sit", mood="sad", legs=SIT_LEGS, **LADY),
        c.drop(MID + 50, FEET - 230, 7), c.drop(MID - 80, FEET - 210, 6),
        c.steam(MID + 90, FEET - 250, 40, c.CLOTH["white"])],
    # The top pillow flies in and knocks her over.
    6: [c.figure(MID - 60, FEET + SIT_DOWN, 300, pose="sit", mood="shock", head_tilt=-25,
                 arms=((160, 10), (130, 30)), legs=((110, 0), (100, 0)), **LADY),
        c.burst(MID + 50, FEET - 230, 40),
        p.pillow(PW - 80, FEET - 240, 120, 50, c.CLOTH["yellow"], rotate=-15),
        c.motion_lines(PW - 14, FEET - 240, 60, angle=180, gap=16)],
    # BOING: she shoots up high out of the garden.
    7: [c.motion_lines(MID, 290, 110, count=3, gap=50, angle=90),
        c.figure(MID, 220, 190, pose="hands_up", mood="scared", arms=BOUNCE_ARMS,
                 legs=((10, 0), (-10, 0)), **LADY),
        boing(FEET - 4, 240),
        c.star(MID - 120, 250, 18, **c.ink(c.ACCENT["star"], c.THIN)),
        c.star(MID + 120, 230, 14, **c.ink(c.ACCENT["star"], c.THIN))],
    # ... and comes down in the pool behind the fence.
    8: [p.splash(MID, FENCE_TOP - PY + 30, 300),
        legs_up(MID, FENCE_TOP - PY + 4, 1.5, LADY["shirt"], LADY["shoes"]),
        c.drop(MID - 150, 120, 9), c.drop(MID + 160, 100, 8), c.drop(MID + 40, 60, 10)],
}
for frame, parts in frames.items():
    clip.attach("lvl_401", c.write(f"lvl_401/lady_{frame}.svg", PW, PH, parts), frames=frame)

hints = {
    2: ("hint_hold.svg", c.hint(660, 80, c.hold_gesture(44, 52))),
    3: ("hint_tap.svg", c.hint(660, 80, c.tap_gesture(50, 56))),
}
for frame, (name, parts) in hints.items():
    clip.attach("lvl_401_hint", c.write(f"lvl_401/{name}", 660, 80, parts), frames=frame)
clip.save()
