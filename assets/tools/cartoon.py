"""The game's cartoon parts: one palette, one line weight, one way to draw a figure.

Every drawing under assets/art is written by a script in assets/tools/art/ that builds it from
these parts, so the scenes look like one game. A drawing is an SVG file whose size is the size
of the picture it fills (stage units); the game rasterises it with SDL_image, which reads
paths, basic shapes, groups, transforms, gradients and opacity, but no text, no <use> and no
filters: words stay in the asset library's labels and text fields.

Coordinates: x to the right, y down, angles in degrees clockwise from "straight down"
(0 = hanging down, 90 = pointing to the figure's front, 180 = straight up).
"""

import math
import os

# One palette for the whole game.
INK = "#2b2118"  # every outline
PAPER = "#fffaf0"
SKIN = {"light": "#f6d2b0", "tan": "#e0a878", "brown": "#a86b45", "dark": "#6e4429"}
HAIR = {"black": "#2b2118", "brown": "#6b3e1f", "blond": "#e8c15a", "red": "#c8532a",
        "grey": "#b8b2a8", "white": "#f4f1ea"}
CLOTH = {"red": "#d9483b", "blue": "#3f7cc9", "green": "#4c9a4a", "yellow": "#f2c230",
         "purple": "#8a5bb8", "orange": "#ee8a2f", "pink": "#ef8fb1", "teal": "#2fa3a0",
         "grey": "#8d8f94", "white": "#f7f5f0", "black": "#3a3633", "denim": "#4a6aa5",
         "brown": "#8b5a33", "khaki": "#b9a36b"}
WOOD = {"light": "#d6a66b", "mid": "#b07a45", "dark": "#7a4e2a"}
NATURE = {"grass": "#7cc46a", "leaf": "#4e9a43", "sky": "#bfe3f5", "water": "#6cc2e8",
          "sand": "#f0d9a0", "stone": "#a9a59c", "dirt": "#9b7350", "snow": "#f3f7fa"}
ROOM = {"wall": "#f3e6cf", "wall2": "#dfeaf0", "floor": "#c99c6b", "tile": "#e7e2d6",
        "night": "#2f3a5c", "shadow": "#000000"}
ACCENT = {"star": "#ffd23f", "pow": "#ff6b35", "heart": "#e8465b", "water": "#5fb4e6",
          "steam": "#ffffff", "metal": "#c9cdd2", "gold": "#e5b83a", "glass": "#cfe9f5"}

LINE = 4  # outline width in stage units
THIN = 2.5  # inner lines: mouths, folds, details


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def ink(fill, width=LINE):
    """Fill with the outline of the game."""
    return dict(fill=fill, stroke=INK, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round")


def flat(fill, opacity=None):
    """Fill without an outline (backgrounds, shadows, highlights)."""
    return dict(fill=fill, stroke="none", fill_opacity=opacity)


def line(width=THIN, color=INK):
    return dict(fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


# --- shapes ---------------------------------------------------------------------------------

def rect(x, y, w, h, r=0, **style):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=r or None, ry=r or None, **style)}/>'


def circle(cx, cy, r, **style):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, **style)}/>'


def ellipse(cx, cy, rx, ry, **style):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **style)}/>'


def path(d, **style):
    return f'<path {attrs(d=d, **style)}/>'


def poly(points, closed=True, **style):
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)
    return path(d + (" Z" if closed else ""), **style)


def group(parts, transform=None, opacity=None):
    head = "<g" + (f' transform="{transform}"' if transform else "") + (
        f' opacity="{fmt(opacity)}"' if opacity is not None else "") + ">"
    return head + "".join(parts) + "</g>"


def at(x, y, parts, scale=1.0, rotate=0.0, flip=False):
    """Places parts drawn around (0, 0) at (x, y), scaled, turned and mirrored."""
    t = f"translate({fmt(float(x))} {fmt(float(y))})"
    if rotate:
        t += f" rotate({fmt(float(rotate))})"
    if scale != 1.0 or flip:
        t += f" scale({fmt(-scale if flip else scale)} {fmt(scale)})"
    return group(parts if isinstance(parts, list) else [parts], t)


def thick(d, width, color):
    """A fat stroke of the path d with the game's outline (limbs, tails, stems, ropes)."""
    return (path(d, fill="none", stroke=INK, stroke_width=width + 2 * LINE,
                 stroke_linecap="round", stroke_linejoin="round") +
            path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round"))


def local(rect, parts):
    """Parts drawn in stage units, moved into the picture whose rectangle is rect, so that the
    pieces of one scene line up across its pictures."""
    return at(-rect[0], -rect[1], parts if isinstance(parts, list) else [parts])


def mix(a, b, t=0.5):
    """A tint between two palette colours (t = 0: a, 1: b)."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def blob(cx, cy, rx, ry, wobble=0.12, n=9, seed=1, **style):
    """A soft irregular round shape (bushes, clouds, puddles, smoke)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wobble * math.sin(seed * 12.9898 + i * 78.233)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
    for i in range(n):
        p0, p1 = pts[i], pts[(i + 1) % n]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        d += f" Q{fmt(p0[0])} {fmt(p0[1])} {fmt(mx)} {fmt(my)}"
    d += f" Q{fmt(pts[0][0])} {fmt(pts[0][1])} {fmt((pts[0][0] + pts[1][0]) / 2)} {fmt((pts[0][1] + pts[1][1]) / 2)} Z"
    return path(d, **style)


def star(cx, cy, r_out, r_in=None, points=5, rotate=-90, **style):
    r_in = r_in or r_out * 0.45
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotate + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, **style)


# --- effects --------------------------------------------------------------------------------

