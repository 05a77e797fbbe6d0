"""Parts for the swipe scenes (the water slide, the zebra crossing, the garden snake, grandpa's
armchair, the birthday cake), built from cartoon.py's shapes, palette and line weights so they
match the rest of the game."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cartoon as c  # noqa: E402

fmt = c.fmt


# --- paths ----------------------------------------------------------------------------------

def smooth(points):
    """A smooth path through the given points (quadratic curves between midpoints)."""
    (x0, y0), rest = points[0], points[1:]
    d = f"M{fmt(float(x0))} {fmt(float(y0))}"
    for i in range(len(rest) - 1):
        (ax, ay), (bx, by) = rest[i], rest[i + 1]
        d += f" Q{fmt(float(ax))} {fmt(float(ay))} {fmt((ax + bx) / 2)} {fmt((ay + by) / 2)}"
    lx, ly = rest[-1]
    return d + f" L{fmt(float(lx))} {fmt(float(ly))}"


# --- things a head wears --------------------------------------------------------------------

def glasses(hx, hy, r):
    """Round glasses on a head facing right."""
    ey = hy - r * 0.08
    out = [c.path(f"M{fmt(hx - r * 0.35)} {fmt(ey)} L{fmt(hx - r * 0.62)} {fmt(ey - r * 0.05)}",
                  **c.line(c.THIN))]
    for ex in (hx - r * 0.12, hx + r * 0.42):
        out.append(c.circle(ex, ey, r * 0.24, fill=c.ACCENT["glass"], fill_opacity=0.35,
                            stroke=c.INK, stroke_width=c.THIN))
    out.append(c.path(f"M{fmt(hx + r * 0.12)} {fmt(ey)} L{fmt(hx + r * 0.18)} {fmt(ey)}",
                      **c.line(c.THIN)))
    return "".join(out)


def moustache(hx, hy, r, color=c.HAIR["white"]):
    mx, my = hx + r * 0.5, hy + r * 0.3
    return c.path(f"M{fmt(mx - r * 0.32)} {fmt(my + r * 0.08)} Q{fmt(mx - r * 0.2)} "
                  f"{fmt(my - r * 0.16)} {fmt(mx + r * 0.05)} {fmt(my - r * 0.04)} "
                  f"Q{fmt(mx + r * 0.3)} {fmt(my - r * 0.16)} {fmt(mx + r * 0.38)} {fmt(my + r * 0.1)} "
                  f"Q{fmt(mx + r * 0.05)} {fmt(my + r * 0.06)} {fmt(mx - r * 0.32)} {fmt(my + r * 0.08)} Z",
                  **c.ink(color, c.THIN))


def police_cap(hx, hy, r, color=c.CLOTH["denim"]):
    """A peaked cap with a gold badge."""
    b = hy - r * 0.5
    return "".join([
        c.path(f"M{fmt(hx - r * 0.95)} {fmt(b)} L{fmt(hx - r * 1.1)} {fmt(hy - r * 1.2)} "
               f"Q{fmt(hx)} {fmt(hy - r * 1.45)} {fmt(hx + r * 1.05)} {fmt(hy - r * 1.2)} "
               f"L{fmt(hx + r * 0.9)} {fmt(b)} Z", **c.ink(color)),
        c.rect(hx - r * 0.95, b - r * 0.26, r * 1.85, r * 0.3, r * 0.08, **c.ink(c.CLOTH["black"])),
        c.path(f"M{fmt(hx + r * 0.55)} {fmt(b + r * 0.02)} Q{fmt(hx + r * 1.2)} {fmt(b - r * 0.02)} "
               f"{fmt(hx + r * 1.35)} {fmt(b + r * 0.2)} Q{fmt(hx + r * 0.9)} {fmt(b + r * 0.22)} "
               f"{fmt(hx + r * 0.55)} {fmt(b + r * 0.02)} Z", **c.ink(c.CLOTH["black"], c.THIN)),
        c.star(hx + r * 0.25, hy - r * 0.92, r * 0.2, **c.ink(c.ACCENT["gold"], c.THIN)),
    ])


def party_hat(hx, hy, r, color=c.CLOTH["blue"], tilt=-12):
    """A paper cone on the crown with a pompom."""
    cone = [c.poly([(-r * 0.5, 0), (r * 0.5, 0), (0, -r * 1.25)], **c.ink(color)),
            c.path(f"M{fmt(-r * 0.33)} {fmt(-r * 0.42)} L{fmt(r * 0.33)} {fmt(-r * 0.42)} "
                   f"M{fmt(-r * 0.17)} {fmt(-r * 0.84)} L{fmt(r * 0.17)} {fmt(-r * 0.84)}",
                   **c.line(c.LINE, c.ACCENT["star"])),
            c.circle(0, -r * 1.3, r * 0.16, **c.ink(c.ACCENT["star"], c.THIN))]
    return c.at(hx + r * 0.05, hy - r * 0.82, cone, rotate=tilt)


def open_mouth(hx, hy, r, w=0.17, h=0.2):
    """A shouting or gasping mouth drawn over the face's own."""
    return c.ellipse(hx + r * 0.22, hy + r * 0.5, r * w, r * h, **c.ink("#8c2f2a", c.THIN))


