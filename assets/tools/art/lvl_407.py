"""Play position 2: grandma on the water slide. The swipe up from the pool throws its water onto
the slide; grandma whizzes down the wet slide and lands in the pool. Down the dry slide she
sticks halfway: the loss."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_swipe as p  # noqa: E402

c = p.c
clip = c.ClipFile("lvl_407.json")
W, H = 1280, 800
SLIDE = (140, 150, 380, 440)
POOL = (680, 420, 460, 180)
GROUND = 585  # where the slide stands
CHUTE = "M250 334 C330 336 342 420 392 470 S462 558 503 558"
CHUTE_COLOR = c.CLOTH["orange"]
WATER = c.NATURE["water"]

# --- the background: a lawn in the sun, the paved deck around the pool ----------------------
back = [c.outdoors(W, H, ground_y=380),
        c.blob(160, 372, 200, 34, seed=3, **c.flat(c.NATURE["leaf"])),
        c.blob(520, 368, 180, 30, seed=5, **c.flat(c.NATURE["leaf"])),
        c.blob(900, 370, 260, 36, seed=7, **c.flat(c.NATURE["leaf"])),
        c.blob(1200, 366, 150, 32, seed=2, **c.flat(c.NATURE["leaf"])),
        c.rect(640, 396, 540, 232, 40, **c.flat(c.NATURE["sand"])),
        c.shadow(330, GROUND + 4, 200, 12),
        # a parasol and a deck chair on the far side of the deck
        c.rect(1197, 250, 8, 180, 3, **c.ink(c.CLOTH["white"], c.THIN)),
        c.path("M1120 262 Q1201 190 1282 262 Z", **c.ink(c.CLOTH["red"])),
        c.path("M1160 262 Q1201 200 1242 262", **c.line(c.THIN)),
        c.path("M1196 440 L1204 404 M1262 440 L1258 404 M1228 404 L1246 350",
               **c.line(c.LINE, c.WOOD["mid"])),
        c.poly([(1190, 404), (1262, 404), (1262, 396), (1232, 396), (1250, 346), (1240, 342),
                (1222, 396), (1190, 396)], **c.ink(c.CLOTH["teal"], c.THIN))]
clip.attach("lvl_407", c.write("lvl_407/back.svg", W, H, back), name="back")


# --- the slide ------------------------------------------------------------------------------

def slide(wet=False):
    out = [c.rect(330, 400, 10, GROUND - 400, 4, **c.ink(c.ACCENT["metal"], c.THIN)),
           c.rect(436, 490, 10, GROUND - 490, 4, **c.ink(c.ACCENT["metal"], c.THIN))]
    # the ladder up to the top
    for x in (172, 222):
        out.append(c.rect(x - 5, 300, 10, GROUND - 300, 4, **c.ink(c.ACCENT["metal"], c.THIN)))
    for y in range(GROUND - 30, 320, -36):
        out.append(c.path(f"M172 {y} H222", **c.line(c.LINE + 2, c.ACCENT["metal"])))
    out.append(c.path("M172 300 Q172 268 196 262 M222 300 Q222 276 240 272",
                      **c.line(c.LINE + 2, c.INK)))
    out.append(c.rect(160, 330, 96, 14, 4, **c.ink(c.WOOD["mid"])))
    out.append(c.thick(CHUTE, 30, CHUTE_COLOR))
    out.append(c.path(CHUTE, fill="none", stroke=c.mix(CHUTE_COLOR, c.PAPER, 0.45),
                      stroke_width=6, stroke_linecap="round", transform="translate(0 -7)"))
    if wet:
        out.append(c.path(CHUTE, fill="none", stroke=WATER, stroke_width=16, stroke_linecap="round",
                          transform="translate(0 -8)"))
        for (x, y) in ((300, 344), (372, 432), (444, 522)):
            out.append(c.path(f"M{x - 14} {y - 18} q7 -6 14 0 t14 0", **c.line(c.THIN, c.PAPER)))
    return "".join(out)


def chute_at(t):
    """A point of the chute's middle line (t from 0 at the top to 2 at the end) and its slope
    in degrees below the horizontal."""
    segs = (((250, 334), (330, 336), (342, 420), (392, 470)),
            ((392, 470), (442, 520), (462, 558), (503, 558)))
    (a, b, cc, d), u = segs[min(int(t), 1)], t - min(int(t), 1)
    pt = [(1 - u) ** 3 * a[i] + 3 * (1 - u) ** 2 * u * b[i] + 3 * (1 - u) * u * u * cc[i] +
          u ** 3 * d[i] for i in (0, 1)]
    tg = [3 * (1 - u) ** 2 * (b[i] - a[i]) + 6 * (1 - u) * u * (cc[i] - b[i]) +
          3 * u * u * (d[i] - cc[i]) for i in (0, 1)]
    return pt, math.degrees(math.atan2(tg[1], tg[0])), tg


def seated(t, height=190, mood="calm", arms=((20, 20), (40, 30)), lean=-12, dx=0.0):
    """Grandma sitting on the chute at t, her legs along it, leaning back a little."""
    (x, y), slope, tg = chute_at(t)
    n = math.hypot(*tg)
    nx, ny = tg[1] / n, -tg[0] / n  # the chute's upward normal
    hx, hy = x + nx * 22 + dx, y + ny * 22
    j = c.joints(height, "normal", "sit")
    a = 90 - slope - lean
    body = p.person("grandma", 0, -j["hip_y"], height, pose="sit", mood=mood, arms=arms,
                    legs=((a + 4, 0), (a, 0)))
    return c.at(hx, hy, [body], rotate=lean)


def slide_picture(parts):
    return c.local(SLIDE, parts)


frames = {
    1: [slide(), seated(0.0, dx=-8, lean=0)],
    2: [slide(), seated(0.72, mood="pain", arms=((150, 20), (130, 30))),
        c.burst(360, 470, 26), p.smoke(322, 440, 1.0), p.smoke(300, 410, 0.8),
        c.motion_lines(420, 380, 40, angle=-40, count=2, gap=16)],
    3: [slide(wet=True), seated(0.0, dx=-8, lean=0, mood="shock", arms=((-150, -15), (150, 15))),
        # the pool's water comes flying in from the right, onto the top of the slide
        c.thick("M520 180 Q380 170 310 300", 26, WATER),
        c.path("M500 186 Q396 180 342 262", **c.line(c.THIN, c.PAPER)),
        c.drop(300, 250, 6), c.drop(345, 228, 5), c.drop(276, 290, 5), c.drop(470, 240, 6),
        p.splash(300, 336, 70)],
    4: [slide(wet=True), seated(1.15, mood="laugh", lean=-28, arms=((-150, -15), (150, 15))),
        c.motion_lines(330, 372, 70, angle=-130, count=3, gap=18),
        c.drop(470, 470, 6), c.drop(488, 500, 5), p.splash(450, 524, 50)],
    5: [slide(wet=True), c.motion_lines(520, 520, 60, angle=-5, count=3, gap=18),
        p.splash(500, 556, 60), c.drop(510, 470, 6), c.drop(488, 452, 5)],
}
for frame, parts in frames.items():
    clip.attach("lvl_407", c.write(f"lvl_407/slide_{frame}.svg", SLIDE[2], SLIDE[3],
                                   slide_picture(parts)), frames=frame, picture=list(SLIDE), label="")


# --- the pool -------------------------------------------------------------------------------
PW, PH = POOL[2], POOL[3]
RIM = (6, 24, 448, 130)
BASIN = (26, 40, 408, 98)


def rim():
    x, y, w, h = RIM
    bx, by, bw, bh = BASIN
    ring = (f"M{x + 20} {y} H{x + w - 20} Q{x + w} {y} {x + w} {y + 20} V{y + h - 20} "
            f"Q{x + w} {y + h} {x + w - 20} {y + h} H{x + 20} Q{x} {y + h} {x} {y + h - 20} "
            f"V{y + 20} Q{x} {y} {x + 20} {y} Z "
            f"M{bx} {by} V{by + bh} H{bx + bw} V{by} Z")
    return (c.path(ring, fill_rule="evenodd", **c.ink(c.ROOM["tile"])) +
            "".join(c.path(f"M{tx} {y + 3} V{by - 3} M{tx} {by + bh + 3} V{y + h - 3}",
                           **c.line(1.5, c.CLOTH["grey"])) for tx in range(60, 440, 48)) +
            # the pool ladder's rails
            c.path(f"M392 {by + 18} V{by - 12} Q392 {by - 22} 402 {by - 22} "
                   f"M412 {by + 18} V{by - 12} Q412 {by - 22} 422 {by - 22}",
                   **c.line(c.LINE + 1, c.ACCENT["metal"])))


def water(level, calm=True):
    """The basin, its water's surface at level (picture y)."""
    bx, by, bw, bh = BASIN
    out = [c.rect(bx, by, bw, bh, **c.flat(c.mix(c.ROOM["tile"], c.NATURE["water"], 0.35)))]
    for tx in range(bx + 40, bx + bw, 48):
        out.append(c.path(f"M{tx} {by} V{level}", **c.line(1.5, c.CLOTH["grey"])))
    out.append(c.rect(bx, level, bw, by + bh - level, **c.flat(WATER)))
    if calm:
        for (x, y) in ((110, level + 22), (260, level + 34), (340, level + 16)):
            if y < by + bh - 6:
                out.append(c.path(f"M{x} {y} q10 -6 20 0 t20 0", **c.line(c.THIN, c.PAPER)))
    return "".join(out)


