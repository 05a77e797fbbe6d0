"""Play position 31: four rooms of a house, opened one by one: the cat in the box, the dog and
the sausage, granny's balloon, and the parrot that must be poked, never held."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_428.json")
W, H = 1280, 800
RW, RH = 590, 260
FLOOR = 212  # the floor line inside a room
ROOMS = {1: (40, 80), 2: (650, 80), 3: (40, 350), 4: (650, 350)}
WALLS = {1: c.ROOM["wall"], 2: c.ROOM["wall2"], 3: c.mix(c.CLOTH["pink"], c.PAPER, 0.6),
         4: c.mix(c.NATURE["grass"], c.PAPER, 0.6)}
GRANNY = dict(dress=True, shirt=c.CLOTH["purple"], pants=c.SKIN["light"], shoes=c.CLOTH["brown"],
              hair_color=c.HAIR["grey"], build="thin")

# The house: brick-coloured walls between the rooms, a roof, the garden below.
HOUSE = c.mix(c.CLOTH["orange"], c.WOOD["light"], 0.5)
back = [c.outdoors(W, H, ground_y=620, sun=False),
        c.rect(20, 60, 1240, 570, 8, **c.ink(HOUSE)),
        c.poly([(0, 70), (640, -40), (1280, 70)], **c.ink(c.CLOTH["red"])),
        c.rect(0, 620, W, 12, **c.flat(c.NATURE["leaf"], 0.6))]
for k in range(12):  # a few bricks
    bx, by = 60 + (k * 211) % 1160, 340 + (k % 2) * 4
    back.append(c.rect(bx, by, 40, 8, 2, **c.flat(c.mix(HOUSE, c.INK, 0.2))))
clip.attach("lvl_428", c.write("lvl_428/back.svg", W, H, back), name="back")


def room(n, *parts):
    """A room's inside: its wall, floor and skirting, what happens in it, its frame."""
    out = [c.rect(0, 0, RW, RH, **c.flat(WALLS[n])),
           c.rect(0, FLOOR, RW, RH - FLOOR, **c.flat(c.ROOM["floor"])),
           c.rect(0, FLOOR - 6, RW, 8, **c.flat(c.WOOD["dark"], 0.5))]
    out += list(parts)
    out.append(c.rect(2, 2, RW - 4, RH - 4, 6, fill="none", stroke=c.INK, stroke_width=c.LINE))
    return out


def locked():
    dark = c.mix(c.ROOM["night"], c.CLOTH["grey"], 0.3)
    return [c.rect(0, 0, RW, RH, **c.flat(dark)),
            c.rect(0, FLOOR, RW, RH - FLOOR, **c.flat(c.mix(dark, c.INK, 0.3))),
            c.rect(235, 40, 120, FLOOR - 40, 6, **c.ink(c.WOOD["dark"])),
            c.circle(335, 140, 7, **c.ink(c.ACCENT["gold"], c.THIN)),
            p.padlock(RW / 2, 130, 1.1),
            c.rect(2, 2, RW - 4, RH - 4, 6, fill="none", stroke=c.INK, stroke_width=c.LINE)]


def save(n, name, frames, parts):
    x, y = ROOMS[n]
    clip.attach("lvl_428", c.write(f"lvl_428/room{n}_{name}.svg", RW, RH, parts), frames=frames,
                picture=[x, y, RW, RH])


# --- room 1: the cat in the box --------------------------------------------------------------
BOX_X, BOX_W, BOX_H = 300, 170, 100
box_top = FLOOR - BOX_H
shaking = c.path(f"M{BOX_X - BOX_W / 2 - 20} {FLOOR - 70} l-12 -6 M{BOX_X - BOX_W / 2 - 20} {FLOOR - 40} l-14 0 "
                 f"M{BOX_X + BOX_W / 2 + 20} {FLOOR - 70} l12 -6 M{BOX_X + BOX_W / 2 + 20} {FLOOR - 40} l14 0",
                 **c.line(c.LINE))
save(1, "wants_out", 1, room(
    1, c.shadow(BOX_X, FLOOR + 4, 110, 8),
    p.box(BOX_X, FLOOR, BOX_W, BOX_H, lid=12),
    p.cat(BOX_X - 40, box_top + 2, 0.6, "peek", eyes="angry"),
    shaking, c.pointing_hand(BOX_X + 40, box_top - 6, angle=0, scale=0.9)))