def puffed_cheeks(hx, hy, r, skin=c.SKIN["light"]):
    """A deep breath held in: a round cheek and closed lips."""
    return (c.circle(hx + r * 0.45, hy + r * 0.38, r * 0.3, **c.ink(skin, c.THIN)) +
            c.path(f"M{fmt(hx + r * 0.72)} {fmt(hy + r * 0.42)} q{fmt(r * 0.1)} {fmt(r * 0.06)} 0 "
                   f"{fmt(r * 0.12)}", **c.line(c.THIN + 0.5)))


# --- people ---------------------------------------------------------------------------------

# Who plays in these scenes: the arguments of cartoon.figure() and what each wears on the head.
PEOPLE = {
    "grandma": dict(look=dict(skin=c.SKIN["light"], hair="bun", hair_color=c.HAIR["grey"],
                              shirt=c.CLOTH["pink"], pants=c.SKIN["light"], dress=True,
                              shoes=c.CLOTH["red"]), wear=("glasses",)),
    "grandpa": dict(look=dict(skin=c.SKIN["light"], hair="short", hair_color=c.HAIR["white"],
                              shirt=c.CLOTH["green"], pants=c.CLOTH["brown"], build="big",
                              shoes=c.CLOTH["red"]), wear=("glasses", "moustache")),
    "painter": dict(look=dict(skin=c.SKIN["tan"], hair="short", hair_color=c.HAIR["black"],
                              shirt=c.CLOTH["white"], pants=c.CLOTH["denim"], build="thin",
                              hat="cap"), wear=()),
    "policeman": dict(look=dict(skin=c.SKIN["light"], hair="short", hair_color=c.HAIR["brown"],
                                shirt=c.CLOTH["blue"], pants=c.CLOTH["black"], build="big"),
                      wear=("police_cap", "moustache_brown")),
    "boy": dict(look=dict(skin=c.SKIN["light"], hair="spiky", hair_color=c.HAIR["red"],
                          shirt=c.CLOTH["yellow"], pants=c.CLOTH["blue"], build="kid"),
                wear=("party_hat",)),
}


# What a head of PEOPLE may wear, each drawn on the head (hx, hy, r).
WEAR = {
    "glasses": glasses,
    "moustache": moustache,
    "moustache_brown": lambda hx, hy, r: moustache(hx, hy, r, c.HAIR["brown"]),
    "police_cap": police_cap,
    "party_hat": party_hat,
}


def person(who, x, y, height=300, pose="stand", mood="calm", facing=1, arms=None, legs=None,
           front="", face="", hold=None, **kw):
    """One of PEOPLE standing on (x, y). front: parts drawn over the figure in its own units
    (origin between the feet, facing right); face: parts over the face, given the head as
    (hx, hy, r); hold(hands) returns parts held in the hands (back, front)."""
    entry = PEOPLE[who]
    look = dict(entry["look"], **kw)
    j = c.joints(height, look.get("build", "normal"), pose, arms, legs)
    hx, hy, r = j["head"]
    extra = [WEAR[item](hx, hy, r) for item in entry["wear"]]
    if callable(face):
        extra.append(face(hx, hy, r))
    elif face:
        extra.append(face)
    if hold:
        extra.append(hold(j["hands"]))
    extra.append(front)
    return c.figure(x, y, height, pose=pose, mood=mood, facing=facing, arms=arms, legs=legs,
                    extra_front="".join(extra), **look)


# --- hints ----------------------------------------------------------------------------------

def mini(parts, rect, x, y, s):
    """A hint's small copy of the parts drawn for the picture rect, its middle at (x, y)."""
    return c.at(x, y, [c.at(-rect[0] - rect[2] / 2, -rect[1] - rect[3] / 2, parts)], scale=s)


def swipe_gesture(x0, y0, x1, y1, scale=0.45):
    """A finger pressed at (x0, y0) and the arrow of its swipe to (x1, y1); the arrow of an
    up or down swipe runs beside the hand, so the hand hides none of it."""
    side = 0 if abs(x1 - x0) >= abs(y1 - y0) else -30
    return (c.arrow(x0 + side, y0, x1 + side, y1, width=12) +
            c.circle(x0, y0, 9, **c.ink(c.ACCENT["pow"], c.THIN)) +
            c.pointing_hand(x0, y0 - 4, angle=-25, scale=scale))


# --- effects --------------------------------------------------------------------------------

