"""Parts for the tap scenes (the guesser, the cook, the frogs, the television, the king, the
kitchen), built from cartoon.py's shapes, palette and line weights so they match the rest."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cartoon as c  # noqa: E402

fmt = c.fmt


# --- where cartoon.figure() puts things ---------------------------------------------------------

def hip_of(x, y, height=300, build="normal", pose="stand"):
    return y + c.measures(height, build, pose)["hip_y"]


# --- effects and signs --------------------------------------------------------------------------

def note(x, y, s=1.0, color=c.INK):
    """A music note, its head at (x, y)."""
    return c.at(x, y, [c.ellipse(0, 0, 11, 8, **c.ink(color, c.THIN)),
                       c.path("M9 -2 V-42 Q22 -36 26 -22", **c.line(c.LINE))], scale=s, rotate=-15)


def wobble_lines(x, y, h, side=1):
    """Two short curved strokes beside something that shakes."""
    return "".join(c.path(f"M{fmt(x + side * k * 14)} {fmt(y - h / 2)} q{fmt(side * 10)} "
                          f"{fmt(h / 2)} 0 {fmt(h)}", **c.line(c.THIN + 0.5)) for k in (0, 1))


def grawlix(x, y, s=1.0):
    """The curse of a comic: a spiral, a star, a lightning bolt and a skull-less cross, no words."""
    spiral = c.path("M0 0 m-4 0 a4 4 0 1 1 8 0 a8 8 0 1 1 -16 0 a12 12 0 1 1 24 0",
                    **c.line(c.LINE))
    bolt = c.poly([(-6, -22), (8, -22), (2, -4), (12, -4), (-8, 24), (-2, 4), (-12, 4)],
                  **c.ink(c.ACCENT["star"], c.THIN))
    cross = c.path("M-12 -12 L12 12 M12 -12 L-12 12", **c.line(c.LINE + 1))
    return c.at(x, y, [c.at(-70, 0, [spiral]), c.at(-22, 0, [c.star(0, 0, 18, **c.ink(c.ACCENT["pow"], c.THIN))]),
                       c.at(22, 0, [bolt]), c.at(66, 0, [cross]),
                       c.circle(100, 14, 5, **c.flat(c.INK)), c.rect(96, -22, 8, 26, 4, **c.flat(c.INK))],
                scale=s)


def bubble(x, y, w, h, tail, fill=c.PAPER, jagged=False, radius=None, base_x=None):
    """A speech bubble in the box (x, y, w, h) with its tail's tip at tail (x, y), out of the
    side nearest to it."""
    tx, ty = tail
    cx, cy = x + w / 2, y + h / 2
    if jagged:
        pts = []
        n = 26
        for i in range(n):
            a = 2 * math.pi * i / n
            k = 1.0 if i % 2 == 0 else 0.86
            pts.append((cx + w / 2 * k * math.cos(a), cy + h / 2 * k * math.sin(a)))
        body = c.poly(pts, **c.ink(fill))
        inset = w * 0.12
    else:
        body = c.rect(x, y, w, h, radius or min(w, h) * 0.45, **c.ink(fill))
        inset = 6
    if x <= tx <= x + w:  # from the top or the bottom edge
        bx = base_x or min(max(tx, x + w * 0.2), x + w * 0.8)
        base = min(0.09 * w, 30)
        ey = y + h - inset * 0.3 if ty > cy else y + inset * 0.3
        a, b = (bx - base, ey), (bx + base, ey)
        a2, b2 = (bx - base + 5, ey - (5 if ty > cy else -5)), (bx + base - 5, ey - (5 if ty > cy else -5))
    else:  # from the left or the right side
        base = min(0.2 * h, 26)
        ex = x + inset if tx < x else x + w - inset
        by = min(max(ty, y + h * 0.3), y + h * 0.7)
        a, b = (ex, by - base), (ex, by + base)
        d = 6 if tx < x else -6
        a2, b2 = (ex + d, by - base + 5), (ex + d, by + base - 5)
    return (body + c.poly([a, (tx, ty), b], **c.ink(fill)) +
            c.poly([a2, (tx, ty), b2], **c.flat(fill)))


def five_taps(x, y, r=7, gap=20):
    """Five dots in a row: five taps, quickly."""
    return (c.taps(x, y, 5, gap, r, c.THIN) +
            c.motion_lines(x - r - 6, y, 24, count=3, gap=r + 1, angle=0))


def hourglass(x, y):
    """Wait: an hourglass, 36 wide and 60 high around (x, y)."""
    return c.at(x, y, [c.rect(-18, -30, 36, 6, 2, **c.ink(c.WOOD["mid"], c.THIN)),
                       c.rect(-18, 24, 36, 6, 2, **c.ink(c.WOOD["mid"], c.THIN)),
                       c.path("M-13 -24 H13 L2 0 L13 24 H-13 L-2 0 Z", **c.ink(c.ACCENT["glass"], c.THIN)),
                       c.path("M-8 20 H8 L0 8 Z", **c.flat(c.NATURE["sand"])),
                       c.path("M-6 -18 H6 L0 -8 Z", **c.flat(c.NATURE["sand"]))])


def check(x, y, s=1.0, color=c.CLOTH["white"]):
    d = "M-22 0 L-6 16 L24 -18"
    return c.at(x, y, [c.path(d, fill="none", stroke=c.INK, stroke_width=16, stroke_linecap="round",
                              stroke_linejoin="round"),
                       c.path(d, fill="none", stroke=color, stroke_width=8, stroke_linecap="round",
                              stroke_linejoin="round")], scale=s)


def cross(x, y, s=1.0, color=c.CLOTH["white"]):
    d = "M-18 -18 L18 18 M18 -18 L-18 18"
    return c.at(x, y, [c.path(d, fill="none", stroke=c.INK, stroke_width=16, stroke_linecap="round"),
                       c.path(d, fill="none", stroke=color, stroke_width=8, stroke_linecap="round")],
                scale=s)


def confetti(x0, y0, x1, y1, n=18, seed=3):
    cols = [c.CLOTH["red"], c.CLOTH["yellow"], c.CLOTH["blue"], c.CLOTH["green"], c.CLOTH["pink"]]
    out = []
    for i in range(n):
        fx = (math.sin(seed * 7.1 + i * 12.9898) * 0.5 + 0.5)
        fy = (math.sin(seed * 3.3 + i * 78.233) * 0.5 + 0.5)
        px, py = x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy
        out.append(c.at(px, py, [c.rect(-6, -3, 12, 6, 1, **c.flat(cols[i % len(cols)]))],
                        rotate=(i * 47) % 180))
    return "".join(out)


def dust(x, y, s=1.0):
    """A puff where someone ran off."""
    return c.at(x, y, [c.blob(0, 0, 40, 26, seed=4, **c.ink(c.PAPER, c.THIN)),
                       c.blob(34, 10, 26, 18, seed=6, **c.ink(c.PAPER, c.THIN)),
                       c.blob(-30, 12, 22, 16, seed=8, **c.ink(c.PAPER, c.THIN))], scale=s)


# --- hats ---------------------------------------------------------------------------------------

def turban(cx, cy, r, color=c.CLOTH["white"], jewel=c.CLOTH["red"]):
    """A wrapped turban over a head of radius r at (cx, cy), facing right."""
    return "".join([
        c.path(f"M{fmt(cx - r * 1.02)} {fmt(cy - r * 0.15)} Q{fmt(cx - r * 1.15)} {fmt(cy - r * 1.55)} "
               f"{fmt(cx + r * 0.05)} {fmt(cy - r * 1.5)} Q{fmt(cx + r * 1.15)} {fmt(cy - r * 1.45)} "
               f"{fmt(cx + r * 1.0)} {fmt(cy - r * 0.25)} Q{fmt(cx)} {fmt(cy - r * 0.6)} "
               f"{fmt(cx - r * 1.02)} {fmt(cy - r * 0.15)} Z", **c.ink(color)),
        c.path(f"M{fmt(cx - r * 0.9)} {fmt(cy - r * 0.55)} Q{fmt(cx)} {fmt(cy - r * 1.05)} "
               f"{fmt(cx + r * 0.95)} {fmt(cy - r * 0.65)}", **c.line()),
        c.path(f"M{fmt(cx - r * 0.8)} {fmt(cy - r * 1.0)} Q{fmt(cx + r * 0.1)} {fmt(cy - r * 1.4)} "
               f"{fmt(cx + r * 0.85)} {fmt(cy - r * 1.05)}", **c.line()),
        c.ellipse(cx + r * 0.55, cy - r * 0.78, r * 0.14, r * 0.18, **c.ink(jewel, c.THIN)),
        c.path(f"M{fmt(cx + r * 0.55)} {fmt(cy - r * 0.98)} q{fmt(r * 0.1)} {fmt(-r * 0.35)} "
               f"{fmt(r * 0.35)} {fmt(-r * 0.45)}", **c.line(c.LINE, c.ACCENT["gold"])),
    ])


def crown(cx, base_y, w, color=c.ACCENT["gold"], tilt=0):
    """A crown whose band sits on base_y, w wide."""
    h = w * 0.6
    pts = [(-w / 2, 0), (-w / 2, -h), (-w / 4, -h * 0.45), (0, -h * 1.05), (w / 4, -h * 0.45),
           (w / 2, -h), (w / 2, 0)]
    return c.at(cx, base_y, [c.poly(pts, **c.ink(color)),
                             c.circle(0, -h * 0.25, w * 0.07, **c.ink(c.CLOTH["red"], c.THIN)),
                             c.circle(-w / 2, -h, w * 0.06, **c.ink(c.CLOTH["white"], c.THIN)),
                             c.circle(w / 2, -h, w * 0.06, **c.ink(c.CLOTH["white"], c.THIN)),
                             c.circle(0, -h * 1.05, w * 0.06, **c.ink(c.CLOTH["white"], c.THIN))],
                rotate=tilt)


def bald_shine(cx, cy, r):
    return c.path(f"M{fmt(cx - r * 0.2)} {fmt(cy - r * 0.8)} q{fmt(r * 0.3)} {fmt(-r * 0.12)} "
                  f"{fmt(r * 0.5)} {fmt(r * 0.05)}", **c.line(c.LINE, "#ffffff"))


def moustache(cx, cy, r, color=c.HAIR["black"]):
    """Under the nose of a head of radius r at (cx, cy), facing right."""
    mx, my = cx + r * 0.45, cy + r * 0.32
    return c.path(f"M{fmt(mx - r * 0.35)} {fmt(my + r * 0.1)} Q{fmt(mx - r * 0.1)} {fmt(my - r * 0.18)} "
                  f"{fmt(mx + r * 0.15)} {fmt(my)} Q{fmt(mx + r * 0.35)} {fmt(my - r * 0.18)} "
                  f"{fmt(mx + r * 0.5)} {fmt(my + r * 0.12)} Q{fmt(mx + r * 0.1)} {fmt(my + r * 0.12)} "
                  f"{fmt(mx - r * 0.35)} {fmt(my + r * 0.1)} Z", **c.ink(color, c.THIN))


# --- props --------------------------------------------------------------------------------------

def crystal_ball(cx, cy, r, glow=False, cracked=False):
    out = [c.path(f"M{fmt(cx - r * 0.8)} {fmt(cy + r * 1.25)} L{fmt(cx - r * 0.55)} {fmt(cy + r * 0.8)} "
                  f"H{fmt(cx + r * 0.55)} L{fmt(cx + r * 0.8)} {fmt(cy + r * 1.25)} Z", **c.ink(c.WOOD["dark"]))]
    if glow:
        out.append(c.circle(cx, cy, r * 1.35, **c.flat(c.ACCENT["star"], 0.35)))
    out.append(c.circle(cx, cy, r, **c.ink(c.ACCENT["glass"])))
    out.append(c.circle(cx + r * 0.1, cy + r * 0.15, r * 0.55, **c.flat(c.CLOTH["purple"], 0.25)))
    out.append(c.path(f"M{fmt(cx - r * 0.55)} {fmt(cy - r * 0.2)} Q{fmt(cx - r * 0.5)} {fmt(cy - r * 0.6)} "
                      f"{fmt(cx - r * 0.15)} {fmt(cy - r * 0.7)}", **c.line(c.LINE, "#ffffff")))
    if cracked:
        out.append(c.path(f"M{fmt(cx - r * 0.1)} {fmt(cy - r)} L{fmt(cx + r * 0.1)} {fmt(cy - r * 0.45)} "
                          f"L{fmt(cx - r * 0.2)} {fmt(cy - r * 0.1)} L{fmt(cx + r * 0.25)} {fmt(cy + r * 0.3)} "
                          f"L{fmt(cx)} {fmt(cy + r * 0.98)} M{fmt(cx - r * 0.2)} {fmt(cy - r * 0.1)} "
                          f"L{fmt(cx - r * 0.75)} {fmt(cy + r * 0.25)} M{fmt(cx + r * 0.25)} {fmt(cy + r * 0.3)} "
                          f"L{fmt(cx + r * 0.85)} {fmt(cy + r * 0.1)}", **c.line(c.LINE)))
    return "".join(out)


def shard(x, y, s, rot):
    return c.at(x, y, [c.poly([(0, -s), (s * 0.7, s * 0.4), (-s * 0.5, s * 0.6)], **c.ink(c.ACCENT["glass"], c.THIN))],
                rotate=rot)


def round_table(cx, top, w, h, cloth=c.CLOTH["purple"], trim=c.ACCENT["gold"]):
    """A small table under a long cloth; its top at top, the cloth down to top + h."""
    return "".join([
        c.path(f"M{fmt(cx - w * 0.42)} {fmt(top)} L{fmt(cx - w / 2)} {fmt(top + h)} "
               f"Q{fmt(cx)} {fmt(top + h + 14)} {fmt(cx + w / 2)} {fmt(top + h)} "
               f"L{fmt(cx + w * 0.42)} {fmt(top)} Z", **c.ink(cloth)),
        c.path(f"M{fmt(cx - w / 2 + 4)} {fmt(top + h - 16)} Q{fmt(cx)} {fmt(top + h - 2)} "
               f"{fmt(cx + w / 2 - 4)} {fmt(top + h - 16)}", **c.line(c.LINE, trim)),
        c.ellipse(cx, top, w * 0.42, 12, **c.ink(cloth)),
        c.path(f"M{fmt(cx - w * 0.15)} {fmt(top + 20)} L{fmt(cx - w * 0.18)} {fmt(top + h - 24)} "
               f"M{fmt(cx + w * 0.15)} {fmt(top + 20)} L{fmt(cx + w * 0.18)} {fmt(top + h - 24)}",
               **c.line()),
    ])


def curtain(x, y, w, h, color=c.CLOTH["red"], side=1):
    """A drawn-back curtain hanging from (x, y); side 1 gathers to the left edge."""
    out = [c.path(f"M{fmt(x)} {fmt(y)} H{fmt(x + w)} Q{fmt(x + w * 0.35)} {fmt(y + h * 0.45)} "
                  f"{fmt(x + w * 0.25)} {fmt(y + h)} H{fmt(x)} Z" if side > 0 else
                  f"M{fmt(x + w)} {fmt(y)} H{fmt(x)} Q{fmt(x + w * 0.65)} {fmt(y + h * 0.45)} "
                  f"{fmt(x + w * 0.75)} {fmt(y + h)} H{fmt(x + w)} Z", **c.flat(color))]
    for k in (0.25, 0.5, 0.75):
        xx = x + w * k * (0.6 if side > 0 else 1) + (0 if side > 0 else w * 0.4 * k)
        out.append(c.path(f"M{fmt(xx)} {fmt(y + 10)} Q{fmt(xx - 10 * side)} {fmt(y + h * 0.5)} "
                          f"{fmt(xx - w * 0.05 * side)} {fmt(y + h - 10)}",
                          **c.line(c.THIN, c.WOOD["dark"])))
    return "".join(out)


def counter(x, y, w, h, top=c.WOOD["light"], front=c.WOOD["mid"], doors=6):
    """A kitchen counter: a worktop over cupboard doors; no outline at its ends so it can be cut."""
    out = [c.rect(x - 10, y, w + 20, h, **c.flat(front)),
           c.rect(x - 10, y, w + 20, h * 0.28, **c.flat(top)),
           c.path(f"M{fmt(x - 10)} {fmt(y + 2)} H{fmt(x + w + 10)} M{fmt(x - 10)} {fmt(y + h * 0.28)} "
                  f"H{fmt(x + w + 10)}", **c.line(c.LINE))]
    for i in range(1, doors):
        dx = x + w * i / doors
        out.append(c.path(f"M{fmt(dx)} {fmt(y + h * 0.28)} V{fmt(y + h)}", **c.line()))
        out.append(c.circle(dx - 14, y + h * 0.6, 4, **c.flat(c.INK)))
    return "".join(out)


def pot(cx, base_y, w, h, color=c.CLOTH["grey"], lid=False):
    """A cooking pot standing on base_y."""
    out = [c.rect(cx - w / 2 - 14, base_y - h * 0.8, 18, 10, 4, **c.ink(c.INK, c.THIN)),
           c.rect(cx + w / 2 - 4, base_y - h * 0.8, 18, 10, 4, **c.ink(c.INK, c.THIN)),
           c.path(f"M{fmt(cx - w / 2)} {fmt(base_y - h)} H{fmt(cx + w / 2)} V{fmt(base_y - 10)} "
                  f"Q{fmt(cx + w / 2)} {fmt(base_y)} {fmt(cx + w / 2 - 10)} {fmt(base_y)} "
                  f"H{fmt(cx - w / 2 + 10)} Q{fmt(cx - w / 2)} {fmt(base_y)} {fmt(cx - w / 2)} "
                  f"{fmt(base_y - 10)} Z", **c.ink(color)),
           c.rect(cx - w / 2 - 4, base_y - h - 4, w + 8, 12, 5, **c.ink(color))]
    if lid:
        out.append(c.path(f"M{fmt(cx - w / 2)} {fmt(base_y - h - 2)} Q{fmt(cx)} {fmt(base_y - h - w * 0.3)} "
                          f"{fmt(cx + w / 2)} {fmt(base_y - h - 2)} Z", **c.ink(color)))
        out.append(c.circle(cx, base_y - h - w * 0.17, 7, **c.ink(c.INK, c.THIN)))
    return "".join(out)


def foam(cx, y, w, h, seed=2, color=c.CLOTH["white"]):
    """Bubbling froth over a pot's rim."""
    out = [c.blob(cx, y, w / 2, h / 2, wobble=0.2, n=11, seed=seed, **c.ink(color))]
    for i, (dx, dy, r) in enumerate(((-0.3, -0.1, 0.12), (0.2, -0.2, 0.1), (0.05, 0.15, 0.08))):
        out.append(c.circle(cx + dx * w, y + dy * h, r * w, **c.ink(c.ACCENT["glass"], c.THIN)))
    return "".join(out)