save(1, "scratch", 2, room(
    1, p.box(BOX_X - 60, FLOOR, BOX_W, BOX_H, lid=70),
    p.cat(BOX_X + 10, box_top - 10, 0.9, "leap", eyes="angry", mouth="hiss"),
    c.at(BOX_X + 170, box_top - 40, [c.pointing_hand(0, 0, angle=-60, scale=0.8)]),
    c.path(f"M{BOX_X + 150} {box_top - 80} l30 30 M{BOX_X + 162} {box_top - 88} l30 30",
           **c.line(c.LINE, c.ACCENT["heart"])),
    c.burst(BOX_X + 120, box_top - 60, 26)))
save(1, "asleep", [[3, 9]], room(
    1, c.shadow(BOX_X, FLOOR + 4, 110, 8),
    p.box(BOX_X, FLOOR, BOX_W, BOX_H, lid=35,
          inside=p.cat(BOX_X + 10, box_top + 14, 0.75, "curl", eyes="shut")),
    c.zzz(BOX_X + 90, box_top - 30, 18)))

# --- room 2: the dog and the sausage ---------------------------------------------------------
save(2, "locked", [[1, 2]], locked())
KID_X = 360
save(2, "jump", 3, room(
    2, p.prankster(KID_X, FLOOR + 4, 180, mood="scared", facing=-1,
                   arms=((175, 0), (20, 10))),
    p.sausage(KID_X + 12, 48, 60, rotate=80),
    p.dog(200, FLOOR + 2, 0.95, "jump", mouth="open"),
    c.motion_lines(170, FLOOR - 10, 30, angle=90, gap=20)))
save(2, "grabbed", 4, room(
    2, c.lying(420, FLOOR + 2, 170, head_to="right", mood="dizzy", **p.KID),
    c.star(530, FLOOR - 80, 12, **c.ink(c.ACCENT["star"], c.THIN)),
    c.star(560, FLOOR - 60, 10, **c.ink(c.ACCENT["star"], c.THIN)),
    p.dog(180, FLOOR + 2, 1.0, "stand", eyes="glad", holding=p.sausage(0, 0, 56, rotate=-10))))
save(2, "napping", [[5, 9]], room(
    2, c.ellipse(190, FLOOR + 6, 110, 20, **c.ink(c.CLOTH["teal"])),
    p.dog(190, FLOOR + 4, 1.0, "sleep", eyes="shut"), c.zzz(260, FLOOR - 80, 16),
    p.prankster(KID_X + 60, FLOOR + 4, 180, mood="smug", facing=-1, arms=((20, 10), (120, -60))),
    p.sausage(KID_X + 14, 66, 54, rotate=70)))

# --- room 3: granny's balloon ----------------------------------------------------------------
save(3, "locked", [[1, 4]], locked())
CHAIR = c.CLOTH["teal"]
GX = 200  # granny in her chair
ghx, ghy, ghr = c.measures(200, "thin", "sit")["head"]
WIG = (GX + ghx - 14, FLOOR + ghy - ghr * 0.9)


def chair():
    return (c.rect(GX - 90, FLOOR - 170, 40, 150, 14, **c.ink(CHAIR)) +
            c.rect(GX - 90, FLOOR - 70, 180, 40, 12, **c.ink(CHAIR)) +
            c.rect(GX - 80, FLOOR - 32, 12, 34, 3, **c.ink(c.WOOD["dark"])) +
            c.rect(GX + 66, FLOOR - 32, 12, 34, 3, **c.ink(c.WOOD["dark"])))


def wig(x, y, r=ghr):
    """Granny's grey wig with its bun, the balloon's string tied to the bun."""
    return (c.circle(x - r * 0.2, y - r * 0.45, r * 0.4, **c.ink(c.HAIR["grey"])) +
            c.path(f"M{x - r} {y + r * 0.4} Q{x - r * 1.05} {y - r * 0.6} {x} {y - r * 0.55} "
                   f"Q{x + r * 0.95} {y - r * 0.5} {x + r * 0.9} {y + r * 0.1} "
                   f"Q{x + r * 0.2} {y - r * 0.2} {x - r * 0.5} {y + r * 0.4} Z", **c.ink(c.HAIR["grey"])))


