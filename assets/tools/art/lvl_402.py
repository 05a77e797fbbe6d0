"""Play position 11: the sharks of the aquarium wear what the board shows; pinched, the shark
shrinks to a goldfish and is flushed away. Tapped fish are snapped up.

The shark is drawn in four places (the big tank and the three small ones), none of which has
a frame of its own; the pinch and the flush each get an act picture over all four."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from acts import Acts, placed  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_402.json")
acts = Acts(clip, "lvl_402")
W, H = 1280, 720
WATER = c.NATURE["water"]
GLASS = c.ACCENT["glass"]
TANK = (660, 140, 580, 150)  # the big tank behind the still shark
PIPE_X = 810  # the drain from the big tank down to the flush, between two small tanks


def seaweed_bed(x0, x1, y, h):
    return "".join(p.seaweed(x, y, h * (0.7 + 0.3 * ((i * 7) % 3) / 2), seed=i)
                   for i, x in enumerate(range(int(x0), int(x1), 34)))


tx, ty, tw, th = TANK


def tank_inside(bubbles=True):
    """The water of the big tank, as it is behind the shark."""
    out = [c.rect(tx, ty, tw, th, 4, **c.flat(WATER)),
           c.rect(tx, ty + th - 22, tw, 22, **c.flat(c.NATURE["sand"])),
           seaweed_bed(1030, 1230, ty + th - 6, 100)]
    if bubbles:
        out += [c.circle(1010, ty + 60, 6, **c.line(2, "#ffffff")),
                c.circle(1020, ty + 40, 4, **c.line(2, "#ffffff"))]
    return out


back = [c.rect(0, 0, W, H, **c.flat(c.ROOM["wall2"])),
        c.rect(0, 560, W, H - 560, **c.flat(c.ROOM["tile"])),
        c.rect(0, 552, W, 10, **c.flat(c.WOOD["dark"], 0.4)),
        # the big tank
        c.rect(tx - 10, ty - 10, tw + 20, th + 20, 10, **c.ink(c.CLOTH["grey"]))] + tank_inside() + [
        # its drain down to the flush
        c.rect(PIPE_X - 10, ty + th + 8, 20, 470 - ty - th, **c.ink(c.ACCENT["metal"])),
        # the cabinet under the three small tanks
        c.rect(60, 452, 1120, 18, 4, **c.ink(c.WOOD["mid"])),
        c.rect(80, 470, 20, 90, 3, **c.ink(c.WOOD["dark"])),
        c.rect(1140, 470, 20, 90, 3, **c.ink(c.WOOD["dark"])),
        # the fishbowl where the key hides among the weed
        c.ellipse(1212, 590, 62, 54, **c.ink(GLASS)),
        c.path("M1154 580 Q1212 560 1270 580 Q1268 640 1212 644 Q1156 640 1154 580 Z", **c.flat(WATER)),
        p.seaweed(1236, 636, 60, seed=1), p.seaweed(1180, 636, 50, seed=2),
        c.ellipse(1212, 540, 40, 8, **c.ink(GLASS, c.THIN))]
clip.attach("lvl_402", c.write("lvl_402/back.svg", W, H, back), name="back")


# --- the five items: worn (frame 1) or not (frame 2) -----------------------------------------
def top_hat():
    return (c.rect(14, 68, 62, 12, 5, **c.ink(c.CLOTH["black"])) +
            c.rect(26, 22, 38, 50, 4, **c.ink(c.CLOTH["black"])) +
            c.rect(26, 54, 38, 10, **c.ink(c.CLOTH["red"], c.THIN)))


def tie():
    return (c.poly([(35, 14), (55, 14), (50, 30), (40, 30)], **c.ink(c.CLOTH["red"])) +
            c.poly([(40, 30), (50, 30), (62, 84), (45, 98), (28, 84)], **c.ink(c.CLOTH["red"])) +
            c.path("M36 52 L58 46 M34 70 L60 62", **c.line(c.THIN, c.CLOTH["yellow"])))


def glasses():
    return (c.circle(27, 55, 17, **c.ink(c.ACCENT["glass"])) +
            c.circle(63, 55, 17, **c.ink(c.ACCENT["glass"])) +
            c.path("M44 52 Q45 46 46 52 M10 52 L2 46 M80 52 L88 46", **c.line(c.LINE)))


def watch():
    return (c.rect(33, 12, 24, 86, 8, **c.ink(c.CLOTH["brown"])) +
            c.circle(45, 55, 22, **c.ink(c.ACCENT["gold"])) +
            c.circle(45, 55, 16, **c.ink(c.PAPER, c.THIN)) +
            c.path("M45 55 V44 M45 55 L53 59", **c.line(c.THIN)))


def boots():
    out = ""
    for x in (14, 48):
        out += c.path(f"M{x} 24 H{x + 24} V78 H{x + 34} Q{x + 40} 80 {x + 38} 94 H{x} Z",
                      **c.ink(c.CLOTH["yellow"]))
        out += c.path(f"M{x} 34 H{x + 24}", **c.line(c.THIN, c.INK))
    return out


ITEMS = {1: ("hat", top_hat), 2: ("tie", tie), 3: ("glasses", glasses), 4: ("watch", watch),
         5: ("boots", boots)}
for n, (name, draw) in ITEMS.items():
    sym = f"lvl_402_it{n}"
    clip.attach(sym, c.write(f"lvl_402/{name}.svg", 90, 110, [draw()]), frames=1)
    clip.attach(sym, c.write(f"lvl_402/no_{name}.svg", 90, 110, []), frames=2)

# The board: five cards on a cork board, each holding one item.
board = [c.rect(2, 2, 516, 126, 10, **c.ink(c.WOOD["light"])),
         c.rect(8, 6, 504, 118, 6, **c.flat(c.mix(c.WOOD["light"], c.WOOD["mid"], 0.4)))]
for k in range(5):
    board.append(c.rect(12 + 100 * k, 12, 86, 106, 6, **c.ink(c.PAPER, c.THIN)))
    board.append(c.circle(55 + 100 * k, 16, 5, **c.ink(c.CLOTH["red"], 1.5)))
clip.attach("lvl_402_plaha", c.write("lvl_402/board.svg", 520, 130, board),
            picture=[0, 0, 520, 130])

# The shark itself; its items are drawn over it along its back.
clip.attach("lvl_402_akula", c.write("lvl_402/shark.svg", 300, 130, [p.shark()]))


# --- the three small tanks, each a shark and a fish ------------------------------------------
def small_tank(*parts):
    return [c.rect(4, 4, 312, 142, 8, **c.flat(WATER)),
            c.rect(4, 122, 312, 24, **c.flat(c.NATURE["sand"])),
            p.seaweed(290, 144, 60, seed=3), p.seaweed(270, 144, 40, seed=0)] + list(parts) + [
        c.rect(4, 4, 312, 142, 8, fill="none", stroke=c.INK, stroke_width=c.LINE),
        c.path("M20 20 l20 -8", **c.line(c.THIN, "#ffffff"))]


FISH = {1: c.CLOTH["orange"], 2: c.CLOTH["yellow"], 3: c.CLOTH["pink"]}
for n, color in FISH.items():
    sym = f"lvl_402_anim{n}"
    clip.attach(sym, c.write(f"lvl_402/tank{n}_fish.svg", 320, 150,
                             small_tank(p.fish(215, 95, 0.9, color, facing=-1),
                                        c.circle(180, 60, 5, **c.line(2, "#ffffff")))),
                frames=1)
    clip.attach(sym, c.write(f"lvl_402/tank{n}_snap.svg", 320, 150,
                             small_tank(p.fish(60, 100, 0.7, state="bones"),
                                        c.burst(40, 60, 22),
                                        c.motion_lines(110, 98, 40, angle=180, gap=10))),
                frames=[[2, 40]])

# The flush: a cistern on the drain, its big lever to pull.
flush = [c.rect(40, 8, 220, 64, 10, **c.ink(c.CLOTH["white"])),
         c.rect(PIPE_X - 560 - 10, 0, 20, 10, **c.ink(c.ACCENT["metal"])),
         c.rect(40, 8, 220, 14, 6, **c.ink(c.ACCENT["metal"], c.THIN)),
         c.circle(70, 44, 12, **c.ink(c.ACCENT["metal"])),
         c.rect(66, 38, 110, 12, 6, **c.ink(c.ACCENT["metal"])),
         c.circle(180, 44, 14, **c.ink(c.CLOTH["red"]))]
clip.attach("lvl_402", c.write("lvl_402/flush.svg", 300, 80, flush), picture=[560, 470, 300, 80])


# --- the pinch and the flush: the four sharks change ----------------------------------------
SMALL = [(80 + 380 * k, 300) for k in range(3)]  # the small tanks' corners; their shark at +10


def small_shark_gone(ox, oy):
    """Water over the small tank's shark (and the things it wears)."""
    return [c.rect(ox + 8, oy + 8, 164, 74, 6, **c.flat(WATER)),
            c.path(f"M{ox + 20} {oy + 20} l20 -8", **c.line(c.THIN, "#ffffff"))]