def ladle(x, y, angle=0, length=120):
    return c.at(x, y, [c.path(f"M0 0 V{fmt(-length)}", fill="none", stroke=c.INK, stroke_width=14,
                              stroke_linecap="round"),
                       c.path(f"M0 0 V{fmt(-length)}", fill="none", stroke=c.WOOD["light"],
                              stroke_width=7, stroke_linecap="round"),
                       c.path("M-18 0 A18 16 0 0 0 18 0 Z", **c.ink(c.WOOD["light"]))], rotate=angle)


def door(x, y, w, h, color=c.WOOD["mid"], open_=False):
    out = [c.rect(x - 10, y - 10, w + 20, h + 10, 4, **c.flat(c.WOOD["dark"]))]
    if open_:
        out.append(c.rect(x, y, w, h, **c.flat(c.ROOM["night"])))
    else:
        out.append(c.rect(x, y, w, h, 4, **c.flat(color)))
        out.append(c.rect(x + w * 0.15, y + h * 0.08, w * 0.7, h * 0.35, 4, **c.flat(c.WOOD["dark"], 0.35)))
        out.append(c.rect(x + w * 0.15, y + h * 0.52, w * 0.7, h * 0.38, 4, **c.flat(c.WOOD["dark"], 0.35)))
        out.append(c.circle(x + w * 0.85, y + h * 0.5, 7, **c.flat(c.ACCENT["gold"])))
    return "".join(out)


