"""Play position 33: grandma's kitchen; five quick taps on the frying pan win, the shovel and
the cupboard lead to grandma."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_tap as p  # noqa: E402
from parts_tap import c  # noqa: E402

clip = c.ClipFile("lvl_427.json")
W, H = 1280, 800
FLOOR = 570
SHOVEL = (120, 220, 160, 340)
CUPBOARD = (360, 140, 320, 420)
PAN = (740, 380, 280, 150)
GRANNY = (1060, 220, 180, 360)
GRANNY_LOOK = dict(shirt=c.CLOTH["pink"], hair="bun", hair_color=c.HAIR["grey"], dress=True,
                   build="thin", shoes=c.CLOTH["brown"], skin=c.SKIN["light"])
POTS = (c.CLOTH["red"], c.CLOTH["blue"], c.CLOTH["grey"], c.CLOTH["orange"])


def granny(x, y, height, mood, **kw):
    args = dict(GRANNY_LOOK, **kw)
    facing = args.get("facing", 1)
    fig = c.figure(x, y, height, mood=mood, **args)
    hx, hy, r = c.head_of(x, y, height, build="thin", pose=args.get("pose", "stand"), facing=facing)
    n = p.neck_of(x, y, height, "thin")
    return fig + c.at(hx, hy, [p.glasses(0, 0, r)], flip=facing < 0) + \
        p.apron(x + facing * 4, n + 50 * height / 300, 60 * height / 300, 120 * height / 300)


def standing_shovel():
    return p.shovel(165, 238, 232, 556)


def fallen_shovel(clang=True):
    out = [c.path("M150 360 q-20 40 -6 80 M174 330 q-24 50 -10 100", **c.line(c.THIN + 0.5)),
           p.shovel(142, 300, 262, 548)]
    if clang:
        out += [c.burst(246, 540, 30), c.path("M200 560 l-20 -6 M276 516 l12 -14 M282 540 h16",
                                             **c.line(c.LINE))]
    return "".join(out)


def pot_at(cx, base, w, colour, tilt=0):
    return c.at(cx, base, [p.pot(0, 0, w, w * 0.6, colour)], rotate=tilt)


def pots_on_floor():
    return "".join([pot_at(420, FLOOR + 8, 70, POTS[0], -12), pot_at(600, FLOOR + 12, 60, POTS[1], 20),
                    c.at(520, FLOOR + 4, [p.pot(0, 0, 80, 40, POTS[2])], rotate=180)])


def open_cupboard(raining=True):
    x, y, w, h = CUPBOARD
    out = [p.cupboard(x, y, w, h, open_=True)]
    if raining:
        for i, (cx, cy, tilt) in enumerate(((470, 300, 25), (560, 240, -30), (520, 420, 60), (620, 380, -15))):
            out.append(pot_at(cx, cy, 64, POTS[i], tilt))
            out.append(c.motion_lines(cx, cy - 70, 34, count=2, gap=16, angle=-90))
    out.append(pots_on_floor())
    return "".join(out)


# Grandma's kitchen: a window, tiles behind the stove, her door, the stove the pan stands on.
back = [c.room(W, H, floor_y=FLOOR, window=False),
        c.rect(90, 120, 200, 80, 6, **c.ink(c.NATURE["sky"])),
        c.path("M190 120 V200", **c.line(c.LINE)),
        p.curtain(80, 110, 40, 110, c.CLOTH["red"], 1), p.curtain(260, 110, 40, 110, c.CLOTH["red"], -1),
        p.tiles(720, 260, 320, 250, 40),
        p.door(1080, 210, 140, FLOOR - 210, c.WOOD["mid"]),
        c.rect(730, 508, 300, 70, 8, **c.flat(c.CLOTH["white"])),
        c.rect(760, 524, 240, 40, 6, **c.flat(c.ROOM["night"], 0.8)),
        c.rect(740, 576, 20, 14, 3, **c.flat(c.INK)), c.rect(1000, 576, 20, 14, 3, **c.flat(c.INK)),
        c.shadow(520, FLOOR + 6, 170, 10)]
for i in range(4):
    back.append(c.circle(800 + i * 50, 516, 6, **c.flat(c.INK)))
clip.attach("lvl_427", c.write("lvl_427/back.svg", W, H, back), name="back")


def attach(rect, name, parts, **match):
    clip.attach("lvl_427", c.write(f"lvl_427/{name}.svg", rect[2], rect[3], c.local(rect, parts)), **match)


attach(SHOVEL, "shovel", [standing_shovel()], picture=list(SHOVEL), frames=[[1, 2]])
attach(SHOVEL, "shovel_fallen", [fallen_shovel()], picture=list(SHOVEL), frames=[[3, 5]])
attach(CUPBOARD, "cupboard", [p.cupboard(*CUPBOARD)], picture=list(CUPBOARD), frames=[[1, 1], [4, 4]])
attach(CUPBOARD, "cupboard_open", [open_cupboard()], picture=list(CUPBOARD), frames=[2, 3, 5])

# The pan on the stove's ring.
px, py, pw, ph = PAN
pan = [c.ellipse(860, 512, 110, 14, **c.flat(c.CLOTH["grey"])), p.frying_pan(860, 470, 108, 1)]
attach(PAN, "pan", pan, picture=list(PAN))

# Grandma in her doorway, cross, rolling pin at the ready.
gx, gy = 1150, 576
hx, hy, hr = c.head_of(gx, gy, 330, build="thin", facing=-1)
cross_granny = [granny(gx, gy, 330, "angry", facing=-1, arms=((40, -100), (150, 30))),
                p.rolling_pin(gx - 40, hy - 30, 70, 0.7),
                c.steam(hx - 10, hy - hr - 40, 34, c.INK), c.steam(hx + 18, hy - hr - 44, 34, c.INK)]
attach(GRANNY, "granny", cross_granny, picture=list(GRANNY))

WIDE = (120, 140, 1120, 440)
# The loss: grandma chases you out; a dust cloud and a lost shoe are all that is left of you.
chase = [open_cupboard(raining=False), fallen_shovel(clang=False),
         granny(820, FLOOR, 330, "angry", pose="run", facing=-1),
         p.rolling_pin(700, 260, -40, 0.8),
         c.motion_lines(900, 380, 80, count=4, gap=26, angle=180),
         p.dust(200, 520, 1.1), c.at(300, 470, [c.ellipse(0, 0, 30, 14, **c.ink(c.CLOTH["blue"]))], rotate=-30),
         c.motion_lines(330, 440, 40, count=2, gap=14, angle=200)]
attach(WIDE, "loss", chase, frames=6)

# The win: a drum solo on the pan, and the whole kitchen dances to it.
dance = [c.at(520, 350, [p.cupboard(-160, -210, 320, 420)], rotate=-6),
         p.googly(520, 220, 16), c.path("M490 260 q30 24 60 0", **c.line(c.LINE)),
         c.at(200, 390, [p.shovel(-35, 166, 32, -166)], rotate=10),
         p.googly(218, 270, 10), c.path("M204 300 q14 12 28 0", **c.line(c.THIN + 0.5)),
         c.ellipse(860, 512, 110, 14, **c.flat(c.CLOTH["grey"])), p.frying_pan(860, 470, 108, 1),
         p.drumstick(820, 458, -30, 110), p.drumstick(900, 458, 30, 110),
         c.burst(860, 440, 26), c.motion_lines(780, 360, 26, angle=-60), c.motion_lines(940, 360, 26, angle=240),
         p.note(700, 200), p.note(1000, 230, 0.9), p.note(330, 180, 0.8), p.note(1120, 330, 1.1),
         c.motion_lines(380, 420, 30, count=3, gap=18, angle=0), c.motion_lines(280, 300, 24, count=3, gap=16,
                                                                                angle=180)]
for i, (cx, base, tilt) in enumerate(((1100, 560, -14), (1180, 500, 16))):
    dance.append(pot_at(cx, base, 70, POTS[i], tilt))
    dance.append(p.googly(cx, base - 26, 7))
attach(WIDE, "win", dance, frames=7)

clip.attach("lvl_427_hint", c.write("lvl_427/hint_tap.svg", 900, 80,
                                    c.hint(900, 80, c.tap_gesture(50, 58), p.five_taps(836, 40, 5, 12))),
            frames=2)
clip.save()
