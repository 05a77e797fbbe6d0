"""Play position 12: a guy with a bucket of paint. Four swipes from him fling four white stripes
onto the road at the policeman's feet: a zebra crossing. He bows, the policeman steps onto the
wet paint and slips, and the gate beside him swings into him. A tap instead of the first swipe
drops the bucket on the guy's foot: the loss."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_swipe as p  # noqa: E402

c = p.c
clip = c.ClipFile("lvl_411.json")
W, H = 1280, 800
GUY = (120, 200, 260, 380)
COP = (760, 180, 200, 400)
GATE = (1020, 220, 220, 360)
WALK = 478  # where people stand on the pavement
KERB = 492
ROAD = c.CLOTH["grey"]
PAINT = c.CLOTH["white"]
HEDGE = c.NATURE["leaf"]

# --- the background: houses behind a hedge, the pavement, the road ---------------------------
back = [c.rect(0, 0, W, H, **c.flat(c.NATURE["sky"])),
        c.circle(140, 120, 46, **c.flat(c.ACCENT["star"]))]
for (x, w, h, col) in ((0, 260, 250, c.ROOM["wall2"]), (300, 220, 300, c.ROOM["wall"]),
                       (560, 300, 230, c.ROOM["wall2"]), (900, 380, 280, c.ROOM["wall"])):
    top = 320 - h
    back.append(c.rect(x, top, w, h + 40, **c.flat(col)))
    for wx in range(x + 30, x + w - 40, 70):
        for wy in range(top + 30, 300, 80):
            back.append(c.rect(wx, wy, 36, 44, 4, **c.flat(c.NATURE["sky"])))
back += [c.rect(0, 300, 1050, 168, **c.flat(HEDGE)),
         c.rect(1210, 300, 70, 168, **c.flat(HEDGE))]
for x in range(0, 1050, 70):
    back.append(c.blob(x + 35, 304, 44, 20, seed=x % 7 + 1, **c.flat(HEDGE)))
back += [c.blob(1245, 304, 44, 20, seed=3, **c.flat(HEDGE)),
         # the yard through the gateway: grass and a path to a door
         c.rect(1050, 330, 160, 138, **c.flat(c.NATURE["grass"])),
         c.poly([(1110, 468), (1150, 468), (1138, 360), (1122, 360)], **c.flat(c.NATURE["sand"])),
         c.rect(1100, 270, 60, 90, 6, **c.flat(c.WOOD["mid"])),
         # the pavement, the kerb and the road
         c.rect(0, 462, W, KERB - 462, **c.flat(c.ROOM["tile"])),
         c.rect(0, KERB, W, 8, **c.flat(c.NATURE["stone"])),
         c.rect(0, KERB + 8, W, H - KERB - 8, **c.flat(ROAD))]
for x in range(0, W, 80):
    back.append(c.path(f"M{x} 464 L{x - 10} {KERB}", **c.line(1.5, c.NATURE["stone"])))
for x in range(40, W, 200):
    if not 700 < x < 1000:
        back.append(c.rect(x, 690, 100, 12, 3, **c.flat(c.mix(ROAD, PAINT, 0.55))))
clip.attach("lvl_411", c.write("lvl_411/back.svg", W, H, back), name="back")


def stripes(n):
    """The first n stripes of the zebra crossing, far ones first, on the road at the
    policeman's feet (stage units)."""
    out = []
    for k, (y, h) in enumerate(((502, 12), (521, 14), (542, 16), (564, 16))[:n]):
        out.append(c.rect(772 - k * 4, y, 176 + k * 8, h, 3, **c.ink(PAINT, c.THIN)))
        out.append(c.path(f"M{790 - k * 4} {y + 4} h40", **c.line(c.THIN, c.PAPER)))
    return "".join(out)


def holding(bucket_full=True):
    """The guy's hands: the bucket in his back hand, the brush in his front one."""
    def hold(hands):
        (bx, by), (fx, fy) = hands
        return (p.bucket(bx, by + 66, 56, 50) if bucket_full else "") + \
            p.brush(fx, fy, angle=100, length=80) + c.circle(fx, fy, 7, **c.ink(c.SKIN["tan"]))
    return hold