def frog(cx, base_y, s=1.0, color=c.NATURE["grass"], mood="calm", pose="sit", crowned=False,
         look=(0.0, 0.0)):
    """A frog sitting on base_y, about 190 * s wide. pose: sit, laugh (rocking, mouth wide),
    cheer (arms up), sulk (slumped, arms crossed)."""
    belly = c.mix(color, "#ffffff", 0.45)
    dark = c.mix(color, c.INK, 0.3)
    out = []
    slump = 14 if pose == "sulk" else 0
    # back legs folded at the sides
    for side in (-1, 1):
        out.append(c.ellipse(side * 58, -34, 34, 30, **c.ink(color)))
        out.append(c.ellipse(side * 70, -6, 36, 12, **c.ink(color)))
    body_top = -150 + slump
    out.append(c.path(f"M-62 -10 Q-80 {fmt(body_top + 40)} -40 {fmt(body_top + 8)} "
                      f"Q0 {fmt(body_top - 6)} 40 {fmt(body_top + 8)} Q80 {fmt(body_top + 40)} 62 -10 "
                      f"Q0 6 -62 -10 Z", **c.ink(color)))
    out.append(c.ellipse(0, -50 + slump * 0.3, 40, 34, **c.flat(belly)))
    # spots
    for dx, dy, r in ((-34, -96, 8), (30, -104, 6), (44, -70, 5)):
        out.append(c.circle(dx, dy + slump, r, **c.flat(dark)))
    # eyes on top
    ey = body_top + 2
    for side in (-1, 1):
        ex = side * 30
        out.append(c.circle(ex, ey, 24, **c.ink(color)))
        if mood in ("laugh", "sleep"):
            out.append(c.path(f"M{ex - 12} {fmt(ey + 2)} Q{ex} {fmt(ey - 10)} {ex + 12} {fmt(ey + 2)}",
                              **c.line(c.THIN + 0.5)))
        else:
            out.append(c.circle(ex, ey, 15, **c.ink(c.PAPER, c.THIN)))
            px, py = look
            out.append(c.circle(ex + px * 6, ey + 2 + py * 6, 7, **c.flat(c.INK)))
            if mood == "sad":
                out.append(c.path(f"M{ex - 16} {fmt(ey - 8)} L{ex + 16} {fmt(ey - 8)}",
                                  **c.line(c.LINE)))  # heavy lids
                out.append(c.path(f"M{ex - 15} {fmt(ey - 4)} A15 15 0 0 1 {ex + 15} {fmt(ey - 4)} Z",
                                  **c.ink(color, c.THIN)))
            if mood == "angry":
                out.append(c.path(f"M{ex - side * 16} {fmt(ey - 22)} L{ex + side * 14} {fmt(ey - 10)}",
                                  **c.line(c.LINE)))
    # mouth
    my = ey + 42
    if mood == "laugh":
        out.append(c.path(f"M-40 {fmt(my - 6)} Q0 {fmt(my + 42)} 40 {fmt(my - 6)} Z", **c.ink("#8c2f2a", c.THIN)))
        out.append(c.ellipse(0, my + 18, 16, 7, **c.flat(c.ACCENT["heart"])))
    elif mood == "happy":
        out.append(c.path(f"M-44 {fmt(my - 4)} Q0 {fmt(my + 22)} 44 {fmt(my - 4)}", **c.line(c.LINE)))
    elif mood in ("sad", "angry"):
        out.append(c.path(f"M-30 {fmt(my + 10)} Q0 {fmt(my - 8)} 30 {fmt(my + 10)}", **c.line(c.LINE)))
    else:
        out.append(c.path(f"M-44 {fmt(my - 2)} Q0 {fmt(my + 12)} 44 {fmt(my - 2)}", **c.line(c.LINE)))
    out.append(c.circle(-8, my - 14, 2.5, **c.flat(c.INK)))
    out.append(c.circle(8, my - 14, 2.5, **c.flat(c.INK)))
    # front arms
    if pose == "cheer":
        for side in (-1, 1):
            out.append(c.path(f"M{side * 44} -70 Q{side * 80} -110 {side * 72} -150", fill="none",
                              stroke=c.INK, stroke_width=26, stroke_linecap="round"))
            out.append(c.path(f"M{side * 44} -70 Q{side * 80} -110 {side * 72} -150", fill="none",
                              stroke=color, stroke_width=18, stroke_linecap="round"))
            out.append(_frog_hand(side * 72, -156, color))
    elif pose == "sulk":
        out.append(c.path("M-46 -60 Q-10 -40 30 -58", fill="none", stroke=c.INK, stroke_width=26,
                          stroke_linecap="round"))
        out.append(c.path("M-46 -60 Q-10 -40 30 -58", fill="none", stroke=color, stroke_width=18,
                          stroke_linecap="round"))
        out.append(c.path("M46 -52 Q10 -34 -30 -50", fill="none", stroke=c.INK, stroke_width=26,
                          stroke_linecap="round"))
        out.append(c.path("M46 -52 Q10 -34 -30 -50", fill="none", stroke=color, stroke_width=18,
                          stroke_linecap="round"))
    elif pose == "laugh":
        for side in (-1, 1):
            out.append(c.path(f"M{side * 40} -64 Q{side * 30} -30 {side * 10} -36", fill="none",
                              stroke=c.INK, stroke_width=26, stroke_linecap="round"))
            out.append(c.path(f"M{side * 40} -64 Q{side * 30} -30 {side * 10} -36", fill="none",
                              stroke=color, stroke_width=18, stroke_linecap="round"))
            out.append(_frog_hand(side * 10, -34, color))
    else:
        for side in (-1, 1):
            out.append(c.path(f"M{side * 34} -60 L{side * 30} -8", fill="none", stroke=c.INK,
                              stroke_width=26, stroke_linecap="round"))
            out.append(c.path(f"M{side * 34} -60 L{side * 30} -8", fill="none", stroke=color,
                              stroke_width=18, stroke_linecap="round"))
            out.append(_frog_hand(side * 30, -4, color))
    if crowned:
        out.append(crown(0, body_top - 14, 62))
    return c.at(cx, base_y, out, scale=s)