def burst(cx, cy, r, color=ACCENT["pow"]):
    """An impact: a jagged star with a lighter heart."""
    return (star(cx, cy, r, r * 0.6, points=11, **ink(color)) +
            star(cx, cy, r * 0.55, r * 0.35, points=11, **flat(ACCENT["star"])))


def motion_lines(x, y, length, count=3, gap=14, angle=0, width=THIN):
    """Speed lines trailing from (x, y) along angle (degrees, 0 = to the left)."""
    a = math.radians(angle)
    dx, dy = -math.cos(a), -math.sin(a)
    nx, ny = -dy, dx
    out = []
    for i in range(count):
        off = (i - (count - 1) / 2) * gap
        sx, sy = x + nx * off, y + ny * off
        ln = length * (1 - 0.25 * abs(i - (count - 1) / 2))
        out.append(path(f"M{fmt(sx)} {fmt(sy)} L{fmt(sx + dx * ln)} {fmt(sy + dy * ln)}",
                        **line(width)))
    return "".join(out)


def zzz(x, y, size=24, count=3):
    """Sleep: Z letters drawn as strokes, rising to the right."""
    out = []
    for i in range(count):
        s = size * (1 + 0.35 * i)
        zx, zy = x + i * size * 0.9, y - i * size * 1.1
        out.append(path(f"M{fmt(zx)} {fmt(zy)} h{fmt(s)} l{fmt(-s)} {fmt(s)} h{fmt(s)}",
                        **line(LINE)))
    return "".join(out)


def sparkle(x, y, r, color=ACCENT["star"]):
    """A four-pointed glint (magic, shine, something new)."""
    return star(x, y, r, r * 0.3, points=4, **ink(color, THIN))


def sound_waves(x, y, r, count=3, angle=0, spread=70, width=LINE, color=INK, step=0.6):
    """Arcs opening away from (x, y) along angle (degrees, 0 = to the right), each step * r
    further out than the one before."""
    out = []
    for i in range(count):
        rr = r * (1 + step * i)
        a0, a1 = math.radians(angle - spread / 2), math.radians(angle + spread / 2)
        out.append(path(f"M{fmt(x + rr * math.cos(a0))} {fmt(y + rr * math.sin(a0))} "
                        f"A{fmt(rr)} {fmt(rr)} 0 0 1 {fmt(x + rr * math.cos(a1))} "
                        f"{fmt(y + rr * math.sin(a1))}", **line(width, color)))
    return "".join(out)


def drop(cx, cy, r, color=ACCENT["water"]):
    """A tear, a sweat drop or a splash drop (point up)."""
    return path(f"M{fmt(cx)} {fmt(cy - 2.2 * r)} Q{fmt(cx + 1.3 * r)} {fmt(cy - 0.2 * r)} "
                f"{fmt(cx)} {fmt(cy + r)} Q{fmt(cx - 1.3 * r)} {fmt(cy - 0.2 * r)} "
                f"{fmt(cx)} {fmt(cy - 2.2 * r)} Z", **ink(color, THIN))


def firework(x, y, r, color=ACCENT["star"], spark_at=1.15, spark_r=0.07, star_centre=False):
    """A firework burst round (x, y): twelve rays, a spark beyond each (spark_at and spark_r in
    parts of r), and a white dot (or a star) at the middle."""
    out = []
    for k in range(12):
        a = math.radians(k * 30)
        out.append(path(f"M{fmt(x + math.cos(a) * r * 0.3)} {fmt(y + math.sin(a) * r * 0.3)} "
                        f"L{fmt(x + math.cos(a) * r)} {fmt(y + math.sin(a) * r)}",
                        **line(LINE, color)))
        out.append(circle(x + math.cos(a) * r * spark_at, y + math.sin(a) * r * spark_at,
                          r * spark_r, **flat(color)))
    if star_centre:
        out.append(star(x, y, r * 0.25, **ink(ACCENT["star"], THIN)))
    else:
        out.append(circle(x, y, r * 0.18, **flat("#ffffff")))
    return "".join(out)


def gusts(x, y, length, count=3, gap=20, to_left=True, color=INK, core=False):
    """A blow of wind from (x, y): long strokes ending in curls, the middle one longest; core
    draws each stroke's straight part again in thin ink (for white strokes)."""
    k = -1 if to_left else 1
    out = []
    for i in range(count):
        yy = y + (i - (count - 1) / 2) * gap
        ln = length * (1 - 0.2 * abs(i - (count - 1) / 2))
        ex = x + k * ln
        out.append(path(f"M{fmt(x)} {fmt(yy)} L{fmt(ex)} {fmt(yy)} q{fmt(k * 14)} 0 {fmt(k * 14)} -10 "
                        f"q0 -8 {fmt(-k * 8)} -8", **line(LINE, color)))
        if core:
            out.append(path(f"M{fmt(x)} {fmt(yy)} L{fmt(ex)} {fmt(yy)}", **line(THIN)))
    return "".join(out)


def heart(cx, cy, r, color=ACCENT["heart"]):
    return path(f"M{fmt(cx)} {fmt(cy + r)} C{fmt(cx - 2 * r)} {fmt(cy - 0.3 * r)} "
                f"{fmt(cx - r)} {fmt(cy - 1.6 * r)} {fmt(cx)} {fmt(cy - 0.6 * r)} "
                f"C{fmt(cx + r)} {fmt(cy - 1.6 * r)} {fmt(cx + 2 * r)} {fmt(cy - 0.3 * r)} "
                f"{fmt(cx)} {fmt(cy + r)} Z", **ink(color, THIN))


