"""Parts of the timed scenes (the gauge, the wheel, the crow, the drum, the tools) and the
spread scenes (the muscle man, the sleeper and the spider, the grill in the sun, the bully by
the toilet), built from cartoon.py's primitives, palette and line weights.

Every drawing of these scenes is composed in stage coordinates and cut out of the stage at
its picture's rectangle (Scene.draw), so a figure, its props and the background behind it meet
exactly where two pictures touch. Where a frame's state has no picture of its own (these
scenes told their states in caption strips), Scene.act gives it one: a named picture on that
frame only, below the zones, taking no presses, drawn over whatever it replaces.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.dirname(__file__))
import cartoon as c  # noqa: E402
from acts import Acts, cut, named, placed  # noqa: E402,F401
from cartoon import fmt  # noqa: E402

BLOOD = "#8c2f2a"  # mouths, as cartoon.face() draws them


# --- scenes and their pictures --------------------------------------------------------------

class Scene:
    """One scene clip: its asset file, its drawings, and the pictures they go on."""

    def __init__(self, clip, w=1280, h=720):
        self.clip = clip
        self.file = c.ClipFile(f"{clip}.json")
        self.w, self.h = w, h
        self.acts = Acts(self.file, clip)

    def draw(self, name, rect, parts):
        """Writes the part of the stage under rect (x, y, w, h) as art/<clip>/<name>.svg."""
        return cut(self.clip, name, rect, parts)

    def local(self, name, w, h, parts):
        """A drawing in its own coordinates (clips' children, hints, keys)."""
        body = parts if isinstance(parts, str) else "".join(parts)
        return c.write(f"{self.clip}/{name}.svg", w, h, [body])

    def picture(self, file, parts, symbol=None, words="", **match):
        """Draws the picture(s) matching match (name=, frames=, picture=[x, y, w, h]) as
        art/<clip>/<file>.svg, cut out of the stage at their own rectangle, and attaches it
        with its words (none by default)."""
        if not match:
            raise ValueError("say which picture")
        symbol = symbol or self.clip
        found = self.file.pictures(symbol, **match)
        x, y, w, h = found[0]["picture"]
        drawing = self.draw(file, (x, y, w, h), parts)
        self.file.attach(symbol, drawing, words, **match)
        return drawing

    def blank(self, symbol=None, **match):
        """A caption strip whose frame the scene's own pictures tell: nothing drawn, no words."""
        symbol = symbol or self.clip
        for child in self.file.pictures(symbol, **match):
            if child.get("name", "").startswith("act_"):
                continue
            w, h = child["picture"][2:]
            child["drawing"] = self.local(f"blank_{fmt(w)}x{fmt(h)}", w, h,
                                          [c.rect(0, 0, w, h, **c.flat("#ffffff", 0))])
            child["label"] = ""

    def act(self, frame, rect, parts, after, symbol=None):
        """The picture of a frame that had none (acts.Acts.act)."""
        return self.acts.act(frame, rect, parts, after, symbol)

    def save(self):
        self.file.save()


# --- hints ----------------------------------------------------------------------------------

def hint(scene, symbol, frame, parts, w=900, h=80):
    """A hint frame: the yellow panel, the gesture at its left, the middle left for the words
    (a text clip of tools/make_scene_words.py)."""
    child = scene.file.pictures(symbol, frames=frame)[0]
    drawing = scene.local(f"hint_{frame}", w, h, c.hint(w, h, *parts))
    child["drawing"] = drawing


# --- effects --------------------------------------------------------------------------------

def exclaim(x, y, h=40, color=c.ACCENT["pow"]):
    """An exclamation mark drawn as shapes."""
    return (c.path(f"M{fmt(x - h * 0.14)} {fmt(y - h)} L{fmt(x + h * 0.14)} {fmt(y - h)} "
                   f"L{fmt(x + h * 0.07)} {fmt(y - h * 0.3)} L{fmt(x - h * 0.07)} {fmt(y - h * 0.3)} Z",
                   **c.ink(color, c.THIN)) +
            c.circle(x, y - h * 0.08, h * 0.1, **c.ink(color, c.THIN)))


def confetti(x0, y0, x1, y1, n=24, seed=3):
    colors = [c.CLOTH["red"], c.CLOTH["yellow"], c.CLOTH["blue"], c.CLOTH["green"],
              c.CLOTH["pink"], c.CLOTH["purple"], c.CLOTH["orange"]]
    out = []
    for i in range(n):
        k = math.sin(seed * 7.13 + i * 12.9898) * 43758.5453
        k -= math.floor(k)
        k2 = math.sin(seed * 3.7 + i * 78.233) * 12345.678
        k2 -= math.floor(k2)
        x, y = x0 + (x1 - x0) * k, y0 + (y1 - y0) * k2
        out.append(c.at(x, y, [c.rect(-7, -4, 14, 8, 2, **c.ink(colors[i % len(colors)], 1.5))],
                        rotate=(i * 47) % 180))
    return "".join(out)


def stars_round(cx, cy, r, n=3, size=12):
    """Dizzy stars circling a head."""
    return "".join(c.star(cx + math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r * 0.35,
                          size, **c.ink(c.ACCENT["star"], c.THIN))
                   for a in range(200, 200 + 360, 360 // n))


def splash(x, y, w, color=c.ACCENT["water"], seed=1):
    """Water thrown up around (x, y): drops and a crown of spray."""
    out = [c.blob(x, y, w * 0.5, w * 0.14, seed=seed, **c.ink(color, c.THIN))]
    for i in range(7):
        a = math.radians(200 + i * 23)
        out.append(c.drop(x + math.cos(a) * w * 0.55, y + math.sin(a) * w * 0.5, w * 0.05, color))
    return "".join(out)


def firework(x, y, r, color=c.ACCENT["star"]):
    return c.firework(x, y, r, color, spark_at=1.12, spark_r=0.06, star_centre=True)


# --- figures --------------------------------------------------------------------------------

def bent_over(x, y, height=300, facing=-1, mood="calm", lean=80, skin=c.SKIN["light"],
              hair="short", hair_color=c.HAIR["brown"], shirt=c.CLOTH["blue"],
              pants=c.CLOTH["denim"], shoes=c.CLOTH["black"], arms=((10, 0), (-10, 0)),
              look=(0.0, 0.0), hat=None, build="normal"):
    """A person standing on (x, y) and bent forward at the hips by lean degrees, towards facing;
    the seat of the trousers sticks out behind. arms: (upper, lower) angles from the body's
    hanging line, back arm then front arm."""
    u = height / 300.0
    head_r = 46 * u
    leg = 62 * u
    torso_h = 100 * u
    torso_w = {"thin": 56, "normal": 70, "big": 96}[build] * u
    limb = {"thin": 18, "normal": 22, "big": 28}[build] * u
    hip_y = -2 * leg - 6 * u
    out = []
    for lx in (-torso_w * 0.18, torso_w * 0.18):
        seg, end, _ = c._limb(lx, hip_y, 0, 0, leg, leg, limb * 1.15, pants)
        out.append(seg + c.at(end[0], end[1], [c.ellipse(10 * u, 0, 20 * u, 11 * u, **c.ink(shoes))]))
    # the upper body, drawn upright around the hips and turned forward
    up = []
    sh_y = -torso_h + 14 * u

    def arm(i, side):
        a1, a2 = arms[i]
        seg, end, _ = c._limb(side * 6 * u, sh_y, a1, a2, 50 * u, 46 * u, limb, shirt)
        return seg + c.circle(end[0], end[1], limb * 0.62, **c.ink(skin))

    up.append(arm(0, -1))
    if build == "big":
        up.append(c.ellipse(torso_w * 0.05, -torso_h * 0.45, torso_w * 0.6, torso_h * 0.6, **c.ink(shirt)))
    else:
        up.append(c.rect(-torso_w / 2, -torso_h, torso_w, torso_h + 6 * u, 20 * u, **c.ink(shirt)))
    up.append(c.rect(-8 * u, -torso_h - 10 * u, 16 * u, 16 * u, 4 * u, **c.ink(skin, c.THIN)))
    hx, hy = 6 * u, -torso_h - head_r * 0.85
    up.append(c.at(hx, hy, [c.head(0, 0, head_r, mood, skin, hair, hair_color, look, hat)],
                   rotate=-lean * 0.6))
    up.append(arm(1, 1))
    out.append(c.at(0, hip_y, up, rotate=lean))
    # the seat of the trousers, round and to the back
    out.append(c.ellipse(-torso_w * 0.32, hip_y - 2 * u, torso_w * 0.48, torso_w * 0.42, **c.ink(pants)))
    out.append(c.path(f"M{fmt(-torso_w * 0.32)} {fmt(hip_y - torso_w * 0.3)} "
                      f"Q{fmt(-torso_w * 0.5)} {fmt(hip_y)} {fmt(-torso_w * 0.3)} {fmt(hip_y + torso_w * 0.3)}",
                      **c.line(c.THIN)))
    return c.at(x, y, out, flip=(facing < 0))


def anger(x, y, r=14, color=c.CLOTH["red"]):
    """The popping vein of a cross person: four bent strokes round a point."""
    out = []
    for k in range(4):
        a = math.radians(45 + k * 90)
        cx, cy = x + math.cos(a) * r, y + math.sin(a) * r
        b = a + math.pi / 2
        out.append(c.path(f"M{fmt(cx + math.cos(b) * r * 0.7)} {fmt(cy + math.sin(b) * r * 0.7)} "
                          f"Q{fmt(x + math.cos(a) * r * 0.35)} {fmt(y + math.sin(a) * r * 0.35)} "
                          f"{fmt(cx - math.cos(b) * r * 0.7)} {fmt(cy - math.sin(b) * r * 0.7)}",
                          **c.line(c.LINE, color)))
    return "".join(out)


def dust(x, y, s=1.0):
    """A puff of dust where something hit the ground."""
    return "".join(c.blob(x + dx * s, y + dy * s, r * s, r * 0.7 * s, seed=k,
                          **c.ink(p_mix_dust(), c.THIN))
                   for k, (dx, dy, r) in enumerate(((-30, 0, 22), (0, -10, 28), (32, 2, 20))))


def p_mix_dust():
    return c.mix(c.NATURE["stone"], "#ffffff", 0.4)


def joints(x, y, height=300, pose="stand", build="normal", facing=1, arms=None, legs=None):
    """Where figure() puts a person's parts, in stage coordinates: "hands" (back, front),
    "head" (centre and radius) and "hip", for the same arguments."""
    j = c.joints(height, build, pose, arms, legs)
    hx, hy, r = j["head"]
    return {"hands": [(x + facing * px, y + py) for px, py in j["hands"]],
            "head": (x + facing * hx, y + hy, r), "hip": (x, y + j["hip_y"])}


def sweat(x, y, n=2):
    return "".join(c.drop(x + i * 16, y + (i % 2) * 10, 6) for i in range(n))


# --- garden ---------------------------------------------------------------------------------

def flower(x, y, h=50, color=c.CLOTH["red"], seed=0):
    """A stem with two leaves and a round bloom, standing on (x, y)."""
    bend = 6 * math.sin(seed * 2.1)
    out = [c.path(f"M{fmt(x)} {fmt(y)} Q{fmt(x + bend)} {fmt(y - h / 2)} {fmt(x)} {fmt(y - h)}",
                  **c.line(c.LINE, c.NATURE["leaf"])),
           c.ellipse(x - 8, y - h * 0.35, 8, 4, **c.ink(c.NATURE["leaf"], 1.5))]
    for k in range(5):
        a = math.radians(k * 72 + seed * 20)
        out.append(c.circle(x + math.cos(a) * 8, y - h + math.sin(a) * 8, 7, **c.ink(color, 1.8)))
    out.append(c.circle(x, y - h, 5.5, **c.ink(c.ACCENT["star"], 1.5)))
    return "".join(out)


def flower_bed(x, y, w, h=30, seed=0):
    """A bed of earth from x to x + w, its top at y, with flowers in a row."""
    colors = [c.CLOTH["red"], c.CLOTH["yellow"], c.CLOTH["pink"], c.CLOTH["purple"], c.CLOTH["orange"]]
    out = [c.rect(x, y, w, h, 12, **c.ink(c.NATURE["dirt"]))]
    n = max(2, int(w / 46))
    for i in range(n):
        fx = x + 22 + i * (w - 44) / (n - 1)
        out.append(flower(fx, y + 8, 46 + 14 * ((i + seed) % 3), colors[(i + seed) % len(colors)], i))
    return "".join(out)


def hedge(x, y, w, h, seed=1, color=c.NATURE["leaf"]):
    """A clipped hedge from x to x + w standing on y, h tall."""
    out = [c.rect(x, y - h, w, h, 26, **c.ink(color))]
    for i in range(int(w / 60)):
        out.append(c.path(f"M{fmt(x + 30 + i * 60)} {fmt(y - h + 18 + 10 * (i % 2))} q10 -8 20 0",
                          **c.line(c.THIN, c.mix(color, c.INK, 0.35))))
    return "".join(out)


def pond(cx, cy, rx, ry):
    return (c.ellipse(cx, cy, rx, ry, **c.ink(c.NATURE["water"])) +
            c.path(f"M{fmt(cx - rx * 0.5)} {fmt(cy)} q20 -6 40 0 M{fmt(cx + rx * 0.1)} {fmt(cy + ry * 0.4)} q16 -5 32 0",
                   **c.line(c.THIN, "#ffffff")))


def kick_boot(x, y, w, h):
    """A big boot on a spring arm, its post at the right and its toe to the left."""
    px = x + w * 0.84
    out = [c.rect(px - 11, y + h * 0.12, 22, h * 0.8, 6, **c.ink(c.WOOD["dark"])),
           c.rect(px - 28, y + h * 0.88, 56, h * 0.1, 5, **c.ink(c.WOOD["mid"]))]
    arm_y = y + h * 0.36
    d = f"M{fmt(px)} {fmt(arm_y)}"
    end = x + w * 0.5
    for i in range(1, 8):
        d += f" L{fmt(px + (end - px) * i / 7)} {fmt(arm_y + (10 if i % 2 else -10))}"
    out.append(c.thick(d, 5, c.ACCENT["metal"]))
    bw, bh = w * 0.58, h * 0.72
    bx, by = x + 4, y + h * 0.12
    out.append(c.path(f"M{fmt(bx + bw * 0.45)} {fmt(by)} L{fmt(bx + bw)} {fmt(by)} "
                      f"L{fmt(bx + bw)} {fmt(by + bh)} L{fmt(bx + 8)} {fmt(by + bh)} "
                      f"Q{fmt(bx - 6)} {fmt(by + bh * 0.6)} {fmt(bx + bw * 0.22)} {fmt(by + bh * 0.52)} "
                      f"L{fmt(bx + bw * 0.45)} {fmt(by + bh * 0.45)} Z", **c.ink(c.CLOTH["brown"])))
    out.append(c.rect(bx - 2, by + bh - 12, bw + 6, 16, 5, **c.ink(c.CLOTH["black"])))
    out.append(c.rect(bx + bw * 0.4, by - 6, bw * 0.66, 14, 5, **c.ink(c.WOOD["dark"], c.THIN)))
    for k in range(3):
        yy = by + bh * (0.12 + 0.13 * k)
        out.append(c.path(f"M{fmt(bx + bw * 0.5)} {fmt(yy)} h{fmt(bw * 0.34)}", **c.line(c.THIN)))
    return "".join(out)


# --- the hamster and its wheel --------------------------------------------------------------

FUR = c.mix(c.CLOTH["orange"], c.WOOD["light"], 0.55)


def hamster(x, y, s=1.0, mood="run", facing=1, rotate=0):
    """A round hamster whose middle is at (x, y), about 90 * s wide. mood: run, shock,
    dizzy, happy (eyes shut, smiling), bow (bent forward, one paw out)."""
    out = []
    feet = {"run": ((-22, 28, -30), (18, 30, 30)), "bow": ((-14, 30, 0), (14, 30, 0))}.get(
        mood, ((-16, 30, 0), (16, 30, 0)))
    for fx, fy, a in feet:
        out.append(c.at(fx, fy, [c.ellipse(0, 0, 10, 6, **c.ink(c.SKIN["light"], c.THIN))], rotate=a))
    out.append(c.ellipse(0, 0, 44, 33, **c.ink(FUR)))
    out.append(c.ellipse(10, 10, 24, 18, **c.flat(c.PAPER)))
    out.append(c.circle(-40, 4, 7, **c.ink(FUR, c.THIN)))  # tail
    out.append(c.circle(6, -30, 10, **c.ink(FUR, c.THIN)))  # ear
    out.append(c.circle(6, -30, 4.5, **c.flat(c.SKIN["light"])))
    ex, ey = 24, -10
    if mood in ("happy", "bow"):
        out.append(c.path(f"M{ex - 6} {ey} q6 -7 12 0", **c.line(c.THIN + 0.5)))
    elif mood == "dizzy":
        out.append(c.path(f"M{ex - 5} {ey - 5} l10 10 m0 -10 l-10 10", **c.line(c.THIN + 0.5)))
    else:
        big = 1.4 if mood == "shock" else 1.0
        out.append(c.ellipse(ex, ey, 5.5 * big, 7 * big, **c.ink(c.PAPER, 1.5)))
        out.append(c.circle(ex + 1.5, ey + 0.5, 3.2, **c.flat(c.INK)))
    out.append(c.circle(41, 2, 4, **c.ink(c.CLOTH["pink"], 1.5)))  # nose
    out.append(c.ellipse(30, 8, 7, 4.5, **c.flat(c.CLOTH["pink"], 0.6)))  # cheek
    for wy in (-2, 6):
        out.append(c.path(f"M40 {wy + 2} l14 {wy - 2}", **c.line(1.5)))
    if mood == "shock":
        out.append(c.ellipse(34, 16, 4, 5.5, **c.ink(BLOOD, 1.5)))
    elif mood in ("happy", "bow", "run"):
        out.append(c.path("M30 15 q5 5 10 0", **c.line(1.8)))
    else:
        out.append(c.path("M30 17 q4 -3 8 0 t8 0", **c.line(1.8)))
    # front paws
    if mood == "bow":
        out.append(c.ellipse(40, 22, 8, 5.5, **c.ink(c.SKIN["light"], c.THIN)))
    else:
        out.append(c.ellipse(30, 22, 7, 5, **c.ink(c.SKIN["light"], c.THIN)))
    return c.at(x, y, [c.at(0, 0, out, rotate=rotate)], scale=s, flip=facing < 0)


def wheel(cx, cy, r, spin=False, stopped=False):
    """A hamster wheel seen from the side: rim with rungs, spokes to the hub."""
    out = [c.circle(cx, cy, r, **c.line(c.LINE * 2 + 10)),
           c.circle(cx, cy, r, **c.line(10, c.ACCENT["metal"])),
           c.circle(cx, cy, r - 18, **c.line(c.THIN, c.ACCENT["metal"]))]
    for k in range(36):
        a = math.radians(k * 10)
        out.append(c.path(f"M{fmt(cx + math.cos(a) * (r - 18))} {fmt(cy + math.sin(a) * (r - 18))} "
                          f"L{fmt(cx + math.cos(a) * r)} {fmt(cy + math.sin(a) * r)}",
                          **c.line(1.6, c.CLOTH["grey"])))
    for k in range(6):
        a = math.radians(k * 60 + (15 if spin else 0))
        out.append(c.path(f"M{fmt(cx)} {fmt(cy)} L{fmt(cx + math.cos(a) * (r - 18))} "
                          f"{fmt(cy + math.sin(a) * (r - 18))}", **c.line(c.LINE, c.CLOTH["grey"])))
    out.append(c.circle(cx, cy, 18, **c.ink(c.CLOTH["red"])))
    out.append(c.circle(cx, cy, 6, **c.flat(c.INK)))
    if spin:
        for k in range(3):
            a0 = math.radians(200 + k * 120)
            a1 = a0 + math.radians(70)
            rr = r + 26
            out.append(c.path(f"M{fmt(cx + math.cos(a0) * rr)} {fmt(cy + math.sin(a0) * rr)} "
                              f"A{fmt(rr)} {fmt(rr)} 0 0 1 {fmt(cx + math.cos(a1) * rr)} "
                              f"{fmt(cy + math.sin(a1) * rr)}", **c.line(c.LINE)))
    return "".join(out)


def wheel_stand(cx, cy, r, floor):
    """The wheel's legs from its hub to the floor, and their feet."""
    out = []
    for side in (-1, 1):
        fx = cx + side * r * 0.62
        out.append(c.thick(f"M{fmt(cx)} {fmt(cy)} L{fmt(fx)} {fmt(floor)}", 16, c.CLOTH["blue"]))
        out.append(c.rect(fx - 34, floor - 8, 68, 16, 6, **c.ink(c.CLOTH["blue"])))
    return "".join(out)


def hay(x, y, w, h, seed=1, flying=False):
    """A pile of hay standing on y from x to x + w, with straws sticking out."""
    color = c.mix(c.CLOTH["yellow"], c.WOOD["light"], 0.5)
    out = [c.path(f"M{fmt(x)} {fmt(y)} Q{fmt(x + w * 0.1)} {fmt(y - h)} {fmt(x + w / 2)} {fmt(y - h)} "
                  f"Q{fmt(x + w * 0.9)} {fmt(y - h)} {fmt(x + w)} {fmt(y)} Z", **c.ink(color))]
    for k in range(14):
        sx = x + w * (0.1 + 0.8 * ((k * 0.37 + seed * 0.13) % 1))
        sy = y - h * (0.2 + 0.7 * ((k * 0.53) % 1)) * (1 - abs(sx - x - w / 2) / w)
        a = math.radians(-60 + (k * 37) % 120)
        out.append(c.path(f"M{fmt(sx)} {fmt(sy)} l{fmt(math.sin(a) * 26)} {fmt(-math.cos(a) * 26)}",
                          **c.line(c.THIN, c.mix(color, c.INK, 0.35))))
    if flying:
        for k in range(9):
            a = math.radians(-80 + k * 20)
            sx, sy = x + w / 2 + math.sin(a) * w * 0.55, y - h - 10 - math.cos(a) * h * 0.5
            out.append(c.path(f"M{fmt(sx)} {fmt(sy)} l{fmt(math.cos(a + 1) * 22)} {fmt(math.sin(a + 1) * 22)}",
                              **c.line(c.LINE, color)))
    return "".join(out)


# --- the crow and the sandwich --------------------------------------------------------------

CROW = c.CLOTH["black"]
BEAK = c.ACCENT["gold"]


def crow_sitting(look_back=True):
    """The crow on its branch, in the 160 x 120 picture of its clip: facing right, its shut
    beak at (130..156, 36..46), its feet on the picture's bottom edge."""
    out = [c.path("M40 78 L4 104 L14 110 L50 92 Z", **c.ink(CROW)),  # tail
           c.path("M86 104 L84 118 M100 104 L102 118", **c.line(c.LINE, BEAK)),
           c.ellipse(74, 74, 50, 34, **c.ink(CROW)),
           c.path("M40 70 Q72 56 104 78 Q72 96 44 84 Z", **c.ink(p_crow_wing(), c.THIN)),
           c.circle(114, 42, 26, **c.ink(CROW)),
           c.path("M132 34 L158 41 L132 48 Z", **c.ink(BEAK)),
           c.ellipse(118, 36, 7, 8, **c.ink(c.PAPER, 1.5)),
           c.circle(115 if look_back else 120, 37, 3.8, **c.flat(c.INK)),
           c.path("M108 26 L126 30", **c.line(c.LINE))]  # a sly brow
    return "".join(out)


def p_crow_wing():
    return c.mix(CROW, c.CLOTH["grey"], 0.35)


def crow_caw():
    """The caw, in the 120 x 40 picture of the beak's clip placed at (100, 20) on the crow:
    the beak wide open over the shut one, and the sound going out."""
    return "".join([
        c.path("M28 14 L30 28 L56 34 Z", **c.ink(BLOOD, c.THIN)),
        c.path("M28 14 L62 6 L32 22 Z", **c.ink(BEAK)),
        c.path("M30 24 L58 36 L30 30 Z", **c.ink(BEAK)),
        c.sound_waves(62, 20, 16, count=3, angle=0, spread=80)])


def crow_flying():
    """The crow flying up and away to the right, wings raised, in 160 x 120."""
    return "".join([
        c.path("M60 70 L20 40 L8 70 L30 60 Z", **c.ink(CROW)),
        c.path("M70 60 Q40 6 10 8 Q44 40 56 76 Z", **c.ink(p_crow_wing())),
        c.at(80, 64, [c.ellipse(0, 0, 46, 26, **c.ink(CROW))], rotate=-25),
        c.path("M84 62 Q110 0 150 6 Q118 40 100 72 Z", **c.ink(CROW)),
        c.circle(120, 44, 20, **c.ink(CROW)),
        c.path("M136 36 L158 30 L140 48 Z", **c.ink(BEAK)),
        c.circle(124, 40, 4.5, **c.ink(c.PAPER, 1.5)), c.circle(125, 40, 2.5, **c.flat(c.INK)),
        c.path("M70 86 l-6 16 M82 84 l-2 16", **c.line(c.LINE, BEAK))])


def sandwich(x, y, w=70, rotate=0):
    """A thick sandwich centred on (x, y), w wide: bread, lettuce, tomato, cheese."""
    h = w * 0.55
    bread = c.WOOD["light"]
    out = [c.rect(-w / 2, h * 0.1, w, h * 0.38, h * 0.15, **c.ink(bread, c.THIN)),
           c.path(f"M{fmt(-w / 2 - 4)} {fmt(h * 0.08)} q{fmt(w / 8)} {fmt(-h * 0.2)} {fmt(w / 4)} 0 "
                  f"t{fmt(w / 4)} 0 t{fmt(w / 4)} 0 t{fmt(w / 4 + 8)} 0",
                  **c.line(c.LINE + 1, c.NATURE["grass"])),
           c.rect(-w / 2 + 4, -h * 0.08, w - 8, h * 0.14, 3, **c.ink(c.CLOTH["red"], 1.5)),
           c.path(f"M{fmt(-w / 2)} {fmt(-h * 0.12)} h{fmt(w)} l-8 {fmt(h * 0.2)} Z", **c.ink(c.ACCENT["star"], 1.5)),
           c.path(f"M{fmt(-w / 2)} {fmt(-h * 0.1)} Q{fmt(-w / 2)} {fmt(-h * 0.55)} 0 {fmt(-h * 0.55)} "
                  f"Q{fmt(w / 2)} {fmt(-h * 0.55)} {fmt(w / 2)} {fmt(-h * 0.1)} Z", **c.ink(bread, c.THIN))]
    return c.at(x, y, out, rotate=rotate)


def log_seat(x, y, w, h):
    """A sawn log lying on y, from x to x + w."""
    return (c.rect(x, y - h, w, h, h * 0.4, **c.ink(c.WOOD["mid"])) +
            c.ellipse(x + w, y - h / 2, h * 0.3, h / 2, **c.ink(c.WOOD["light"])) +
            c.ellipse(x + w, y - h / 2, h * 0.14, h * 0.24, **c.line(c.THIN)) +
            c.path(f"M{fmt(x + 20)} {fmt(y - h * 0.6)} h{fmt(w * 0.4)} M{fmt(x + w * 0.5)} {fmt(y - h * 0.3)} h{fmt(w * 0.35)}",
                   **c.line(c.THIN)))


# --- the drum and the balloons --------------------------------------------------------------

def bass_drum(x, y, w, h, burst=False):
    """A big drum on its stand in the box (x, y, w, h), its face to the viewer at the left."""
    r = min(w * 0.4, h * 0.44)
    cx, cy = x + r + 16, y + r + 12
    out = []
    for side in (-1, 1):  # the stand's legs
        out.append(c.thick(f"M{fmt(cx + side * r * 0.3)} {fmt(cy + r * 0.7)} L{fmt(cx + side * r * 0.7)} {fmt(y + h - 4)}",
                         8, c.ACCENT["metal"]))
    out.append(c.path(f"M{fmt(cx)} {fmt(cy - r)} L{fmt(x + w - 20)} {fmt(cy - r * 0.92)} "
                      f"Q{fmt(x + w + 10)} {fmt(cy)} {fmt(x + w - 20)} {fmt(cy + r * 0.92)} "
                      f"L{fmt(cx)} {fmt(cy + r)} Z", **c.ink(c.CLOTH["red"])))  # the shell
    for k in range(4):  # its gold hoops on the shell
        xx = cx + (x + w - 20 - cx) * (k + 0.5) / 4
        out.append(c.path(f"M{fmt(xx)} {fmt(cy - r * 0.98)} L{fmt(xx)} {fmt(cy + r * 0.98)}",
                          **c.line(c.THIN, c.ACCENT["gold"])))
    out.append(c.circle(cx, cy, r, **c.ink(c.CLOTH["white"])))  # the face
    out.append(c.circle(cx, cy, r, **c.line(c.LINE + 8, c.ACCENT["gold"])))
    out.append(c.circle(cx, cy, r + 6, **c.line(c.THIN)))
    out.append(c.circle(cx, cy, r - 6, **c.line(c.THIN)))
    for k in range(10):
        a = math.radians(k * 36)
        out.append(c.circle(cx + math.cos(a) * r, cy + math.sin(a) * r, 5, **c.ink(c.ACCENT["metal"], 1.5)))
    out.append(c.star(cx, cy, r * 0.35, r * 0.17, points=5, **c.flat(c.CLOTH["yellow"], 0.7)))
    if burst:
        out.append(c.star(cx + 6, cy - 4, r * 0.75, r * 0.45, points=9, rotate=-70,
                          **c.ink(c.INK)))
        for k in range(9):
            a = math.radians(k * 40 + 10)
            out.append(c.path(f"M{fmt(cx + math.cos(a) * r * 0.55)} {fmt(cy + math.sin(a) * r * 0.55)} "
                              f"l{fmt(math.cos(a) * 26)} {fmt(math.sin(a) * 26)} l{fmt(-math.sin(a) * 10)} {fmt(math.cos(a) * 10)} Z",
                              **c.ink(c.CLOTH["white"], c.THIN)))
    return "".join(out)


def drum_face(x, y, w, h):
    """Where bass_drum() puts the face: centre and radius."""
    r = min(w * 0.4, h * 0.44)
    return x + r + 16, y + r + 12, r


def balloon(x, y, r=40, color=c.CLOTH["red"], string_to=None):
    out = []
    if string_to:
        sx, sy = string_to
        out.append(c.path(f"M{fmt(x)} {fmt(y + r * 1.15)} Q{fmt(x - 14)} {fmt((y + sy) / 2)} "
                          f"{fmt(sx)} {fmt(sy)}", **c.line(1.8)))
    out.append(c.ellipse(x, y, r * 0.86, r, **c.ink(color)))
    out.append(c.path(f"M{fmt(x - 6)} {fmt(y + r * 1.2)} L{fmt(x)} {fmt(y + r * 0.98)} L{fmt(x + 6)} {fmt(y + r * 1.2)} Z",
                      **c.ink(color, c.THIN)))
    out.append(c.ellipse(x - r * 0.32, y - r * 0.4, r * 0.14, r * 0.24, **c.flat("#ffffff", 0.6)))
    return "".join(out)


def popped(x, y, r=40, color=c.CLOTH["red"], string_to=None):
    """A balloon bursting: a bang where it was and rags of rubber flying."""
    out = [c.burst(x, y, r * 1.1)]
    for k in range(5):
        a = math.radians(k * 72 + 20)
        px, py = x + math.cos(a) * r * 1.5, y + math.sin(a) * r * 1.5
        out.append(c.at(px, py, [c.path("M-8 -4 Q0 -10 8 -4 Q4 4 -6 6 Z", **c.ink(color, 1.5))],
                        rotate=k * 50))
    if string_to:
        sx, sy = string_to
        out.append(c.path(f"M{fmt(sx)} {fmt(sy)} q-10 -30 6 -70", **c.line(1.8)))
    return "".join(out)


def mallet(x0, y0, x1, y1, head=22):
    """A drum mallet from the hand (x0, y0) to its felt head at (x1, y1)."""
    return (c.thick(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)}", 7, c.WOOD["light"]) +
            c.circle(x1, y1, head, **c.ink(c.CLOTH["white"])))


# --- the workshop's tools -------------------------------------------------------------------

def hammer(x, y, length=160, rotate=0):
    """A hammer whose handle's middle is at (x, y), head to the right (rotate turns it)."""
    L = length
    return c.at(x, y, [c.rect(-L / 2, -9, L * 0.8, 18, 8, **c.ink(c.WOOD["light"])),
                       c.path(f"M{fmt(-L / 2 + 14)} -9 v18 M{fmt(-L / 2 + 28)} -9 v18", **c.line(c.THIN)),
                       c.rect(L * 0.22, -34, 36, 68, 6, **c.ink(c.ACCENT["metal"])),
                       c.rect(L * 0.22 + 36, -26, 22, 52, 4, **c.ink(c.ACCENT["metal"])),
                       c.path(f"M{fmt(L * 0.22 + 6)} -24 v48", **c.line(c.THIN, "#ffffff"))], rotate=rotate)


def saw(x, y, length=170, rotate=0):
    """A hand saw whose middle is at (x, y), its handle to the left, teeth down."""
    L = length
    teeth = " ".join(f"L{fmt(-L * 0.22 + i * 12 + 6)} 34 L{fmt(-L * 0.22 + i * 12 + 12)} 24"
                     for i in range(int(L * 0.7 / 12)))
    blade = c.path(f"M{fmt(-L * 0.22)} -20 L{fmt(L / 2)} 4 L{fmt(L / 2)} 24 {teeth} "
                   f"L{fmt(-L * 0.22)} 24 Z", **c.ink(c.ACCENT["metal"]))
    handle = c.path(f"M{fmt(-L / 2)} -28 Q{fmt(-L / 2 - 6)} 28 {fmt(-L / 2 + 10)} 34 "
                    f"L{fmt(-L * 0.2)} 34 L{fmt(-L * 0.2)} -28 Z", **c.ink(c.CLOTH["red"]))
    hole = c.rect(-L / 2 + 14, -14, 20, 32, 9, **c.ink(c.ROOM["wall"], c.THIN))
    return c.at(x, y, [blade, handle, hole,
                       c.path(f"M{fmt(-L * 0.1)} 0 L{fmt(L * 0.4)} 10", **c.line(c.THIN, "#ffffff"))],
                rotate=rotate)


def feather(x, y, length=170, rotate=0, color=c.CLOTH["pink"]):
    """A long soft feather centred on (x, y), its quill to the left."""
    L = length
    vane = c.path(f"M{fmt(-L * 0.3)} 0 Q{fmt(0)} {fmt(-L * 0.28)} {fmt(L / 2)} {fmt(-L * 0.04)} "
                  f"Q{fmt(L * 0.1)} {fmt(L * 0.2)} {fmt(-L * 0.3)} 0 Z", **c.ink(color))
    barbs = "".join(c.path(f"M{fmt(-L * 0.2 + i * L * 0.12)} {fmt(-L * 0.01 * i)} "
                           f"l{fmt(L * 0.06)} {fmt(-L * 0.1 + i * 2)} M{fmt(-L * 0.2 + i * L * 0.12)} "
                           f"{fmt(-L * 0.01 * i)} l{fmt(L * 0.05)} {fmt(L * 0.09)}",
                           **c.line(1.8, c.mix(color, c.INK, 0.3))) for i in range(6))
    quill = c.path(f"M{fmt(-L / 2)} 6 Q{fmt(0)} {fmt(-L * 0.02)} {fmt(L * 0.48)} {fmt(-L * 0.04)}",
                   **c.line(c.THIN + 1))
    return c.at(x, y, [vane, barbs, quill], rotate=rotate)


def held(x, y, tool, angle=-60):
    """The player's hand holding a tool (already placed so that its grip lies at (x, y))."""
    return tool + c.player_hand(x, y, 20, angle=angle, arm=110)


def bump(x, y, r=16):
    return (c.circle(x, y, r, **c.ink(c.mix(c.SKIN["light"], c.CLOTH["red"], 0.35), c.THIN)) +
            c.ellipse(x - r * 0.3, y - r * 0.35, r * 0.25, r * 0.18, **c.flat("#ffffff", 0.6)))


# --- the muscle man -------------------------------------------------------------------------

def strongman(x, y, height=300, bulk=1.0, arms=((20, 10), (20, 10)), seated=0.0, mood="smug",
              skin=c.SKIN["tan"], top=c.CLOTH["red"], shorts=c.CLOTH["blue"], veins=False,
              rotate=0):
    """A muscle man seen from the front, standing on (x, y) (or sitting with his seat that far
    above it: seated, in stage units), head turned a little to the right. bulk swells the
    shoulders, arms and chest. arms: (upper, lower) angles from hanging down, outwards
    positive, for his right (the viewer's left) then his left arm."""
    u = height / 300.0
    b = bulk
    leg = 60 * u
    torso_h = 104 * u
    head_r = 40 * u
    hip_y = -seated if seated else -2 * leg
    neck_y = hip_y - torso_h
    sh_w = 58 * u * b
    limb = 24 * u * b
    out = []
    # legs: straight when standing, knees apart over a low seat when sitting
    for side in (-1, 1):
        hx = side * 22 * u
        if seated:
            kx, ky = side * 58 * u, hip_y + 8 * u
            d = f"M{fmt(hx)} {fmt(hip_y)} L{fmt(kx)} {fmt(ky)} L{fmt(side * 62 * u)} {fmt(-6 * u)}"
            foot = (side * 66 * u, -4 * u)
        else:
            d = f"M{fmt(hx)} {fmt(hip_y)} L{fmt(side * 30 * u)} {fmt(-8 * u)}"
            foot = (side * 34 * u, -4 * u)
        out.append(c.thick(d, 30 * u * min(b, 1.3), skin))
        out.append(c.ellipse(foot[0], foot[1], 22 * u, 11 * u, **c.ink(c.CLOTH["white"])))
    out.append(c.path(f"M{fmt(-40 * u)} {fmt(hip_y - 22 * u)} L{fmt(40 * u)} {fmt(hip_y - 22 * u)} "
                      f"L{fmt(46 * u)} {fmt(hip_y + 14 * u)} L{fmt(-46 * u)} {fmt(hip_y + 14 * u)} Z",
                      **c.ink(shorts)))
    # arms behind the chest's outline, then the chest
    ends = []
    for side, (a1, a2) in zip((-1, 1), arms):
        sx, sy = side * sh_w * 0.86, neck_y + 22 * u
        r1, r2 = math.radians(a1), math.radians(a1 + a2)
        ex, ey = sx + side * math.sin(r1) * 50 * u, sy + math.cos(r1) * 50 * u
        hx, hy = ex + side * math.sin(r2) * 44 * u, ey + math.cos(r2) * 44 * u
        out.append(c.thick(f"M{fmt(sx)} {fmt(sy)} L{fmt(ex)} {fmt(ey)} L{fmt(hx)} {fmt(hy)}", limb, skin))
        # the biceps: a bulge on the upper arm, bigger when the arm is bent
        bend = min(1.0, abs(a2) / 120.0)
        mx, my = (sx + ex) / 2, (sy + ey) / 2
        nx, ny = -(ey - sy), (ex - sx)
        ln = math.hypot(nx, ny) or 1
        flip = 1 if (a2 * side) < 0 else -1
        out.append(c.circle(mx + nx / ln * limb * 0.35 * flip * side, my + ny / ln * limb * 0.35 * flip * side,
                            limb * (0.5 + 0.3 * bend), **c.ink(skin)))
        ends.append((hx, hy))
    chest = (f"M{fmt(-sh_w)} {fmt(neck_y + 10 * u)} Q{fmt(0)} {fmt(neck_y - 6 * u)} {fmt(sh_w)} {fmt(neck_y + 10 * u)} "
             f"Q{fmt(sh_w * 1.05)} {fmt(neck_y + 40 * u)} {fmt(30 * u)} {fmt(hip_y - 18 * u)} "
             f"L{fmt(-30 * u)} {fmt(hip_y - 18 * u)} Q{fmt(-sh_w * 1.05)} {fmt(neck_y + 40 * u)} "
             f"{fmt(-sh_w)} {fmt(neck_y + 10 * u)} Z")
    out.append(c.path(chest, **c.ink(skin)))
    out.append(c.path(f"M{fmt(-sh_w * 0.7)} {fmt(neck_y + 16 * u)} L{fmt(-sh_w * 0.55)} {fmt(neck_y + 58 * u)} "
                      f"L{fmt(sh_w * 0.55)} {fmt(neck_y + 58 * u)} L{fmt(sh_w * 0.7)} {fmt(neck_y + 16 * u)} "
                      f"Q{fmt(0)} {fmt(neck_y + 40 * u)} {fmt(-sh_w * 0.7)} {fmt(neck_y + 16 * u)} Z",
                      **c.ink(top)))  # a tight little vest
    out.append(c.path(f"M0 {fmt(neck_y + 62 * u)} V{fmt(hip_y - 24 * u)} "
                      f"M{fmt(-14 * u)} {fmt(neck_y + 76 * u)} h{fmt(28 * u)} "
                      f"M{fmt(-14 * u)} {fmt(neck_y + 90 * u)} h{fmt(28 * u)}", **c.line(c.THIN)))
    for side, (hx, hy) in zip((-1, 1), ends):
        out.append(c.circle(hx, hy, limb * 0.62, **c.ink(skin)))
    out.append(c.rect(-16 * u * b, neck_y - 14 * u, 32 * u * b, 22 * u, 6 * u, **c.ink(skin, c.THIN)))
    out.append(c.head(4 * u, neck_y - head_r * 0.8, head_r, mood, skin, "short", c.HAIR["black"]))
    if veins:
        for side, (hx, hy) in zip((-1, 1), ends):
            out.append(c.path(f"M{fmt(hx - 10 * u)} {fmt(hy + 24 * u)} q6 -8 0 -16 q-6 -8 2 -14",
                              **c.line(c.THIN, c.CLOTH["red"])))
    return c.at(x, y, [c.at(0, 0, out, rotate=rotate)])


def tiny_stool(x, y, w=60, h=44, broken=False):
    """A very small stool standing on y, its seat centred on x."""
    out = []
    if broken:
        out.append(c.at(x - w * 0.6, y - 6, [c.rect(-w / 2, -8, w, 14, 5, **c.ink(c.WOOD["mid"]))], rotate=-25))
        for k, (dx, a) in enumerate(((-10, 70), (20, -40), (44, 15))):
            out.append(c.at(x + dx, y - 6, [c.rect(-4, -h * 0.4, 8, h * 0.8, 3, **c.ink(c.WOOD["dark"], c.THIN))], rotate=a))
        return "".join(out)
    for dx in (-w * 0.32, w * 0.32):
        out.append(c.thick(f"M{fmt(x + dx * 0.7)} {fmt(y - h + 8)} L{fmt(x + dx)} {fmt(y)}", 6, c.WOOD["dark"]))
    out.append(c.rect(x - w / 2, y - h - 4, w, 14, 6, **c.ink(c.WOOD["mid"])))
    return "".join(out)


# --- the spider and its web -----------------------------------------------------------------

def spider(x, y, s=1.0, mood="calm", fangs=False):
    """A round spider whose body is centred on (x, y), eight bent legs, big eyes."""
    out = []
    for side in (-1, 1):
        for k in range(4):
            a = math.radians(-50 + k * 30)
            kx, ky = side * 34 * math.cos(a) * 1.3, 34 * math.sin(a) * 1.1 - 14
            fx, fy = side * (52 + 6 * k), 26 + k * 8 - 20
            out.append(c.thick(f"M{fmt(side * 14)} {fmt(k * 6 - 6)} L{fmt(kx)} {fmt(ky)} L{fmt(fx)} {fmt(fy + 20)}",
                             5, c.CLOTH["black"]))
    out.append(c.ellipse(0, -4, 30, 26, **c.ink(c.CLOTH["black"])))
    out.append(c.ellipse(-10, -14, 7, 5, **c.flat("#ffffff", 0.25)))
    big = 1.35 if mood in ("shock", "angry") else 1.0
    for ex in (-10, 10):
        out.append(c.ellipse(ex, -6, 7 * big, 9 * big, **c.ink(c.PAPER, 1.5)))
        out.append(c.circle(ex + 1.5, -4, 3.6, **c.flat(c.INK)))
    if mood == "angry":
        out.append(c.path("M-18 -20 L-4 -14 M18 -20 L4 -14", **c.line(c.THIN + 0.5, c.PAPER)))
    if fangs:
        out.append(c.path("M-7 10 l3 10 l3 -10 M1 10 l3 10 l3 -10", **c.ink(c.PAPER, 1.5)))
    else:
        out.append(c.path("M-7 10 q7 6 14 0", **c.line(c.THIN, c.PAPER)))
    return c.at(x, y, out, scale=s)


def thread(x, y0, y1):
    return (c.path(f"M{fmt(x)} {fmt(y0)} V{fmt(y1)}", **c.line(4.5, c.INK)) +
            c.path(f"M{fmt(x)} {fmt(y0)} V{fmt(y1)}", **c.line(2, c.CLOTH["white"])))


def web(cx, cy, rx, ry, spokes=10, rings=4):
    """A cobweb spread over an oval: spokes and a sagging spiral."""
    color = c.CLOTH["white"]
    out = []
    pts = [(cx + math.cos(math.radians(k * 360 / spokes)) * rx, cy + math.sin(math.radians(k * 360 / spokes)) * ry)
           for k in range(spokes)]
    for px, py in pts:
        out.append(c.path(f"M{fmt(cx)} {fmt(cy)} L{fmt(px)} {fmt(py)}", **c.line(2.5, c.INK)))
        out.append(c.path(f"M{fmt(cx)} {fmt(cy)} L{fmt(px)} {fmt(py)}", **c.line(1.5, color)))
    for r in range(1, rings + 1):
        t = r / (rings + 0.3)
        d = ""
        for k in range(spokes + 1):
            px, py = pts[k % spokes]
            qx, qy = cx + (px - cx) * t, cy + (py - cy) * t
            if k == 0:
                d = f"M{fmt(qx)} {fmt(qy)}"
            else:
                ppx, ppy = pts[(k - 1) % spokes]
                mx = cx + ((px + ppx) / 2 - cx) * t * 0.9
                my = cy + ((py + ppy) / 2 - cy) * t * 0.9
                d += f" Q{fmt(mx)} {fmt(my)} {fmt(qx)} {fmt(qy)}"
        out.append(c.path(d, **c.line(2.5, c.INK)))
        out.append(c.path(d, **c.line(1.5, color)))
    return "".join(out)


def bed(x, y, w, h, color=c.CLOTH["blue"]):
    """A long bed: the mattress top at y, from x to x + w, on short legs, a headboard at the
    right end."""
    return "".join([
        c.rect(x + w - 30, y - 150, 40, 150 + h, 12, **c.ink(c.WOOD["mid"])),
        c.rect(x - 10, y - 60, 34, 60 + h, 10, **c.ink(c.WOOD["mid"])),
        c.rect(x, y, w, h * 0.5, 10, **c.ink(c.CLOTH["white"])),
        c.rect(x, y + h * 0.45, w, h * 0.35, 8, **c.ink(c.WOOD["dark"])),
        c.rect(x + 20, y + h * 0.8, 24, h * 0.2, 4, **c.ink(c.WOOD["dark"])),
        c.rect(x + w - 60, y + h * 0.8, 24, h * 0.2, 4, **c.ink(c.WOOD["dark"]))])


def blanket(x0, x1, y, h=46, color=c.CLOTH["blue"]):
    """A blanket over a lying body: its top edge bulging up between x0 and x1 on the line y."""
    return (c.path(f"M{fmt(x0)} {fmt(y + 10)} Q{fmt(x0 + 10)} {fmt(y - h)} {fmt((x0 + x1) / 2)} {fmt(y - h)} "
                   f"Q{fmt(x1 - 10)} {fmt(y - h)} {fmt(x1)} {fmt(y + 10)} Z", **c.ink(color)) +
            c.path(f"M{fmt(x1 - 30)} {fmt(y - h + 10)} Q{fmt(x1 - 20)} {fmt(y - 10)} {fmt(x1 - 10)} {fmt(y + 6)}",
                   **c.line(c.THIN)))


# --- the grill and the sun ------------------------------------------------------------------

def sun(cx, cy, r, heat=0, mood="happy"):
    """The sun with a face; heat 0 (warm yellow), 1 (hot orange) or 2 (blazing red, flames)."""
    fill = (c.ACCENT["star"], c.CLOTH["orange"], c.CLOTH["red"])[heat]
    ray = (c.ACCENT["star"], c.ACCENT["star"], c.CLOTH["orange"])[heat]
    out = []
    n = 12 if heat < 2 else 16
    for k in range(n):
        a = math.radians(k * 360 / n)
        r0, r1 = r * 1.08, r * (1.35 + 0.12 * heat + (0.12 if k % 2 and heat == 2 else 0))
        w = r * 0.12
        px, py = -math.sin(a) * w, math.cos(a) * w
        out.append(c.poly([(cx + math.cos(a) * r0 + px, cy + math.sin(a) * r0 + py),
                           (cx + math.cos(a) * r1, cy + math.sin(a) * r1),
                           (cx + math.cos(a) * r0 - px, cy + math.sin(a) * r0 - py)], **c.ink(ray, c.THIN)))
    out.append(c.circle(cx, cy, r, **c.ink(fill)))
    er = r * 0.09
    for ex in (-0.3, 0.3):
        if mood == "happy":
            out.append(c.path(f"M{fmt(cx + ex * r - er)} {fmt(cy - r * 0.12)} q{fmt(er)} {fmt(-er * 1.4)} {fmt(er * 2)} 0",
                              **c.line(c.LINE)))
        else:
            out.append(c.ellipse(cx + ex * r, cy - r * 0.12, er, er * 1.3, **c.ink(c.PAPER, c.THIN)))
            out.append(c.circle(cx + ex * r, cy - r * 0.1, er * 0.55, **c.flat(c.INK)))
            out.append(c.path(f"M{fmt(cx + ex * r - er * 1.6 * (1 if ex < 0 else -1))} {fmt(cy - r * 0.34)} "
                              f"L{fmt(cx + ex * r + er * 1.6 * (1 if ex < 0 else -1))} {fmt(cy - r * 0.26)}",
                              **c.line(c.LINE)))
    if mood == "happy":
        out.append(c.path(f"M{fmt(cx - r * 0.3)} {fmt(cy + r * 0.2)} Q{fmt(cx)} {fmt(cy + r * 0.5)} "
                          f"{fmt(cx + r * 0.3)} {fmt(cy + r * 0.2)}", **c.line(c.LINE)))
    else:
        out.append(c.path(f"M{fmt(cx - r * 0.3)} {fmt(cy + r * 0.22)} Q{fmt(cx)} {fmt(cy + r * 0.5)} "
                          f"{fmt(cx + r * 0.3)} {fmt(cy + r * 0.22)} Z", **c.ink(BLOOD, c.THIN)))
    out.append(c.ellipse(cx - r * 0.5, cy + r * 0.18, r * 0.12, r * 0.07, **c.flat(c.CLOTH["red"], 0.4)))
    out.append(c.ellipse(cx + r * 0.5, cy + r * 0.18, r * 0.12, r * 0.07, **c.flat(c.CLOTH["red"], 0.4)))
    return "".join(out)


def sausage(x, y, length=60, rotate=0, burst=False):
    color = c.mix(c.CLOTH["red"], c.WOOD["mid"], 0.45)
    if burst:
        return c.at(x, y, [c.path(f"M{fmt(-length / 2)} 0 q8 -14 {fmt(length * 0.35)} -4 l8 8 l6 -10 l8 10 "
                                  f"q6 10 {fmt(length * 0.2)} 6 q-10 12 {fmt(-length * 0.7)} 2 Z", **c.ink(color, c.THIN)),
                           c.path("M-6 -2 l4 -8 l4 8", **c.line(c.THIN, c.CLOTH["yellow"]))], rotate=rotate)
    return c.at(x, y, [c.rect(-length / 2, -9, length, 18, 9, **c.ink(color, c.THIN)),
                       c.path(f"M{fmt(-length * 0.3)} -2 h{fmt(length * 0.5)}", **c.line(1.5, "#ffffff"))],
                rotate=rotate)


def grill(x, y, w, h, flames=0, sausages="whole"):
    """A round barbecue in the box (x, y, w, h): its grate near the top with sausages on it,
    its bowl, three legs. flames 0, 1 (flaring) or 2 (big)."""
    cx = x + w / 2
    top = y + h * 0.34
    out = []
    if flames:
        for k in range(5):
            fx = cx - w * 0.36 + k * w * 0.18
            fh = h * (0.35 + 0.2 * (k % 2)) * (1.6 if flames == 2 else 1.0)
            out.append(c.path(f"M{fmt(fx - 20)} {fmt(top)} Q{fmt(fx - 24)} {fmt(top - fh * 0.5)} {fmt(fx)} {fmt(top - fh)} "
                              f"Q{fmt(fx + 24)} {fmt(top - fh * 0.5)} {fmt(fx + 20)} {fmt(top)} Z", **c.ink(c.CLOTH["orange"], c.THIN)))
            out.append(c.path(f"M{fmt(fx - 10)} {fmt(top)} Q{fmt(fx - 10)} {fmt(top - fh * 0.3)} {fmt(fx)} {fmt(top - fh * 0.55)} "
                              f"Q{fmt(fx + 10)} {fmt(top - fh * 0.3)} {fmt(fx + 10)} {fmt(top)} Z", **c.flat(c.ACCENT["star"])))
    for dx in (-0.32, 0.0, 0.32):
        out.append(c.thick(f"M{fmt(cx + dx * w * 0.6)} {fmt(top + h * 0.3)} L{fmt(cx + dx * w)} {fmt(y + h - 4)}", 7, c.CLOTH["black"]))
    out.append(c.path(f"M{fmt(x + 8)} {fmt(top)} Q{fmt(cx)} {fmt(top + h * 0.6)} {fmt(x + w - 8)} {fmt(top)} Z",
                      **c.ink(c.CLOTH["black"])))
    out.append(c.rect(x + 2, top - 6, w - 4, 12, 5, **c.ink(c.ACCENT["metal"], c.THIN)))
    if sausages == "whole":
        for k in range(4):
            out.append(sausage(cx - w * 0.3 + k * w * 0.2, top - 12, w * 0.16, rotate=80 + k * 6))
    elif sausages == "burst":
        for k, (dx, dy, a) in enumerate(((-0.45, -0.9, -40), (-0.1, -1.3, 20), (0.25, -1.1, 70), (0.5, -0.7, 120))):
            out.append(sausage(cx + dx * w, top + dy * h, w * 0.22, rotate=a, burst=True))
        out.append(c.burst(cx, top - 16, 34))
    return "".join(out)


def tongs(x, y, length=80, rotate=0):
    return c.at(x, y, [c.path(f"M0 0 L{fmt(length)} -6 M0 0 L{fmt(length)} 6", **c.line(c.LINE + 1, c.INK)),
                       c.path(f"M0 0 L{fmt(length)} -6 M0 0 L{fmt(length)} 6", **c.line(c.THIN, c.ACCENT["metal"]))],
                rotate=rotate)


# --- the toilet and the water gun ------------------------------------------------------------

def toilet(x, y, w, h, spray=False):
    """A toilet in the box (x, y, w, h), seen from the side, facing left: its cistern at the
    back (right), the bowl, the lid up. spray: a fountain shooting out of the bowl."""
    out = []
    bx, by = x + w * 0.45, y + h * 0.62  # the bowl's rim
    out.append(c.rect(x + w * 0.6, y + h * 0.18, w * 0.36, h * 0.36, 14, **c.ink(c.CLOTH["white"])))  # cistern
    out.append(c.rect(x + w * 0.56, y + h * 0.14, w * 0.44, h * 0.06, 6, **c.ink(c.CLOTH["white"])))
    out.append(c.rect(x + w * 0.66, y + h * 0.26, w * 0.16, h * 0.03, 4, **c.ink(c.ACCENT["metal"], c.THIN)))
    out.append(c.rect(x + w * 0.62, y + h * 0.26, w * 0.06, h * 0.42, 8, **c.ink(c.CLOTH["white"], c.THIN)))  # lid up
    out.append(c.path(f"M{fmt(x + w * 0.3)} {fmt(y + h - 4)} L{fmt(x + w * 0.62)} {fmt(y + h - 4)} "
                      f"L{fmt(x + w * 0.58)} {fmt(by + h * 0.12)} L{fmt(x + w * 0.36)} {fmt(by + h * 0.12)} Z",
                      **c.ink(c.CLOTH["white"])))  # the foot
    out.append(c.path(f"M{fmt(x + 4)} {fmt(by)} L{fmt(x + w * 0.64)} {fmt(by)} "
                      f"Q{fmt(x + w * 0.64)} {fmt(by + h * 0.2)} {fmt(x + w * 0.34)} {fmt(by + h * 0.2)} "
                      f"Q{fmt(x + 8)} {fmt(by + h * 0.18)} {fmt(x + 4)} {fmt(by)} Z", **c.ink(c.CLOTH["white"])))
    out.append(c.rect(x, by - 8, w * 0.66, 14, 7, **c.ink(c.ACCENT["glass"], c.THIN)))  # the seat
    if spray:
        water = c.ACCENT["water"]
        out.append(c.path(f"M{fmt(bx - 30)} {fmt(by)} Q{fmt(bx - 40)} {fmt(y + h * 0.1)} {fmt(bx - 10)} {fmt(y - h * 0.25)} "
                          f"Q{fmt(bx + 20)} {fmt(y + h * 0.1)} {fmt(bx + 30)} {fmt(by)} Z", **c.ink(water, c.THIN)))
        out.append(c.blob(bx - 10, y - h * 0.3, 70, 36, seed=3, **c.ink(water, c.THIN)))
        for k in range(9):
            a = math.radians(200 + k * 17)
            out.append(c.drop(bx - 10 + math.cos(a) * 150, y - h * 0.2 + math.sin(a) * 90 + 140, 9, water))
    return "".join(out)


def water_gun(x, y, s=1.0, rotate=0, squirt=0):
    """A bright toy water gun, its grip at (x, y), its nozzle to the right; squirt: the length
    of a jet of water out of it."""
    out = [c.rect(-10, -34, 86, 30, 12, **c.ink(c.CLOTH["orange"])),
           c.rect(76, -26, 22, 12, 4, **c.ink(c.CLOTH["yellow"], c.THIN)),
           c.rect(-6, -8, 26, 40, 8, **c.ink(c.CLOTH["orange"])),
           c.circle(30, -48, 16, **c.ink(c.ACCENT["water"], c.THIN)),
           c.path("M22 -4 q4 14 14 10", **c.line(c.THIN))]
    if squirt:
        out.append(c.thick(f"M98 -20 Q{fmt(98 + squirt / 2)} -30 {fmt(98 + squirt)} -16", 8, c.ACCENT["water"]))
    return c.at(x, y, out, scale=s, rotate=rotate)


def stretched(x, y, sx, sy, parts):
    """Parts drawn standing on (0, 0), pulled to sx wide and sy tall about the feet at (x, y)."""
    body = parts if isinstance(parts, str) else "".join(parts)
    return c.group([body], f"translate({fmt(float(x))} {fmt(float(y))}) scale({fmt(float(sx))} {fmt(float(sy))})")