def _frog_hand(x, y, color):
    return "".join(c.circle(x + dx, y + dy, 7, **c.ink(color, c.THIN)) for dx, dy in ((-10, 2), (0, 5), (10, 2)))


def lily_pad(cx, cy, rx, color=c.NATURE["leaf"]):
    ry = rx * 0.35
    return c.path(f"M{fmt(cx)} {fmt(cy)} L{fmt(cx + rx * 0.9)} {fmt(cy - ry * 0.45)} "
                  f"A{fmt(rx)} {fmt(ry)} 0 1 1 {fmt(cx + rx * 0.95)} {fmt(cy + ry * 0.2)} Z",
                  **c.ink(color, c.THIN))


def reed(x, y, h):
    return (c.path(f"M{fmt(x)} {fmt(y)} Q{fmt(x + 6)} {fmt(y - h / 2)} {fmt(x + 2)} {fmt(y - h)}",
                   **c.line(c.LINE + 1, c.NATURE["leaf"])) +
            c.rect(x - 6, y - h - 4, 14, 40, 7, **c.flat(c.WOOD["dark"])))


def television(x, y, w, h, screen="off", tilt=0, shake=False, seed=1):
    """A television on its stand in the box (x, y, w, h). screen: off, snow, flicker, cartoon,
    loud, show. The screen fills the top 75 %; the stand stands on y + h."""
    sw, sh = w, h * 0.78
    cx = x + w / 2
    parts = [c.rect(-sw / 2, -sh, sw, sh, 22, **c.ink(c.CLOTH["black"])),
             c.rect(-sw / 2 + 22, -sh + 20, sw - 90, sh - 40, 16, **c.ink(_screen_colour(screen)))]
    sx0, sy0, sww, shh = -sw / 2 + 22, -sh + 20, sw - 90, sh - 40
    parts.append(_screen(screen, sx0, sy0, sww, shh, seed))
    # knobs at the right
    parts.append(c.circle(sw / 2 - 34, -sh + 50, 12, **c.ink(c.CLOTH["grey"], c.THIN)))
    parts.append(c.circle(sw / 2 - 34, -sh + 90, 12, **c.ink(c.CLOTH["grey"], c.THIN)))
    for k in range(4):
        parts.append(c.path(f"M{fmt(sw / 2 - 48)} {fmt(-sh + 126 + k * 12)} h28", **c.line(c.THIN, c.CLOTH["grey"])))
    # antennae
    parts.insert(0, c.path(f"M-10 {fmt(-sh)} L-60 {fmt(-sh - 40)} M10 {fmt(-sh)} L56 {fmt(-sh - 44)}",
                           **c.line(c.LINE)))
    body = c.at(cx, y + h * 0.82, parts, rotate=tilt)
    stand = (c.rect(cx - w * 0.3, y + h * 0.82, w * 0.6, h * 0.1, 6, **c.ink(c.WOOD["mid"])) +
             c.rect(cx - w * 0.27, y + h * 0.92, 14, h * 0.08 - 2, 3, **c.ink(c.WOOD["dark"])) +
             c.rect(cx + w * 0.27 - 14, y + h * 0.92, 14, h * 0.08 - 2, 3, **c.ink(c.WOOD["dark"])))
    out = stand + body
    if shake:
        out += wobble_lines(x + 6, y + h * 0.4, 60, -1) + wobble_lines(x + w - 6, y + h * 0.4, 60, 1)
    return out


