"""Play position 24: the kid pumps up a whoopee cushion while grandpa snores in his armchair,
then slips it under him."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_421.json")
W, H = 1280, 800
FLOOR = 590
SEAT = 505  # the armchair's seat
CHAIR = c.CLOTH["red"]
GRANDPA = dict(shirt=c.CLOTH["brown"], pants=c.CLOTH["grey"], hair="bald",
               skin=c.SKIN["light"], shoes=c.CLOTH["blue"], build="big")
GX, GY, GH = 300, 580, 330  # where grandpa's feet are and how tall he is, on the stage

# --- the room and the armchair's back and arms, behind grandpa ------------------------------
back = [c.room(W, H, floor_y=FLOOR, wall=c.ROOM["wall2"], window=False),
        c.ellipse(900, 650, 380, 40, **c.flat(c.CLOTH["purple"], 0.35)),  # a rug
        c.rect(720, 120, 160, 120, 6, **c.ink(c.WOOD["light"])),  # a painting: a fish
        c.rect(736, 136, 128, 88, 4, **c.flat(c.NATURE["water"])),
        p.fish(800, 180, 0.9),
        c.circle(1060, 170, 46, **c.ink(c.PAPER)),  # the clock
        c.path("M1060 170 V138 M1060 170 L1084 184", **c.line(c.LINE)),
        c.rect(1170, 300, 16, 290, 4, **c.ink(c.CLOTH["grey"])),  # a lamp
        c.path("M1130 300 H1226 L1200 230 H1156 Z", **c.ink(c.CLOTH["yellow"])),
        c.shadow(350, 596, 270, 12),
        # the armchair: its back, its seat cushion and its two arms
        c.rect(150, 250, 400, 270, 60, **c.ink(CHAIR)),
        c.path("M200 300 Q350 270 500 300", **c.line(c.THIN, c.mix(CHAIR, c.INK, 0.3))),
        c.rect(130, SEAT - 20, 440, 60, 20, **c.ink(c.mix(CHAIR, c.PAPER, 0.15))),
        c.rect(100, 400, 90, 160, 36, **c.ink(CHAIR)),
        c.rect(510, 400, 90, 160, 36, **c.ink(CHAIR))]
clip.attach("lvl_421", c.write("lvl_421/back.svg", W, H, back), name="back")

# The chair's skirt and feet, under grandpa's legs.
skirt = [c.rect(10, 0, 480, 44, 12, **c.ink(CHAIR)),
         c.path("M30 8 " + " ".join("q20 14 40 0" for _ in range(11)), **c.line(c.THIN, c.ACCENT["gold"])),
         c.rect(30, 42, 22, 16, 4, **c.ink(c.WOOD["dark"])),
         c.rect(448, 42, 22, 16, 4, **c.ink(c.WOOD["dark"]))]
clip.attach("lvl_421", c.write("lvl_421/armchair.svg", 500, 60, skirt), picture=[100, 520, 500, 60])

# --- grandpa ----------------------------------------------------------------------------------
PX, PY = 120, 90
hx, hy, hr = c.measures(GH, "big", "sit")["head"]
HEAD = (GX + hx - PX, GY + hy - PY)
SLEEP_ARMS = ((20, 60), (30, 50))


def moustache(cx, cy, r, facing=1):
    return c.path(f"M{cx + facing * r * 0.2} {cy + r * 0.36} q{facing * r * 0.25} {-r * 0.2} "
                  f"{facing * r * 0.55} 0 q{-facing * r * 0.05} {r * 0.22} {-facing * r * 0.55} 0 Z",
                  **c.ink(c.HAIR["white"], c.THIN))


def open_eye(cx, cy, r):
    """One eye opened under a cross brow, over a sleeping face."""
    ex, ey, er = cx + r * 0.42, cy - r * 0.08, r * 0.13
    return (c.ellipse(ex, ey, er * 1.1, er * 1.3, **c.ink(c.PAPER, c.THIN)) +
            c.circle(ex + er * 0.3, ey, er * 0.6, **c.flat(c.INK)) +
            c.path(f"M{ex - er * 1.4} {ey - er * 2.4} L{ex + er * 1.3} {ey - er * 1.6}", **c.line(c.LINE)))


def grandpa_sitting(mood, lift=0, **kw):
    head = (HEAD[0], HEAD[1] - lift)
    return [c.figure(GX - PX, GY - PY - lift, GH, pose="sit", mood=mood, **GRANDPA, **kw),
            moustache(head[0], head[1], hr)]


asleep = grandpa_sitting("sleep", arms=SLEEP_ARMS) + [c.zzz(HEAD[0] + 60, HEAD[1] - 70, 22)]
grumble = grandpa_sitting("sleep", arms=SLEEP_ARMS) + [
    open_eye(*HEAD, hr),
    c.path(f"M{HEAD[0] + 40} {HEAD[1] - 80} q10 -16 20 0 t20 0 t20 0", **c.line(c.LINE)),
    c.zzz(HEAD[0] + 110, HEAD[1] - 110, 14, 1)]
# Awake and cross: up out of the chair, shaking his fist at the kid.
ahx, ahy, ahr = c.measures(GH, "big")["head"]
awake = [c.figure(GX + 60 - PX, FLOOR - PY - 4, GH, pose="stand", mood="angry",
                  arms=((20, 20), (150, -60)), **GRANDPA),
         moustache(GX + 60 - PX + ahx, FLOOR - PY - 4 + ahy, ahr),
         c.steam(GX + 60 - PX - 30, FLOOR - PY - GH - 20, 40, c.INK),
         c.steam(GX + 60 - PX + 30, FLOOR - PY - GH - 30, 40, c.INK),
         c.motion_lines(GX + 150 - PX, FLOOR - PY - GH + 40, 30, angle=160, gap=12)]
# PRRRT: he lands on the full cushion and jumps, wide awake.
CUSH_Y = SEAT - PY
prrrt = [p.whoopee(GX - PX + 20, CUSH_Y + 6, 200, full=0.35),
         *grandpa_sitting("shock", lift=50, arms=((140, 20), (150, 30))),
         p.gas(GX - PX - 150, CUSH_Y - 30, 130, 70),
         c.motion_lines(GX - PX - 120, CUSH_Y - 20, 50, angle=0, gap=16),
         c.burst(GX - PX + 130, CUSH_Y - 10, 26)]
for name, frames, parts in (("asleep", [[1, 1], [4, 8]], asleep), ("grumble", 2, grumble),
                            ("awake", 3, awake), ("prrrt", 9, prrrt)):
    clip.attach("lvl_421", c.write(f"lvl_421/grandpa_{name}.svg", 460, 480, parts), frames=frames,
                picture=[PX, PY, 460, 480])

# --- the cushion, pumped up by the kid --------------------------------------------------------
CX, CY = 700, 330
CW, CH = 440, 260
BASE = CH - 6
KID_X = 410
NOZZLE = (150 + 220 * 0.58, BASE - 20)


def pump(hose=True, handle_down=False):
    top = BASE - (80 if handle_down else 110)
    out = [c.rect(320, BASE - 8, 70, 10, 3, **c.ink(c.CLOTH["grey"], c.THIN)),
           c.rect(340, BASE - 70, 30, 64, 6, **c.ink(c.CLOTH["blue"])),
           c.path(f"M355 {BASE - 70} V{top}", **c.line(c.LINE)),
           c.rect(325, top - 10, 60, 14, 6, **c.ink(c.CLOTH["black"]))]
    if hose:
        out.append(c.path(f"M342 {BASE - 20} Q320 {BASE + 2} {NOZZLE[0] + 20} {NOZZLE[1] + 6}",
                          **c.line(c.LINE, c.CLOTH["black"])))
    return "".join(out)


def kid(mood, pose="stand", **kw):
    return p.prankster(KID_X, BASE, 200, pose=pose, mood=mood, facing=-1, **kw)


PUSH = ((60, 50), (50, 60))
air = c.motion_lines(NOZZLE[0] + 44, NOZZLE[1] - 6, 50, angle=0, count=3, gap=12)
cushions = {
    "flat": ([[1, 3]], [p.whoopee(150, BASE, 220, 0.0), pump(), kid("calm", arms=PUSH)]),
    "pfft1": (4, [p.whoopee(150, BASE, 220, 0.3), air, pump(False), kid("shock", arms=PUSH)]),
    "pfft2": (5, [p.whoopee(150, BASE, 220, 0.2), air, pump(False), kid("sad", arms=PUSH)]),
    "pfft3": (6, [p.whoopee(150, BASE, 220, 0.4), air, c.drop(KID_X - 10, BASE - 200, 7),
                  pump(False), kid("scared", arms=PUSH, look=(-1, 0))]),
    "bang": (7, [p.whoopee(150, BASE, 220, burst=True), c.burst(150, BASE - 60, 70),
                 pump(False), kid("shock", pose="fall", legs=((-40, 0), (40, 0)))]),
    "full": (8, [p.whoopee(150, BASE, 220, 1.0), pump(handle_down=True),
                 kid("smug", arms=((70, 30), (120, -100)))]),
    "laugh": (9, [p.prankster(170, BASE, 180, mood="laugh", facing=-1, arms=((-130, -20), (130, 20))),
                  p.prankster(340, BASE, 200, mood="laugh", facing=-1, hat=None,
                              hair="long", hair_color=c.HAIR["blond"], shirt=c.CLOTH["pink"],
                              arms=((60, 80), (50, 90))),
                  c.drop(120, BASE - 170, 6), c.drop(300, BASE - 190, 6)]),
}
for name, (frames, parts) in cushions.items():
    clip.attach("lvl_421", c.write(f"lvl_421/cushion_{name}.svg", CW, CH, parts), frames=frames,
                picture=[CX, CY, CW, CH])

hints = {
    2: ("hint_hold.svg", c.hint(660, 80, c.hold_gesture(44, 52))),
    3: ("hint_tap.svg", c.hint(660, 80, c.tap_gesture(50, 56))),
}
for frame, (name, parts) in hints.items():
    clip.attach("lvl_421_hint", c.write(f"lvl_421/{name}", 660, 80, parts), frames=frame)
clip.save()
