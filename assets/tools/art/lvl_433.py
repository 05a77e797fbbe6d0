"""Play position 7: the cook wakes, takes five quick taps and gets busy; the boss is a trap."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_tap as p  # noqa: E402
from parts_tap import c  # noqa: E402

clip = c.ClipFile("lvl_433.json")
W, H = 1280, 800
COUNTER = (80, 520, 1120, 60)
BELOW = 730  # where the cupboards under the counter meet the floor
COOK = dict(shirt=c.CLOTH["white"], pants=c.CLOTH["grey"], hair="short", hair_color=c.HAIR["brown"],
            build="big")
BOSS = dict(shirt=c.CLOTH["black"], pants=c.CLOTH["black"], hair="bald", build="big",
            skin=c.SKIN["light"])
COOK_X, COOK_Y, COOK_H = 390, 760, 460
BOSS_X, BOSS_Y, BOSS_H = 900, 770, 470
POT = (540, 522, 150, 100)  # centre x, base, width, height


def worktop():
    """The counter's front, drawn again over whoever stands behind it."""
    x, y, w, h = COUNTER
    return p.counter(x, y, w, h, doors=0)


def cook(mood, arms, tilt=0, look=(0.0, 0.0), extra=""):
    fig = c.figure(COOK_X, COOK_Y, COOK_H, mood=mood, arms=arms, head_tilt=tilt, look=look,
                   extra_front=extra, **COOK)
    hx, hy, r = c.head_of(COOK_X, COOK_Y, COOK_H, build="big")
    hat = p.chef_hat(hx, hy, r)
    if tilt:
        hat = c.at(hx, hy, [c.at(-hx, -hy, [hat])], rotate=tilt)
        stache = c.at(hx, hy, [c.at(-hx, -hy, [p.moustache(hx, hy, r)])], rotate=tilt)
    else:
        stache = p.moustache(hx, hy, r)
    return fig + stache + hat + p.apron(COOK_X + 8, p.neck_of(COOK_X, COOK_Y, COOK_H, "big") + 60, 120, 200)


def boss(mood, arms, facing=-1, extra=""):
    fig = c.figure(BOSS_X, BOSS_Y, BOSS_H, mood=mood, arms=arms, facing=facing, extra_front=extra, **BOSS)
    hx, hy, r = c.head_of(BOSS_X, BOSS_Y, BOSS_H, build="big", facing=facing)
    stache = c.at(hx, hy, [p.moustache(0, 0, r, c.HAIR["grey"])], flip=facing < 0)
    return fig + p.tie(BOSS_X, BOSS_Y, BOSS_H, "big", facing=facing) + stache


def pot(boil=False, bubbles=False):
    cx, base, w, h = POT
    out = p.pot(cx, base, w, h, c.CLOTH["red"])
    if bubbles:
        out += "".join(c.circle(cx + dx, base - h - 6 + dy, r, **c.ink(c.ACCENT["glass"], c.THIN))
                       for dx, dy, r in ((-30, -4, 10), (10, -10, 8), (40, -2, 7)))
    return out


# The kitchen: tiles over the counter, shelves, the door the boss watches.
back = [c.rect(0, 0, W, H, **c.flat(c.ROOM["wall"])),
        p.tiles(0, 330, W, 190, 48),
        c.rect(0, BELOW, W, H - BELOW, **c.flat(c.ROOM["floor"])),
        p.door(1070, 190, 120, 330, c.WOOD["mid"]),
        p.shelf(120, 250, 260), p.shelf(120, 170, 260),
        c.rect(140, 200, 40, 50, 6, **c.ink(c.CLOTH["yellow"], c.THIN)),
        c.rect(200, 210, 40, 40, 6, **c.ink(c.CLOTH["green"], c.THIN)),
        c.rect(260, 196, 44, 54, 6, **c.ink(c.CLOTH["orange"], c.THIN)),
        c.circle(160, 140, 26, **c.ink(c.CLOTH["grey"], c.THIN)),
        c.rect(232, 120, 50, 50, 8, **c.ink(c.ACCENT["metal"], c.THIN)),
        # a hanging ladle and pan on the wall
        c.path("M700 230 V300", **c.line(c.LINE)), c.circle(700, 310, 14, **c.ink(c.ACCENT["metal"], c.THIN)),
        c.circle(760, 280, 30, **c.ink(c.CLOTH["black"], c.THIN)), c.path("M760 250 V210", **c.line(c.LINE + 2)),
        # the cupboards under the counter, down to the floor
        c.rect(80, 580, 1120, BELOW - 580, **c.flat(c.WOOD["mid"])),
        c.path(f"M80 {BELOW} H1200", **c.line(c.LINE))]
for i in range(1, 8):
    dx = 80 + 1120 * i / 8
    back.append(c.path(f"M{dx} 580 V{BELOW}", **c.line()))
    back.append(c.circle(dx - 16, 612, 5, **c.flat(c.INK)))