def _screen_colour(screen):
    return {"off": "#3a4450", "snow": c.CLOTH["grey"], "flicker": "#5a7390", "cartoon": c.NATURE["sky"],
            "loud": c.NATURE["sky"], "show": c.CLOTH["purple"]}[screen]


def _screen(screen, x, y, w, h, seed):
    cx, cy = x + w / 2, y + h / 2
    if screen == "off":
        return c.path(f"M{fmt(x + 20)} {fmt(y + h * 0.4)} Q{fmt(x + 26)} {fmt(y + 20)} {fmt(x + w * 0.35)} "
                      f"{fmt(y + 16)}", **c.line(c.LINE, "#7c8896"))
    if screen == "snow":
        out = []
        for i in range(90):
            fx = math.sin(seed * 3.1 + i * 12.9898) * 0.5 + 0.5
            fy = math.sin(seed * 1.7 + i * 78.233) * 0.5 + 0.5
            col = "#ffffff" if i % 3 else c.INK
            out.append(c.rect(x + 8 + (w - 24) * fx, y + 8 + (h - 20) * fy, 9, 4, **c.flat(col, 0.85)))
        return "".join(out)
    if screen == "flicker":
        cols = [c.CLOTH["white"], c.CLOTH["yellow"], c.CLOTH["teal"], c.CLOTH["green"], c.CLOTH["pink"],
                c.CLOTH["red"], c.CLOTH["blue"]]
        bw = (w - 16) / len(cols)
        out = [c.rect(x + 8 + i * bw, y + 10, bw + 0.5, h * 0.62, **c.flat(col)) for i, col in enumerate(cols)]
        for k in range(3):
            out.append(c.rect(x + 8, y + h * (0.2 + k * 0.25), w - 16, 5, **c.flat("#ffffff", 0.7)))
        out.append(c.rect(x + 8, y + h * 0.72, w - 16, h * 0.22, **c.flat(c.INK, 0.6)))
        return "".join(out)
    if screen in ("cartoon", "loud"):
        out = [c.rect(x + 4, y + h * 0.72, w - 8, h * 0.26, 10, **c.flat(c.NATURE["grass"]))]
        out.append(c.circle(x + w * 0.82, y + h * 0.22, h * 0.1, **c.flat(c.ACCENT["star"])))
        # a bouncing cartoon animal: a round bunny
        bx, by = cx - w * 0.1, y + h * 0.55
        out.append(c.ellipse(bx - 12, by - 50, 9, 24, **c.ink(c.CLOTH["white"], c.THIN)))
        out.append(c.ellipse(bx + 12, by - 52, 9, 24, **c.ink(c.CLOTH["white"], c.THIN)))
        out.append(c.circle(bx, by, 34, **c.ink(c.CLOTH["white"], c.THIN)))
        out.append(c.circle(bx - 11, by - 6, 5, **c.flat(c.INK)))
        out.append(c.circle(bx + 11, by - 6, 5, **c.flat(c.INK)))
        out.append(c.path(f"M{fmt(bx - 12)} {fmt(by + 10)} Q{fmt(bx)} {fmt(by + 22)} {fmt(bx + 12)} {fmt(by + 10)}",
                          **c.line(c.THIN + 0.5)))
        out.append(c.motion_lines(bx, by + 48, 20, count=3, gap=14, angle=90))
        out.append(c.star(x + w * 0.2, y + h * 0.25, 12, **c.ink(c.ACCENT["star"], c.THIN)))
        return "".join(out)
    if screen == "show":
        out = [c.rect(x + 4, y + h * 0.75, w - 8, h * 0.23, 8, **c.flat(c.CLOTH["red"]))]
        for i in range(5):  # spotlights
            out.append(c.path(f"M{fmt(x + w * (0.1 + i * 0.2))} {fmt(y + 6)} L{fmt(x + w * (0.05 + i * 0.2))} "
                              f"{fmt(y + h * 0.75)} L{fmt(x + w * (0.17 + i * 0.2))} {fmt(y + h * 0.75)} Z",
                              **c.flat(c.ACCENT["star"], 0.25)))
        out.append(c.figure(cx, y + h * 0.86, h * 0.72, pose="cheer", mood="laugh", shirt=c.CLOTH["yellow"],
                            pants=c.CLOTH["blue"], hair="spiky", hair_color=c.HAIR["blond"]))
        out.append(crown(cx + 3, y + h * 0.14, 30))
        out.append(c.star(x + w * 0.15, y + h * 0.3, 11, **c.ink(c.ACCENT["star"], c.THIN)))
        out.append(c.star(x + w * 0.85, y + h * 0.35, 11, **c.ink(c.ACCENT["star"], c.THIN)))
        return "".join(out)
    raise ValueError(screen)


