"""Play position 8: the bike ride over the river. A tap sets the rider off towards the ramp; a
swipe up in time makes him jump: he flies over the river and, at the top of his leap, waves.
Without the swipe he rolls off the ramp into the water."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_drag as p  # noqa: E402
from parts_drag import c  # noqa: E402

clip = c.ClipFile("lvl_414.json")
W, H = p.W, p.H
GROUND = 440  # the road and the far bank
WATER = 452  # the river's surface
BANKS = (480, 660)  # the river between them
RAMP = ((280, GROUND), (476, GROUND), (476, 322))
BOX = (490, 200, 300, 300)  # where the fall and the wave are drawn (her_toi, her_fin)
RIDER = dict(shirt=c.CLOTH["yellow"], pants=c.CLOTH["denim"], hair="short",
             hair_color=c.HAIR["red"], shoes=c.CLOTH["black"])
S = 0.85  # the rider's size


def scenery():
    hill = c.mix(c.NATURE["grass"], c.NATURE["sky"], 0.45)
    dirt = c.NATURE["dirt"]
    deep = c.mix(c.NATURE["water"], c.ROOM["night"], 0.35)
    x0, x1 = BANKS
    out = [c.rect(0, 0, W, GROUND, **c.flat(c.NATURE["sky"])),
           c.circle(1130, 140, 46, **c.flat(c.ACCENT["star"])),
           c.blob(230, 210, 90, 28, seed=2, **c.flat("#ffffff", 0.9)),
           c.blob(960, 250, 70, 22, seed=5, **c.flat("#ffffff", 0.9)),
           c.blob(1080, GROUND + 10, 300, 80, wobble=0.05, seed=3, **c.flat(hill)),
           c.blob(130, GROUND + 10, 220, 60, wobble=0.05, seed=4, **c.flat(hill)),
           # the earth, cut open by the river
           c.rect(0, GROUND, W, H - GROUND, **c.flat(dirt)),
           c.path(f"M{x0} {GROUND} Q{x0 + 20} {H - 60} {(x0 + x1) / 2} {H - 40} "
                  f"Q{x1 - 20} {H - 60} {x1} {GROUND} Z", **c.flat(deep)),
           c.rect(x0 - 4, WATER, x1 - x0 + 8, 26, **c.flat(c.NATURE["water"])),
           c.path(f"M{x0} {WATER + 26} Q{x0 + 40} {H - 120} {(x0 + x1) / 2} {H - 100} "
                  f"Q{x1 - 40} {H - 120} {x1} {WATER + 26} Z", **c.flat(c.NATURE["water"])),
           c.path(f"M{x0 + 20} {WATER + 8} q15 -8 30 0 t30 0 M{x0 + 100} {WATER + 14} q15 -8 30 0",
                  **c.line(c.THIN, "#ffffff")),
           c.rect(0, GROUND - 4, x0, 18, **c.flat(c.NATURE["grass"])),
           c.rect(x1, GROUND - 4, W - x1, 18, **c.flat(c.NATURE["grass"])),
           c.rect(0, GROUND + 4, 280, 10, **c.flat(c.NATURE["stone"])),  # the road
           ]
    for i, (sx, sy, r) in enumerate(((120, 560, 16), (330, 640, 22), (980, 600, 18), (1180, 690, 26),
                                     (60, 700, 14), (880, 520, 12), (1100, 500, 10))):
        out.append(c.blob(sx, sy, r * 1.3, r, seed=i + 7, **c.flat(c.NATURE["stone"], 0.8)))
    # the ramp of planks on its trestle
    (ax, ay), (bx, by), (tx, ty) = RAMP
    out.append(c.path(f"M{bx - 30} {by} L{tx - 30} {ty + 16} M{bx - 110} {by} L{bx - 110} {ay - 52}",
                      **c.line(c.LINE + 4, c.WOOD["dark"])))
    out.append(c.poly([(ax, ay), (tx, ty), (tx + 12, ty + 6), (ax + 16, ay)], **c.ink(c.WOOD["light"])))
    for k in range(1, 6):
        t = k / 6
        px, py = ax + (tx - ax) * t, ay + (ty - ay) * t
        out.append(c.path(f"M{c.fmt(px)} {c.fmt(py)} l7 6", **c.line()))
    # the far bank: a finish flag and a tree
    out.append(c.tree(1180, GROUND + 6, 230))
    out.append(c.rect(1030, GROUND - 150, 8, 156, 3, **c.ink(c.WOOD["dark"], c.THIN)))
    out.append(c.path(f"M1038 {GROUND - 148} h70 l-14 22 l14 22 h-70 Z", **c.ink(c.CLOTH["white"], c.THIN)))
    for r in range(2):
        for k in range(3):
            if (r + k) % 2 == 0:
                out.append(c.rect(1040 + k * 20, GROUND - 146 + r * 20, 20, 20, **c.flat(c.INK)))
    return out


def on_ramp(x):
    (ax, ay), _, (tx, ty) = RAMP
    return ay + (x - ax) * (ty - ay) / (tx - ax)


def bike_at(x, ground, rotate=0, **kw):
    """The rider with his wheels on ground at x, turned about that point."""
    return c.at(x, ground, [p.rider(0, 0, S, **RIDER, **kw)], rotate=rotate)


RAMP_ANGLE = -27.5
back = scenery()
clip.attach("lvl_414", c.write("lvl_414/back.svg", W, H, back), name="back")

# Each frame's moment on a picture of its own, under the fall and the wave.
STAND = (725, GROUND)  # where he stands once landed, in the box of the wave
PARKED = 930


def landed(**kw):
    return [c.at(PARKED, GROUND, [p.bike(0, 0, S)]),
            c.figure(STAND[0], STAND[1], 200, facing=-1, **RIDER, **kw)]


frames = {
    1: [bike_at(170, GROUND, mood="calm", lean=4)],
    2: [bike_at(190, GROUND, mood="happy", lean=16, spin=True, pedal=70),
        c.motion_lines(70, GROUND - 90, 70, count=3, gap=24)],
    4: [bike_at(400, on_ramp(400), rotate=RAMP_ANGLE, mood="happy", lean=22, spin=True, pedal=30),
        c.motion_lines(300, on_ramp(300) - 100, 60, count=3, gap=22, angle=RAMP_ANGLE)],
    (5, 14): [bike_at(560, 300, rotate=-22, mood="laugh", lean=12, pedal=80, spin=True),
              c.motion_lines(450, 240, 60, count=3, gap=22, angle=-26)],
    (15, 24): [bike_at(670, 290, mood="laugh", lean=0, hands="up"),
               c.motion_lines(540, 230, 70, count=3, gap=22, angle=-6)],
    (25, 33): [bike_at(820, 400, rotate=14, mood="happy", lean=8),
               c.motion_lines(720, 300, 70, count=3, gap=22, angle=28)],
    (34, 40): landed(pose="cheer", mood="laugh") + [c.sparkle(650, 250, 14), c.sparkle(800, 230, 12)],
}
for key, parts in frames.items():
    frames_decl = key if isinstance(key, int) else list(key)
    name = p.add_layer(clip, "lvl_414", frames_decl, before="her_toi")
    file = key if isinstance(key, int) else f"{key[0]}_{key[1]}"
    clip.attach("lvl_414", c.write(f"lvl_414/scene_{file}.svg", W, H, parts), name=name)

# The strips of words: the pictures tell it all.
nothing_strip = p.nothing("lvl_414", 600, 60)
for frames_decl in (1, 2, 3, 4, [5, 40]):
    clip.attach("lvl_414", nothing_strip, frames=frames_decl, picture=[340, 90, 600, 60])

# The fall: he rolled off the end of the ramp into the river.
box_back = c.local(BOX, back)
fall = [box_back,
        c.local(BOX, [
            c.at(565, WATER - 24, [p.bike(0, 0, 0.6, spin=True)], rotate=160),
            c.figure(560, WATER + 70, 220, mood="cry", arms=((-150, -20), (150, 20)), **RIDER),
            c.rect(BANKS[0] - 4, WATER + 2, BANKS[1] - BANKS[0] + 8, 60, **c.flat(c.NATURE["water"], 0.85)),
            c.path(f"M{BANKS[0]} {WATER + 2} H{BANKS[1]}", **c.line(c.THIN, "#ffffff")),
            p.splash(560, WATER + 4, 200, up=0.5), c.drop(505, 330, 8), c.drop(650, 300, 7)])]
clip.attach("lvl_414_her_toi", p.nothing("lvl_414", 300, 300), frames=1)
clip.attach("lvl_414_her_toi", c.write("lvl_414/fall.svg", 300, 300, fall), frames=[[2, 30]])

# The caption's banner over the water; its words, in the player's language, are a text clip of
# tools/make_scene_words.py.
banner = [c.path("M8 8 H392 L376 30 L392 52 H8 L24 30 Z", **c.ink(c.CLOTH["red"]))]
for child in clip.pictures("lvl_414_wasted"):
    child["drawing"] = c.write("lvl_414/wasted.svg", 400, 60, banner)
    child["color"] = c.CLOTH["red"]

# The wave: landed on the far bank, he turns to you and waves, grinning.
hx, hy, hr = c.head_of(STAND[0], STAND[1], 200, facing=-1)
wave = [box_back,
        c.local(BOX, landed(mood="laugh", arms=((10, -5), (125, 45))) +
                [c.sound_waves(hx - 60, hy - 40, 14, 2, -130, 70, width=c.THIN), c.sparkle(650, 250, 14),
                 c.sparkle(800, 230, 12), c.sparkle(640, 380, 9)])]
clip.attach("lvl_414_her", p.nothing("lvl_414", 300, 300), frames=1)
clip.attach("lvl_414_her", c.write("lvl_414/wave.svg", 300, 300, wave), frames=[[2, 30]])

# The hints: tap; swipe up; tap to finish.
hints = {2: [c.tap_gesture(70, 58)],
         3: [p.swipe_icon(70, 66, 0, -44), p.swipe_icon(830, 66, 0, -44)],
         4: [c.tap_gesture(70, 58), c.tap_gesture(830, 58)]}
for frame, parts in hints.items():
    clip.attach("lvl_414_hint", c.write(f"lvl_414/hint_{frame}.svg", 900, 80, c.hint(900, 80, *parts)),
                frames=frame)
clip.save()