def guy(pose="stand", mood="smug", facing=1, arms=None, legs=None, hold=None, x=190, y=WALK,
        front="", **kw):
    return p.person("painter", x, y, 270, pose=pose, mood=mood, facing=facing, arms=arms,
                    legs=legs, hold=hold, front=front, **kw)


def fling(n):
    """The guy's swipe: the brush flicked to the right, a stripe of paint flying off."""
    arm = ((95, -10), (70, 10))[n % 2]
    body = guy(arms=((-20, 30), arm), mood="laugh" if n == 4 else "happy",
               hold=lambda hands: p.bucket(hands[0][0], hands[0][1] + 66, 56, 50) +
               p.brush(hands[1][0], hands[1][1], angle=80 + arm[1], length=80))
    tip_y = (360, 330)[n % 2]
    trail = [c.thick(f"M318 {tip_y} Q350 {tip_y - 16} 384 {tip_y + 10}", 12, PAINT),
             c.motion_lines(300, tip_y + 40, 50, angle=-20, count=3, gap=14),
             c.drop(362, tip_y + 30, 6, PAINT), c.drop(346, tip_y - 30, 5, PAINT),
             c.drop(372, tip_y + 60, 4, PAINT)]
    return [body] + trail


guy_frames = {
    1: [guy(arms=((20, -10), (40, 40)), hold=holding())],
    2: [c.blob(250, WALK + 6, 90, 18, seed=3, **c.ink(PAINT, c.THIN)),
        guy(mood="pain", pose="stand", arms=((150, 20), (-150, -20)), legs=((6, 0), (70, -80)),
            y=WALK - 6),
        p.bucket(244, WALK + 8, 56, 50, rotate=100, handle=False),
        c.burst(250, WALK - 30, 22), c.drop(300, WALK - 40, 6, PAINT), c.drop(180, WALK - 30, 5, PAINT)],
    3: fling(1), 4: fling(2), 5: fling(3), 6: fling(4),
    # He bows: "after you", his brush sweeping to the crossing.
    7: [c.at(180, WALK, [guy(mood="happy", x=0, y=0, arms=((-60, 20), (60, 70)), head_tilt=20,
                             legs=((-12, 0), (8, 0)),
                             hold=lambda hands: p.brush(hands[1][0], hands[1][1], angle=150, length=70))],
             rotate=16),
        p.bucket(300, WALK + 6, 56, 50)],
    9: [guy(pose="run", mood="laugh", facing=-1, x=228,
            hold=lambda hands: p.bucket(hands[0][0], hands[0][1] + 66, 56, 50)),
        c.motion_lines(300, 330, 60, angle=180, count=3, gap=22)],
}
guy_frames[8] = guy_frames[7]
for frame, parts in guy_frames.items():
    clip.attach("lvl_411", c.write(f"lvl_411/guy_{frame}.svg", GUY[2], GUY[3], c.local(GUY, parts)),
                picture=list(GUY), frames=frame)


def cop(pose="stand", mood="calm", arms=None, legs=None, x=862, y=WALK, look=(0.0, 0.0),
        front="", face=""):
    return p.person("policeman", x, y, 256, pose=pose, mood=mood, facing=-1, arms=arms,
                    legs=legs, look=look, front=front, face=face)


def watching(n):
    return [stripes(n), cop(look=(0.6, 1.0), mood="happy" if n == 4 else "calm",
                            arms=((20, 60), (-20, 80)))]


cop_frames = {
    1: [cop(arms=((20, 60), (-20, 80)))],
    2: [cop(mood="laugh", pose="point", x=900, arms=((30, 90), (80, 10))),
        c.motion_lines(800, 240, 30, angle=160, count=2, gap=14)],
    3: watching(1), 4: watching(2), 5: watching(3), 6: watching(4),
    7: [stripes(4), cop(pose="walk", mood="happy", y=548, x=870)],
    8: [stripes(4), c.blob(870, 568, 70, 12, seed=2, **c.ink(PAINT, c.THIN)),
        c.at(826, 570, [cop(pose="fall", mood="shock", x=0, y=0)], rotate=22),
        c.motion_lines(930, 520, 40, angle=200, count=3, gap=14),
        c.drop(800, 520, 6, PAINT), c.drop(950, 540, 5, PAINT)],
    9: [stripes(4), c.blob(860, 572, 90, 14, seed=4, **c.ink(PAINT, c.THIN)),
        cop(pose="sit", mood="dizzy", y=578, x=878, arms=((150, 20), (40, 40)),
            face=lambda hx, hy, r: p.stars_round(hx, hy - r * 1.3, r * 1.4)),
        c.blob(838, 560, 22, 9, seed=6, **c.ink(PAINT, c.THIN)),
        c.burst(944, 470, 24)],
}
for frame, parts in cop_frames.items():
    clip.attach("lvl_411", c.write(f"lvl_411/cop_{frame}.svg", COP[2], COP[3], c.local(COP, parts)),
                picture=list(COP), frames=frame)


