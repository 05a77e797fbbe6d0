"""Play position 11: the sharks of the aquarium wear what the board shows; pinched, the shark
shrinks to a goldfish and is flushed away. Tapped fish are snapped up."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_402.json")
W, H = 1280, 720
WATER = c.NATURE["water"]
GLASS = c.ACCENT["glass"]
TANK = (660, 140, 580, 150)  # the big tank behind the still shark
PIPE_X = 810  # the drain from the big tank down to the flush, between two small tanks


def seaweed_bed(x0, x1, y, h):
    return "".join(p.seaweed(x, y, h * (0.7 + 0.3 * ((i * 7) % 3) / 2), seed=i)
                   for i, x in enumerate(range(int(x0), int(x1), 34)))


tx, ty, tw, th = TANK
back = [c.rect(0, 0, W, H, **c.flat(c.ROOM["wall2"])),
        c.rect(0, 560, W, H - 560, **c.flat(c.ROOM["tile"])),
        c.rect(0, 552, W, 10, **c.flat(c.WOOD["dark"], 0.4)),
        # the big tank
        c.rect(tx - 10, ty - 10, tw + 20, th + 20, 10, **c.ink(c.CLOTH["grey"])),
        c.rect(tx, ty, tw, th, 4, **c.flat(WATER)),
        c.rect(tx, ty + th - 22, tw, 22, **c.flat(c.NATURE["sand"])),
        seaweed_bed(1030, 1230, ty + th - 6, 100),
        c.circle(1010, ty + 60, 6, **c.line(2, "#ffffff")), c.circle(1020, ty + 40, 4, **c.line(2, "#ffffff")),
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
         c.rect(8, 6, 504, 118, 6, **c.flat(p.mix(c.WOOD["light"], c.WOOD["mid"], 0.4)))]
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


# --- the banner over the scene: what the sharks cannot show ------------------------------------
def banner(color, *parts):
    return [c.rect(2, 2, 1036, 46, 16, **c.ink(color))] + list(parts)


def goldfish(x, y, s=0.5):
    return p.fish(x, y, s, c.ACCENT["gold"], facing=-1)


shark_small = c.at(40, 2, [p.shark(mood="snap")], scale=0.33)
banners = {
    1: [], 2: [], 3: [],
    4: banner(p.mix(c.CLOTH["red"], c.PAPER, 0.6), shark_small,
              p.prankster(1000, 48, 46, mood="scared", facing=1, pose="run"),
              c.motion_lines(975, 30, 30, gap=8)),
    5: banner(p.mix(c.CLOTH["green"], c.PAPER, 0.6), c.at(20, 4, [p.shark()], scale=0.28),
              c.arrow(110, 25, 150, 25, width=8), goldfish(185, 26),
              c.at(930, 25, [p.pinch_gesture(0, 0, 20, 0.3)])),
    6: banner(p.mix(c.CLOTH["green"], c.PAPER, 0.6), goldfish(40, 24),
              c.path("M90 25 q14 -16 28 0 t28 0", **c.line(c.LINE, c.ACCENT["water"])),
              c.circle(180, 25, 16, **c.ink(c.ACCENT["water"], c.THIN)),
              c.path("M172 25 a8 8 0 1 1 8 8", **c.line(c.THIN)),
              c.ellipse(1000, 30, 28, 14, **c.ink(c.CLOTH["white"])),
              c.rect(980, 6, 40, 18, 4, **c.ink(c.CLOTH["white"]))),
}
for frame, parts in banners.items():
    pic = clip.pictures("lvl_402", frames=frame, picture=[120, 80, 1040, 50])[0]
    words = pic["label"] if frame >= 4 else ""
    clip.attach("lvl_402", c.write(f"lvl_402/banner_{frame}.svg", 1040, 50, parts), label=words,
                frames=frame, picture=[120, 80, 1040, 50])

# The hidden key: dull among the weed, shining as it flies, grey once taken.
clip.attach("lvl_402_skov", c.write("lvl_402/key_hidden.svg", 40, 26,
                                    [c.key_icon(0, 0, 40, c.WOOD["mid"])]), frames=1)
clip.attach("lvl_402_skov", c.write("lvl_402/key_flying.svg", 40, 26,
                                    [c.key_icon(0, 0, 40)]), frames=[[2, 100]])
clip.attach("lvl_402_skov", c.write("lvl_402/key_taken.svg", 40, 26,
                                    [c.key_icon(0, 0, 40, c.CLOTH["grey"])]), frames=101)

# Hints: tap the item (shown beside the finger), pinch the shark, tap the flush.
hints = {}
for n, (name, draw) in ITEMS.items():
    hints[n + 1] = (f"hint_{name}.svg", [p.hint_panel(900, 80), p.tap_gesture(40, 56),
                                         c.at(96, 12, [draw()], scale=0.5)])
hints[7] = ("hint_pinch.svg", [p.hint_panel(900, 80), p.pinch_gesture(70, 46),
                               c.at(120, 20, [p.shark()], scale=0.17)])
hints[8] = ("hint_flush.svg", [p.hint_panel(900, 80), p.tap_gesture(40, 56),
                               c.at(84, 24, flush, scale=0.3)])
for frame, (name, parts) in hints.items():
    words = clip.pictures("lvl_402_hint", frames=frame)[0]["label"]
    clip.attach("lvl_402_hint", c.write(f"lvl_402/{name}", 900, 80, parts), label=words,
                frames=frame)
clip.save()