def steam(x, y, height=60, color="#ffffff"):
    """Rising wavy lines (heat, smell, anger)."""
    h = height
    return path(f"M{fmt(x)} {fmt(y)} q{fmt(-10)} {fmt(-h / 4)} 0 {fmt(-h / 2)} "
                f"q{fmt(10)} {fmt(-h / 4)} 0 {fmt(-h / 2)}", **line(LINE, color))


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or rx * 0.18, **flat(ROOM["shadow"], 0.18))


def arrow(x0, y0, x1, y1, color=ACCENT["star"], width=14):
    """A fat hint arrow from (x0, y0) to (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    hx, hy = x1 - math.cos(a) * width * 1.6, y1 - math.sin(a) * width * 1.6
    px, py = -math.sin(a), math.cos(a)
    body = path(f"M{fmt(x0)} {fmt(y0)} L{fmt(hx)} {fmt(hy)}",
                fill="none", stroke=INK, stroke_width=width + 2 * LINE, stroke_linecap="round")
    body += path(f"M{fmt(x0)} {fmt(y0)} L{fmt(hx)} {fmt(hy)}",
                 fill="none", stroke=color, stroke_width=width, stroke_linecap="round")
    tip = poly([(x1, y1), (hx + px * width * 1.4, hy + py * width * 1.4),
                (hx - px * width * 1.4, hy - py * width * 1.4)], **ink(color))
    return body + tip


def pointing_hand(x, y, angle=0, scale=1.0, skin=SKIN["light"]):
    """The hint's finger: its tip at (x, y), the hand behind it along angle (0: pointing down,
    the hand above the tip; 90: pointing to the right)."""
    parts = [
        rect(-9, -52, 18, 52, 9, **ink(skin)),              # finger, tip at the origin
        path("M-14 -40 h-8 a7 7 0 0 0 0 14 h8", **ink(skin)),  # thumb
        rect(-26, -84, 52, 46, 16, **ink(skin)),            # fist
        rect(-22, -104, 44, 22, 6, **ink(CLOTH["white"])),  # cuff
    ]
    return at(x, y, parts, scale=scale, rotate=-angle)


def tap_marks(x, y, r=26):
    """Little rays around a point: "press here"."""
    out = []
    for k in range(8):
        a = math.radians(k * 45)
        out.append(path(f"M{fmt(x + math.cos(a) * r)} {fmt(y + math.sin(a) * r)} "
                        f"L{fmt(x + math.cos(a) * r * 1.6)} {fmt(y + math.sin(a) * r * 1.6)}",
                        **line(LINE, ACCENT["pow"])))
    return "".join(out)


# --- hints ---------------------------------------------------------------------------------
# A hint picture is a yellow panel with its gestures at the ends; the middle is left for the
# words (a text clip of tools/make_scene_words.py). Every scene draws its gestures with these.

HINT_BG = "#fff3a0"


def hint(w, h, *parts):
    """A hint picture w by h: the panel, then the parts over it."""
    return [rect(2, 2, w - 4, h - 4, 20, **ink(HINT_BG))] + list(parts)


def tap_gesture(x, y, scale=0.5, angle=-25, marks=10):
    """The finger tapping (x, y), rays of radius marks round its tip."""
    return pointing_hand(x, y, angle=angle, scale=scale) + tap_marks(x, y + 2, marks)


def taps(x, y, n, gap=12, r=4.5, width=1.5):
    """n taps one after another: a row of dots from (x, y)."""
    return "".join(circle(x + i * gap, y, r, **ink(ACCENT["pow"], width)) for i in range(n))


def clock(x, y, r=14, fill=0.75):
    """A small clock whose face is filled up to fill (a hold or a wait going on)."""
    a = math.radians(-90 + 360 * fill)
    ex, ey = x + math.cos(a) * r, y + math.sin(a) * r
    large = 1 if fill > 0.5 else 0
    return (circle(x, y, r, **ink(PAPER, THIN)) +
            path(f"M{fmt(x)} {fmt(y)} L{fmt(x)} {fmt(y - r)} A{fmt(r)} {fmt(r)} 0 {large} 1 "
                 f"{fmt(ex)} {fmt(ey)} Z", **flat(ACCENT["pow"], 0.8)) +
            circle(x, y, r, **line(THIN)) + rect(x - 3, y - r - 6, 6, 5, 1, **ink(INK, 1)))


def hold_gesture(x, y, scale=0.5):
    """The finger pressed down on (x, y) and kept there: a ring pressed into the surface under
    it and a clock running beside it."""
    r = 10 * scale / 0.5
    return (ellipse(x, y + 4, r * 1.6, r * 0.55, **line(LINE, ACCENT["pow"])) +
            ellipse(x, y + 4, r * 2.5, r * 0.9, **line(THIN, ACCENT["pow"])) +
            pointing_hand(x, y, angle=0, scale=scale) +
            clock(x + 40 * scale / 0.5, y - 34 * scale / 0.5, 13 * scale / 0.5))


def pinch_gesture(x, y, gap=30, scale=0.42):
    """Two fingers moving together on (x, y): the pinch. Their tips lie gap apart, the arrows
    under them point inwards."""
    return "".join([pointing_hand(x - gap / 2, y, angle=90, scale=scale),
                    pointing_hand(x + gap / 2, y, angle=-90, scale=scale),
                    arrow(x - gap / 2 - 40 * scale / 0.42, y + 16, x - 4, y + 16, width=6),
                    arrow(x + gap / 2 + 40 * scale / 0.42, y + 16, x + 4, y + 16, width=6)])


def spread_gesture(x, y, gap=24, scale=0.42):
    """Two fingers moving apart from (x, y): the spread, arrows pointing outwards."""
    return "".join([pointing_hand(x - gap / 2, y, angle=90, scale=scale),
                    pointing_hand(x + gap / 2, y, angle=-90, scale=scale),
                    arrow(x - gap / 2 - 4, y + 18, x - gap / 2 - 48, y + 18, width=6),
                    arrow(x + gap / 2 + 4, y + 18, x + gap / 2 + 48, y + 18, width=6)])


def drag_gesture(x, y, dy, scale=0.45):
    """A finger pressed at (x, y) and pulled by dy: an arrow beside it shows the way."""
    a0, a1 = (12, 70) if dy > 0 else (70, 12)
    return arrow(x + 40, a0, x + 40, a1, width=8) + pointing_hand(x, y, angle=0, scale=scale)


# --- figures --------------------------------------------------------------------------------

MOODS = ("calm", "happy", "laugh", "sleep", "angry", "shock", "sad", "cry", "smug", "pain",
         "dizzy", "scared", "blank")


def _bend(x, y, a1, a2, l1, l2):
    """Two segments from (x, y), angles clockwise from hanging down: the joint between them, the
    end and the second segment's angle in radians."""
    r1, r2 = math.radians(a1), math.radians(a1 + a2)
    ex, ey = x + math.sin(r1) * l1, y + math.cos(r1) * l1
    return (ex, ey), (ex + math.sin(r2) * l2, ey + math.cos(r2) * l2), r2


