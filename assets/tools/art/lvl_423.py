"""Play position 30: the firework rocket on its launch tower, too fat to fly; squeezed thin,
then fired by holding the button; launched too soon it drops in the moles' field.

The rocket has no picture that changes with the scene's frames but the strip along the top, so
the start, the pinch and the win each get an act picture under the launcher; the two losses are
told by the fields that play on them."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from acts import Acts, cut  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_423.json")
acts = Acts(clip, "lvl_423")
W, H = 1280, 720
HORIZON = 250
SKY = c.ROOM["night"]
GRASS = c.mix(c.NATURE["grass"], c.ROOM["night"], 0.3)
TOWER_X = 640
STRIP = (120, 80, 1040, 50)
TOWER_TOP = 170
BOX_TOP = 400
PAD = BOX_TOP + 4  # where the rocket's tail stands
RAIL = 34  # the rails' distance from the tower's middle


def tower(y0, y1):
    """The launch tower: two rails with their cross braces from y0 down to y1."""
    out = []
    for side in (-1, 1):
        out.append(c.rect(TOWER_X + side * RAIL - 4, y0, 8, y1 - y0, 3, **c.ink(c.ACCENT["metal"], 2)))
    for y in range(int(y0) + 20, int(y1) - 10, 46):
        out.append(c.path(f"M{TOWER_X - RAIL} {y} L{TOWER_X + RAIL} {y + 40} "
                          f"M{TOWER_X + RAIL} {y} L{TOWER_X - RAIL} {y + 40}",
                          **c.line(2, c.ACCENT["metal"])))
    out.append(c.rect(TOWER_X - RAIL - 10, y0 - 6, 2 * RAIL + 20, 8, 3, **c.ink(c.ACCENT["metal"], 2)))
    return "".join(out)


back = [c.rect(0, 0, W, HORIZON, **c.flat(SKY)),
        c.rect(0, HORIZON, W, H - HORIZON, **c.flat(GRASS)),
        c.circle(1120, 170, 34, **c.flat(c.ACCENT["star"], 0.9)),  # the moon
        c.circle(1134, 160, 30, **c.flat(SKY)),
        c.blob(300, HORIZON + 4, 260, 30, seed=3, **c.flat(c.mix(GRASS, c.INK, 0.2))),
        c.blob(980, HORIZON + 6, 300, 30, seed=4, **c.flat(c.mix(GRASS, c.INK, 0.2))),
        c.shadow(TOWER_X, 524, 130, 12)]
for sx, sy in ((60, 160), (210, 200), (470, 150), (820, 160), (960, 210), (1240, 140), (380, 230)):
    back.append(c.star(sx, sy, 5, **c.flat("#ffffff", 0.8)))
for k in range(6):  # furrows in the field
    y = HORIZON + 60 + k * 70
    back.append(c.path(f"M0 {y} Q640 {y - 30} {W} {y}", **c.line(c.THIN, c.mix(GRASS, c.INK, 0.25))))
back.append(tower(TOWER_TOP, PAD + 6))
clip.attach("lvl_423", c.write("lvl_423/back.svg", W, H, back), name="back")

# The strip along the top tells nothing the pictures below do not.
for frame in range(1, 6):
    clip.attach("lvl_423", c.write("lvl_423/strip.svg", STRIP[2], STRIP[3], []), frames=frame,
                picture=list(STRIP))


# --- the rocket on the tower: fat, then thin, then gone in fireworks ---------------------------
def strain(x, y, side):
    """Where the fat rocket presses on a rail."""
    return c.motion_lines(x + side * 14, y, 14, count=3, gap=9, angle=0 if side < 0 else 180)


AFTER = lambda child: child.get("frames") == 5 and child.get("picture") == list(STRIP)  # noqa: E731
ROCKET = (500, 130, 280, 290)
# Too fat for its tower: it bulges over both rails.
acts.act(1, ROCKET, [p.rocket(TOWER_X, PAD, 210, fat=2.0)] +
         [strain(TOWER_X + side * (RAIL + 14), y, side) for side in (-1, 1) for y in (250, 320)] +
         [c.drop(TOWER_X + 62, 220, 6), c.drop(TOWER_X - 64, 236, 5)], after=AFTER)
# Squeezed thin: it slides between the rails, ready to go.
acts.act(3, ROCKET, [p.rocket(TOWER_X, PAD, 210, fat=0.72),
                     c.motion_lines(TOWER_X - RAIL - 46, 280, 24, count=3, gap=14),
                     c.motion_lines(TOWER_X + RAIL + 46, 280, 24, count=3, gap=14, angle=180),
                     c.star(TOWER_X - 50, 200, 8, **c.ink(c.ACCENT["star"], 1.5)),
                     c.star(TOWER_X + 52, 230, 6, **c.ink(c.ACCENT["star"], 1.5))], after=AFTER)
# Held long enough: it shoots up out of the tower and bursts over the whole sky.
COLOURS = (c.ACCENT["star"], c.ACCENT["heart"], c.CLOTH["teal"], c.ACCENT["pow"], c.CLOTH["pink"])
BURSTS = ((170, 150, 56), (390, 130, 50), (TOWER_X, 118, 42), (870, 150, 56), (1010, 110, 34),
          (520, 205, 30), (60, 220, 26))
win = [c.path(f"M{TOWER_X} {TOWER_TOP} q-14 -20 0 -36 q10 -10 0 -16", fill="none",
              stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.6)]
win += [p.firework(x, y, r, COLOURS[i % len(COLOURS)]) for i, (x, y, r) in enumerate(BURSTS)]
win += [c.star(x, y, 6, **c.flat(c.ACCENT["star"])) for x, y in ((480, 100), (760, 210), (960, 230),
                                                             (280, 230), (560, 150), (740, 100))]
win.append(p.prankster(820, 660, 190, mood="laugh", facing=-1, arms=((140, -20), (140, -20))))
acts.act(5, (0, 70, W, 600), win, after=AFTER)

# --- the launch box, and its button over it -------------------------------------------------
def box(x, y):
    """The launch box under the tower, its top left corner at (x, y)."""
    return [c.rect(x + 34, y + 4, 80, 18, 4, **c.ink(c.ACCENT["metal"])),
            c.rect(x + 6, y + 20, 136, 96, 10, **c.ink(c.WOOD["mid"])),
            c.path(f"M{x + 16} {y + 50} H{x + 132} M{x + 16} {y + 84} H{x + 132}",
                   **c.line(c.THIN, c.WOOD["dark"]))]


def button(cx, cy):
    """The big red button, centred on (cx, cy)."""
    return [c.ellipse(cx, cy + 6, 40, 28, **c.ink(c.ACCENT["metal"])),
            c.ellipse(cx, cy, 32, 22, **c.ink(c.CLOTH["red"])),
            c.ellipse(cx - 8, cy - 6, 10, 6, **c.flat("#ffffff", 0.5))]


# The button picture lies over the whole launcher: it draws the button alone, so the box shows.
clip.attach("lvl_423", cut("lvl_423", "launcher", (560, 400, 160, 120), box(566, BOX_TOP)),
            picture=[560, 400, 160, 120])
clip.attach("lvl_423", cut("lvl_423", "button", (540, 400, 200, 120), button(TOWER_X, 464)),
            picture=[540, 400, 200, 120])

# --- the field where it drops, and the moles -------------------------------------------------
FIELD = (120, 150, 1040, 200)


def crash(x, y, fat, trail):
    """The rocket fallen nose first into the dirt at (x, y), the dashed way it came from the
    top of the tower, the smoke of its dead fuse."""
    s = 150 / 200.0
    return [c.path(trail, fill="none", stroke="#ffffff", stroke_width=c.THIN, stroke_dasharray="10 12",
                   opacity=0.8),
            c.blob(TOWER_X + 14, TOWER_TOP + 12, 22, 12, seed=6, **c.flat(c.CLOTH["grey"], 0.7)),
            c.at(x - 72 * s, y - 170 * s, [p.rocket(0, 0, 150, fat=fat)], rotate=160),
            c.ellipse(x, y, 70, 14, **c.ink(c.NATURE["dirt"], c.THIN)),
            c.blob(x - 80 * s - 30, y - 150 * s - 30, 30, 18, seed=1, **c.flat(c.CLOTH["grey"], 0.85)),
            c.blob(x - 80 * s - 56, y - 150 * s - 50, 32, 18, seed=2, **c.flat(c.CLOTH["grey"], 0.7)),
            c.star(x + 60, y - 40, 12, **c.ink(c.ACCENT["star"], c.THIN)),
            c.star(x - 90, y - 20, 9, **c.ink(c.ACCENT["star"], c.THIN)),
            c.drop(x - 80, y - 6, 6, c.NATURE["dirt"]), c.drop(x + 84, y - 2, 5, c.NATURE["dirt"])]


# Fired fat: it hops off the tower and flops into the field beside it.
clip.attach("lvl_423_pole1", cut("lvl_423", "field_fat", FIELD,
                                      crash(800, 332, 2.0, f"M{TOWER_X} {TOWER_TOP} Q720 120 790 300")),
            frames=[[2, 60]])
# Let go too soon: the thin rocket climbs, its fuse dies and it falls back the other side.
clip.attach("lvl_423_pole2", cut("lvl_423", "field_thin", FIELD,
                                      crash(520, 336, 0.72, f"M{TOWER_X} {TOWER_TOP} Q600 120 510 300")),
            frames=[[2, 60]])
clip.attach("lvl_423_lop", c.write("lvl_423/molehill.svg", 200, 120, [p.mole(100, 116)]),
            frames=1)
clip.attach("lvl_423_lop", c.write("lvl_423/mole.svg", 200, 120, [p.mole(100, 116, up=True)]),
            frames=[[2, 20]])

hints = {
    2: ("hint_pinch.svg", c.hint(900, 80, c.pinch_gesture(70, 46),
                           p.rocket(130, 68, 50, fat=1.8))),
    3: ("hint_hold.svg", c.hint(900, 80, c.hold_gesture(44, 52),
                          c.at(100, 40, [c.at(-540, -BOX_TOP, box(566, BOX_TOP) + button(TOWER_X, 464))],
                               scale=0.3))),
}
for frame, (name, parts) in hints.items():
    clip.attach("lvl_423_hint", c.write(f"lvl_423/{name}", 900, 80, parts), frames=frame)
clip.save()