def splash(x, y, w, color=c.ACCENT["water"], seed=1):
    """A crown of water thrown up around (x, y)."""
    out = [c.path(f"M{fmt(x - w / 2)} {fmt(y)} Q{fmt(x - w * 0.42)} {fmt(y - w * 0.35)} "
                  f"{fmt(x - w * 0.3)} {fmt(y - w * 0.2)} L{fmt(x - w * 0.22)} {fmt(y - w * 0.55)} "
                  f"L{fmt(x - w * 0.08)} {fmt(y - w * 0.25)} L{fmt(x)} {fmt(y - w * 0.62)} "
                  f"L{fmt(x + w * 0.1)} {fmt(y - w * 0.25)} L{fmt(x + w * 0.24)} {fmt(y - w * 0.52)} "
                  f"L{fmt(x + w * 0.3)} {fmt(y - w * 0.2)} Q{fmt(x + w * 0.42)} {fmt(y - w * 0.35)} "
                  f"{fmt(x + w / 2)} {fmt(y)} Z", **c.ink(color))]
    for k, (dx, dy) in enumerate(((-0.45, -0.7), (-0.15, -0.85), (0.2, -0.8), (0.5, -0.65))):
        out.append(c.drop(x + dx * w, y + dy * w, w * 0.035 + (k + seed) % 2 * 2, color))
    return "".join(out)


def wobble(x, y, h, side=1):
    """Two short curved strokes beside something that shakes."""
    return "".join(c.path(f"M{fmt(x + side * k * 12)} {fmt(y - h / 2)} q{fmt(side * 9)} "
                          f"{fmt(h / 2)} 0 {fmt(h)}", **c.line(c.THIN + 0.5)) for k in (0, 1))


def snowflake(x, y, r, color=c.ACCENT["glass"]):
    arms = "".join(f"M{fmt(x)} {fmt(y)} L{fmt(x + r * math.cos(math.radians(a)))} "
                   f"{fmt(y + r * math.sin(math.radians(a)))} " for a in range(0, 360, 60))
    return (c.path(arms, fill="none", stroke=c.INK, stroke_width=c.THIN + 3, stroke_linecap="round") +
            c.path(arms, fill="none", stroke=color, stroke_width=c.THIN, stroke_linecap="round"))


def smoke(x, y, s=1.0, color=c.CLOTH["grey"]):
    """A little grey puff rising from (x, y)."""
    return "".join(c.blob(x + dx * s, y - dy * s, r * s, r * 0.8 * s, seed=k + 2,
                          **c.ink(color, c.THIN))
                   for k, (dx, dy, r) in enumerate(((0, 6, 9), (7, 20, 11), (-2, 36, 13))))


def stars_round(cx, cy, r, n=3, size=11):
    """Dizzy stars circling a head."""
    return "".join(c.star(cx + r * math.cos(math.radians(200 + k * 140 / max(n - 1, 1))),
                          cy + r * 0.35 * math.sin(math.radians(200 + k * 140 / max(n - 1, 1))),
                          size, **c.ink(c.ACCENT["star"], c.THIN)) for k in range(n))


def confetti(x0, y0, x1, y1, n=16, seed=3):
    colors = (c.CLOTH["red"], c.CLOTH["blue"], c.CLOTH["yellow"], c.CLOTH["green"], c.CLOTH["pink"])
    out = []
    for i in range(n):
        fx = (math.sin(seed * 3.1 + i * 7.77) + 1) / 2
        fy = (math.sin(seed * 1.7 + i * 4.13) + 1) / 2
        x, y = x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy
        out.append(c.at(x, y, [c.rect(-6, -3, 12, 6, 1, **c.ink(colors[i % 5], 1.5))],
                        rotate=(i * 53) % 180))
    return "".join(out)


# --- objects --------------------------------------------------------------------------------

def bucket(x, y, w=56, h=52, paint=c.CLOTH["white"], handle=True, spill=False, rotate=0):
    """A paint bucket standing on (x, y) (its bottom centre), white paint in it."""
    parts = []
    if handle:
        parts.append(c.path(f"M{fmt(-w * 0.45)} {fmt(-h * 0.9)} Q0 {fmt(-h * 1.7)} "
                            f"{fmt(w * 0.45)} {fmt(-h * 0.9)}", **c.line(c.THIN + 0.5)))
    parts += [c.path(f"M{fmt(-w / 2)} {fmt(-h)} L{fmt(w / 2)} {fmt(-h)} L{fmt(w * 0.4)} 0 "
                     f"L{fmt(-w * 0.4)} 0 Z", **c.ink(c.ACCENT["metal"])),
              c.ellipse(0, -h, w / 2, h * 0.14, **c.ink(paint, c.THIN)),
              c.path(f"M{fmt(-w * 0.3)} {fmt(-h * 0.86)} q{fmt(w * 0.06)} {fmt(h * 0.3)} 0 "
                     f"{fmt(h * 0.4)}", **c.line(c.LINE + 2, paint)),
              c.rect(-w * 0.44, -h * 0.55, w * 0.88, h * 0.22, 2, **c.flat(c.CLOTH["red"]))]
    if spill:
        parts.insert(0, c.blob(w * 0.2, -h * 0.1, w * 1.1, h * 0.3, seed=4, **c.ink(paint, c.THIN)))
    return c.at(x, y, parts, rotate=rotate)