def _limb(x, y, a1, a2, l1, l2, width, color):
    """Two segments from (x, y); angles clockwise from hanging down. Returns the path and end."""
    (ex, ey), (hx, hy), r2 = _bend(x, y, a1, a2, l1, l2)
    d = f"M{fmt(x)} {fmt(y)} L{fmt(ex)} {fmt(ey)} L{fmt(hx)} {fmt(hy)}"
    outline = path(d, fill="none", stroke=INK, stroke_width=width + 2 * LINE,
                   stroke_linecap="round", stroke_linejoin="round")
    body = path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")
    return outline + body, (hx, hy), math.degrees(r2)


def face(cx, cy, r, mood="calm", look=(0.0, 0.0)):
    """Eyes, brows, nose and mouth for a head of radius r centred at (cx, cy), facing right."""
    lx, ly = look
    ex1, ex2, ey = cx - r * 0.12, cx + r * 0.42, cy - r * 0.08
    er = r * 0.13
    out = []
    if mood in ("sleep", "laugh", "happy") and mood != "happy":
        for ex in (ex1, ex2):  # closed: arcs
            bend = -1 if mood == "laugh" else 1
            out.append(path(f"M{fmt(ex - er)} {fmt(ey)} Q{fmt(ex)} {fmt(ey + bend * er * 1.2)} "
                            f"{fmt(ex + er)} {fmt(ey)}", **line(THIN + 0.5)))
    elif mood == "dizzy":
        for ex in (ex1, ex2):
            out.append(path(f"M{fmt(ex - er)} {fmt(ey - er)} L{fmt(ex + er)} {fmt(ey + er)} "
                            f"M{fmt(ex + er)} {fmt(ey - er)} L{fmt(ex - er)} {fmt(ey + er)}",
                            **line(THIN + 0.5)))
    else:
        big = 1.45 if mood in ("shock", "scared") else 1.0
        for ex in (ex1, ex2):
            out.append(ellipse(ex, ey, er * 0.95 * big, er * 1.25 * big, **ink(PAPER, THIN)))
            out.append(circle(ex + lx * er * 0.4 + er * 0.15, ey + ly * er * 0.4,
                              er * 0.55 * (0.8 if big > 1 else 1), **flat(INK)))
    # brows
    by = ey - er * 1.9
    if mood in ("angry", "pain"):
        out.append(path(f"M{fmt(ex1 - er * 1.2)} {fmt(by - er * 0.6)} L{fmt(ex1 + er * 1.1)} "
                        f"{fmt(by + er * 0.5)} M{fmt(ex2 - er * 1.1)} {fmt(by + er * 0.5)} "
                        f"L{fmt(ex2 + er * 1.2)} {fmt(by - er * 0.6)}", **line(LINE)))
    elif mood in ("shock", "scared", "sad", "cry"):
        lift = -er * 0.8 if mood in ("shock", "scared") else 0
        out.append(path(f"M{fmt(ex1 - er)} {fmt(by + lift)} Q{fmt(ex1)} {fmt(by + lift - er * 0.7)} "
                        f"{fmt(ex1 + er)} {fmt(by + lift + (er * 0.4 if mood in ('sad', 'cry') else 0))} "
                        f"M{fmt(ex2 - er)} {fmt(by + lift + (er * 0.4 if mood in ('sad', 'cry') else 0))} "
                        f"Q{fmt(ex2)} {fmt(by + lift - er * 0.7)} {fmt(ex2 + er)} {fmt(by + lift)}",
                        **line(THIN + 0.5)))
    elif mood == "smug":
        out.append(path(f"M{fmt(ex2 - er)} {fmt(by - er * 0.3)} Q{fmt(ex2)} {fmt(by - er * 0.9)} "
                        f"{fmt(ex2 + er)} {fmt(by - er * 0.3)}", **line(THIN + 0.5)))
    # nose
    nx, ny = cx + r * 0.62, cy + r * 0.12
    out.append(path(f"M{fmt(nx - r * 0.05)} {fmt(ny - r * 0.12)} Q{fmt(nx + r * 0.2)} {fmt(ny)} "
                    f"{fmt(nx - r * 0.02)} {fmt(ny + r * 0.1)}", **line(THIN)))
    # mouth
    mx, my, mw = cx + r * 0.22, cy + r * 0.45, r * 0.3
    if mood in ("happy", "smug", "calm"):
        depth = {"happy": 0.22, "smug": 0.1, "calm": 0.08}[mood]
        out.append(path(f"M{fmt(mx - mw)} {fmt(my)} Q{fmt(mx)} {fmt(my + r * depth)} "
                        f"{fmt(mx + mw)} {fmt(my - (r * 0.06 if mood == 'smug' else 0))}",
                        **line(THIN + 0.5)))
    elif mood == "laugh":
        out.append(path(f"M{fmt(mx - mw)} {fmt(my - r * 0.05)} Q{fmt(mx)} {fmt(my + r * 0.45)} "
                        f"{fmt(mx + mw)} {fmt(my - r * 0.05)} Z", **ink("#8c2f2a", THIN)))
    elif mood in ("shock", "scared", "pain"):
        out.append(ellipse(mx, my + r * 0.05, r * 0.14, r * (0.2 if mood != "pain" else 0.1),
                           **ink("#8c2f2a", THIN)))
    elif mood in ("sad", "cry", "angry"):
        out.append(path(f"M{fmt(mx - mw)} {fmt(my + r * 0.1)} Q{fmt(mx)} {fmt(my - r * 0.15)} "
                        f"{fmt(mx + mw)} {fmt(my + r * 0.1)}", **line(THIN + 0.5)))
    elif mood == "sleep":
        out.append(ellipse(mx, my + r * 0.04, r * 0.07, r * 0.09, **ink("#8c2f2a", THIN)))
    elif mood == "dizzy":
        out.append(path(f"M{fmt(mx - mw)} {fmt(my)} q{fmt(mw / 2)} {fmt(-r * 0.1)} {fmt(mw)} 0 "
                        f"t{fmt(mw)} 0", **line(THIN + 0.5)))
    else:
        out.append(path(f"M{fmt(mx - mw * 0.7)} {fmt(my)} L{fmt(mx + mw * 0.7)} {fmt(my)}",
                        **line(THIN + 0.5)))
    if mood == "cry":
        out.append(drop(ex2 + er * 0.2, ey + er * 3.2, er * 0.7))
    if mood in ("scared", "pain"):
        out.append(drop(cx - r * 0.75, cy - r * 0.55, er * 0.6))
    if mood in ("angry",):
        out.append(ellipse(cx + r * 0.05, cy + r * 0.3, r * 0.14, r * 0.08, **flat("#e8465b", 0.35)))
    return "".join(out)


