"""Parts for the screens around the scenes: button faces, the icons that stand for what a
button does, the level buttons, the promotion tiles' pictures. Built from cartoon.py's shapes,
palette and line weights, so the shell looks like the scenes.

Icons are drawn in a 100 x 100 box and placed at any size with icon(); their outlines keep
the game's line weight in stage units whatever the size.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cartoon as c  # noqa: E402

fmt = c.fmt
INK = c.INK
WHITE = c.PAPER

# Button colours: one per kind of action, from the palette.
GO = c.CLOTH["green"]         # play, next, open
BLUE = c.CLOTH["blue"]        # replay, scores, pages
HOME = c.CLOTH["red"]         # menu, back, reset
PLAIN = "#55657f"             # settings and switches: a slate from ROOM night and INK
PURPLE = c.CLOTH["purple"]    # series, awards, language
GOLD = c.ACCENT["gold"]
PANEL = "#2a3a57"             # the panels behind the controls
PANEL_DEEP = "#1f2c45"


def shade(color, k):
    """The colour mixed towards black (k < 1) or white (k > 1)."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if k <= 1:
        r, g, b = (round(v * k) for v in (r, g, b))
    else:
        t = k - 1
        r, g, b = (round(v + (255 - v) * t) for v in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


# --- faces --------------------------------------------------------------------------------------

def face(w, h, color, radius=None, inset=2.0):
    """A button: a rounded plate with the game's outline, a light rim along its top and a darker
    lip along its bottom, so it reads as something to press."""
    r = radius if radius is not None else min(h * 0.28, 18)
    x, y, fw, fh = inset, inset, w - 2 * inset, h - 2 * inset
    lip = max(3.0, fh * 0.08)
    return "".join([
        c.rect(x, y, fw, fh, r, **c.flat(shade(color, 0.62))),
        c.rect(x, y, fw, fh - lip, r, **c.flat(color)),
        c.rect(x + r * 0.6, y + fh * 0.1, fw - r * 1.2, max(2.0, fh * 0.09), fh * 0.05,
               **c.flat("#ffffff", 0.22)),
        c.rect(x, y, fw, fh, r, fill="none", stroke=INK, stroke_width=c.LINE,
               stroke_linejoin="round"),
    ])


def panel(w, h, color=PANEL, radius=22, inset=2.0):
    """A panel that holds controls: flat, outlined, not raised like a button."""
    return c.rect(inset, inset, w - 2 * inset, h - 2 * inset, radius,
                  **c.ink(color, c.LINE))


def card(w, h, color, radius=14, inset=2.0):
    """A tile that shows a picture: a frame with a pale inner edge, no lip."""
    return (c.rect(inset, inset, w - 2 * inset, h - 2 * inset, radius, **c.ink(color)) +
            c.rect(inset + 6, inset + 6, w - 2 * inset - 12, h - 2 * inset - 12, radius * 0.6,
                   **c.line(c.THIN, shade(color, 1.35))))


# --- icons --------------------------------------------------------------------------------------

class Pen:
    """Outline widths of an icon drawn in a 100-unit box at `size` stage units."""

    def __init__(self, size):
        self.u = size / 100.0
        out = c.LINE if size >= 44 else c.THIN + 0.5
        self.w = out / self.u
        self.t = c.THIN / self.u * (0.8 if size < 44 else 1.0)

    def ink(self, fill):
        return c.ink(fill, self.w)

    def line(self, color=INK, width=None):
        return c.line(width or self.t, color)

    def thick(self, color, width):
        """A fat stroke with the outline on both sides (an arrow's shaft, a shackle)."""
        return ([dict(fill="none", stroke=INK, stroke_width=width + 2 * self.w,
                      stroke_linecap="round", stroke_linejoin="round"),
                 dict(fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                      stroke_linejoin="round")])


def _gear(p, color=c.ACCENT["metal"]):
    teeth = [c.at(50, 50, [c.rect(-10, -47, 20, 22, 5, **p.ink(color))], rotate=a)
             for a in range(0, 360, 45)]
    return teeth + [c.circle(50, 50, 31, **p.ink(color)), c.circle(50, 50, 12, **p.ink(PANEL))]


def _speaker(p, on=True):
    parts = [c.rect(14, 36, 22, 28, 4, **p.ink(c.CLOTH["grey"])),
             c.poly([(34, 38), (60, 16), (60, 84), (34, 62)], **p.ink(c.ACCENT["metal"]))]
    if on:
        for r in (16, 30):
            parts.append(c.path(f"M{66 + r * 0.2} {50 - r} Q{70 + r} 50 {66 + r * 0.2} {50 + r}",
                                **p.line(INK, p.w)))
    else:
        red = c.CLOTH["red"]
        for d in ("M70 36 L94 64", "M94 36 L70 64"):
            st = p.thick(red, 9)
            parts += [c.path(d, **st[0]), c.path(d, **st[1])]
    return parts


def _house(p):
    return [c.rect(22, 46, 56, 42, 3, **p.ink(c.ROOM["wall"])),
            c.poly([(10, 52), (50, 14), (90, 52)], **p.ink(c.CLOTH["red"])),
            c.rect(42, 60, 16, 28, 3, **p.ink(c.WOOD["mid"])),
            c.rect(27, 56, 11, 11, 2, **p.ink(c.NATURE["sky"]))]


def _arrow(p, color=c.ACCENT["star"], to="left"):
    pts = [(8, 50), (46, 14), (46, 35), (92, 35), (92, 65), (46, 65), (46, 86)]
    if to == "right":
        pts = [(100 - x, y) for x, y in pts]
    return [c.poly(pts, **p.ink(color))]


def _play(p, color=WHITE, double=False):
    if double:
        return [c.poly([(12, 20), (52, 50), (12, 80)], **p.ink(color)),
                c.poly([(48, 20), (88, 50), (48, 80)], **p.ink(color))]
    return [c.poly([(28, 16), (84, 50), (28, 84)], **p.ink(color))]


def _replay(p, color=WHITE):
    cx, cy, r = 50, 54, 30
    a0, a1 = -40, 215  # clockwise, degrees from the right; the head at a1 goes on clockwise
    pts = []
    for i in range(25):
        a = math.radians(a0 + (a1 - a0) * i / 24)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    st = p.thick(color, 14)
    end = math.radians(a1)
    ex, ey = cx + r * math.cos(end), cy + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    head = c.poly([(ex + tx * 30, ey + ty * 30), (ex + nx * 17 - tx * 2, ey + ny * 17 - ty * 2),
                   (ex - nx * 17 - tx * 2, ey - ny * 17 - ty * 2)], **p.ink(color))
    return [c.path(d, **st[0]), c.path(d, **st[1]), head]


def _trophy(p, color=GOLD):
    return [c.path("M26 24 Q8 24 12 40 Q16 54 32 54", **p.line(INK, p.w * 1.6)),
            c.path("M74 24 Q92 24 88 40 Q84 54 68 54", **p.line(INK, p.w * 1.6)),
            c.path("M24 14 H76 V36 Q76 64 50 66 Q24 64 24 36 Z", **p.ink(color)),
            c.rect(43, 64, 14, 14, 2, **p.ink(color)),
            c.rect(28, 76, 44, 14, 4, **p.ink(c.WOOD["dark"])),
            c.star(50, 36, 12, **c.flat("#ffffff", 0.55))]


def _medal(p):
    return [c.poly([(30, 6), (46, 6), (58, 46), (44, 50)], **p.ink(c.CLOTH["red"])),
            c.poly([(70, 6), (54, 6), (42, 46), (56, 50)], **p.ink(c.CLOTH["blue"])),
            c.circle(50, 64, 26, **p.ink(GOLD)),
            c.star(50, 65, 15, **p.ink(c.ACCENT["star"]))]


def _series(p):
    out = []
    for rot, color, mood in ((-16, c.CLOTH["red"], "laugh"), (16, c.CLOTH["blue"], "smug"),
                             (0, c.CLOTH["yellow"], "happy")):
        out.append(c.at(50, 90, [c.rect(-20, -76, 40, 58, 6, **p.ink(color)),
                                 c.circle(0, -52, 11, **p.ink(c.SKIN["light"])),
                                 c.circle(-4, -54, 2, **c.flat(INK)),
                                 c.circle(4, -54, 2, **c.flat(INK)),
                                 c.path("M-5 -47 Q0 -43 5 -47", **p.line())],
                        rotate=rot))
    return out


def _bin(p):
    grey = c.CLOTH["grey"]
    return [c.poly([(26, 32), (74, 32), (68, 90), (32, 90)], **p.ink(shade(grey, 1.25))),
            c.path("M40 42 L42 80 M50 42 V80 M60 42 L58 80", **p.line(INK, p.t * 1.2)),
            c.rect(18, 22, 64, 12, 4, **p.ink(grey)),
            c.rect(40, 12, 20, 12, 4, **p.ink(grey))]


def padlock(p, color=GOLD):
    st = p.thick(c.ACCENT["metal"], 9)
    d = "M34 48 V34 Q34 14 50 14 Q66 14 66 34 V48"
    return [c.path(d, **st[0]), c.path(d, **st[1]),
            c.rect(20, 44, 60, 46, 9, **p.ink(color)),
            c.circle(50, 62, 7, **c.flat(INK)),
            c.rect(47, 62, 6, 16, 2, **c.flat(INK))]


def _key(p, color=GOLD):
    return [c.rect(46, 43, 46, 14, 5, **p.ink(color)),
            c.rect(74, 54, 8, 16, 2, **p.ink(color)),
            c.rect(60, 54, 8, 12, 2, **p.ink(color)),
            c.circle(30, 50, 22, **p.ink(color)),
            c.circle(30, 50, 8, **p.ink(PANEL))]


def _bulb(p, lit=True):
    glass = c.ACCENT["star"] if lit else c.ACCENT["glass"]
    parts = []
    if lit:
        for a in (-150, -115, -65, -30, 0, 180):
            r0, r1 = 36, 46
            ra = math.radians(a)
            parts.append(c.path(f"M{fmt(50 + r0 * math.cos(ra))} {fmt(40 + r0 * math.sin(ra))} "
                                f"L{fmt(50 + r1 * math.cos(ra))} {fmt(40 + r1 * math.sin(ra))}",
                                **p.line(INK, p.w)))
    parts += [c.path("M36 62 Q18 48 22 32 Q28 10 50 10 Q72 10 78 32 Q82 48 64 62 Z",
                     **p.ink(glass)),
              c.rect(36, 60, 28, 22, 5, **p.ink(c.ACCENT["metal"])),
              c.path("M37 70 H63", **p.line()),
              c.rect(43, 82, 14, 8, 3, **p.ink(c.CLOTH["grey"])),
              c.path("M40 30 Q42 22 50 20", **p.line("#ffffff", p.w))]
    return parts


def _people(p):
    out = []
    for cx, cy, r, color in ((26, 40, 13, c.CLOTH["orange"]), (74, 40, 13, c.CLOTH["teal"]),
                             (50, 34, 16, c.CLOTH["yellow"])):
        out.append(c.path(f"M{cx - r * 1.7} 90 Q{cx - r * 1.7} {cy + r * 1.3} {cx} {cy + r * 1.3} "
                          f"Q{cx + r * 1.7} {cy + r * 1.3} {cx + r * 1.7} 90 Z", **p.ink(color)))
        out.append(c.circle(cx, cy, r, **p.ink(c.SKIN["light"] if cx != 74 else c.SKIN["tan"])))
    return out


def _megaphone(p):
    return [c.rect(26, 56, 12, 24, 4, **p.ink(c.CLOTH["grey"])),
            c.poly([(14, 40), (62, 18), (62, 78), (14, 60)], **p.ink(c.CLOTH["red"])),
            c.rect(8, 38, 12, 24, 4, **p.ink(c.CLOTH["white"])),
            c.ellipse(62, 48, 8, 30, **p.ink(c.CLOTH["white"])),
            c.path("M78 30 L90 22 M80 48 H94 M78 66 L90 74", **p.line(INK, p.w))]


def _globe(p):
    return [c.circle(50, 50, 38, **p.ink(c.NATURE["water"])),
            c.blob(38, 38, 14, 10, seed=3, **c.flat(c.NATURE["grass"])),
            c.blob(62, 64, 12, 9, seed=7, **c.flat(c.NATURE["grass"])),
            c.ellipse(50, 50, 16, 38, **p.line()),
            c.path("M12 50 H88 M20 30 H80 M20 70 H80", **p.line()),
            c.circle(50, 50, 38, fill="none", stroke=INK, stroke_width=p.w)]


def _scroll(p):
    return [c.rect(24, 18, 52, 66, 3, **p.ink(WHITE)),
            c.path("M32 34 H68 M32 46 H68 M32 58 H60 M32 70 H54", **p.line()),
            c.rect(18, 10, 64, 12, 6, **p.ink(c.WOOD["light"])),
            c.rect(18, 80, 64, 12, 6, **p.ink(c.WOOD["light"]))]


def _shield(p):
    return [c.path("M50 10 L84 22 Q84 64 50 90 Q16 64 16 22 Z", **p.ink(c.CLOTH["teal"])),
            c.path("M34 50 L46 62 L68 36", **p.line("#ffffff", p.w * 1.8))]


def _document(p):
    return [c.path("M24 10 H62 L78 26 V90 H24 Z", **p.ink(WHITE)),
            c.path("M62 10 V26 H78", **p.line(INK, p.w)),
            c.path("M32 40 H70 M32 52 H70 M32 64 H70 M32 76 H56", **p.line())]


def _upload(p, color=c.ACCENT["star"]):
    return [c.poly([(50, 8), (82, 42), (62, 42), (62, 70), (38, 70), (38, 42), (18, 42)],
                   **p.ink(color)),
            c.path("M16 76 V90 H84 V76", **p.line(INK, p.w * 1.6))]


def _hourglass(p):
    return [c.rect(22, 8, 56, 10, 4, **p.ink(c.WOOD["mid"])),
            c.rect(22, 82, 56, 10, 4, **p.ink(c.WOOD["mid"])),
            c.path("M28 18 H72 Q72 40 54 50 Q72 60 72 82 H28 Q28 60 46 50 Q28 40 28 18 Z",
                   **p.ink(c.ACCENT["glass"])),
            c.path("M36 78 Q50 62 64 78 Z", **c.flat(c.NATURE["sand"])),
            c.path("M40 30 H60 Q56 40 50 44 Q44 40 40 30 Z", **c.flat(c.NATURE["sand"]))]


def _warning(p):
    return [c.path("M50 10 L90 84 H10 Z", **p.ink(c.ACCENT["star"])),
            c.rect(45, 34, 10, 28, 4, **c.flat(INK)), c.circle(50, 72, 6, **c.flat(INK))]


def _star(p, color=c.ACCENT["star"]):
    return [c.star(50, 52, 44, 19, **p.ink(color))]


def _gamepad(p, color=c.CLOTH["grey"]):
    return [c.path("M22 30 H78 Q96 30 96 56 Q96 80 80 80 Q70 80 62 66 H38 Q30 80 20 80 "
                   "Q4 80 4 56 Q4 30 22 30 Z", **p.ink(color)),
            c.rect(18, 50, 24, 8, 2, **c.flat(INK)), c.rect(26, 42, 8, 24, 2, **c.flat(INK)),
            c.circle(68, 48, 6, **p.ink(c.CLOTH["red"])),
            c.circle(80, 58, 6, **p.ink(c.CLOTH["yellow"]))]


def _grid(p):
    out = []
    for row in range(2):
        for col in range(3):
            out.append(c.rect(8 + col * 30, 20 + row * 32, 24, 26, 5,
                              **p.ink(c.ACCENT["star"] if (row, col) == (0, 0) else WHITE)))
    return out


def _heart_broken(p):
    red = c.ACCENT["heart"]
    return [c.path("M48 90 C10 64 4 40 16 24 C26 12 42 14 48 28 L40 44 L54 56 L46 70 Z",
                   **p.ink(red)),
            c.path("M56 90 C94 64 100 40 88 24 C78 12 62 14 56 28 L48 44 L62 56 L54 70 Z",
                   **p.ink(red))]


def _sad_face(p):
    return [c.head(48, 58, 32, mood="cry", hair="spiky", hair_color=c.HAIR["brown"])]


def _check(p, color=WHITE):
    st = p.thick(color, 14)
    d = "M16 52 L40 76 L84 26"
    return [c.path(d, **st[0]), c.path(d, **st[1])]


def _cross(p, color=WHITE):
    st = p.thick(color, 14)
    d = "M22 22 L78 78 M78 22 L22 78"
    return [c.path(d, **st[0]), c.path(d, **st[1])]


ICONS = {
    "check": _check, "cross": _cross,
    "gear": _gear, "speaker": _speaker, "mute": lambda p: _speaker(p, on=False),
    "house": _house, "back": _arrow, "left": _arrow,
    "right": lambda p, **o: _arrow(p, to="right", **o), "play": _play,
    "fast": lambda p: _play(p, double=True), "replay": _replay, "trophy": _trophy,
    "medal": _medal, "series": _series, "bin": _bin, "padlock": padlock, "key": _key,
    "bulb": _bulb, "people": _people, "megaphone": _megaphone, "globe": _globe,
    "scroll": _scroll, "shield": _shield, "document": _document, "upload": _upload,
    "hourglass": _hourglass, "warning": _warning, "star": _star, "gamepad": _gamepad,
    "grid": _grid, "heart_broken": _heart_broken, "sad": _sad_face,
}


def icon(name, x, y, size, **options):
    """The icon `name` in the square whose top-left corner is (x, y), `size` stage units wide."""
    pen = Pen(size)
    parts = ICONS[name](pen, **options)
    return c.at(x, y, parts, scale=pen.u)


# --- whole drawings -----------------------------------------------------------------------------

def button_drawing(name, w, h, color, icon_name=None, icon_box=None, icon_color=None):
    """Writes a button's face with its icon (at icon_box = (x, y, size), by default a square at
    the left end; in icon_color where the icon takes one) and returns the drawing's name."""
    icon_options = {"color": icon_color} if icon_color else {}
    parts = [face(w, h, color)]
    if icon_name:
        if icon_box is None:
            size = h * 0.7
            icon_box = ((h - size) / 2 + 4, (h - size) / 2 - 1, size)
        x, y, size = icon_box
        parts.append(icon(icon_name, x, y, size, **icon_options))
    return c.write(f"shell/{name}.svg", w, h, parts)


def level_tile(w, h, opened):
    """A level button of the page: a green plate to press when opened (a play mark at its foot),
    a dark one with a padlock when locked. The number is the picture's words, in the middle."""
    if opened:
        parts = [face(w, h, GO, radius=16),
                 icon("play", w / 2 - 14, h - 36, 28, color=c.ACCENT["star"])]
    else:
        parts = [c.rect(2, 2, w - 4, h - 4, 16, **c.ink("#3a3f47")),
                 icon("padlock", w / 2 - 17, h - 42, 34, color=c.CLOTH["grey"])]
    return parts


def ribbon(w, h, color=c.CLOTH["red"]):
    """A banner across the lower part of a w x h picture, its tails folded behind."""
    y0, y1 = h * 0.52, h * 0.94
    mid = (y0 + y1) / 2
    tail = w * 0.1
    return "".join([
        c.poly([(0, y0 + 8), (tail * 1.6, y0 + 8), (tail * 1.6, y1 + 6), (0, y1 + 6),
                (tail * 0.6, mid + 7)], **c.ink(shade(color, 0.7))),
        c.poly([(w, y0 + 8), (w - tail * 1.6, y0 + 8), (w - tail * 1.6, y1 + 6), (w, y1 + 6),
                (w - tail * 0.6, mid + 7)], **c.ink(shade(color, 0.7))),
        c.rect(tail, y0, w - 2 * tail, y1 - y0, 6, **c.ink(color)),
    ])


def series_cover(n, size=128):
    """The cover of the series' n-th title, as the link store's icon shows it: a framed
    picture of a prankster, each title with its own colour, mood and prop."""
    looks = [
        (c.CLOTH["red"], "laugh", "short", c.HAIR["black"], "burst"),
        (c.CLOTH["orange"], "smug", "spiky", c.HAIR["brown"], "star"),
        (c.CLOTH["yellow"], "shock", "curly", c.HAIR["red"], "drop"),
        (c.CLOTH["green"], "happy", "bun", c.HAIR["blond"], "heart"),
        (c.CLOTH["teal"], "angry", "short", c.HAIR["brown"], "steam"),
        (c.CLOTH["blue"], "dizzy", "spiky", c.HAIR["black"], "star"),
        (c.CLOTH["purple"], "laugh", "long", c.HAIR["blond"], "heart"),
        (c.CLOTH["pink"], "scared", "curly", c.HAIR["black"], "drop"),
        (c.CLOTH["khaki"], "smug", "bald", c.HAIR["grey"], "burst"),
        (c.CLOTH["denim"], "happy", "short", c.HAIR["red"], "zzz"),
    ]
    color, mood, hair, hair_color, prop = looks[(n - 1) % len(looks)]
    s = size
    parts = [c.rect(2, 2, s - 4, s - 4, 18, **c.ink(color)),
             c.circle(s * 0.5, s * 0.56, s * 0.36, **c.flat("#ffffff", 0.25)),
             c.head(s * 0.46, s * 0.56, s * 0.26, mood=mood, hair=hair, hair_color=hair_color,
                    skin=[c.SKIN["light"], c.SKIN["tan"], c.SKIN["brown"]][n % 3])]
    px, py = s * 0.8, s * 0.24
    if prop == "burst":
        parts.append(c.burst(px, py, s * 0.13))
    elif prop == "star":
        parts.append(c.star(px, py, s * 0.12, **c.ink(c.ACCENT["star"], c.THIN)))
    elif prop == "drop":
        parts.append(c.drop(px, py + 6, s * 0.06))
    elif prop == "heart":
        parts.append(c.heart(px, py, s * 0.07))
    elif prop == "steam":
        parts.append(c.steam(px, py + 20, 30, INK))
    elif prop == "zzz":
        parts.append(c.zzz(px - 10, py + 8, 10, 2))
    # The title's place in the series: n pips along the foot of the cover.
    for i in range(n):
        parts.append(c.circle(s * 0.5 + (i - (n - 1) / 2) * 10, s - 14, 3.6,
                              **c.ink(c.ACCENT["star"], 1.5)))
    return parts
