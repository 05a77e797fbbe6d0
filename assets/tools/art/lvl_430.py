"""Play position 16: mum's ironing. Pulled down, the wardrobe bursts open and its laundry tumbles
out in a heap; the iron, dragged down onto the heap, presses it all flat at once. Pressing the iron
first, or letting go of the wardrobe, gets the kid caught; letting go of the iron drops it on his
foot."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_drag as p  # noqa: E402
from parts_drag import c  # noqa: E402

clip = c.ClipFile("lvl_430.json")
W, H = p.W, p.H
FLOOR = 620
WARDROBE = (760, 140, 280, 480)
IRON = (240, 380, 260, 120)
BOARD_TOP = 470
MUM = dict(dress=True, shirt=c.CLOTH["purple"], pants=c.SKIN["light"], hair="bun",
           hair_color=c.HAIR["brown"], shoes=c.CLOTH["red"])
MUM_X, MUM_H = 232, 330
KID = dict(build="kid", shirt=c.CLOTH["orange"], pants=c.CLOTH["denim"], hair="short",
           hair_color=c.HAIR["black"], shoes=c.CLOTH["green"])
HANDLE = (338, BOARD_TOP - 58)  # the iron's handle, where mum holds it


def room():
    out = [c.room(W, H, floor_y=FLOOR, window=False),
           c.rect(380, 150, 200, 140, 6, **c.ink(c.NATURE["sky"])),  # a window
           c.path("M480 150 V290 M380 220 H580", **c.line(c.LINE)),
           c.rect(360, 140, 60, 170, 10, **c.flat(c.CLOTH["yellow"], 0.85)),
           c.rect(540, 140, 60, 170, 10, **c.flat(c.CLOTH["yellow"], 0.85)),
           c.rect(60, 240, 90, 110, 4, **c.ink(c.WOOD["light"], c.THIN)),  # a picture of a flower
           c.circle(105, 285, 18, **c.ink(c.CLOTH["pink"], c.THIN)),
           c.path("M105 303 V335", **c.line(c.THIN, c.NATURE["leaf"])),
           c.rect(1110, 470, 130, 150, 6, **c.ink(c.WOOD["light"])),  # a basket
           c.path("M1120 500 H1230 M1120 540 H1230 M1120 580 H1230", **c.line(c.THIN, c.WOOD["dark"])),
           c.shadow(370, FLOOR + 4, 150, 10),
           p.ironing_board(IRON[0], BOARD_TOP, IRON[2], FLOOR)]
    return out


def board_top(with_iron=True):
    out = [p.ironing_board(IRON[0], BOARD_TOP, IRON[2], FLOOR, legs=False),
           p.garment(450, BOARD_TOP - 2, "shirt", c.CLOTH["white"], 0.6, rotate=90)]
    if with_iron:
        out += [p.iron(350, BOARD_TOP, 0.9), c.steam(392, BOARD_TOP - 40, 30, "#ffffff")]
    return out


back = room()
clip.attach("lvl_430", c.write("lvl_430/back.svg", W, H, back), name="back")
for child in clip.pictures("lvl_430", picture=list(WARDROBE)):
    child["drawing"] = c.write("lvl_430/wardrobe.svg", WARDROBE[2], WARDROBE[3],
                               c.local(WARDROBE, [p.wardrobe(*WARDROBE)]))
    child["label"] = ""
for child in clip.pictures("lvl_430", picture=list(IRON)):
    child["drawing"] = c.write("lvl_430/iron.svg", IRON[2], IRON[3], c.local(IRON, board_top()))
    child["label"] = ""


def mum(mood, x=MUM_X, hands=None, **kw):
    return p.reaching(x, FLOOR, MUM_H, mood=mood, hands=hands, **MUM, **kw)


def kid(x, mood, facing=1, **kw):
    return c.figure(x, FLOOR, 220, mood=mood, facing=facing, **KID, **kw)


def open_wardrobe(empty=False):
    x, y, w, h = WARDROBE
    inside = [p.hanger(x + 60 + k * 52, y + 70, 0.9) for k in range(4)]
    if not empty:
        inside += [p.garment(x + 90, y + 250, "dress", c.CLOTH["green"], 1.2, rotate=20),
                   p.garment(x + 190, y + 300, "shirt", c.CLOTH["red"], 1.2, rotate=-30)]
    return p.wardrobe(*WARDROBE, open_=True, inside="".join(inside))


def full(parts, wardrobe_open=True, empty=False):
    """A frame that changes the fixed pictures: the whole room drawn anew."""
    return back + [open_wardrobe(empty) if wardrobe_open else p.wardrobe(*WARDROBE),
                   *board_top(with_iron=False)] + parts


def pressed_flat(x0, x1):
    """The whole heap pressed into one thin sheet: a stripe of each colour."""
    cols = [c.CLOTH["red"], c.CLOTH["yellow"], c.CLOTH["teal"], c.CLOTH["purple"], c.CLOTH["denim"]]
    out = [c.rect(x0, FLOOR - 34, x1 - x0, 38, 6, **c.ink(c.CLOTH["white"]))]
    for i, col in enumerate(cols):
        out.append(c.rect(x0 + 4, FLOOR - 30 + i * 6.5, x1 - x0 - 8, 6.5, **c.flat(col)))
    out.append(c.rect(x0, FLOOR - 34, x1 - x0, 38, 6, **c.line(c.LINE)))
    return "".join(out)


hx, hy, hr = c.head_of(MUM_X, FLOOR, MUM_H)
heap = p.laundry_heap(540, 1100, FLOOR + 6, 170, seed=2)
frames = {
    1: [mum("happy", hands=((MUM_X + 60, BOARD_TOP - 6), HANDLE)),
        c.sound_waves(hx + 40, hy - 30, 12, 2, -40, 60, width=c.THIN)],
    2: [mum("angry", arms=((40, -110), (40, -110))), p.exclaim(hx + 4, hy - hr - 20, 1.1),
        kid(690, "scared"), c.motion_lines(770, 250, 30, count=3, gap=20, angle=180),
        c.motion_lines(1030, 250, 30, count=3, gap=20, angle=0)],
    3: full([kid(1000, "scared", pose="run"), c.motion_lines(930, FLOOR - 130, 50, count=3, gap=24),
             mum("angry", x=560, pose="run", hands=(None, (660, 280))),
             p.iron(660, 272, 0.9, rotate=-20),
             c.steam(610, 230, 40, c.INK), c.steam(640, 220, 40, c.INK),
             c.motion_lines(470, FLOOR - 180, 60, count=3, gap=24)], wardrobe_open=False),
    4: [open_wardrobe(), heap,
        p.garment(640, 300, "sock", c.CLOTH["blue"], 1.1, rotate=40),
        p.garment(710, 220, "shirt", c.CLOTH["pink"], 1.0, rotate=-25),
        mum("shock", arms=((150, 40), (150, 40)))],
    5: full([heap, c.at(0, 0, [mum("laugh", arms=((30, 80), (30, 80)))]),
             kid(640, "pain", legs=((6, 0), (70, 90)), arms=((150, 30), (60, 90))),
             p.iron(690, FLOOR - 4, 0.8), c.burst(690, FLOOR - 60, 30),
             c.motion_lines(640, FLOOR - 40, 30, count=2, gap=16, angle=90)]),
    6: full([pressed_flat(560, 1080),
             p.garment(740, FLOOR - 40, "dress", c.CLOTH["pink"], 0.9, rotate=90),
             p.garment(650, FLOOR - 38, "shirt", c.CLOTH["blue"], 0.8, rotate=90),
             p.iron(900, FLOOR - 30, 1.1),
             c.blob(980, FLOOR - 110, 70, 40, seed=3, **c.flat("#ffffff", 0.9)),
             c.blob(840, FLOOR - 150, 60, 34, seed=6, **c.flat("#ffffff", 0.8)),
             mum("laugh", arms=((80, 50), (80, 50))),
             p.clap(hx + 70, hy + 90, 1.0), p.confetti(300, 160, 1100, 420, 20, seed=4)], empty=True),
}
for frame, parts in frames.items():
    name = p.add_layer(clip, "lvl_430", frame, before="z_kast")
    clip.attach("lvl_430", c.write(f"lvl_430/scene_{frame}.svg", W, H, parts), name=name)

strip = p.nothing("lvl_430", 600, 60)
for frame in range(1, 7):
    clip.attach("lvl_430", strip, frames=frame, picture=[340, 90, 600, 60])

# The hints: the wardrobe pulled down; the iron pulled down; tap to finish.
mini_wardrobe = c.at(30, 8, [p.wardrobe(0, 0, 280, 480)], scale=0.13)
mini_iron = c.at(46, 58, [p.iron(0, 0, 0.5)])
hints = {2: [mini_wardrobe, p.swipe_icon(110, 24, 0, 40), p.swipe_icon(830, 24, 0, 40)],
         3: [mini_iron, p.swipe_icon(110, 24, 0, 40), p.swipe_icon(830, 24, 0, 40)],
         4: [c.tap_gesture(70, 58), c.tap_gesture(830, 58)]}
for frame, parts in hints.items():
    clip.attach("lvl_430_hint", c.write(f"lvl_430/hint_{frame}.svg", 900, 80, c.hint(900, 80, *parts)),
                frames=frame)
clip.save()