def brush(x, y, angle=0, length=90, paint=c.CLOTH["white"]):
    """A wide paintbrush held at (x, y), its bristles along angle (0: down, 90: to the right)."""
    parts = [c.rect(-5, -length * 0.2, 10, length * 0.65, 4, **c.ink(c.WOOD["mid"], c.THIN)),
             c.rect(-13, length * 0.42, 26, length * 0.14, 2, **c.ink(c.ACCENT["metal"], c.THIN)),
             c.path(f"M-13 {fmt(length * 0.56)} L13 {fmt(length * 0.56)} L12 {fmt(length * 0.8)} "
                    f"Q0 {fmt(length * 0.86)} -12 {fmt(length * 0.8)} Z", **c.ink(paint, c.THIN))]
    return c.at(x, y, parts, rotate=-angle)


def armchair(x, y, w=240, h=250, color=c.CLOTH["red"], part="all"):
    """An armchair standing on (x, y) (the front legs' bottom middle); part "back" is what lies
    behind a sitter, "front" the arm in front of him."""
    dark = c.mix(color, c.INK, 0.25)
    back = [c.rect(x - w * 0.42, y - h, w * 0.84, h * 0.72, w * 0.14, **c.ink(color)),
            c.path(f"M{fmt(x - w * 0.2)} {fmt(y - h * 0.86)} q{fmt(w * 0.2)} {fmt(h * 0.06)} "
                   f"{fmt(w * 0.4)} 0", **c.line(c.THIN)),
            c.rect(x - w * 0.44, y - h * 0.12, w * 0.1, h * 0.12, 3, **c.ink(c.WOOD["dark"])),
            c.rect(x + w * 0.34, y - h * 0.12, w * 0.1, h * 0.12, 3, **c.ink(c.WOOD["dark"])),
            c.rect(x - w * 0.46, y - h * 0.4, w * 0.92, h * 0.3, w * 0.06, **c.ink(dark)),
            c.rect(x - w * 0.5, y - h * 0.6, w * 0.18, h * 0.5, w * 0.07, **c.ink(color))]
    front = [c.rect(x + w * 0.3, y - h * 0.52, w * 0.2, h * 0.42, w * 0.07, **c.ink(color)),
             c.ellipse(x + w * 0.4, y - h * 0.5, w * 0.1, h * 0.04, **c.flat(c.PAPER, 0.3))]
    return "".join(back if part == "back" else front if part == "front" else back + front)


def blanket(x, y, w, h, rotate=0, color=c.CLOTH["blue"]):
    """A checked blanket, its top left at (x, y)."""
    parts = [c.rect(0, 0, w, h, 10, **c.ink(color))]
    for k in range(1, 4):
        parts.append(c.path(f"M{fmt(w * k / 4)} 3 V{fmt(h - 3)}", **c.line(c.LINE, c.CLOTH["yellow"])))
    parts.append(c.path(f"M3 {fmt(h / 2)} H{fmt(w - 3)}", **c.line(c.LINE, c.CLOTH["yellow"])))
    parts.append("".join(c.path(f"M{fmt(w * k / 6)} {fmt(h)} v8", **c.line(c.THIN))
                         for k in range(1, 6)))
    return c.at(x, y, parts, rotate=rotate)


def slipper(x, y, s=1.0, rotate=0, color=c.CLOTH["red"]):
    """A house slipper, its sole's middle at (x, y), toe to the right."""
    parts = [c.ellipse(0, 0, 26, 10, **c.ink(c.WOOD["dark"], c.THIN)),
             c.path("M-4 -4 Q6 -22 26 -4 Z", **c.ink(color, c.THIN)),
             c.circle(14, -12, 5, **c.ink(c.CLOTH["white"], 1.5))]
    return c.at(x, y, parts, scale=s, rotate=rotate)


def gift(x, y, w, h, color=c.CLOTH["blue"], ribbon=c.CLOTH["yellow"]):
    """A wrapped present standing on (x, y) (its bottom left)."""
    return "".join([
        c.rect(x, y - h, w, h, 4, **c.ink(color)),
        c.rect(x + w * 0.42, y - h, w * 0.16, h, 0, **c.ink(ribbon, c.THIN)),
        c.rect(x - 4, y - h - h * 0.18, w + 8, h * 0.2, 4, **c.ink(color)),
        c.rect(x + w * 0.42, y - h - h * 0.18, w * 0.16, h * 0.2, 0, **c.ink(ribbon, c.THIN)),
        c.ellipse(x + w * 0.36, y - h - h * 0.26, w * 0.12, h * 0.08, **c.ink(ribbon, c.THIN)),
        c.ellipse(x + w * 0.64, y - h - h * 0.26, w * 0.12, h * 0.08, **c.ink(ribbon, c.THIN)),
    ])


