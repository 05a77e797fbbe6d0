"""Play position 17: four frogs of two colours on the pond's edge; five quick taps crown one."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_tap as p  # noqa: E402
from parts_tap import c  # noqa: E402

clip = c.ClipFile("lvl_408.json")
W, H = 1280, 800
BANK = 520  # the frogs sit on it
COLOURS = {"fr1": c.NATURE["grass"], "fr2": c.CLOTH["purple"]}
FW, FH = 190, 260

# Sky, trees behind the pond, the water with its lily pads and reeds.
back = [c.outdoors(W, H, ground_y=380),
        c.tree(70, 400, 260), c.tree(1210, 400, 300), c.tree(1000, 390, 200),
        c.blob(300, 380, 130, 50, seed=2, **c.flat(c.NATURE["leaf"])),
        c.blob(760, 385, 160, 45, seed=4, **c.flat(c.NATURE["leaf"])),
        c.rect(0, 440, W, H - 440, **c.flat(c.NATURE["water"])),
        c.path("M0 440 H1280", **c.line(6, c.mix(c.NATURE["water"], "#ffffff", 0.5)))]
for x, y, r in ((120, 470, 50), (560, 460, 40), (1140, 475, 56), (330, 680, 60), (900, 700, 70)):
    back.append(p.lily_pad(x, y, r))
for x, y in ((240, 700), (660, 650), (1060, 640), (420, 470), (780, 470)):
    back.append(c.path(f"M{x - 30} {y} q30 -10 60 0", **c.line(c.THIN, "#ffffff")))
back += [p.reed(30, 560, 200), p.reed(50, 570, 160), p.reed(1240, 560, 210), p.reed(1256, 570, 150)]
clip.attach("lvl_408", c.write("lvl_408/back.svg", W, H, back), name="back")

# The pond's edge: a grassy bank with stones, the water lapping below it.
EDGE = (60, 520, 1160, 80)
bank = [c.path("M60 600 Q40 560 70 524 Q640 508 1210 524 Q1240 560 1220 600 Z", **c.ink(c.NATURE["grass"])),
        c.path("M70 560 Q640 548 1210 560 L1220 600 H60 Z", **c.flat(c.NATURE["dirt"]))]
for x in (120, 330, 470, 640, 790, 960, 1140):
    bank.append(c.blob(x, 582, 30, 12, seed=x % 7 + 1, **c.ink(c.NATURE["stone"], c.THIN)))
for x in (200, 420, 720, 880, 1080):
    bank.append(c.path(f"M{x} 526 l6 -16 l6 16 l6 -12 l4 12", **c.line(c.THIN, c.NATURE["leaf"])))
clip.attach("lvl_408", c.write("lvl_408/edge.svg", 1160, 80, c.local(EDGE, bank)), name="pond")

# Each figure: 1 sitting, 2 all alike (croaking with laughter), 3 picked (crowned, cheering),
# 4 a loser (sulking).
POSES = {1: dict(mood="calm", pose="sit", look=(0.3, 0.2)),
         2: dict(mood="laugh", pose="laugh"),
         3: dict(mood="happy", pose="cheer", crowned=True),
         4: dict(mood="sad", pose="sulk", look=(-0.4, 0.5))}
for sym, colour in COLOURS.items():
    for frame, kw in POSES.items():
        parts = [c.shadow(95, FH - 6, 80, 8), p.frog(95, FH - 8, 0.86, colour, **kw)]
        if frame == 2:
            parts += [c.motion_lines(20, 90, 20, angle=200), c.motion_lines(170, 90, 20, angle=-20),
                      c.drop(28, 140, 6), c.drop(162, 140, 6)]
        if frame == 3:
            parts += [c.sparkle(24, 60, 12), c.sparkle(170, 70, 10), c.sparkle(150, 20, 8)]
        if frame == 4:
            parts += [c.path("M40 70 q10 -14 20 0 q10 -14 20 0", **c.line(c.THIN + 0.5))]  # a grumble
        name = f"lvl_408/{'green' if sym == 'fr1' else 'purple'}_{frame}.svg"
        clip.attach(f"lvl_408_{sym}", c.write(name, FW, FH, parts), frames=frame)

# The colour change: a puff of sparkles in both colours over the frog.
puff = [c.sparkle(20, 22, 14, c.NATURE["grass"]), c.sparkle(55, 18, 16, c.ACCENT["star"]),
        c.sparkle(90, 22, 14, c.CLOTH["purple"]), c.circle(38, 30, 4, **c.flat(c.CLOTH["purple"])),
        c.circle(72, 32, 4, **c.flat(c.NATURE["grass"]))]
clip.attach("lvl_408_frog", c.write("lvl_408/change.svg", 110, 40, puff), frames=[[2, 19], [21, 38]])


def frog_icon(x, picked=False):
    parts = [p.frog(x, 66, 0.26, c.NATURE["grass"] if not picked else c.ACCENT["star"], crowned=picked)]
    return "".join(parts)


HW, HH = 900, 80
hints = {2: c.hint(HW, HH, c.tap_gesture(50, 58), p.five_taps(836, 40, 5, 12)),
         7: c.hint(HW, HH, c.tap_gesture(50, 58), c.tap_gesture(850, 58))}
for n in range(1, 5):
    icons = [frog_icon(690 + i * 52, i + 1 == n) for i in range(4)]
    icons.append(c.pointing_hand(690 + (n - 1) * 52, 34, angle=-20, scale=0.32))
    hints[2 + n] = c.hint(HW, HH, p.hourglass(40, 40), c.tap_gesture(110, 58), *icons)
for frame, parts in hints.items():
    clip.attach("lvl_408_hint", c.write(f"lvl_408/hint_{frame}.svg", HW, HH, parts), frames=frame)
clip.save()