def hair_shape(cx, cy, r, style, color):
    if style == "bald" or not style:
        return ""
    if style == "short":
        return path(f"M{fmt(cx - r * 0.98)} {fmt(cy + r * 0.05)} Q{fmt(cx - r * 1.05)} "
                    f"{fmt(cy - r * 1.1)} {fmt(cx + r * 0.1)} {fmt(cy - r * 1.05)} "
                    f"Q{fmt(cx + r * 0.9)} {fmt(cy - r * 1.0)} {fmt(cx + r * 0.85)} {fmt(cy - r * 0.45)} "
                    f"Q{fmt(cx + r * 0.2)} {fmt(cy - r * 0.75)} {fmt(cx - r * 0.35)} {fmt(cy - r * 0.5)} "
                    f"Q{fmt(cx - r * 0.55)} {fmt(cy - r * 0.1)} {fmt(cx - r * 0.98)} {fmt(cy + r * 0.05)} Z",
                    **ink(color))
    if style == "long":
        return path(f"M{fmt(cx - r * 0.7)} {fmt(cy + r * 1.3)} Q{fmt(cx - r * 1.35)} {fmt(cy)} "
                    f"{fmt(cx - r * 0.8)} {fmt(cy - r * 0.9)} Q{fmt(cx)} {fmt(cy - r * 1.35)} "
                    f"{fmt(cx + r * 0.85)} {fmt(cy - r * 0.55)} Q{fmt(cx + r * 0.2)} {fmt(cy - r * 0.7)} "
                    f"{fmt(cx - r * 0.3)} {fmt(cy - r * 0.4)} Q{fmt(cx - r * 0.55)} {fmt(cy + r * 0.4)} "
                    f"{fmt(cx - r * 0.2)} {fmt(cy + r * 1.2)} Z", **ink(color))
    if style == "bun":
        return (circle(cx - r * 0.55, cy - r * 1.0, r * 0.38, **ink(color)) +
                hair_shape(cx, cy, r, "short", color))
    if style == "spiky":
        pts = [(cx - r, cy)]
        for i in range(6):
            a = math.radians(200 + i * 28)
            pts.append((cx + math.cos(a) * r * 1.35, cy + math.sin(a) * r * 1.35))
            a2 = math.radians(214 + i * 28)
            pts.append((cx + math.cos(a2) * r * 0.85, cy + math.sin(a2) * r * 0.85))
        pts.append((cx + r * 0.8, cy - r * 0.5))
        return poly(pts, **ink(color))
    if style == "curly":
        return "".join(circle(cx + math.cos(math.radians(a)) * r * 0.85,
                              cy + math.sin(math.radians(a)) * r * 0.85, r * 0.32, **ink(color))
                       for a in range(170, 350, 30))
    raise ValueError(style)