def balloon(x, y, r=30, color=c.CLOTH["red"], string=90):
    """A balloon whose string ends at (x, y + string)."""
    return (c.path(f"M{fmt(x)} {fmt(y + r * 1.15)} q-10 {fmt(string * 0.4)} 0 {fmt(string * 0.7)} "
                   f"t0 {fmt(string * 0.3)}", **c.line(c.THIN)) +
            c.ellipse(x, y, r * 0.86, r, **c.ink(color)) +
            c.poly([(x, y + r), (x - 6, y + r + 9), (x + 6, y + r + 9)], **c.ink(color, c.THIN)) +
            c.ellipse(x - r * 0.35, y - r * 0.4, r * 0.14, r * 0.24, **c.flat(c.PAPER, 0.6)))


def cake(x, y, w=130, lit=True, smoke_up=False, candles=3):
    """A birthday cake standing on (x, y) (its plate's middle), candles on top."""
    h = w * 0.5
    out = [c.ellipse(x, y, w * 0.62, w * 0.07, **c.ink(c.CLOTH["white"], c.THIN)),
           c.rect(x - w / 2, y - h, w, h, 10, **c.ink(c.CLOTH["pink"])),
           c.rect(x - w * 0.4, y - h * 1.75, w * 0.8, h * 0.78, 10, **c.ink(c.CLOTH["pink"])),
           c.path(f"M{fmt(x - w * 0.4)} {fmt(y - h * 1.55)} q{fmt(w * 0.1)} {fmt(h * 0.3)} "
                  f"{fmt(w * 0.2)} 0 t{fmt(w * 0.2)} 0 t{fmt(w * 0.2)} 0 t{fmt(w * 0.2)} 0",
                  **c.line(c.LINE + 2, c.CLOTH["white"])),
           c.path(f"M{fmt(x - w / 2)} {fmt(y - h * 0.75)} q{fmt(w * 0.125)} {fmt(h * 0.3)} "
                  f"{fmt(w * 0.25)} 0 t{fmt(w * 0.25)} 0 t{fmt(w * 0.25)} 0 t{fmt(w * 0.25)} 0",
                  **c.line(c.LINE + 2, c.CLOTH["white"]))]
    for k in range(candles):
        cx = x + (k - (candles - 1) / 2) * w * 0.24
        top = y - h * 1.75 - w * 0.22
        out.append(c.rect(cx - 5, top, 10, w * 0.22, 3, **c.ink([c.CLOTH["blue"], c.CLOTH["yellow"],
                                                                  c.CLOTH["green"]][k % 3], c.THIN)))
        if lit:
            out.append(c.drop(cx, top - 9, 6, c.ACCENT["pow"]))
            out.append(c.ellipse(cx, top - 8, 2.5, 4, **c.flat(c.ACCENT["star"])))
        elif smoke_up:
            out.append(c.path(f"M{fmt(cx)} {fmt(top - 3)} q-8 -10 0 -20 t0 -20",
                              **c.line(c.THIN + 0.5, c.CLOTH["grey"])))
    return "".join(out)


def party_table(x, y, w, h, cloth=c.CLOTH["white"], trim=c.CLOTH["red"]):
    """A table with a cloth, its top's left end at (x, y), standing h below."""
    return "".join([
        c.rect(x + w * 0.06, y, w * 0.06, h, 3, **c.ink(c.WOOD["mid"])),
        c.rect(x + w * 0.88, y, w * 0.06, h, 3, **c.ink(c.WOOD["mid"])),
        c.path(f"M{fmt(x - 6)} {fmt(y - 8)} H{fmt(x + w + 6)} V{fmt(y + h * 0.42)} "
               f"q{fmt(-w * 0.0625)} 14 {fmt(-w * 0.125)} 0 t{fmt(-w * 0.125)} 0 t{fmt(-w * 0.125)} 0 "
               f"t{fmt(-w * 0.125)} 0 t{fmt(-w * 0.125)} 0 t{fmt(-w * 0.125)} 0 t{fmt(-w * 0.125)} 0 "
               f"t{fmt(-w * 0.125 - 12)} 0 Z", **c.ink(cloth)),
        c.path(f"M{fmt(x - 6)} {fmt(y + h * 0.3)} H{fmt(x + w + 6)}", **c.line(c.LINE + 2, trim)),
    ])


# --- the garden -----------------------------------------------------------------------------

SNAKE = c.NATURE["leaf"]
SNAKE_BELLY = c.NATURE["grass"]