def granny(mood, bald=False):
    return (c.figure(GX, FLOOR, 200, pose="sit", mood=mood, hair="bald",
                     arms=((40, 40), (60, 30)), **GRANNY) +
            ("" if bald else wig(WIG[0], WIG[1] + ghr * 0.55)))


BALLOON = (430, 52)
MIDDLE = (390, 150)
save(3, "tugging", 5, room(
    3, chair(), granny("scared"),
    c.path(f"M{BALLOON[0]} {BALLOON[1] + 40} L{MIDDLE[0]} {MIDDLE[1]} L{WIG[0]} {WIG[1] - 8}",
           **c.line(c.THIN)),
    p.balloon(*BALLOON, 34, c.CLOTH["red"]),
    c.player_hand(MIDDLE[0] + 6, MIDDLE[1], 18, angle=-90, arm=150),
    c.motion_lines(BALLOON[0] - 50, BALLOON[1] + 10, 22, angle=-90, count=2, gap=12),
    c.motion_lines(BALLOON[0] + 50, BALLOON[1] + 10, 22, angle=-90, count=2, gap=12)))
WIG_UP = (450, 128)
save(3, "wig_gone", 6, room(
    3, chair(), granny("shock", bald=True),
    c.path(f"M{WIG_UP[0]} 84 V{WIG_UP[1] - 30}", **c.line(c.THIN)),
    p.balloon(WIG_UP[0], 44, 30, c.CLOTH["red"]),
    wig(*WIG_UP),
    c.motion_lines(WIG_UP[0], WIG_UP[1] + 20, 40, angle=-90, gap=16),
    c.player_hand(560, 170, 18, angle=-90, arm=60)))
save(3, "tied", [[7, 9]], room(
    3, chair(), granny("happy"),
    p.balloon(GX - 70, 40, 32, c.CLOTH["red"], string_to=(GX - 70, FLOOR - 168)),
    c.path(f"M{GX - 80} {FLOOR - 160} q10 8 20 0", **c.line(c.LINE)),
    p.prankster(440, FLOOR + 4, 170, mood="happy", facing=-1)))

# --- room 4: the parrot ----------------------------------------------------------------------
save(4, "locked", [[1, 6]], locked())
PX, PERCH = 280, 170


def stand():
    return (c.rect(PX - 70, PERCH, 140, 12, 6, **c.ink(c.WOOD["mid"])) +
            c.rect(PX - 6, PERCH + 10, 12, FLOOR - PERCH - 10, 3, **c.ink(c.WOOD["dark"])) +
            c.ellipse(PX, FLOOR, 50, 10, **c.ink(c.WOOD["dark"])))


save(4, "sleepy", 7, room(
    4, stand(), p.parrot(PX, PERCH, 1.0, eyes="half"), c.zzz(PX + 60, PERCH - 130, 14, 2),
    c.pointing_hand(PX + 130, PERCH - 60, angle=-70, scale=0.8), c.tap_marks(PX + 126, PERCH - 60, 12)))
save(4, "bite", 8, room(
    4, stand(), c.pointing_hand(PX + 80, PERCH - 98, angle=-80, scale=0.9),
    p.parrot(PX, PERCH, 1.0, eyes="angry", beak_open=True),
    c.burst(PX + 100, PERCH - 140, 22),
    c.drop(PX + 190, PERCH - 150, 8), c.drop(PX + 210, PERCH - 120, 6)))
save(4, "dance", 9, room(
    4, stand(), p.parrot(PX, PERCH, 1.0, pose="dance", eyes="shut", beak_open=True),
    p.music_note(PX + 90, PERCH - 120), p.music_note(PX + 140, PERCH - 70, 0.8),
    p.music_note(PX - 120, PERCH - 100, 0.9),
    c.star(PX + 180, PERCH - 130, 14, **c.ink(c.ACCENT["star"], c.THIN)),
    c.star(PX - 160, PERCH - 40, 12, **c.ink(c.ACCENT["star"], c.THIN))))

hints = {f: ("hint_hold%d.svg" % (f - 1), c.hint(660, 80, c.hold_gesture(44, 52)))
         for f in (2, 3, 4)}
hints[5] = ("hint_poke.svg", c.hint(660, 80, c.tap_gesture(30, 56, scale=0.42)))
for frame, (name, parts) in hints.items():
    clip.attach("lvl_428_hint", c.write(f"lvl_428/{name}", 660, 80, parts), frames=frame)
clip.save()
