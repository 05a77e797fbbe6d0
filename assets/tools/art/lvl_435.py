"""Play position 5: the birthday man claps, breathes in and blows the cake off the table
before granny can blow out his candles."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_435.json")
W, H = 1280, 800
FLOOR = 590
TOP = 430  # the table top
TABLE_X0, TABLE_X1 = 400, 780
CLOTH_C = c.CLOTH["white"]
MAN = dict(shirt=c.CLOTH["orange"], pants=c.CLOTH["khaki"], hair="short",
           hair_color=c.HAIR["black"], skin=c.SKIN["light"])
MAN_X, MAN_FEET, MAN_H = 270, 585, 300
CAKE_X = 480
GRANNY = dict(dress=True, hair="bun", hair_color=c.HAIR["grey"], shirt=c.CLOTH["teal"],
              pants=c.SKIN["light"], shoes=c.CLOTH["brown"], skin=c.SKIN["light"], build="thin")


def table(dx, dy):
    """The party table with its cloth, moved by (dx, dy) into a picture's coordinates."""
    x0, x1, top = TABLE_X0 + dx, TABLE_X1 + dx, TOP + dy
    hem = " ".join(f"Q{x1 - 20 - 40 * i} {top + 80} {x1 - 40 - 40 * i} {top + 64}"
                   for i in range(int((x1 - x0) / 40)))
    return "".join([
        c.rect(x0 + 20, top + 40, 16, FLOOR - TOP - 40, 4, **c.ink(c.WOOD["dark"])),
        c.rect(x1 - 36, top + 40, 16, FLOOR - TOP - 40, 4, **c.ink(c.WOOD["dark"])),
        c.path(f"M{x0} {top} H{x1} V{top + 64} {hem} L{x0} {top + 64} Z", **c.ink(CLOTH_C)),
        c.path(f"M{x0 + 10} {top + 30} H{x1 - 10}", **c.line(c.THIN, c.CLOTH["pink"])),
    ])


back = [c.room(W, H, floor_y=FLOOR, window=False),
        c.rect(560, 140, 180, 150, 8, **c.ink(c.NATURE["sky"])),
        c.path("M650 140 V290 M560 215 H740", **c.line(c.LINE)),
        p.bunting(20, 620, 90, 30), p.bunting(660, 1260, 90, 30),
        c.rect(1150, 126, 120, 12, 3, **c.ink(c.WOOD["mid"])),  # the shelf with the key
        c.rect(1150, 96, 34, 30, 6, **c.ink(c.CLOTH["blue"], c.THIN)),  # a little vase
        p.balloon(80, 260, 40, c.CLOTH["red"], string_to=(100, 400)),
        p.balloon(1220, 300, 38, c.CLOTH["yellow"], string_to=(1200, 440)),
        c.shadow(590, 594, 230, 10)]
clip.attach("lvl_435", c.write("lvl_435/back.svg", W, H, back), name="back")

# The table's right half, with a present and the party cups; its left end with the cake is
# drawn in each of the man's pictures, which lie over it.
CX, CY = 520, 400
table_right = [table(-CX, -CY),
               c.rect(600 - CX, TOP - CY - 26, 70, 26, 5, **c.ink(c.CLOTH["purple"])),
               c.path(f"M{635 - CX} {TOP - CY - 26} V{TOP - CY}", **c.line(c.LINE, c.ACCENT["star"])),
               c.rect(700 - CX, TOP - CY - 24, 24, 24, 4, **c.ink(c.CLOTH["red"], c.THIN))]
clip.attach("lvl_435", c.write("lvl_435/table.svg", 260, 190, table_right),
            picture=[520, 400, 260, 190])

# Granny, beside the table, cheeks full, waiting to blow the candles out first.
GX, GY = 760, 120
hx, hy, hr = c.measures(290, "thin")["head"]
granny = [c.figure(940 - GX, 575 - GY, 290, mood="smug", facing=-1, head_tilt=-12,
                   arms=((30, 60), (40, 70)), **GRANNY),
          p.puffed_cheek(940 - GX - hx, 575 - GY + hy, hr, facing=-1),
          p.party_hat(940 - GX - hx + 6, 575 - GY + hy - hr * 0.9, 54, c.CLOTH["pink"], tilt=-20)]