def snake_body(points, width=38, color=SNAKE, spots=True):
    """A snake's body along a smooth line through points, spots on its back."""
    out = [c.thick(smooth(points), width, color)]
    if spots:
        for (x, y) in points[1:-1]:
            out.append(c.ellipse(x, y, width * 0.2, width * 0.15, **c.flat(SNAKE_BELLY)))
    return "".join(out)


def snake_tail(points, width=38, color=SNAKE):
    """The tapering end of a snake, from points[0] (full width) to the tip (points[-1])."""
    out = []
    n = len(points) - 1
    for i in range(n):
        wi = width * (1 - i / n * 0.85)
        out.append(c.path(f"M{fmt(points[i][0])} {fmt(points[i][1])} L{fmt(points[i + 1][0])} "
                          f"{fmt(points[i + 1][1])}", fill="none", stroke=c.INK,
                          stroke_width=wi + 2 * c.LINE, stroke_linecap="round"))
    for i in range(n):
        wi = width * (1 - i / n * 0.85)
        out.append(c.path(f"M{fmt(points[i][0])} {fmt(points[i][1])} L{fmt(points[i + 1][0])} "
                          f"{fmt(points[i + 1][1])}", fill="none", stroke=color, stroke_width=wi,
                          stroke_linecap="round"))
    return "".join(out)


def snake_head(x, y, r=30, angle=0, eyes="open", mouth="closed", look=(0.3, 0.0), tongue=True):
    """A snake's head centred at (x, y), facing along angle (0: to the right, degrees
    clockwise). eyes: open, sleepy, happy, bulge; mouth: closed, open, boot."""
    parts = []
    if mouth in ("open", "boot"):
        parts.append(c.path(f"M{fmt(-r * 0.4)} {fmt(r * 0.1)} L{fmt(r * 1.2)} {fmt(r * 0.9)} "
                            f"Q{fmt(r * 0.5)} {fmt(r * 1.1)} {fmt(-r * 0.5)} {fmt(r * 0.6)} Z",
                            **c.ink(SNAKE)))
        parts.append(c.path(f"M{fmt(-r * 0.3)} {fmt(r * 0.25)} L{fmt(r * 1.05)} {fmt(r * 0.8)} "
                            f"Q{fmt(r * 0.3)} {fmt(r * 0.45)} {fmt(-r * 0.3)} {fmt(r * 0.25)} Z",
                            **c.flat("#8c2f2a")))
    parts.append(c.path(f"M{fmt(-r * 1.1)} {fmt(r * 0.4)} Q{fmt(-r * 1.2)} {fmt(-r * 0.9)} "
                        f"{fmt(r * 0.2)} {fmt(-r * 0.85)} Q{fmt(r * 1.5)} {fmt(-r * 0.7)} "
                        f"{fmt(r * 1.5)} {fmt(r * 0.05)} Q{fmt(r * 1.45)} {fmt(r * 0.35)} "
                        f"{fmt(r * 1.1)} {fmt(r * 0.4)} Z", **c.ink(SNAKE)))
    if mouth == "closed":
        parts.append(c.path(f"M{fmt(r * 1.35)} {fmt(r * 0.25)} Q{fmt(r * 0.6)} {fmt(r * 0.45)} "
                            f"{fmt(-r * 0.1)} {fmt(r * 0.2)}", **c.line(c.THIN)))
        if tongue:
            parts.append(c.path(f"M{fmt(r * 1.45)} {fmt(r * 0.2)} l{fmt(r * 0.5)} {fmt(r * 0.1)} "
                                f"l{fmt(r * 0.25)} {fmt(-r * 0.18)} m{fmt(-r * 0.25)} {fmt(r * 0.18)} "
                                f"l{fmt(r * 0.25)} {fmt(r * 0.2)}", **c.line(c.LINE, c.CLOTH["red"])))
    elif mouth == "open" and tongue:
        parts.append(c.path(f"M{fmt(r * 0.4)} {fmt(r * 0.55)} q{fmt(r * 0.6)} {fmt(r * 0.5)} "
                            f"{fmt(r * 0.9)} {fmt(r * 0.9)} l{fmt(r * 0.1)} {fmt(r * 0.3)} "
                            f"m{fmt(-r * 0.1)} {fmt(-r * 0.3)} l{fmt(r * 0.3)} {fmt(r * 0.05)}",
                            **c.line(c.LINE, c.CLOTH["red"])))
    parts.append(c.circle(r * 1.25, -r * 0.12, r * 0.06, **c.flat(c.INK)))  # nostril
    lx, ly = look
    for ex in (r * 0.05, r * 0.6):
        ey = -r * 0.62
        if eyes == "happy":
            parts.append(c.path(f"M{fmt(ex - r * 0.2)} {fmt(ey)} Q{fmt(ex)} {fmt(ey - r * 0.3)} "
                                f"{fmt(ex + r * 0.2)} {fmt(ey)}", **c.line(c.THIN + 0.5)))
            continue
        big = 1.35 if eyes == "bulge" else 1.0
        parts.append(c.ellipse(ex, ey, r * 0.24 * big, r * 0.3 * big, **c.ink(c.PAPER, c.THIN)))
        if eyes == "bulge":
            parts.append(c.path(f"M{fmt(ex - r * 0.15)} {fmt(ey - r * 0.15)} l{fmt(r * 0.3)} "
                                f"{fmt(r * 0.3)} m0 {fmt(-r * 0.3)} l{fmt(-r * 0.3)} {fmt(r * 0.3)}",
                                **c.line(c.THIN + 0.5)))
            continue
        parts.append(c.ellipse(ex + lx * r * 0.1, ey + ly * r * 0.1, r * 0.07, r * 0.17,
                               **c.flat(c.INK)))
        if eyes == "sleepy":
            parts.append(c.path(f"M{fmt(ex - r * 0.26)} {fmt(ey)} A{fmt(r * 0.25)} {fmt(r * 0.3)} 0 "
                                f"0 1 {fmt(ex + r * 0.26)} {fmt(ey)} Z", **c.ink(SNAKE, c.THIN)))
    return c.at(x, y, parts, rotate=angle)