def head(cx, cy, r, mood="calm", skin=SKIN["light"], hair="short", hair_color=HAIR["brown"],
         look=(0.0, 0.0), hat=None):
    """A round head facing right; hair over the crown; an ear at the back."""
    out = []
    if hair == "long":
        out.append(hair_shape(cx, cy, r, hair, hair_color))
    out.append(circle(cx, cy, r, **ink(skin)))
    out.append(ellipse(cx - r * 0.62, cy + r * 0.05, r * 0.16, r * 0.22, **ink(skin, THIN)))
    if hair != "long":
        out.append(hair_shape(cx, cy, r, hair, hair_color))
    out.append(face(cx, cy, r, mood, look))
    if hat == "cap":
        out.append(path(f"M{fmt(cx - r)} {fmt(cy - r * 0.3)} Q{fmt(cx)} {fmt(cy - r * 1.5)} "
                        f"{fmt(cx + r)} {fmt(cy - r * 0.3)} Z", **ink(CLOTH["red"])))
        out.append(rect(cx + r * 0.3, cy - r * 0.45, r * 0.9, r * 0.2, r * 0.1, **ink(CLOTH["red"])))
    elif hat == "chef":
        out.append(blob(cx, cy - r * 1.2, r * 0.9, r * 0.55, seed=3, **ink(CLOTH["white"])))
    return "".join(out)


POSES = {
    # arms: (upper, lower) for the back arm and the front arm; legs: the same for back, front.
    "stand": dict(arms=((10, -5), (-10, 5)), legs=((6, 0), (-6, 0))),
    "walk": dict(arms=((-25, 20), (25, 30)), legs=((-20, 10), (22, 5))),
    "run": dict(arms=((-50, 80), (60, 70)), legs=((-45, 70), (50, 10))),
    "cheer": dict(arms=((160, 10), (-160, -10)), legs=((10, 0), (-10, 0))),
    "reach": dict(arms=((20, 10), (85, 5)), legs=((6, 0), (-6, 0))),
    "shrug": dict(arms=((50, -90), (-50, 90)), legs=((6, 0), (-6, 0))),
    "point": dict(arms=((10, -5), (95, -5)), legs=((6, 0), (-6, 0))),
    "sit": dict(arms=((30, 40), (40, 40)), legs=((90, -90), (85, -85))),
    "jump": dict(arms=((140, 20), (-140, -20)), legs=((30, -60), (-20, 50))),
    "fall": dict(arms=((150, 30), (120, 40)), legs=((-60, -30), (70, 30))),
    "hands_up": dict(arms=((170, 0), (170, 0)), legs=((6, 0), (-6, 0))),
    "crouch": dict(arms=((40, 50), (60, 40)), legs=((100, -150), (90, -140))),
}


def measures(height=300, build="normal", pose="stand"):
    """The measures figure() draws a person with, in the figure's own units (the origin between
    the feet, facing right, up negative): u (height / 300), head_r, leg (each leg segment),
    torso_h, torso_w, limb_w, arm1 and arm2 (the arm's segments), hip_y, shoulder_y, neck_y and
    head (its centre and radius)."""
    u = height / 300.0
    kid = build == "kid"
    head_r = (46 if not kid else 54) * u
    leg = (62 if not kid else 44) * u
    torso_h = (100 if not kid else 74) * u
    hip_y = -2 * leg - 6 * u
    if pose == "sit":
        hip_y = -leg * 1.1
    if pose == "crouch":
        hip_y = -leg * 1.0
    neck_y = hip_y - torso_h
    return dict(u=u, head_r=head_r, leg=leg, torso_h=torso_h,
                torso_w={"thin": 56, "normal": 70, "big": 110, "kid": 60}[build] * u,
                limb_w={"thin": 18, "normal": 22, "big": 30, "kid": 20}[build] * u,
                arm1=50 * u, arm2=46 * u, hip_y=hip_y, shoulder_y=hip_y - torso_h + 14 * u,
                neck_y=neck_y, head=(6 * u, neck_y - head_r * 0.85, head_r))


def joints(height=300, build="normal", pose="stand", arms=None, legs=None):
    """measures() and where figure() puts the hands and the feet (back, front) for these
    arguments, in the same units."""
    p = POSES[pose]
    arms = arms or p["arms"]
    legs = legs or p["legs"]
    m = measures(height, build, pose)
    m["hands"] = [_bend(side * m["torso_w"] * 0.32, m["shoulder_y"], *arms[i], m["arm1"],
                        m["arm2"])[1] for i, side in ((0, -1), (1, 1))]
    m["feet"] = [_bend(side * m["torso_w"] * 0.22, m["hip_y"], *legs[i], m["leg"], m["leg"])[1]
                 for i, side in ((0, -1), (1, 1))]
    return m


def head_of(x, y, height=300, build="normal", pose="stand", facing=1):
    """Centre and radius of the head of figure(x, y, ...) with these arguments."""
    hx, hy, r = measures(height, build, pose)["head"]
    return x + facing * hx, y + hy, r