def duck(x, y, s=1.0):
    return c.at(x, y, [c.ellipse(0, 0, 20, 12, **c.ink(c.ACCENT["star"], c.THIN)),
                       c.circle(12, -14, 9, **c.ink(c.ACCENT["star"], c.THIN)),
                       c.path("M20 -15 l9 2 l-9 3 Z", **c.ink(c.ACCENT["pow"], 1.5)),
                       c.circle(14, -16, 1.8, **c.flat(c.INK))], scale=s)


FULL, HALF = 48, 92
pool = {
    1: [water(FULL), duck(150, FULL + 4), rim()],
    2: [water(FULL), duck(150, FULL + 4), rim()],
    3: [water(HALF, calm=False), duck(150, HALF + 4),
        # the water rises out of the pool towards the slide
        c.thick(f"M210 {HALF + 10} Q190 40 90 -10", 40, WATER),
        c.path(f"M200 {HALF} Q176 46 104 4", **c.line(c.THIN, c.PAPER)),
        c.motion_lines(250, 40, 40, angle=-90, count=3, gap=16),
        c.drop(150, 30, 6), c.drop(250, 70, 5), rim()],
    4: [water(HALF), duck(150, HALF + 4), rim()],
}
# Grandma comes up laughing in the middle of her splash.
g = p.person("grandma", 232, 222, 200, pose="cheer", mood="laugh", arms=((-140, -15), (140, 15)))
near = c.rect(RIM[0], BASIN[1] + BASIN[3], RIM[2], RIM[1] + RIM[3] - BASIN[1] - BASIN[3], 18,
              **c.ink(c.ROOM["tile"]))