def boot(x, y, s=1.0, rotate=0, color=c.CLOTH["yellow"]):
    """A gardener's rubber boot standing on (x, y) (under its heel), toe to the right."""
    parts = [c.path("M-22 -92 L14 -92 L16 -36 Q50 -34 56 -10 L56 0 L-22 0 Z", **c.ink(color)),
             c.rect(-25, -100, 42, 14, 5, **c.ink(color)),
             c.rect(-24, -6, 82, 10, 4, **c.ink(c.CLOTH["black"], c.THIN)),
             c.path("M-10 -74 V-20", **c.line(c.THIN))]
    return c.at(x, y, parts, scale=s, rotate=rotate)


def bed(w, h, y0=None):
    """A vegetable bed filling a w x h picture: grass, then a mound of dirt."""
    y0 = h * 0.55 if y0 is None else y0
    return (c.rect(0, 0, w, h, **c.flat(c.NATURE["grass"])) +
            c.ellipse(w / 2, y0 + (h - y0) * 0.45, w * 0.46, (h - y0) * 0.45,
                      **c.ink(c.NATURE["dirt"], c.THIN)) +
            c.path(f"M{fmt(w * 0.2)} {fmt(y0 + (h - y0) * 0.45)} q{fmt(w * 0.1)} -6 {fmt(w * 0.2)} 0 "
                   f"M{fmt(w * 0.6)} {fmt(y0 + (h - y0) * 0.6)} q{fmt(w * 0.1)} -6 {fmt(w * 0.2)} 0",
                   **c.line(c.THIN, c.WOOD["dark"])))


def veg_face(x, y, r, mood="calm"):
    """A vegetable's face: two eyes and a mouth, no nose."""
    out = []
    for ex in (x - r * 0.35, x + r * 0.35):
        if mood in ("sleep", "laugh", "sneeze"):
            bend = -1 if mood == "laugh" else 1
            out.append(c.path(f"M{fmt(ex - r * 0.18)} {fmt(y)} Q{fmt(ex)} {fmt(y + bend * r * 0.2)} "
                              f"{fmt(ex + r * 0.18)} {fmt(y)}", **c.line(c.THIN)))
        elif mood == "dizzy":
            out.append(c.path(f"M{fmt(ex - r * 0.14)} {fmt(y - r * 0.14)} l{fmt(r * 0.28)} {fmt(r * 0.28)} "
                              f"m0 {fmt(-r * 0.28)} l{fmt(-r * 0.28)} {fmt(r * 0.28)}", **c.line(c.THIN)))
        else:
            big = 1.4 if mood == "shock" else 1.0
            out.append(c.ellipse(ex, y, r * 0.15 * big, r * 0.2 * big, **c.ink(c.PAPER, 1.8)))
            out.append(c.circle(ex + r * 0.03, y + r * 0.02, r * 0.08, **c.flat(c.INK)))
    my = y + r * 0.42
    if mood in ("calm", "sleep", "dizzy"):
        out.append(c.path(f"M{fmt(x - r * 0.2)} {fmt(my)} Q{fmt(x)} {fmt(my + r * 0.12)} "
                          f"{fmt(x + r * 0.2)} {fmt(my)}", **c.line(c.THIN)))
    elif mood == "happy":
        out.append(c.path(f"M{fmt(x - r * 0.28)} {fmt(my - r * 0.04)} Q{fmt(x)} {fmt(my + r * 0.3)} "
                          f"{fmt(x + r * 0.28)} {fmt(my - r * 0.04)} Z", **c.ink("#8c2f2a", 1.8)))
    else:  # laugh, shock, sneeze: an open mouth
        out.append(c.ellipse(x, my + r * 0.05, r * 0.16, r * 0.2, **c.ink("#8c2f2a", 1.8)))
    return "".join(out)