clip.attach("lvl_435", c.write("lvl_435/granny.svg", 360, 460, granny), picture=[760, 120, 360, 460])

MX, MY = 140, 90
mhx, mhy, mhr = c.measures(MAN_H)["head"]
HEAD = (MAN_X + mhx - MX, MAN_FEET + mhy - MY)
CAKE_BASE = (CAKE_X - MX, TOP - MY)


def man(mood, hat_tilt=10, **kw):
    parts = [c.figure(MAN_X - MX, MAN_FEET - MY, MAN_H, mood=mood, **MAN, **kw),
             p.party_hat(HEAD[0] - 4, HEAD[1] - mhr * 0.82, 60, c.CLOTH["blue"], tilt=hat_tilt)]
    return "".join(parts)


def scene(*parts, cake=True, lit=True, smoke=False):
    base = [table(-MX, -MY)]
    if cake:
        base.append(p.cake(CAKE_BASE[0], CAKE_BASE[1], 110, lit=lit, smoke=smoke))
    return base + list(parts)


CLAP = ((70, 60), (55, 70))
frames = {
    # He stands before his cake.
    1: scene(man("happy")),
    # He claps: ready to blow.
    2: scene(man("laugh", arms=CLAP),
             c.path(f"M{HEAD[0] + 110} {HEAD[1] + 60} l16 -10 M{HEAD[0] + 114} {HEAD[1] + 80} l20 0 "
                    f"M{HEAD[0] + 110} {HEAD[1] + 100} l16 10", **c.line(c.LINE))),
    # Granny blew first: a gust from her side, the candles smoking, his tears.
    3: scene(man("cry", hat_tilt=-5), p.wind(418, CAKE_BASE[1] - 96, 70, count=3, gap=18, to_left=True),
             lit=False, smoke=True),
    # He breathes in: cheeks full, chest out.
    5: scene(man("blank", arms=((40, 20), (-40, 30))),
             p.puffed_cheek(HEAD[0], HEAD[1], mhr),
             c.path(f"M{HEAD[0] - 70} {HEAD[1] - 20} q-10 -14 0 -28 M{HEAD[0] - 84} {HEAD[1] + 4} q-10 -14 0 -28",
                    **c.line(c.THIN))),
    # WHOOSH: the cake flies off the table, the candles out and away.
    6: scene(man("shock", arms=((-40, 20), (-60, 30))),
             p.wind(HEAD[0] + 50, HEAD[1] + 30, 60, count=3, gap=20),
             c.group([p.cake(CAKE_BASE[0] - 20, CAKE_BASE[1] - 90, 100, lit=False, candles=0)],
                     f"rotate(28 {CAKE_BASE[0] - 20} {CAKE_BASE[1] - 120})"),
             *[c.at(CAKE_BASE[0] + dx, CAKE_BASE[1] - 160 + dy,
                    [c.rect(-5, -16, 10, 32, 3, **c.ink(c.CLOTH["blue"], c.THIN))], rotate=r)
               for dx, dy, r in ((-40, -70, 40), (0, -110, -30), (40, -60, 70))],
             c.blob(CAKE_BASE[0] - 10, CAKE_BASE[1] - 8, 30, 10, seed=3, **c.ink(c.CLOTH["pink"], c.THIN)),
             cake=False),
}
for frame, parts in frames.items():
    match = dict(frames=[[3, 4]]) if frame == 3 else dict(frames=frame)
    clip.attach("lvl_435", c.write(f"lvl_435/man_{frame}.svg", 420, 500, parts), **match)

# The hidden key: dull on the shelf, shining as it flies, grey once taken.
c.key_pictures(clip, "lvl_435", "lvl_435_skov")

hints = {
    2: ("hint_hold.svg", c.hint(660, 80, c.hold_gesture(44, 52))),
    3: ("hint_tap.svg", c.hint(660, 80, c.tap_gesture(50, 56))),
}
for frame, (name, parts) in hints.items():
    clip.attach("lvl_435_hint", c.write(f"lvl_435/{name}", 660, 80, parts), frames=frame)
clip.save()