def remote(x, y, s=1.0, angle=0):
    """A remote control, its front end (the emitter) at (x, y), pointing along angle (0: up)."""
    return c.at(x, y, [c.rect(-16, 0, 32, 100, 10, **c.ink(c.CLOTH["black"])),
                       c.rect(-6, -4, 12, 8, 3, **c.ink(c.CLOTH["red"], c.THIN)),
                       c.circle(0, 24, 7, **c.ink(c.CLOTH["red"], c.THIN)),
                       c.rect(-9, 40, 7, 7, 2, **c.flat(c.CLOTH["grey"])),
                       c.rect(2, 40, 7, 7, 2, **c.flat(c.CLOTH["grey"])),
                       c.rect(-9, 54, 7, 7, 2, **c.flat(c.CLOTH["grey"])),
                       c.rect(2, 54, 7, 7, 2, **c.flat(c.CLOTH["grey"])),
                       c.rect(-9, 68, 18, 7, 2, **c.flat(c.CLOTH["green"]))], scale=s, rotate=angle)


def hand_with_remote(x, y, s=1.0, angle=30, skin=c.SKIN["light"], signal=True):
    """Your hand, cuffed like the hint's hand, holding a remote whose tip is at (x, y)."""
    r = math.radians(angle)
    dx, dy = math.sin(r), -math.cos(r)
    out = [c.at(x, y, [
        remote(0, 0),
        c.rect(-26, 46, 50, 42, 16, **c.ink(skin)),
        c.path("M-26 58 h-6 a7 7 0 0 0 0 14 h6", **c.ink(skin, c.THIN)),
        c.rect(-22, 86, 42, 22, 6, **c.ink(c.CLOTH["white"])),
    ], scale=s, rotate=angle)]
    if signal:
        out.append(c.sound_waves(x + dx * 10 * s, y + dy * 10 * s, 16 * s, 3, angle - 90, 60, step=0.7))
    return "".join(out)


def pocket(x, y, w, h, color=c.CLOTH["denim"], empty=False):
    """A patch pocket in the box (x, y, w, h): full (a bulge) or turned out and empty."""
    dark = c.mix(color, c.INK, 0.35)
    out = []
    if empty:
        out.append(c.rect(x, y, w, h * 0.75, 10, **c.ink(color)))
        out.append(c.path(f"M{fmt(x + w * 0.15)} {fmt(y + 6)} Q{fmt(x + w * 0.1)} {fmt(y + h * 0.75)} "
                          f"{fmt(x + w * 0.35)} {fmt(y + h * 0.98)} Q{fmt(x + w * 0.5)} {fmt(y + h * 0.8)} "
                          f"{fmt(x + w * 0.65)} {fmt(y + h * 0.98)} Q{fmt(x + w * 0.9)} {fmt(y + h * 0.75)} "
                          f"{fmt(x + w * 0.85)} {fmt(y + 6)} Z", **c.ink(c.CLOTH["white"])))
        out.append(c.path(f"M{fmt(x + w * 0.4)} {fmt(y + h * 0.55)} q{fmt(w * 0.1)} {fmt(h * 0.1)} "
                          f"{fmt(w * 0.2)} 0", **c.line()))
        return "".join(out)
    out.append(c.rect(x, y, w, h, 12, **c.ink(color)))
    out.append(c.path(f"M{fmt(x + 6)} {fmt(y + h * 0.25)} H{fmt(x + w - 6)}", **c.line(c.THIN, dark)))
    out.append(c.rect(x + 8, y + 8, w - 16, h - 16, 8, fill="none", stroke=c.ACCENT["gold"],
                      stroke_width=2, stroke_dasharray="6 5"))
    out.append(c.ellipse(x + w * 0.55, y + h * 0.62, w * 0.28, h * 0.2, **c.flat(dark, 0.45)))
    return "".join(out)


def atm(x, y, w, h, mouth=False):
    """A cash machine in the box (x, y, w, h); mouth: its card slot bites."""
    out = [c.rect(x, y, w, h, 14, **c.ink(c.CLOTH["grey"])),
           c.rect(x + 10, y + 10, w - 20, h * 0.12, 6, **c.ink(c.CLOTH["teal"], c.THIN)),
           c.rect(x + w * 0.15, y + h * 0.2, w * 0.7, h * 0.26, 8, **c.ink(c.NATURE["sky"]))]
    # a coin on its screen
    out.append(c.circle(x + w * 0.5, y + h * 0.33, min(w, h) * 0.07, **c.ink(c.ACCENT["gold"], c.THIN)))
    # keypad
    for r in range(3):
        for k in range(3):
            out.append(c.rect(x + w * 0.22 + k * w * 0.2, y + h * 0.52 + r * h * 0.07, w * 0.14, h * 0.05, 3,
                              **c.ink(c.CLOTH["white"], c.THIN)))
    sy = y + h * 0.77
    if mouth:
        # the screen glares and the card slot opens into a biting mouth
        out.append(c.rect(x + w * 0.15, y + h * 0.2, w * 0.7, h * 0.26, 8, **c.ink(c.NATURE["sky"])))
        for side in (-1, 1):
            ex = x + w * 0.5 + side * w * 0.16
            out.append(c.ellipse(ex, y + h * 0.34, w * 0.07, h * 0.05, **c.ink(c.PAPER, c.THIN)))
            out.append(c.circle(ex + side * 2, y + h * 0.35, w * 0.03, **c.flat(c.INK)))
            out.append(c.path(f"M{fmt(ex - side * w * 0.1)} {fmt(y + h * 0.3)} L{fmt(ex + side * w * 0.08)} "
                              f"{fmt(y + h * 0.255)}", **c.line(c.LINE)))
        my, mh = sy - 18, 64
        out.append(c.rect(x + w * 0.08, my, w * 0.84, mh, 24, **c.ink("#8c2f2a")))
        for k in range(5):
            tx = x + w * 0.12 + k * w * 0.152
            out.append(c.poly([(tx, my + 4), (tx + w * 0.076, my + 24), (tx + w * 0.152, my + 4)],
                              **c.ink(c.CLOTH["white"], c.THIN)))
            out.append(c.poly([(tx, my + mh - 4), (tx + w * 0.076, my + mh - 24), (tx + w * 0.152, my + mh - 4)],
                              **c.ink(c.CLOTH["white"], c.THIN)))
    else:
        out.append(c.rect(x + w * 0.25, sy, w * 0.5, 10, 4, **c.flat(c.INK)))
        out.append(c.rect(x + w * 0.2, sy + 28, w * 0.6, 22, 6, **c.ink(c.CLOTH["black"], c.THIN)))
    return "".join(out)


def card(x, y, s=1.0, angle=0, color=c.CLOTH["blue"]):
    return c.at(x, y, [c.rect(-36, -22, 72, 44, 6, **c.ink(color, c.THIN)),
                       c.rect(-26, -10, 16, 12, 2, **c.ink(c.ACCENT["gold"], c.THIN)),
                       c.path("M-26 12 H26", **c.line(c.THIN, c.CLOTH["white"]))], scale=s, rotate=angle)