def leaves(x, y, n=3, h=34, spread=24, color=c.NATURE["leaf"]):
    """A tuft of leaves growing up from (x, y)."""
    out = []
    for k in range(n):
        a = (k - (n - 1) / 2) * spread
        out.append(c.at(x, y, [c.path(f"M0 0 Q{fmt(-h * 0.35)} {fmt(-h * 0.6)} 0 {fmt(-h)} "
                                      f"Q{fmt(h * 0.35)} {fmt(-h * 0.6)} 0 0 Z", **c.ink(color, c.THIN))],
                        rotate=a))
    return "".join(out)


def cucumber(x, y, s=1.0, rotate=0, mood="sleep"):
    parts = [c.ellipse(0, 0, 46, 17, **c.ink(c.NATURE["leaf"])),
             c.path("M-30 -6 q30 -8 60 0", **c.line(c.THIN, c.NATURE["grass"]))]
    parts += [c.circle(dx, dy, 2.2, **c.flat(c.WOOD["dark"])) for dx, dy in
              ((-34, 4), (-18, 9), (0, 10), (20, 8), (34, 3))]
    parts.append(veg_face(12, -2, 20, mood))
    return c.at(x, y, parts, scale=s, rotate=rotate)


def tomato(x, y, s=1.0, mood="sleep"):
    parts = [c.circle(0, 0, 27, **c.ink(c.CLOTH["red"])),
             c.star(0, -25, 13, 5, points=5, **c.ink(c.NATURE["leaf"], c.THIN)),
             c.ellipse(-12, -10, 5, 8, **c.flat(c.PAPER, 0.5)),
             veg_face(2, 2, 22, mood)]
    return c.at(x, y, parts, scale=s)


def pumpkin(x, y, s=1.0, mood="sleep"):
    parts = [c.rect(-5, -40, 10, 14, 3, **c.ink(c.NATURE["leaf"], c.THIN)),
             c.ellipse(-22, 0, 26, 28, **c.ink(c.CLOTH["orange"])),
             c.ellipse(22, 0, 26, 28, **c.ink(c.CLOTH["orange"])),
             c.ellipse(0, 0, 24, 30, **c.ink(c.CLOTH["orange"])),
             veg_face(0, -2, 24, mood)]
    return c.at(x, y, parts, scale=s)


def radish(x, y, s=1.0, mood="sleep", blown=0):
    parts = [c.at(0, -22, [leaves(0, 0, 3, 34, 28 + blown)], rotate=blown),
             c.path("M-24 -4 Q-26 -26 0 -26 Q26 -26 24 -4 Q20 18 0 28 Q-20 18 -24 -4 Z",
                    **c.ink(c.mix(c.CLOTH["red"], c.CLOTH["pink"], 0.4))),
             c.path("M0 28 L2 40", **c.line(c.THIN)),
             veg_face(0, -6, 20, mood)]
    return c.at(x, y, parts, scale=s)


def carrot(x, y, s=1.0, rotate=0, mood="sleep", limbs=False):
    """A carrot, the top of its root at (x, y); limbs adds arms and legs for a dance."""
    parts = []
    if limbs:
        parts += [c.path("M-14 22 L-22 50 L-30 52 M8 22 L16 48 L26 44", **c.line(c.LINE)),
                  c.path("M-16 4 Q-36 -2 -40 -22 M14 4 Q36 0 42 -20", **c.line(c.LINE))]
    parts += [leaves(0, -2, 3, 34, 22),
              c.path("M-18 -4 Q0 -10 18 -4 L4 58 Q0 64 -4 58 Z", **c.ink(c.CLOTH["orange"])),
              c.path("M-10 14 h8 M4 30 h8 M-6 44 h6", **c.line(c.THIN)),
              veg_face(0, 8, 16, mood)]
    return c.at(x, y, parts, scale=s, rotate=rotate)


def shout_bubble(cx, cy, rx, ry, tail, n=22, fill=c.PAPER):
    """A jagged bubble round (cx, cy) for a yell, its tail's tip at tail."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1.0 if i % 2 == 0 else 0.84
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    tx, ty = tail
    return (c.poly([(cx - rx * 0.5, cy + ry * 0.2), tail, (cx - rx * 0.25, cy + ry * 0.5)], **c.ink(fill)) +
            c.poly(pts, **c.ink(fill)))


def gust(x, y, length, count=3, gap=20, to_left=True):
    """A blow of wind from (x, y): long strokes ending in curls, to the left by default."""
    return c.gusts(x, y, length, count, gap, to_left)