def figure(x, y, height=300, pose="stand", mood="calm", skin=SKIN["light"], hair="short",
           hair_color=HAIR["brown"], shirt=CLOTH["blue"], pants=CLOTH["denim"],
           shoes=CLOTH["black"], build="normal", dress=False, facing=1, look=(0.0, 0.0),
           hat=None, arms=None, legs=None, head_tilt=0, extra_front=""):
    """A whole person standing on (x, y) (the feet), about height tall, facing right (1) or
    left (-1). build: "thin", "normal", "big" (round belly) or "kid" (big head, short).
    arms/legs override the pose: ((upper, lower), (upper, lower)) back then front."""
    p = POSES[pose]
    arms = arms or p["arms"]
    legs = legs or p["legs"]
    m = measures(height, build, pose)
    u, head_r, leg_len, torso_h = m["u"], m["head_r"], m["leg"], m["torso_h"]
    torso_w, limb_w = m["torso_w"], m["limb_w"]
    hip_y, shoulder_y, neck_y = m["hip_y"], m["shoulder_y"], m["neck_y"]
    out = []

    def leg(i, side):
        (a1, a2) = legs[i]
        lx = side * torso_w * 0.22
        seg, end, ang = _limb(lx, hip_y, a1, a2, leg_len, leg_len, limb_w * 1.15, pants)
        shoe = at(end[0], end[1], [ellipse(10 * u, 0, 20 * u, 11 * u, **ink(shoes))],
                  rotate=-(ang) * 0.3)
        return seg + shoe

    def arm(i, side):
        (a1, a2) = arms[i]
        ax = side * torso_w * 0.32
        seg, end, ang = _limb(ax, shoulder_y, a1, a2, m["arm1"], m["arm2"], limb_w, shirt)
        hand = circle(end[0], end[1], limb_w * 0.62, **ink(skin))
        return seg + hand

    out.append(arm(0, -1))
    out.append(leg(0, -1))
    out.append(leg(1, 1))
    # torso
    if dress:
        out.append(path(f"M{fmt(-torso_w * 0.45)} {fmt(neck_y + 6 * u)} "
                        f"Q{fmt(-torso_w * 0.55)} {fmt(hip_y - torso_h * 0.3)} {fmt(-torso_w * 0.8)} {fmt(hip_y + 24 * u)} "
                        f"L{fmt(torso_w * 0.8)} {fmt(hip_y + 24 * u)} "
                        f"Q{fmt(torso_w * 0.55)} {fmt(hip_y - torso_h * 0.3)} {fmt(torso_w * 0.45)} {fmt(neck_y + 6 * u)} Z",
                        **ink(shirt)))
    elif build == "big":
        out.append(ellipse(torso_w * 0.08, hip_y - torso_h * 0.45, torso_w * 0.62, torso_h * 0.62,
                           **ink(shirt)))
        out.append(rect(-torso_w * 0.5, hip_y - 14 * u, torso_w, 22 * u, 10 * u, **ink(pants)))
    else:
        out.append(rect(-torso_w / 2, neck_y, torso_w, torso_h, 20 * u, **ink(shirt)))
        out.append(rect(-torso_w / 2, hip_y - 16 * u, torso_w, 24 * u, 8 * u, **ink(pants)))
    out.append(rect(-8 * u, neck_y - 10 * u, 16 * u, 16 * u, 4 * u, **ink(skin, THIN)))
    hx, hy, _ = m["head"]
    h = head(hx, hy, head_r, mood, skin, hair, hair_color, look, hat)
    out.append(at(hx, hy, [at(-hx, -hy, [h])], rotate=head_tilt) if head_tilt else h)
    out.append(arm(1, 1))
    if extra_front:
        out.append(extra_front)
    return at(x, y, out, flip=(facing < 0))


def lying(x, y, height=300, head_to="right", face_up=True, **kw):
    """A figure lying along the line y with its feet at x and its head towards head_to
    ("right": x + height, "left": x - height), on its back (face_up) or on its front."""
    right = head_to == "right"
    facing = -1 if right == face_up else 1
    fig = figure(0, 0, height, facing=facing, **kw)
    return at(x, y, [fig], rotate=90 if right else -90)


def player_hand(x, y, r=20, angle=0, arm=90, skin=SKIN["light"], cuff=CLOTH["green"]):
    """The player's own mitten hand at (x, y), its sleeve reaching back along angle (0: from
    above, 90: from the left, -90: from the right)."""
    a = math.radians(angle)
    sx, sy = x - math.sin(a) * arm, y - math.cos(a) * arm
    return (thick(f"M{fmt(sx)} {fmt(sy)} L{fmt(x)} {fmt(y)}", r * 1.3, cuff) +
            circle(x, y, r, **ink(skin)))


# --- backgrounds and common props -----------------------------------------------------------

def room(w, h, wall=ROOM["wall"], floor=ROOM["floor"], floor_y=None, window=True):
    floor_y = floor_y or h * 0.72
    out = [rect(0, 0, w, floor_y, **flat(wall)), rect(0, floor_y, w, h - floor_y, **flat(floor)),
           rect(0, floor_y - 10, w, 14, **flat(WOOD["dark"], 0.5))]
    if window:
        wx, wy, ww, wh = w * 0.08, h * 0.12, w * 0.18, h * 0.3
        out.append(rect(wx, wy, ww, wh, 6, **ink(NATURE["sky"])))
        out.append(path(f"M{fmt(wx + ww / 2)} {fmt(wy)} V{fmt(wy + wh)} M{fmt(wx)} {fmt(wy + wh / 2)} "
                        f"H{fmt(wx + ww)}", **line(LINE)))
    return "".join(out)


def outdoors(w, h, ground=NATURE["grass"], sky=NATURE["sky"], ground_y=None, sun=True):
    ground_y = ground_y or h * 0.7
    out = [rect(0, 0, w, ground_y, **flat(sky)), rect(0, ground_y, w, h - ground_y, **flat(ground))]
    if sun:
        out.append(circle(w * 0.88, h * 0.14, h * 0.07, **flat(ACCENT["star"])))
    for i, (cx, cy) in enumerate(((w * 0.2, h * 0.15), (w * 0.55, h * 0.1))):
        out.append(blob(cx, cy, w * 0.07, h * 0.04, seed=i + 2, **flat("#ffffff", 0.9)))
    return "".join(out)