def coin(cx, cy, r, edge=False):
    if edge:
        return c.rect(cx - r, cy - r * 0.28, 2 * r, r * 0.56, r * 0.2, **c.ink(c.ACCENT["gold"], c.THIN))
    return (c.circle(cx, cy, r, **c.ink(c.ACCENT["gold"], c.THIN)) +
            c.circle(cx, cy, r * 0.6, **c.line(c.THIN, c.WOOD["mid"])))


def coin_stack(cx, base_y, r, n):
    return "".join(coin(cx, base_y - r * 0.3 - i * r * 0.45, r, edge=True) for i in range(n))


def money_bag(cx, base_y, s=1.0, open_=False):
    body = [c.path("M-60 0 Q-80 -60 -36 -96 L-22 -112 Q0 -120 22 -112 L36 -96 Q80 -60 60 0 Q0 12 -60 0 Z",
                   **c.ink(c.CLOTH["khaki"])),
            c.path("M-26 -110 Q0 -100 26 -110", **c.line(c.LINE, c.WOOD["dark"])),
            c.path("M-8 -40 q-16 -10 0 -20 q16 -8 14 -18 M-1 -86 V-22", **c.line(c.LINE, c.WOOD["dark"]))]
    if open_:
        body.append(c.ellipse(0, -116, 30, 10, **c.ink(c.WOOD["dark"])))
    else:
        body.append(c.path("M-22 -112 L-30 -130 Q0 -124 30 -130 L22 -112", **c.ink(c.CLOTH["khaki"])))
    return c.at(cx, base_y, body, scale=s)


def shovel(x0, y0, x1, y1, blade=c.ACCENT["metal"]):
    """A shovel, its grip at (x0, y0) and its blade's tip at (x1, y1)."""
    a = math.degrees(math.atan2(x1 - x0, -(y1 - y0)))  # 0: blade up from the grip
    length = math.hypot(x1 - x0, y1 - y0)
    handle = length - 90
    return c.at(x0, y0, [
        c.rect(-24, -6, 48, 14, 6, **c.ink(c.WOOD["dark"])),
        c.path(f"M0 0 V{fmt(-handle)}", fill="none", stroke=c.INK, stroke_width=16, stroke_linecap="round"),
        c.path(f"M0 0 V{fmt(-handle)}", fill="none", stroke=c.WOOD["light"], stroke_width=9, stroke_linecap="round"),
        c.path(f"M-30 {fmt(-handle)} H30 V{fmt(-handle - 60)} Q30 {fmt(-length)} 0 {fmt(-length)} "
               f"Q-30 {fmt(-length)} -30 {fmt(-handle - 60)} Z", **c.ink(blade)),
        c.path(f"M0 {fmt(-handle - 8)} V{fmt(-handle - 55)}", **c.line(c.THIN, "#ffffff")),
    ], rotate=a)


def cupboard(x, y, w, h, color=c.WOOD["mid"], open_=False):
    """A tall kitchen cupboard in the box, on legs; open_: both doors swung out, shelves empty."""
    out = [c.rect(x + 16, y + h - 24, 18, 24, 3, **c.ink(c.WOOD["dark"], c.THIN)),
           c.rect(x + w - 34, y + h - 24, 18, 24, 3, **c.ink(c.WOOD["dark"], c.THIN)),
           c.rect(x + 6, y + 14, w - 12, h - 36, 6, **c.ink(color)),
           c.rect(x, y, w, 26, 6, **c.ink(color))]
    ix, iy, iw, ih = x + 22, y + 36, w - 44, h - 72
    if open_:
        out.append(c.rect(ix, iy, iw, ih, 4, **c.ink(c.mix(color, c.INK, 0.5))))
        for k in (1, 2):
            out.append(c.rect(ix, iy + ih * k / 3 - 4, iw, 8, 2, **c.ink(c.WOOD["light"], c.THIN)))
        # doors swung out, seen edge-on and skewed
        out.append(c.poly([(ix, iy), (ix - iw * 0.38, iy - 20), (ix - iw * 0.38, iy + ih + 20), (ix, iy + ih)],
                          **c.ink(c.WOOD["light"])))
        out.append(c.poly([(ix + iw, iy), (ix + iw * 1.38, iy - 20), (ix + iw * 1.38, iy + ih + 20),
                           (ix + iw, iy + ih)], **c.ink(c.WOOD["light"])))
    else:
        out.append(c.rect(ix, iy, iw / 2 - 3, ih, 4, **c.ink(c.WOOD["light"])))
        out.append(c.rect(ix + iw / 2 + 3, iy, iw / 2 - 3, ih, 4, **c.ink(c.WOOD["light"])))
        for dx in (ix + 14, ix + iw / 2 + 17):
            out.append(c.rect(dx, iy + 16, iw / 2 - 34, ih * 0.38, 4, **c.line(c.THIN, c.WOOD["dark"])))
            out.append(c.rect(dx, iy + ih * 0.5, iw / 2 - 34, ih * 0.42, 4, **c.line(c.THIN, c.WOOD["dark"])))
        out.append(c.circle(ix + iw / 2 - 14, iy + ih * 0.47, 6, **c.ink(c.ACCENT["gold"], c.THIN)))
        out.append(c.circle(ix + iw / 2 + 14, iy + ih * 0.47, 6, **c.ink(c.ACCENT["gold"], c.THIN)))
    return "".join(out)


def frying_pan(cx, cy, r, handle_to=1, color=c.CLOTH["black"]):
    """A pan seen from the front and a little above, its rim centred at (cx, cy)."""
    return "".join([
        c.rect(cx + handle_to * r * 0.9 - (0 if handle_to > 0 else r * 1.4), cy - 9, r * 1.4, 18, 9,
               **c.ink(c.WOOD["dark"])),
        c.path(f"M{fmt(cx - r)} {fmt(cy)} Q{fmt(cx - r * 0.95)} {fmt(cy + r * 0.5)} {fmt(cx - r * 0.7)} "
               f"{fmt(cy + r * 0.5)} H{fmt(cx + r * 0.7)} Q{fmt(cx + r * 0.95)} {fmt(cy + r * 0.5)} "
               f"{fmt(cx + r)} {fmt(cy)} Z", **c.ink(color)),
        c.ellipse(cx, cy, r, r * 0.3, **c.ink(c.mix(color, c.CLOTH["grey"], 0.5))),
        c.ellipse(cx - r * 0.2, cy - r * 0.05, r * 0.45, r * 0.1, **c.flat("#ffffff", 0.25)),
    ])


def stove(x, y, w, h):
    """A stove top on a counter: a white slab with two rings."""
    return (c.rect(x, y, w, h, 8, **c.ink(c.CLOTH["white"])) +
            c.ellipse(x + w * 0.3, y + h * 0.45, w * 0.18, h * 0.25, **c.line(c.LINE, c.CLOTH["grey"])) +
            c.ellipse(x + w * 0.72, y + h * 0.45, w * 0.14, h * 0.2, **c.line(c.LINE, c.CLOTH["grey"])))