pool[5] = [water(HALF, calm=False), rim(), p.splash(232, HALF + 6, 120), g,
           c.rect(BASIN[0], HALF, BASIN[2], BASIN[1] + BASIN[3] - HALF, **c.flat(WATER)),
           c.path(f"M{BASIN[0]} {BASIN[1] + BASIN[3]} H{BASIN[0] + BASIN[2]}", **c.line(c.LINE)),
           duck(80, HALF + 4), p.splash(150, HALF + 4, 60), p.splash(316, HALF + 4, 60),
           c.drop(120, 30, 6), c.drop(350, 26, 6), near,
           c.rect(0, RIM[1] + RIM[3] + 2, PW, PH, **c.flat(c.NATURE["sand"]))]
for frame, parts in pool.items():
    clip.attach("lvl_407", c.write(f"lvl_407/pool_{frame}.svg", PW, PH, parts), frames=frame,
                picture=list(POOL), label="")


# --- the hints ------------------------------------------------------------------------------

def mini_pool(x, y):
    return c.at(x, y, [c.rect(-50, -22, 100, 44, 12, **c.ink(c.ROOM["tile"])),
                       c.rect(-40, -14, 80, 28, 4, **c.ink(WATER, c.THIN)), duck(-12, 4, 0.55)])


def mini_slide(x, y):
    return c.at(x, y, [c.at(-330, -440, [slide()])], scale=0.2)


hints = {
    2: (p.swipe_gesture(80, 68, 80, 12), mini_pool(830, 40)),
    3: (c.tap_gesture(60, 56), mini_slide(830, 40)),
    4: (c.tap_gesture(60, 56), mini_pool(830, 40)),
}
for frame, (gesture, icon) in hints.items():
    clip.attach("lvl_407_hint", c.write(f"lvl_407/hint_{frame}.svg", 900, 80,
                                        c.hint(900, 80, gesture, icon)),
                frames=frame)
clip.save()