# Pinched: the shark shrinks to a goldfish in the big tank (its shape still faintly where it
# was) and in every small tank.
shrunk = tank_inside(bubbles=False) + [
    c.group([c.at(700, 150, [p.shark()])], opacity=0.2),
    c.arrow(680, 228, 790, 218, width=10), c.arrow(1020, 228, 910, 218, width=10),
    p.shark_fish(850, 222, 1.3),
    c.star(800, 170, 9, **c.ink(c.ACCENT["star"], 1.5)), c.star(912, 176, 7, **c.ink(c.ACCENT["star"], 1.5)),
    c.star(880, 268, 6, **c.ink(c.ACCENT["star"], 1.5))]
for ox, oy in SMALL:
    shrunk += small_shark_gone(ox, oy) + [
        c.group([c.at(ox + 10, oy + 10, [p.shark()], scale=0.5)], opacity=0.2),
        p.shark_fish(ox + 86, oy + 50, 0.8)]
AFTER = placed([560, 470, 300, 80])  # above the flush, below the key and the zones
acts.act(5, (80, 130, 1180, 340), shrunk, after=AFTER)

# Flushed: the goldfish spins down the big tank's drain, the water rushes down the pipe, the
# lever is down; the small tanks are rid of it too, and you laugh.
KX, KY = 630, 514  # the lever's pivot on the cistern


