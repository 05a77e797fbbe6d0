"""Play position 35: the birthday boy beside the table with his cake. A swipe right and he climbs
onto the table, two taps and he leans over the cake and takes a deep breath, and five quick
taps blow the candles out so hard that the cake flies. Fewer taps: the candles keep burning, the
loss; a tap instead of the swipe trips him over the table, the loss.

The cake stands on the table inside the boy's picture, which changes with every frame; the
picture beside it, shown on all frames, holds the presents, so nothing there contradicts a
frame (candles still burning after they were blown out)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_swipe as p  # noqa: E402

c = p.c
clip = c.ClipFile("lvl_424.json")
W, H = 1280, 800
GIFTS = (120, 420, 260, 160)
BOY = (440, 170, 400, 420)
FLOOR = 584
TABLE = (456, 470, 200)  # the top's left end and width
TOP = TABLE[1]
CAKE = (530, TOP - 8)
BOY_H = 250

# --- the background: a party room ---------------------------------------------------------
back = [c.room(W, H, wall=c.ROOM["wall2"], floor_y=FLOOR, window=False),
        c.bunting(0, 640, 90, 24, 8), c.bunting(640, 1280, 90, 24, 8),
        c.rect(940, 220, 220, 180, 8, **c.ink(c.ROOM["night"])),
        c.path("M1050 220 V400 M940 310 H1160", **c.line(c.LINE)),
        c.circle(1000, 260, 3, **c.flat(c.ACCENT["star"])), c.circle(1110, 350, 3, **c.flat(c.ACCENT["star"])),
        c.circle(1120, 250, 16, **c.flat(c.PAPER)),
        p.balloon(1000, 470, 34, c.CLOTH["green"], 80), p.balloon(1060, 450, 38, c.CLOTH["purple"], 100),
        p.balloon(1120, 480, 32, c.CLOTH["orange"], 70),
        c.rect(1050, 550, 24, 34, 4, **c.ink(c.WOOD["mid"], c.THIN)),
        p.balloon(80, 300, 34, c.CLOTH["red"], 120), p.balloon(400, 260, 30, c.CLOTH["yellow"], 140)]
clip.attach("lvl_424", c.write("lvl_424/back.svg", W, H, back), name="back")

gifts = [c.shadow(130, 157, 120, 6),
         p.gift(20, 156, 100, 96, c.CLOTH["blue"], c.CLOTH["yellow"]),
         p.gift(132, 156, 80, 70, c.CLOTH["red"], c.CLOTH["white"]),
         p.gift(40, 42, 60, 40, c.CLOTH["green"], c.CLOTH["pink"]),
         p.gift(218, 156, 36, 34, c.CLOTH["yellow"], c.CLOTH["red"])]
clip.attach("lvl_424", c.write("lvl_424/gifts.svg", GIFTS[2], GIFTS[3], gifts), picture=list(GIFTS))


# --- the birthday boy, the table and the cake ---------------------------------------------
def table(tilt=0):
    x, y, w = TABLE
    t = p.party_table(x, y, w, FLOOR - y)
    return c.at(x + w, FLOOR, [c.at(-x - w, -FLOOR, [t])], rotate=tilt) if tilt else t


def boy(x, y, pose="stand", mood="happy", facing=1, arms=None, legs=None, face="", rotate=0, **kw):
    fig = p.person("boy", 0, 0, BOY_H, pose=pose, mood=mood, facing=facing, arms=arms, legs=legs,
                   face=face, **kw)
    return c.at(x, y, [fig], rotate=rotate)


def cheeks(hx, hy, r):
    return p.puffed_cheeks(hx, hy, r)


def blowing(hx, hy, r):
    return c.ellipse(hx + r * 0.75, hy + r * 0.42, r * 0.1, r * 0.12, **c.ink("#8c2f2a", c.THIN))


frames = {
    1: [table(), p.cake(*CAKE, 110), boy(740, FLOOR, mood="happy", facing=-1, arms=((20, 10), (60, 60)))],
    2: [table(tilt=-4), p.cake(*CAKE, 110), p.wobble(470, 380, 40, -1), p.wobble(600, 380, 40, 1),
        c.at(0, 0, [c.lying(566, FLOOR - 36, BOY_H, head_to="right", face_up=True, mood="pain",
                            **{k: v for k, v in p.PEOPLE["boy"]["look"].items()})]),
        p.party_hat(806, FLOOR - 6, 30, tilt=100), c.burst(660, FLOOR - 52, 22),
        c.star(760, 470, 12, **c.ink(c.ACCENT["star"], c.THIN))],
    # climbing up: a knee on the table, the hands on its top
    3: [table(), p.cake(*CAKE, 110),
        boy(700, FLOOR, mood="smug", facing=-1, arms=((80, 20), (95, 10)), legs=((6, 0), (120, -120))),
        c.motion_lines(760, 420, 30, angle=-90, count=2, gap=16)],
    4: [table(), p.cake(*CAKE, 110), boy(630, TOP - 6, pose="crouch", mood="happy", facing=-1, rotate=-22,
                                          arms=((20, 20), (40, 20)))],
    5: [table(), p.cake(*CAKE, 110), boy(632, TOP - 6, pose="stand", mood="sleep", facing=-1, face=cheeks,
                                          arms=((-40, 20), (-30, 30))),
        c.path("M580 222 q-10 -10 0 -22 M610 206 q-6 -10 4 -20", **c.line(c.THIN))],
    6: [table(), p.cake(*CAKE, 110), boy(656, TOP - 6, pose="crouch", mood="sad", facing=-1, rotate=-10),
        c.drop(712, 300, 6), p.gust(596, 346, 22, 2, 12)],
    7: [table(), c.ellipse(CAKE[0], CAKE[1], 68, 8, **c.ink(c.CLOTH["white"], c.THIN)),
        c.at(520, 250, [p.cake(0, 0, 100, lit=False, smoke_up=True)], rotate=-24),
        c.motion_lines(556, 330, 50, angle=-70, count=3, gap=18),
        p.gust(600, 300, 80, 3, 22),
        boy(660, TOP - 6, pose="cheer", mood="laugh", facing=-1, arms=((-150, -15), (150, 15))), p.confetti(470, 190, 830, 330, 18)],
}
for frame, parts in frames.items():
    clip.attach("lvl_424", c.write(f"lvl_424/boy_{frame}.svg", BOY[2], BOY[3], c.local(BOY, parts)),
                picture=list(BOY), frames=frame)


# --- the hints ------------------------------------------------------------------------------
icon = p.mini([boy(640, 500, mood="happy")], BOY, 830, 52, 0.2)
hints = {
    2: (p.swipe_gesture(34, 56, 150, 56), icon),
    3: (c.tap_gesture(60, 56), icon),
    4: (c.tap_gesture(44, 56) + c.taps(100, 64, 4, gap=22, r=7, width=c.THIN), icon),
}
for frame, (gesture, ic) in hints.items():
    clip.attach("lvl_424_hint", c.write(f"lvl_424/hint_{frame}.svg", 900, 80,
                                        c.hint(900, 80, gesture, ic)), frames=frame)
clip.save()
