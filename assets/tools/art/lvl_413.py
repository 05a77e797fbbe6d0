"""Play position 14: a hungry snake in the garden, a gardener's boot beside its head. A swipe up
makes it rear up; a swipe left from its tail makes it lunge and swallow the boot. Letting go of
the tail instead makes it snap at nothing and choke: the loss. Five vegetables each play a gag
once; a key lies by the flowerpot."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_swipe as p  # noqa: E402

c = p.c
clip = c.ClipFile("lvl_413.json")
W, H = 1280, 800
SNAKE = (560, 150, 400, 240)
TAIL = (720, 430, 360, 110)
NECK_X = 800  # where the body leaves the snake's picture and enters the tail's
BODY = 38
BOOT = (592, 388)
VEG = {1: (100, 110), 2: (300, 300), 3: (100, 460), 4: (1000, 110), 5: (420, 470)}
VW, VH = 140, 100
POT = c.mix(c.CLOTH["orange"], c.WOOD["dark"], 0.35)

# --- the background: a lawn behind a fence, a flowerpot with the key beside it --------------
back = [c.rect(0, 0, W, H, **c.flat(c.NATURE["grass"])),
        c.rect(0, 0, W, 90, **c.flat(c.NATURE["sky"]))]
for x in range(0, W, 46):
    back.append(c.path(f"M{x + 4} 104 V52 L{x + 20} 40 L{x + 36} 52 V104 Z", **c.flat(c.WOOD["light"])))
back.append(c.rect(0, 66, W, 10, **c.flat(c.WOOD["mid"])))
for (x, y, col) in ((520, 130, c.CLOTH["red"]), (980, 260, c.CLOTH["yellow"]), (60, 300, c.CLOTH["pink"]),
                    (1160, 330, c.CLOTH["purple"]), (640, 600, c.CLOTH["yellow"]), (1000, 620, c.CLOTH["red"]),
                    (280, 600, c.CLOTH["purple"]), (1220, 200, c.CLOTH["red"])):
    back.append(p.leaves(x, y + 20, 3, 26, 30))
    back.append(c.circle(x, y, 10, **c.ink(col, c.THIN)))
    back.append(c.circle(x, y, 4, **c.flat(c.ACCENT["star"])))
# the snake's middle, between its head's picture and its tail's
back.append(p.snake_body([(NECK_X, 370), (NECK_X, 410), (NECK_X, 450)], BODY, spots=False))
back += [c.blob(1170, 598, 80, 16, seed=3, **c.flat(c.NATURE["leaf"], 0.5)),
         c.path("M1124 536 L1196 536 L1186 598 L1134 598 Z", **c.ink(POT)),
         c.rect(1118, 526, 84, 16, 4, **c.ink(POT)),
         p.leaves(1160, 526, 5, 60, 22)]
clip.attach("lvl_413", c.write("lvl_413/back.svg", W, H, back), name="back")


# --- the snake ------------------------------------------------------------------------------
def head_left(x, y, **kw):
    return c.at(x, y, [p.snake_head(0, 0, 30, **kw)], flip=True)


def boot_standing():
    return c.shadow(BOOT[0] + 14, BOOT[1] - 2, 40, 7) + p.boot(BOOT[0] - 10, BOOT[1] - 4, 0.72)


snake = {
    1: [boot_standing(),
        p.snake_body([(NECK_X, 420), (805, 372), (862, 352), (902, 318), (862, 286), (782, 298),
                      (720, 328), (672, 348)], BODY),
        head_left(652, 344, eyes="sleepy", look=(1.0, 0.3))],
    2: [boot_standing(),
        p.snake_body([(NECK_X, 420), (800, 360), (770, 300), (810, 250), (818, 212)], BODY),
        p.snake_head(826, 196, 30, look=(-1.0, 0.0)),
        p.wobble(770, 190, 30, -1), p.wobble(890, 190, 30, 1)],
    3: [boot_standing(),
        p.snake_body([(NECK_X, 420), (800, 360), (770, 300), (800, 250), (790, 230)], BODY),
        p.snake_head(790, 206, 30, angle=-30, eyes="bulge", mouth="open"),
        c.drop(746, 200, 6), c.drop(862, 176, 5), p.stars_round(800, 170, 60, 3, 10)],
    4: [p.snake_body([(NECK_X, 420), (804, 370), (760, 340), (700, 348), (660, 352)], BODY + 10),
        c.ellipse(712, 344, 36, 30, **c.ink(p.SNAKE)),  # the boot going down
        c.ellipse(712, 344, 20, 12, **c.flat(p.SNAKE_BELLY)),
        p.boot(606, 350, 0.62, rotate=-80),
        head_left(640, 350, eyes="happy", mouth="boot", tongue=False),
        c.star(600, 280, 14, **c.ink(c.ACCENT["star"], c.THIN)),
        c.star(700, 270, 10, **c.ink(c.ACCENT["star"], c.THIN))],
}
for frame, parts in snake.items():
    clip.attach("lvl_413", c.write(f"lvl_413/snake_{frame}.svg", SNAKE[2], SNAKE[3],
                                   c.local(SNAKE, parts)), picture=list(SNAKE), frames=frame)

TAIL_PATH = [(NECK_X, 420), (NECK_X, 470), (836, 502), (910, 512), (990, 500)]
tails = {
    1: [p.snake_body(TAIL_PATH, BODY), p.snake_tail([(990, 500), (1030, 488), (1060, 478), (1074, 470)], BODY)],
    2: [p.snake_body(TAIL_PATH, BODY), p.snake_tail([(990, 500), (1030, 484), (1052, 462), (1058, 444)], BODY),
        p.wobble(1070, 450, 24, 1)],
    3: [p.snake_body(TAIL_PATH, BODY), p.snake_tail([(990, 500), (1030, 510), (1056, 522), (1072, 530)], BODY)],
    4: [p.snake_body(TAIL_PATH, BODY), p.snake_tail([(990, 500), (1028, 478), (1040, 452), (1030, 440)], BODY),
        c.path("M1050 446 q14 -12 10 -28 M1062 462 q22 -10 20 -30", **c.line(c.THIN + 0.5))],
}
for frame, parts in tails.items():
    clip.attach("lvl_413", c.write(f"lvl_413/tail_{frame}.svg", TAIL[2], TAIL[3],
                                   c.local(TAIL, parts)), picture=list(TAIL), frames=frame)


# --- the vegetables: asleep in their beds, then their gag ----------------------------------
def bed_with(parts):
    return [p.bed(VW, VH), *parts]


JUICE = c.CLOTH["red"]
GAS = c.mix(c.NATURE["grass"], c.CLOTH["white"], 0.6)
STAKE = c.path("M70 98 V8", **c.line(c.LINE, c.WOOD["mid"])) + p.leaves(70, 44, 3, 34, 60)
veg = {
    1: (bed_with([p.cucumber(70, 66, 1.3)]),
        bed_with([c.ellipse(70, 72, 44, 11, **c.flat(c.WOOD["dark"], 0.5)),
                  p.cucumber(104, 78, 0.9, rotate=25, mood="dizzy"),
                  c.motion_lines(60, 78, 40, angle=0, count=3, gap=12)])),
    2: (bed_with([STAKE, p.tomato(70, 58, 1.3)]),
        bed_with([STAKE, p.tomato(66, 58, 1.3, mood="shock")] +
                 [c.drop(x, y, r, JUICE) for x, y, r in ((104, 46, 6), (116, 30, 5), (128, 22, 4),
                                                          (134, 40, 4), (98, 26, 4))])),
    3: (bed_with([p.pumpkin(70, 64, 1.3)]),
        bed_with([p.pumpkin(58, 64, 1.2, mood="laugh"),
                  c.blob(110, 40, 26, 18, seed=4, **c.ink(GAS, c.THIN)),
                  c.blob(128, 16, 12, 10, seed=2, **c.ink(GAS, c.THIN)),
                  c.path("M100 40 q8 -10 16 0 t16 0", **c.line(c.THIN)),
                  p.wobble(10, 60, 30, -1)])),
    4: (bed_with([p.radish(66, 62, 1.3)]),
        bed_with([p.radish(52, 62, 1.2, mood="sneeze", blown=-18),
                  c.drop(98, 52, 5), c.drop(114, 64, 4), c.drop(110, 40, 4), c.drop(130, 54, 4),
                  c.motion_lines(124, 56, 30, angle=180, count=3, gap=12)])),
    5: (bed_with([p.carrot(70, 50, 1.1),
                  c.path("M10 76 Q70 62 130 76 Q124 96 70 98 Q16 96 10 76 Z", **c.ink(c.NATURE["dirt"], c.THIN))]),
        bed_with([c.ellipse(70, 80, 24, 8, **c.flat(c.WOOD["dark"], 0.5)),
                  p.carrot(70, 22, 0.8, rotate=15, mood="happy", limbs=True),
                  p.wobble(22, 44, 26, -1), p.wobble(122, 44, 26, 1)])),
}
for n, (still, gag) in veg.items():
    x, y = VEG[n]
    clip.attach("lvl_413", c.write(f"lvl_413/veg_{n}.svg", VW, VH, still), picture=[x, y, VW, VH])
    clip.attach(f"lvl_413_og{n}", c.write(f"lvl_413/veg_{n}_gag.svg", VW, VH, gag), frames=[[2, 11]])

# The hidden key: dull beside the pot, shining as it flies, grey once taken.
c.key_pictures(clip, "lvl_413", "lvl_413_skov")


# --- the hints ------------------------------------------------------------------------------
hints = {
    2: (p.swipe_gesture(80, 68, 80, 12), ""),
    3: (p.swipe_gesture(150, 56, 34, 56),
        p.mini(tails[1], TAIL, 830, 40, 0.4)),
}
for frame, (gesture, icon) in hints.items():
    clip.attach("lvl_413_hint", c.write(f"lvl_413/hint_{frame}.svg", 900, 80,
                                        c.hint(900, 80, gesture, icon)), frames=frame)
clip.save()
