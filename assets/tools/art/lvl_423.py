"""Play position 30: the firework rocket at the top of its launch tower, squeezed thin, then
fired by holding the button; launched too soon it drops in the moles' field.

The rocket is drawn by the picture along the top of the scene, the only one that changes with
the scene's frames: its rectangle is the top of the tower, so the rocket can be fat, thin,
gone, or burst in fireworks in the sky there."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_423.json")
W, H = 1280, 720
HORIZON = 250
SKY = c.ROOM["night"]
GRASS = p.mix(c.NATURE["grass"], c.ROOM["night"], 0.3)
TOWER_X = 640
STRIP = (120, 80, 1040, 50)
BOX_TOP = 400


def tower(y0, y1, dx=0, dy=0):
    """The launch tower: two rails and their rungs from y0 down to y1."""
    x = TOWER_X + dx
    out = [c.rect(x - 14, y0 + dy, 6, y1 - y0, 2, **c.ink(c.ACCENT["metal"], 2)),
           c.rect(x + 8, y0 + dy, 6, y1 - y0, 2, **c.ink(c.ACCENT["metal"], 2))]
    for y in range(int(y0) + 10, int(y1), 24):
        out.append(c.path(f"M{x - 9} {y + dy} L{x + 9} {y + dy + 12}", **c.line(2, c.ACCENT["metal"])))
    return "".join(out)


back = [c.rect(0, 0, W, HORIZON, **c.flat(SKY)),
        c.rect(0, HORIZON, W, H - HORIZON, **c.flat(GRASS)),
        c.circle(1120, 170, 34, **c.flat(c.ACCENT["star"], 0.9)),  # the moon
        c.circle(1134, 160, 30, **c.flat(SKY)),
        c.blob(300, HORIZON + 4, 260, 30, seed=3, **c.flat(p.mix(GRASS, c.INK, 0.2))),
        c.blob(980, HORIZON + 6, 300, 30, seed=4, **c.flat(p.mix(GRASS, c.INK, 0.2))),
        tower(STRIP[1] + STRIP[3], BOX_TOP + 6),
        c.shadow(TOWER_X, 524, 130, 12)]
for sx, sy in ((60, 160), (210, 200), (470, 150), (820, 160), (960, 210), (1240, 140), (380, 230)):
    back.append(c.star(sx, sy, 5, **c.flat("#ffffff", 0.8)))
for k in range(6):  # furrows in the field
    y = HORIZON + 60 + k * 70
    back.append(c.path(f"M0 {y} Q640 {y - 30} {W} {y}", **c.line(c.THIN, p.mix(GRASS, c.INK, 0.25))))
clip.attach("lvl_423", c.write("lvl_423/back.svg", W, H, back), name="back")

# --- the top of the tower, where the rocket is ------------------------------------------------
sx, sy, sw, sh = STRIP
TOP = [tower(sy + sh - 14, sy + sh, -sx, -sy)]
ROCKET_X, ROCKET_BASE = TOWER_X - sx, sh - 6


def fireworks():
    colours = (c.ACCENT["star"], c.ACCENT["heart"], c.CLOTH["teal"], c.ACCENT["pow"],
               c.CLOTH["pink"])
    out = [c.path(f"M{ROCKET_X} {sh} q-6 -20 0 -40", **c.line(c.THIN, c.CLOTH["grey"]))]
    for i, (x, r) in enumerate(((150, 20), (330, 22), (ROCKET_X, 23), (700, 21), (880, 22))):
        out.append(p.firework(x, 24, r, colours[i % len(colours)]))
    return out


GLOW = c.circle(ROCKET_X, sh / 2, 24, **c.flat(c.ACCENT["star"], 0.3))
strips = {
    1: [GLOW] + TOP + [p.rocket(ROCKET_X, ROCKET_BASE, 46, fat=1.8)],
    2: TOP + [c.blob(ROCKET_X + 20, 30, 22, 12, seed=2, **c.flat(c.CLOTH["grey"], 0.8))],
    3: [GLOW] + TOP + [p.rocket(ROCKET_X, ROCKET_BASE, 40, fat=0.8),
              c.motion_lines(ROCKET_X - 24, 24, 14, angle=0, gap=10),
              c.motion_lines(ROCKET_X + 24, 24, 14, angle=180, gap=10)],
    4: TOP + [c.blob(ROCKET_X + 20, 30, 22, 12, seed=5, **c.flat(c.CLOTH["grey"], 0.8))],
    5: TOP + fireworks(),
}
for frame, parts in strips.items():
    clip.attach("lvl_423", c.write(f"lvl_423/tower_{frame}.svg", sw, sh, parts), frames=frame,
                picture=list(STRIP))

# --- the launch box with its button -----------------------------------------------------------
def launch_box(dx, dy):
    x, y = 540 + dx, BOX_TOP + dy
    return "".join([
        c.rect(x + 10, y + 20, 180, 96, 10, **c.ink(c.WOOD["mid"])),
        c.path(f"M{x + 20} {y + 50} H{x + 180} M{x + 20} {y + 84} H{x + 180}",
               **c.line(c.THIN, c.WOOD["dark"])),
        c.rect(x + 86, y + 6, 28, 18, 4, **c.ink(c.ACCENT["metal"])),
        c.ellipse(x + 100, y + 70, 40, 28, **c.ink(c.ACCENT["metal"])),
        c.ellipse(x + 100, y + 64, 32, 22, **c.ink(c.CLOTH["red"])),
        c.ellipse(x + 92, y + 58, 10, 6, **c.flat("#ffffff", 0.5)),
    ])


clip.attach("lvl_423", c.write("lvl_423/launcher.svg", 160, 120, [launch_box(-560, -BOX_TOP)]),
            picture=[560, 400, 160, 120])
clip.attach("lvl_423", c.write("lvl_423/button.svg", 200, 120, [launch_box(-540, -BOX_TOP)]),
            picture=[540, 400, 200, 120])

# --- the field where it drops, and the moles -------------------------------------------------
FX, FY = 120, 150
crash_x = TOWER_X + 40 - FX
field = [c.ellipse(crash_x, 186, 70, 12, **c.flat(c.NATURE["dirt"])),
         c.at(crash_x, 180, [p.rocket(0, 0, 110)], rotate=160),
         c.blob(crash_x - 40, 150, 34, 20, seed=1, **c.flat(c.CLOTH["grey"], 0.85)),
         c.blob(crash_x + 30, 126, 40, 22, seed=2, **c.flat(c.CLOTH["grey"], 0.75)),
         c.star(crash_x + 70, 160, 12, **c.ink(c.ACCENT["star"], c.THIN)),
         c.drop(crash_x - 80, 170, 6, c.NATURE["dirt"]), c.drop(crash_x + 84, 176, 5, c.NATURE["dirt"])]
for n in (1, 2):
    clip.attach(f"lvl_423_pole{n}", c.write("lvl_423/field.svg", 1040, 200, field),
                frames=[[2, 60]])
clip.attach("lvl_423_lop", c.write("lvl_423/molehill.svg", 200, 120, [p.mole(100, 116)]),
            frames=1)
clip.attach("lvl_423_lop", c.write("lvl_423/mole.svg", 200, 120, [p.mole(100, 116, up=True)]),
            frames=[[2, 20]])

hints = {
    2: ("hint_pinch.svg", [p.hint_panel(900, 80), p.pinch_gesture(70, 46),
                           p.rocket(130, 68, 50, fat=1.8)]),
    3: ("hint_hold.svg", [p.hint_panel(900, 80), p.hold_gesture(44, 52),
                          c.at(100, 40, [launch_box(-540, -BOX_TOP)], scale=0.3)]),
}
for frame, (name, parts) in hints.items():
    words = clip.pictures("lvl_423_hint", frames=frame)[0]["label"]
    clip.attach("lvl_423_hint", c.write(f"lvl_423/{name}", 900, 80, parts), label=words,
                frames=frame)
clip.save()
