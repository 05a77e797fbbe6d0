"""Play position 23: grandpa dozes in his armchair under a blanket, slippers on. A tap wakes him
for a moment; a plain tap in the swipe step makes him yell. A swipe right slides his blanket
off, a swipe left sends his slippers flying; he shivers and grumbles, and at the last tap he
laughs along."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_swipe as p  # noqa: E402

c = p.c
clip = c.ClipFile("lvl_418.json")
W, H = 1280, 800
SHELF = (560, 160, 600, 90)
GRANDPA = (120, 160, 300, 420)
FLOOR = 578
CHAIR_X = 250
CHAIR = c.CLOTH["red"]
SEAT = 470  # the top of the chair's cushion
SIT_X = 236
SLIPPER = c.CLOTH["purple"]

# --- the background: the living room ------------------------------------------------------
back = [c.room(W, H, floor_y=FLOOR, window=False),
        c.rect(880, 290, 220, 200, 8, **c.ink(c.NATURE["sky"])),
        c.path("M990 290 V490 M880 390 H1100", **c.line(c.LINE)),
        c.path("M866 280 Q900 390 870 500 L850 500 L850 280 Z", **c.flat(c.CLOTH["teal"])),
        c.path("M1114 280 Q1080 390 1110 500 L1130 500 L1130 280 Z", **c.flat(c.CLOTH["teal"])),
        c.ellipse(760, FLOOR + 70, 360, 46, **c.flat(c.mix(c.CLOTH["purple"], c.ROOM["wall"], 0.5))),
        c.ellipse(760, FLOOR + 70, 300, 32, **c.flat(c.mix(c.CLOTH["purple"], c.ROOM["wall"], 0.3))),
        # a side table with a radio
        c.shadow(520, FLOOR + 6, 60, 8),
        c.rect(470, 470, 100, 12, 3, **c.ink(c.WOOD["mid"])),
        c.rect(480, 482, 10, FLOOR - 482, 3, **c.ink(c.WOOD["mid"])),
        c.rect(550, 482, 10, FLOOR - 482, 3, **c.ink(c.WOOD["mid"])),
        c.rect(484, 420, 72, 50, 8, **c.ink(c.CLOTH["orange"])),
        c.circle(506, 445, 14, **c.ink(c.WOOD["dark"], c.THIN)),
        c.rect(526, 432, 20, 8, 2, **c.ink(c.PAPER, 1.5)),
        c.path("M544 420 L566 380", **c.line(c.THIN)),
        # the floor lamp in the corner
        c.rect(1196, 300, 10, FLOOR - 300, 3, **c.ink(c.CLOTH["grey"], c.THIN)),
        c.path("M1160 300 L1242 300 L1222 240 L1180 240 Z", **c.ink(c.CLOTH["yellow"])),
        c.ellipse(1201, FLOOR, 34, 8, **c.ink(c.CLOTH["grey"], c.THIN))]
clip.attach("lvl_418", c.write("lvl_418/back.svg", W, H, back), name="back")

# The long shelf on the wall: books, a clock and family photos.
shelf = [c.rect(0, 70, 600, 14, 4, **c.ink(c.WOOD["mid"]))]
x = 20
for (w, h, col) in ((22, 56, c.CLOTH["red"]), (18, 50, c.CLOTH["blue"]), (24, 60, c.CLOTH["green"]),
                    (16, 46, c.CLOTH["yellow"]), (22, 54, c.CLOTH["purple"])):
    shelf.append(c.rect(x, 70 - h, w, h, 3, **c.ink(col, c.THIN)))
    x += w + 2
shelf += [c.circle(200, 40, 28, **c.ink(c.WOOD["light"])), c.circle(200, 40, 21, **c.ink(c.PAPER, c.THIN)),
          c.path("M200 40 V26 M200 40 L210 46", **c.line(c.THIN)),
          c.rect(290, 18, 60, 52, 4, **c.ink(c.WOOD["dark"])), c.rect(298, 26, 44, 36, 2, **c.flat(c.NATURE["sky"])),
          c.circle(320, 44, 9, **c.flat(c.SKIN["light"])), c.path("M306 62 Q320 46 334 62 Z", **c.flat(c.CLOTH["green"])),
          c.rect(390, 28, 48, 42, 4, **c.ink(c.ACCENT["gold"])), c.rect(397, 35, 34, 28, 2, **c.flat(c.NATURE["sky"])),
          c.circle(414, 49, 7, **c.flat(c.SKIN["light"])),
          c.path("M500 70 L506 44 L534 44 L540 70 Z", **c.ink(c.mix(c.CLOTH["orange"], c.WOOD["dark"], 0.35))),
          p.leaves(520, 44, 5, 34, 24)]
clip.attach("lvl_418", c.write("lvl_418/shelf.svg", SHELF[2], SHELF[3], shelf), picture=list(SHELF))


# --- grandpa ------------------------------------------------------------------------------
def grandpa(mood="sleep", arms=((30, 40), (40, 40)), slippers=True, front="", face="", **kw):
    j = c.joints(300, "big", "sit")
    return p.person("grandpa", SIT_X, SEAT - j["hip_y"] * 0.9, 300, pose="sit", mood=mood, arms=arms,
                    shoes=SLIPPER if slippers else c.SKIN["light"], front=front, face=face, **kw)


COVER = p.blanket(250, 440, 140, 96, rotate=6)  # on his lap and knees
ON_FLOOR = c.at(345, FLOOR - 10, [c.path("M-50 8 Q-40 -20 -6 -16 Q20 -30 48 -8 Q60 4 50 10 Z",
                                         **c.ink(c.CLOTH["blue"])),
                                  c.path("M-30 -8 L-26 8 M0 -18 L2 8 M26 -14 L24 8",
                                         **c.line(c.LINE, c.CLOTH["yellow"]))])


def chair_and(parts):
    return [c.shadow(CHAIR_X, FLOOR, 150, 10), p.armchair(CHAIR_X, FLOOR, 250, 260, CHAIR, "back"),
            *parts, p.armchair(CHAIR_X, FLOOR, 250, 260, CHAIR, "front")]


def yelling(hx, hy, r):
    return p.open_mouth(hx, hy, r, 0.2, 0.22)


spit = c.path("M272 356 q40 -40 80 -8", **c.line(c.THIN)) + c.drop(356, 352, 8)
frames = {
    1: chair_and([grandpa(), COVER, c.zzz(300, 270, 22)]),
    2: chair_and([grandpa(mood="blank", head_tilt=-12), COVER, spit, p.wobble(200, 320, 40, -1),
                  c.zzz(316, 250, 16, 2)]),
    3: chair_and([grandpa(mood="angry", arms=((30, 40), (160, 20)), face=yelling), COVER,
                  c.steam(206, 270, 40, c.INK), c.steam(230, 258, 40, c.INK)]),
    4: chair_and([grandpa(mood="shock", arms=((60, 60), (80, 30))),
                  p.blanket(318, 470, 110, 86, rotate=40), c.motion_lines(316, 470, 50, angle=-20, count=3, gap=16)]),
    5: chair_and([grandpa(mood="shock", slippers=False, arms=((150, 20), (140, 20))), ON_FLOOR,
                  p.slipper(156, 250, 1.1, rotate=-30, color=SLIPPER),
                  p.slipper(196, 210, 1.1, rotate=-60, color=SLIPPER),
                  c.motion_lines(190, 262, 60, angle=160, count=3, gap=16)]),
    6: chair_and([grandpa(mood="angry", slippers=False, arms=((60, 100), (70, 90))), ON_FLOOR,
                  p.wobble(176, 360, 60, -1), p.wobble(316, 360, 60, 1),
                  p.snowflake(170, 250, 12), p.snowflake(330, 230, 10), p.snowflake(380, 300, 12)]),
    7: chair_and([grandpa(mood="laugh", slippers=False, arms=((150, 20), (150, 20))), ON_FLOOR,
                  c.star(170, 250, 14, **c.ink(c.ACCENT["star"], c.THIN)),
                  c.star(350, 240, 12, **c.ink(c.ACCENT["star"], c.THIN))]),
}
for frame, parts in frames.items():
    clip.attach("lvl_418", c.write(f"lvl_418/grandpa_{frame}.svg", GRANDPA[2], GRANDPA[3],
                                   c.local(GRANDPA, parts)), picture=list(GRANDPA), frames=frame)

# The yell's bubble, its tail towards grandpa; its words are a text clip of
# tools/make_scene_words.py.
bubble = [c.rect(3, 6, 294, 58, 22, **c.ink(c.PAPER)),
          c.path("M30 58 L4 78 L66 58", **c.ink(c.PAPER)),
          c.path("M34 64 H62", **c.line(c.LINE + 2, c.PAPER))]
clip.attach("lvl_418_oret", c.write("lvl_418/yell.svg", 300, 80, bubble), frames=[[2, 29]])


# --- the hints ------------------------------------------------------------------------------
hints = {
    2: (c.tap_gesture(60, 56), p.mini(frames[1], GRANDPA, 830, 40, 0.18)),
    3: (p.swipe_gesture(34, 56, 150, 56), ""),
    4: (p.swipe_gesture(150, 56, 34, 56), ""),
    5: (c.tap_gesture(60, 56) + c.taps(116, 64, 1, r=7, width=c.THIN), ""),
}
for frame, (gesture, icon) in hints.items():
    clip.attach("lvl_418_hint", c.write(f"lvl_418/hint_{frame}.svg", 900, 80,
                                        c.hint(900, 80, gesture, icon)), frames=frame)
clip.save()