def sofa(x, y, w, h, color=CLOTH["purple"]):
    """A sofa whose seat top lies at y + h * 0.45."""
    return "".join([
        rect(x + w * 0.04, y, w * 0.92, h * 0.6, h * 0.15, **ink(color)),
        rect(x, y + h * 0.3, w * 0.12, h * 0.55, h * 0.1, **ink(color)),
        rect(x + w * 0.88, y + h * 0.3, w * 0.12, h * 0.55, h * 0.1, **ink(color)),
        rect(x + w * 0.1, y + h * 0.45, w * 0.8, h * 0.35, h * 0.08, **ink(color)),
        rect(x + w * 0.08, y + h * 0.85, w * 0.06, h * 0.15, 2, **ink(WOOD["dark"])),
        rect(x + w * 0.86, y + h * 0.85, w * 0.06, h * 0.15, 2, **ink(WOOD["dark"])),
    ])


def table(x, y, w, h, color=WOOD["mid"]):
    return (rect(x, y, w, h * 0.14, 4, **ink(color)) +
            rect(x + w * 0.06, y + h * 0.14, w * 0.07, h * 0.86, 3, **ink(color)) +
            rect(x + w * 0.87, y + h * 0.14, w * 0.07, h * 0.86, 3, **ink(color)))


def tree(x, y, h, trunk=WOOD["dark"], leaf=NATURE["leaf"]):
    return (rect(x - h * 0.06, y - h * 0.45, h * 0.12, h * 0.45, 4, **ink(trunk)) +
            blob(x, y - h * 0.65, h * 0.32, h * 0.3, seed=5, **ink(leaf)))


def bunting(x0, x1, y, sag=30, n=12):
    """A party garland from x0 to x1 at y, sagging by sag, with n little flags."""
    colors = (CLOTH["red"], CLOTH["yellow"], CLOTH["blue"], CLOTH["green"], CLOTH["pink"])
    out = [path(f"M{fmt(x0)} {fmt(y)} Q{fmt((x0 + x1) / 2)} {fmt(y + 2 * sag)} {fmt(x1)} {fmt(y)}",
                **line(THIN))]
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + 4 * sag * t * (1 - t)
        out.append(poly([(px - 16, py), (px + 16, py), (px, py + 34)], **ink(colors[i % 5], THIN)))
    return "".join(out)


def key_icon(x, y, size=40, color=ACCENT["gold"]):
    """The hidden key: a ring and a bit, size wide."""
    s = size / 40.0
    return at(x, y, [circle(10, 13, 9, **ink(color, THIN)), circle(10, 13, 3.5, **flat(INK)),
                     rect(18, 10, 20, 6, 2, **ink(color, THIN)),
                     rect(30, 15, 4, 7, 1, **ink(color, THIN)),
                     rect(24, 15, 4, 5, 1, **ink(color, THIN))], scale=s)


def key_pictures(file, folder, symbol, hidden=WOOD["mid"]):
    """Gives the hidden key's clip symbol of a ClipFile its drawings (art/<folder>/key_*.svg):
    dull where it hides (frame 1), shining as it flies (2 to 100), grey once taken (101)."""
    for name, color, frames in (("key_hidden", hidden, 1), ("key_flying", ACCENT["gold"], [[2, 100]]),
                                ("key_taken", CLOTH["grey"], 101)):
        file.attach(symbol, write(f"{folder}/{name}.svg", 40, 26, [key_icon(0, 0, 40, color)]),
                    frames=frames)


# --- files ----------------------------------------------------------------------------------

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


def svg(w, h, parts):
    body = "".join(parts) if isinstance(parts, (list, tuple)) else parts
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="0 0 {fmt(w)} {fmt(h)}">{body}</svg>\n')


def write(name, w, h, parts):
    """Writes assets/art/NAME (NAME like "lvl_431/sleeper_1.svg"); returns the drawing's
    name as the asset library names it ("art/lvl_431/sleeper_1.svg")."""
    rel = os.path.join("art", name)
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = svg(w, h, parts)
    old = open(full).read() if os.path.exists(full) else None
    if old != text:
        with open(full, "w") as f:
            f.write(text)
    return rel.replace(os.sep, "/")


# --- attaching drawings to a clip's pictures -------------------------------------------------

class ClipFile:
    """One asset JSON file, read and written back in its own indentation."""

    def __init__(self, name):
        import json
        self.path = os.path.join(ROOT, name)
        raw = open(self.path, encoding="utf-8").read()
        second = raw.splitlines()[1] if "\n" in raw else ""
        self.indent = len(second) - len(second.lstrip(" ")) or 1
        self.data = json.loads(raw)

    def symbol(self, name):
        return self.data["symbols"][name]

    def pictures(self, symbol, **match):
        """The picture children of a symbol whose keys equal the given values
        (name=..., label=..., frames=...)."""
        found = [c for c in self.symbol(symbol).get("children", []) if "picture" in c and all(
            c.get(k) == v for k, v in match.items())]
        if not found:
            raise KeyError(f"{symbol}: no picture with {match}")
        return found

    def attach(self, symbol, drawing, label="", **match):
        """Gives the matching pictures a drawing (and their words, empty by default)."""
        for child in self.pictures(symbol, **match):
            child["drawing"] = drawing
            child["label"] = label

    def size(self, symbol, **match):
        x, y, w, h = self.pictures(symbol, **match)[0]["picture"]
        return w, h

    def save(self):
        text = pretty(self.data, self.indent) + "\n"
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(text)


def pretty(value, indent=2, width=100, level=0):
    """JSON with every object or list that fits on one line kept on one line."""
    import json
    flat_text = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or len(flat_text) + indent * level <= width:
        return flat_text
    pad = " " * (indent * (level + 1))
    if isinstance(value, dict):
        items = [pad + json.dumps(k, ensure_ascii=False) + ": " + pretty(v, indent, width, level + 1)
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * (indent * level) + "}"
    items = [pad + pretty(v, indent, width, level + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * (indent * level) + "]"