def pulled_flush():
    lever = [c.rect(-4, -6, 112, 12, 6, **c.ink(c.ACCENT["metal"])),
             c.circle(110, 0, 14, **c.ink(c.CLOTH["red"]))]
    return [c.rect(600, 478, 220, 64, 10, **c.ink(c.CLOTH["white"])),
            c.rect(600, 478, 220, 14, 6, **c.ink(c.ACCENT["metal"], c.THIN)),
            c.at(KX, KY, lever, rotate=38), c.circle(KX, KY, 12, **c.ink(c.ACCENT["metal"])),
            c.motion_lines(KX + 100, KY + 20, 26, count=2, gap=14, angle=-50),
            c.drop(650, 466, 7), c.drop(700, 458, 8), c.drop(760, 462, 7), c.drop(800, 470, 6)]


flushed = tank_inside() + [
    p.whirl(PIPE_X, 262, 90),
    c.at(PIPE_X + 20, 236, [p.shark_fish(0, 0, 1.0)], rotate=-35),
    c.drop(PIPE_X + 60, 196, 7, c.ACCENT["water"]),
    # the water rushing down the drain
    c.motion_lines(PIPE_X - 18, 330, 40, count=1, angle=-90),
    c.motion_lines(PIPE_X + 18, 360, 40, count=1, angle=-90),
    c.drop(PIPE_X - 18, 420, 6), c.drop(PIPE_X + 18, 440, 6)] + pulled_flush()
for ox, oy in SMALL:
    flushed += small_shark_gone(ox, oy)
flushed.append(p.prankster(960, 700, 200, pose="point", mood="laugh", facing=-1))
acts.act(6, (80, 130, 1180, 590), flushed, after=AFTER)

# The banner over the scene carries no words: the pictures tell every frame. (Frame 4, the third
# tank's snap, is only a gag unless two fish went before, so it must not tell of the loss.)
for frame in range(1, 7):
    clip.attach("lvl_402", c.write("lvl_402/banner.svg", 1040, 50, []), frames=frame,
                picture=[120, 80, 1040, 50])

# The hidden key: dull among the weed, shining as it flies, grey once taken.
c.key_pictures(clip, "lvl_402", "lvl_402_skov")

# Hints: tap the item (shown beside the finger), pinch the shark, tap the flush.
hints = {}
for n, (name, draw) in ITEMS.items():
    hints[n + 1] = (f"hint_{name}.svg", c.hint(900, 80, c.tap_gesture(40, 56),
                                         c.at(96, 12, [draw()], scale=0.5)))
hints[7] = ("hint_pinch.svg", c.hint(900, 80, c.pinch_gesture(70, 46),
                               c.at(120, 20, [p.shark()], scale=0.17)))
hints[8] = ("hint_flush.svg", c.hint(900, 80, c.tap_gesture(40, 56),
                               c.at(84, 24, flush, scale=0.3)))
for frame, (name, parts) in hints.items():
    clip.attach("lvl_402_hint", c.write(f"lvl_402/{name}", 900, 80, parts), frames=frame)
clip.save()
