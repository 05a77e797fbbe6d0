"""Play position 32: the man on the park bench who lets off gas; pinched, his bench shrinks
until he is stuck in it and pops out like a cork."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_409.json")
W, H = 1280, 720
GROUND = 520
MAN = dict(build="big", shirt=c.CLOTH["white"], pants=c.CLOTH["grey"], hair="short",
           hair_color=c.HAIR["brown"], skin=c.SKIN["tan"], shoes=c.CLOTH["brown"], hat="cap")

back = [c.outdoors(W, H, ground_y=GROUND - 60),
        c.path(f"M0 {GROUND + 60} Q640 {GROUND - 10} {W} {GROUND + 60} V{GROUND + 130} "
               f"Q640 {GROUND + 60} 0 {GROUND + 130} Z", **c.flat(c.NATURE["sand"])),  # the path
        c.tree(110, GROUND - 20, 360), c.tree(1180, GROUND - 10, 400),
        c.blob(640, GROUND - 70, 360, 40, seed=6, **c.flat(c.NATURE["leaf"], 0.7)),
        c.rect(1010, 240, 12, GROUND - 240, 4, **c.ink(c.CLOTH["black"])),  # a lamp post
        c.circle(1016, 232, 22, **c.ink(c.ACCENT["star"])),
        c.rect(230, GROUND - 10, 40, 50, 6, **c.ink(c.CLOTH["green"])),  # a bin
        c.shadow(640, GROUND + 2, 240, 12)]
for fx in (330, 370, 930, 960):
    back.append(c.path(f"M{fx} {GROUND + 40} v-26", **c.line(c.THIN, c.NATURE["leaf"])))
    back.append(c.circle(fx, GROUND + 12, 8, **c.ink(c.CLOTH["yellow"], c.THIN)))
clip.attach("lvl_409", c.write("lvl_409/back.svg", W, H, back), name="back")

PX, PY, PW, PH = 340, 140, 600, 380
FEET = GROUND - PY - 2
BX = 300  # the bench's middle, in the picture
MX = 340  # the man sits a little right of it, facing left: the puff comes out behind him


def man(mood, lift=0, **kw):
    return c.figure(MX, FEET - lift, 320, pose="sit", mood=mood, facing=-1, **MAN, **kw)


def newspaper(x, y):
    return (c.rect(x - 50, y - 36, 100, 72, 4, **c.ink(c.PAPER, c.THIN)) +
            c.path(f"M{x - 38} {y - 20} h34 M{x - 38} {y - 6} h30 M{x + 6} {y - 20} h32 "
                   f"M{x + 6} {y - 6} h26 M{x - 38} {y + 8} h76 M{x - 38} {y + 20} h60", **c.line(2)))


def knocked_out_kid():
    """The kid flat on his back where the smell drifts, behind the bench."""
    return (c.lying(590, FEET - 4, 170, head_to="left", mood="dizzy", **p.KID) +
            c.star(410, FEET - 70, 12, **c.ink(c.ACCENT["star"], c.THIN)) +
            c.star(440, FEET - 90, 9, **c.ink(c.ACCENT["star"], c.THIN)))


def tiny_bench():
    return p.bench(MX + 10, FEET, 130, 70)


READ = ((60, 60), (70, 50))
frames = {
    # He reads the paper on his bench.
    1: [p.bench(BX, FEET, 380, 150), man("calm", arms=READ), newspaper(MX - 90, FEET - 170)],
    # He lets one go: relieved.
    2: [p.bench(BX, FEET, 380, 150), man("smug", arms=READ), newspaper(MX - 90, FEET - 170),
        c.motion_lines(MX + 70, FEET - 70, 26, angle=180, gap=12)],
    # The third time: the smell knocks the kid over.
    3: [p.bench(BX, FEET, 380, 150), man("laugh", arms=((40, 60), (50, 50))),
        knocked_out_kid(), p.gas(500, FEET - 110, 180, 90)],
    # Pinched: he sits on a tiny bench now.
    4: [tiny_bench(), man("shock", arms=((80, 20), (100, 10)))],
    # He giggles.
    5: [tiny_bench(), man("laugh", arms=((40, 70), (30, 80))),
        c.path(f"M{MX - 90} {FEET - 260} q10 -10 20 0 M{MX - 110} {FEET - 230} q10 -10 20 0",
               **c.line(c.LINE))],
    # He lets one go again.
    6: [tiny_bench(), man("smug", arms=((40, 70), (30, 80))),
        p.gas(MX + 150, FEET - 70, 150, 80)],
    # The third time: the cloud swallows the park.
    7: [tiny_bench(), man("smug", arms=((40, 70), (30, 80))),
        p.gas(PW / 2, PH / 2 + 30, PW * 0.95, PH * 0.8),
        c.blob(PW / 2 - 10, PH / 2 + 40, PW * 0.3, PH * 0.25, seed=9, **c.flat(p.GAS, 0.9))],
    # Pinched again: he is stuck in the bench, legs up.
    8: [p.bench(MX + 10, FEET, 110, 60),
        c.figure(MX + 10, FEET + 30, 320, pose="sit", mood="pain", facing=-1,
                 arms=((150, 20), (120, 30)), legs=((150, -20), (140, -10)), **MAN),
        c.rect(MX + 10 - 61, FEET - 36, 122, 16, 4, **c.ink(c.WOOD["mid"])),  # the seat, over him
        c.motion_lines(MX + 110, FEET - 130, 20, angle=180, gap=14),
        c.motion_lines(MX - 100, FEET - 130, 20, angle=0, gap=14)],
    # POP: he shoots out of the bench like a cork and flies off.
    9: [p.bench(MX + 10, FEET, 110, 60), c.burst(MX + 10, FEET - 60, 36),
        c.at(MX + 60, 170, [c.figure(0, 60, 200, mood="laugh", facing=-1,
                                    arms=((-120, -30), (120, 30)), legs=((30, -40), (-20, 30)),
                                    **MAN)], rotate=20),
        c.motion_lines(MX + 30, 270, 50, angle=100, gap=28),
        c.star(140, 80, 16, **c.ink(c.ACCENT["star"], c.THIN)),
        c.star(520, 60, 14, **c.ink(c.ACCENT["star"], c.THIN))],
}
for frame, parts in frames.items():
    clip.attach("lvl_409", c.write(f"lvl_409/man_{frame}.svg", PW, PH, parts), frames=frame)

# The puff of gas behind him; it hangs about once let off.
clip.attach("lvl_409_her_gas", c.write("lvl_409/gas_none.svg", 200, 80, []), frames=1)
clip.attach("lvl_409_her_gas", c.write("lvl_409/gas.svg", 200, 80, [p.gas(100, 46, 180, 60)]),
            frames=[[2, 30]])

hints = {
    2: ("hint_pinch.svg", c.hint(900, 80, c.pinch_gesture(70, 46))),
    3: ("hint_tap.svg", c.hint(900, 80, c.tap_gesture(60, 56))),
}
for frame, (name, parts) in hints.items():
    clip.attach("lvl_409_hint", c.write(f"lvl_409/{name}", 900, 80, parts), frames=frame)
clip.save()