clip.attach("lvl_433", c.write("lvl_433/back.svg", W, H, back), name="back")

x, y, w, h = COUNTER
clip.attach("lvl_433", c.write("lvl_433/counter.svg", w, h, c.local(COUNTER, [worktop()])),
            name="counter")

COOK_RECT = (260, 160, 400, 420)
ON_TOP = [worktop()]

# Frame 1: he dozes with his nose over the pot.
dozing = [cook("sleep", ((40, 50), (60, 40)), tilt=25), pot(bubbles=True), c.steam(520, 400, 50),
          c.steam(560, 410, 50)] + ON_TOP + [c.zzz(560, 240, 22)]
clip.attach("lvl_433", c.write("lvl_433/cook_doze.svg", 400, 420, c.local(COOK_RECT, dozing)), frames=1)

# Frame 2: awake, fists on the counter, glaring at you.
glare = [cook("angry", ((30, 60), (40, 70)), look=(1.0, 0.3)), pot(bubbles=True), c.steam(530, 400, 50)] + \
    ON_TOP + [c.steam(330, 215, 40, c.INK), c.steam(360, 205, 40, c.INK)]
clip.attach("lvl_433", c.write("lvl_433/cook_glare.svg", 400, 420, c.local(COOK_RECT, glare)), frames=2)

# Frame 4: busy, stirring like mad.
hx, hy, hr = c.head_of(COOK_X, COOK_Y, COOK_H, build="big")
stir = [cook("pain", ((40, 50), (70, 60))), pot(bubbles=True),
        p.ladle(555, 460, 20, 150),
        c.path("M470 420 q70 -40 140 0", **c.line(c.LINE)), c.path("M480 440 q60 -30 120 0", **c.line(c.THIN)),
        c.steam(500, 400, 50), c.steam(610, 400, 50),
        c.drop(hx - hr - 10, hy - 20, 9), c.drop(hx + hr + 16, hy - 40, 8)] + ON_TOP
clip.attach("lvl_433", c.write("lvl_433/cook_busy.svg", 400, 420, c.local(COOK_RECT, stir)), frames=4)

# The boss by the door, arms crossed, watching.
BOSS_RECT = (760, 200, 280, 380)
watching = [boss("smug", ((40, -95), (40, -95)))] + ON_TOP
clip.attach("lvl_433", c.write("lvl_433/boss.svg", 280, 380, c.local(BOSS_RECT, watching)),
            frames=[1, 2, 4])

WIDE = (80, 140, 1120, 440)
# Frame 3, the loss: you poked the boss; he points you out of the door, the cook laughs.
bx, by, br = c.head_of(BOSS_X, BOSS_Y, BOSS_H, build="big", facing=-1)
loss = [p.door(1070, 190, 120, 330, open_=True),
        cook("laugh", ((30, 60), (40, 70))), pot(bubbles=True),
        boss("angry", ((20, 10), (-100, 10)), facing=-1),
        c.burst(bx + 10, by + 150, 40)] + ON_TOP + [
        c.steam(bx - 20, by - br - 10, 40, c.INK), c.steam(bx + 10, by - br - 20, 40, c.INK),
        c.arrow(1000, 300, 1160, 300),
        c.motion_lines(hx - 60, hy - 70, 30, angle=210), c.drop(hx + hr + 10, hy - 10, 8)]
clip.attach("lvl_433", c.write("lvl_433/loss.svg", 1120, 440, c.local(WIDE, loss)), frames=3)

# Frame 5, the win: the pot boils over on the cook; the boss can't believe his eyes.
cx, base, pw, ph = POT
win = [cook("shock", ((150, 20), (160, 10))), pot(),
       p.foam(cx, base - ph - 20, 190, 70, seed=2), p.foam(cx - 70, base - ph - 70, 120, 60, seed=5),
       p.foam(hx + 20, hy + 30, 110, 60, seed=7),
       c.drop(430, 300, 10, c.CLOTH["white"]), c.drop(620, 330, 9, c.CLOTH["white"]),
       c.drop(500, 260, 8, c.CLOTH["white"]),
       boss("shock", ((40, 60), (40, 60)))] + ON_TOP + [
       p.foam(cx + 40, base + 30, 170, 50, seed=9), p.foam(cx - 60, base + 40, 120, 40, seed=4),
       c.steam(cx - 40, base - ph - 60, 60), c.steam(cx + 30, base - ph - 70, 60)]
clip.attach("lvl_433", c.write("lvl_433/win.svg", 1120, 440, c.local(WIDE, win)), frames=5)

# The hints: tap the cook; then five quick taps on him, not on the boss.
for frame, extra in ((2, []), (3, [p.five_taps(836, 40, 5, 12)])):
    clip.attach("lvl_433_hint", c.write(f"lvl_433/hint_{frame}.svg", 900, 80,
                                        c.hint(900, 80, c.tap_gesture(50, 58), *extra)),
                frames=frame)
clip.save()