def rolling_pin(x, y, angle=0, s=1.0):
    return c.at(x, y, [c.rect(-70, -6, 16, 12, 5, **c.ink(c.WOOD["dark"], c.THIN)),
                       c.rect(54, -6, 16, 12, 5, **c.ink(c.WOOD["dark"], c.THIN)),
                       c.rect(-56, -15, 112, 30, 14, **c.ink(c.WOOD["light"]))], scale=s, rotate=angle)


def drumstick(x, y, angle=0, length=110):
    return c.at(x, y, [c.path(f"M0 0 V{fmt(-length)}", fill="none", stroke=c.INK, stroke_width=14,
                              stroke_linecap="round"),
                       c.path(f"M0 0 V{fmt(-length)}", fill="none", stroke=c.WOOD["light"], stroke_width=7,
                              stroke_linecap="round"),
                       c.circle(0, -length, 10, **c.ink(c.WOOD["light"], c.THIN))], rotate=angle)


def apron(x, y, w, h, color=c.CLOTH["white"]):
    return c.path(f"M{fmt(x - w * 0.3)} {fmt(y)} H{fmt(x + w * 0.3)} L{fmt(x + w * 0.5)} {fmt(y + h)} "
                  f"H{fmt(x - w * 0.5)} Z", **c.ink(color, c.THIN))


def tiles(x, y, w, h, size=60, color=c.ROOM["tile"], line_color=c.ROOM["wall2"]):
    out = [c.rect(x, y, w, h, **c.flat(color))]
    k = size
    while k < w:
        out.append(c.path(f"M{fmt(x + k)} {fmt(y)} V{fmt(y + h)}", **c.line(2, line_color)))
        k += size
    k = size
    while k < h:
        out.append(c.path(f"M{fmt(x)} {fmt(y + k)} H{fmt(x + w)}", **c.line(2, line_color)))
        k += size
    return "".join(out)


def shelf(x, y, w, items=()):
    out = [c.rect(x, y, w, 12, 3, **c.flat(c.WOOD["dark"]))]
    out += list(items)
    return "".join(out)


def neck_of(x, y, height=300, build="normal", pose="stand"):
    return y + c.measures(height, build, pose)["neck_y"]


def tie(x, y, height=300, build="normal", pose="stand", color=c.CLOTH["red"], facing=1):
    """A tie down the front of the figure that cartoon.figure() draws for these arguments."""
    u = height / 300.0
    n = neck_of(x, y, height, build, pose)
    tx = x + facing * 14 * u
    return (c.poly([(tx - 8 * u, n + 4 * u), (tx + 8 * u, n + 4 * u), (tx + 4 * u, n + 14 * u),
                    (tx - 4 * u, n + 14 * u)], **c.ink(color, c.THIN)) +
            c.poly([(tx - 4 * u, n + 14 * u), (tx + 4 * u, n + 14 * u), (tx + 9 * u, n + 62 * u),
                    (tx, n + 72 * u), (tx - 9 * u, n + 62 * u)], **c.ink(color, c.THIN)))


def chef_hat(cx, cy, r):
    """A tall chef's hat on a head of radius r at (cx, cy)."""
    return (c.rect(cx - r * 0.85, cy - r * 1.25, r * 1.7, r * 0.5, r * 0.1, **c.ink(c.CLOTH["white"])) +
            c.blob(cx - r * 0.45, cy - r * 1.55, r * 0.55, r * 0.5, seed=3, **c.ink(c.CLOTH["white"])) +
            c.blob(cx + r * 0.45, cy - r * 1.6, r * 0.55, r * 0.5, seed=5, **c.ink(c.CLOTH["white"])) +
            c.blob(cx, cy - r * 1.85, r * 0.6, r * 0.55, seed=7, **c.ink(c.CLOTH["white"])) +
            c.rect(cx - r * 0.85, cy - r * 1.25, r * 1.7, r * 0.5, r * 0.1, **c.ink(c.CLOTH["white"])))


def clap(x, y, side=1, skin=c.SKIN["light"]):
    """Two clapping hands with little motion strokes: applause."""
    return c.at(x, y, [c.ellipse(-8, 4, 14, 20, **c.ink(skin, c.THIN)),
                       c.ellipse(8, 0, 14, 20, **c.ink(skin, c.THIN)),
                       c.path("M-20 -26 l-8 -8 M0 -30 V-42 M20 -26 l8 -8", **c.line(c.THIN + 0.5))],
                flip=side < 0, rotate=-15)


def beard(cx, cy, r, color=c.HAIR["white"]):
    """A full beard on a head of radius r at (cx, cy), facing right."""
    return c.path(f"M{fmt(cx - r * 0.45)} {fmt(cy + r * 0.15)} Q{fmt(cx - r * 0.5)} {fmt(cy + r * 1.25)} "
                  f"{fmt(cx + r * 0.3)} {fmt(cy + r * 1.35)} Q{fmt(cx + r * 0.95)} {fmt(cy + r * 1.0)} "
                  f"{fmt(cx + r * 0.85)} {fmt(cy + r * 0.3)} Q{fmt(cx + r * 0.5)} {fmt(cy + r * 0.75)} "
                  f"{fmt(cx + r * 0.2)} {fmt(cy + r * 0.62)} Q{fmt(cx - r * 0.1)} {fmt(cy + r * 0.6)} "
                  f"{fmt(cx - r * 0.45)} {fmt(cy + r * 0.15)} Z", **c.ink(color))


def robe_trim(x, y, height=300, facing=1):
    """The ermine edge down the front of a king's robe (cartoon.figure() with dress=True)."""
    u = height / 300.0
    n = neck_of(x, y, height)
    hip = hip_of(x, y, height)
    fx = x + facing * 6 * u
    out = [c.path(f"M{fmt(fx)} {fmt(n + 8 * u)} L{fmt(fx + facing * 4 * u)} {fmt(hip + 22 * u)}",
                  **c.line(12 * u, c.CLOTH["white"]))]
    for k in range(4):
        yy = n + 24 * u + k * (hip - n) / 4
        out.append(c.circle(fx + facing * 2 * u, yy, 2.5 * u, **c.flat(c.INK)))
    return "".join(out)


def glasses(cx, cy, r):
    """Round glasses on a head of radius r at (cx, cy), facing right."""
    ey = cy - r * 0.08
    return (c.circle(cx - r * 0.12, ey, r * 0.2, **c.line(c.THIN)) +
            c.circle(cx + r * 0.42, ey, r * 0.2, **c.line(c.THIN)) +
            c.path(f"M{fmt(cx + r * 0.08)} {fmt(ey)} h{fmt(r * 0.14)} M{fmt(cx - r * 0.32)} {fmt(ey)} "
                   f"l{fmt(-r * 0.28)} {fmt(-r * 0.05)}", **c.line(c.THIN)))


def googly(cx, cy, r, look=(0.3, 0.2)):
    """Two round eyes for a thing come to life."""
    return "".join(c.circle(cx + dx, cy, r, **c.ink(c.PAPER, c.THIN)) +
                   c.circle(cx + dx + look[0] * r * 0.4, cy + look[1] * r * 0.4, r * 0.45, **c.flat(c.INK))
                   for dx in (-r * 1.1, r * 1.1))