# --- the gate: hinged on its right pillar, it opens towards the road ------------------------
BRICK = c.mix(c.CLOTH["red"], c.WOOD["dark"], 0.5)
PLANK = c.WOOD["light"]


def pillar(x):
    return (c.rect(x, 232, 32, 236, 3, **c.ink(BRICK)) +
            c.rect(x - 5, 222, 42, 16, 3, **c.ink(c.NATURE["stone"])) +
            "".join(c.path(f"M{x + 2} {y} h28", **c.line(1.5, c.WOOD["dark"])) for y in range(262, 468, 30)))


def leaf(free_x, top, bottom):
    """The gate's boards from the hinge (x 1210) to its free edge at free_x, which reaches
    from top to bottom (lower and longer as the gate swings towards the road)."""
    hx, ht, hb = 1210, 250, 462
    out = [c.poly([(hx, ht), (free_x, top), (free_x, bottom), (hx, hb)], **c.ink(PLANK))]
    for k in range(1, 5):
        t = k / 5
        x = hx + (free_x - hx) * t
        out.append(c.path(f"M{x:.1f} {ht + (top - ht) * t:.1f} L{x:.1f} {hb + (bottom - hb) * t:.1f}",
                          **c.line(c.THIN, c.WOOD["mid"])))
    for (a, b) in ((0.2, 0.25), (0.75, 0.8)):  # cross bars
        out.append(c.path(f"M{hx} {ht + (hb - ht) * a:.1f} L{free_x} {top + (bottom - top) * b:.1f}",
                          **c.line(c.LINE + 4, c.WOOD["mid"])))
    out.append(c.circle(free_x + (hx - free_x) * 0.08, top + (bottom - top) * 0.5, 6,
                        **c.ink(c.ACCENT["metal"], c.THIN)))
    return "".join(out)


gate_frames = {
    "closed": [pillar(1020), leaf(1052, 250, 462), pillar(1208)],
    "creak": [pillar(1020), leaf(1066, 256, 472), pillar(1208),
              p.wobble(1200, 300, 40, 1), p.wobble(1062, 360, 40, -1), p.wobble(1200, 420, 40, 1)],
    "swung": [pillar(1020), pillar(1208), leaf(1026, 300, 570),
              c.burst(1044, 470, 24), c.motion_lines(1090, 420, 50, angle=10, count=3, gap=20)],
}
for frame in range(1, 10):
    name = {8: "creak", 9: "swung"}.get(frame, "closed")
    clip.attach("lvl_411", c.write(f"lvl_411/gate_{name}.svg", GATE[2], GATE[3],
                                   c.local(GATE, gate_frames[name])),
                picture=list(GATE), frames=frame)


# --- the hints ------------------------------------------------------------------------------
four = c.rect(164, 12, 56, 56, 6, **c.ink(ROAD, c.THIN)) + "".join(
    c.rect(170, 17 + k * 12, 44, 7, 2, **c.ink(PAINT, 1.5)) for k in range(4))
hints = {
    2: (p.swipe_gesture(34, 56, 150, 56) + four,
        p.mini(guy_frames[1], GUY, 830, 40, 0.19)),
    3: (c.tap_gesture(60, 56), p.mini(guy_frames[1], GUY, 830, 40, 0.19)),
    4: (c.tap_gesture(60, 56), p.mini(cop_frames[1], COP, 830, 40, 0.18)),
    5: (c.tap_gesture(60, 56), p.mini(gate_frames["closed"], GATE, 830, 40, 0.2)),
}
for frame, (gesture, icon) in hints.items():
    clip.attach("lvl_411_hint", c.write(f"lvl_411/hint_{frame}.svg", 900, 80,
                                        c.hint(900, 80, gesture, icon)), frames=frame)
clip.save()
