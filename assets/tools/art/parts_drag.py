"""Shared parts of the drag-and-swipe scenes (play positions 8, 15, 16, 18, 26 and 34), built from
cartoon.py's primitives, palette and line weights.

Most of these scenes show a frame's moment only by words on a strip at the top; a scene like that
gets one picture of its own per frame (add_layer), over the fixed pictures and under the zones,
that takes no presses and draws what happens on that frame.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cartoon as c  # noqa: E402

W, H = 1280, 800


# --- where cartoon.figure() puts things ------------------------------------------------------

def shoulder_of(x, y, height=300, build="normal", pose="stand", facing=1, front=True):
    d = c.measures(height, build, pose)
    return x + facing * (1 if front else -1) * d["torso_w"] * 0.32, y + d["shoulder_y"]


def ik(ox, oy, tx, ty, l1, l2, bend=1):
    """Joint angles (upper, lower) in cartoon.figure()'s sense (0 hanging down, 90 to the front)
    for a limb from (ox, oy) whose end reaches (tx, ty); bend picks the side of the middle joint."""
    dx, dy = tx - ox, ty - oy
    d = max(1e-6, min(math.hypot(dx, dy), (l1 + l2) * 0.999))
    base = math.degrees(math.atan2(dx, dy))
    cos_a = max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))
    a1 = base + bend * math.degrees(math.acos(cos_a))
    r1 = math.radians(a1)
    kx, ky = ox + math.sin(r1) * l1, oy + math.cos(r1) * l1
    a_end = math.degrees(math.atan2(tx - kx, ty - ky))
    return a1, a_end - a1


def reaching(x, y, height=300, build="normal", pose="stand", hands=None, feet=None,
             bends=((-1, -1), (1, 1)), arms=None, legs=None, facing=1, **kw):
    """cartoon.figure() with its hands (back, front) and feet (back, front) put on points (stage
    units); a None keeps the limb of arms/legs or of the pose."""
    d = c.measures(height, build)
    p = c.POSES[pose]
    arms, legs = list(arms or p["arms"]), list(legs or p["legs"])
    hy = y + c.measures(height, build, pose)["hip_y"]

    def mirrored(points):  # worked out facing right
        return [None if t is None else (x + facing * (t[0] - x), t[1]) for t in points or (None, None)]

    hands, feet = mirrored(hands), mirrored(feet)
    for i, target in enumerate(hands):
        if target is not None:
            sx, sy = shoulder_of(x, y, height, build, pose, front=(i == 1))
            arms[i] = ik(sx, sy, target[0], target[1], d["arm1"], d["arm2"], bends[0][i])
    for i, target in enumerate(feet):
        if target is not None:
            lx = x + (1 if i == 1 else -1) * d["torso_w"] * 0.22
            legs[i] = ik(lx, hy, target[0], target[1], d["leg"], d["leg"], bends[1][i])
    return c.figure(x, y, height, pose=pose, arms=tuple(arms), legs=tuple(legs), build=build,
                    facing=facing, **kw)


# --- the asset file ----------------------------------------------------------------------------

def layer_name(frames):
    """act_N: the picture of a frame's moment, named after the frame it starts on."""
    return f"act_{frames if isinstance(frames, int) else frames[0]}"


def add_layer(clip, symbol, frames, before, rect=(0, 0, W, H)):
    """Makes sure the symbol holds a picture of its own on these frames, just under the child
    named before; it takes no presses, so the zones and the background keep theirs. Returns its
    name."""
    name = layer_name(frames)
    children = clip.symbol(symbol)["children"]
    for child in children:
        if child.get("name") == name:
            return name
    at = next(i for i, ch in enumerate(children) if ch.get("name") == before)
    children.insert(at, {"picture": list(rect), "name": name, "frames": frames, "mouse": False,
                         "label": ""})
    return name


def nothing(folder, w, h):
    """A drawing that shows nothing: a picture that stands empty on a frame."""
    return c.write(f"{folder}/nothing_{w}x{h}.svg", w, h, [])


# --- effects -----------------------------------------------------------------------------------

def splash(x, y, w, color=c.ACCENT["water"], up=1.0):
    """Water thrown up from (x, y): a crown of drops about w wide."""
    out = []
    for i, k in enumerate((-1, -0.55, -0.15, 0.2, 0.6, 1)):
        dx = k * w / 2
        dy = -(0.55 + 0.45 * math.cos(k * 1.4)) * w * 0.45 * up
        out.append(c.drop(x + dx, y + dy, 7 + 3 * (i % 2), color))
    out.append(c.blob(x, y, w * 0.45, w * 0.09, seed=4, **c.ink(color, c.THIN)))
    return "".join(out)


def bubbles(x0, y0, x1, y1, n=12, seed=1, r=(6, 16)):
    """Soap bubbles scattered over a box."""
    out = []
    for i in range(n):
        fx = (math.sin(seed * 7.1 + i * 12.9898) * 43758.5453) % 1
        fy = (math.sin(seed * 3.3 + i * 78.233) * 12345.678) % 1
        rr = r[0] + (r[1] - r[0]) * ((i * 0.37 + seed * 0.11) % 1)
        cx, cy = x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy
        out.append(c.circle(cx, cy, rr, fill=c.ACCENT["glass"], fill_opacity=0.55, stroke=c.INK,
                            stroke_width=c.THIN - 0.5))
        out.append(c.circle(cx - rr * 0.35, cy - rr * 0.35, rr * 0.22, **c.flat("#ffffff")))
    return "".join(out)


def foam(cx, cy, w, h, seed=1, color=c.CLOTH["white"]):
    """A heap of soap foam: overlapping puffs about w by h around (cx, cy)."""
    out = []
    n = max(3, int(w / 45))
    for row in range(2):
        for i in range(n - row):
            fx = (i + 0.5 + row * 0.5) / n - 0.5
            px = cx + fx * w * 0.9
            py = cy + (0.2 - 0.45 * row) * h + 0.12 * h * math.sin(seed + i * 2.1)
            rr = w / n * (0.7 + 0.15 * math.sin(seed * 3 + i))
            out.append(c.blob(px, py, rr, rr * 0.85, wobble=0.08, seed=seed + i + row * 5,
                              **c.ink(color, c.THIN)))
    return "".join(out)


def snowflake(x, y, r):
    out = []
    for k in range(3):
        a = math.radians(k * 60)
        out.append(c.path(f"M{c.fmt(x - r * math.cos(a))} {c.fmt(y - r * math.sin(a))} "
                          f"L{c.fmt(x + r * math.cos(a))} {c.fmt(y + r * math.sin(a))}",
                          **c.line(c.THIN, c.INK)))
    return "".join(out)


def confetti(x0, y0, x1, y1, n=16, seed=3):
    cols = [c.CLOTH["red"], c.CLOTH["yellow"], c.CLOTH["blue"], c.CLOTH["green"], c.CLOTH["pink"]]
    out = []
    for i in range(n):
        fx = (math.sin(seed * 5.7 + i * 12.9898) * 43758.5453) % 1
        fy = (math.sin(seed * 1.9 + i * 78.233) * 24634.6345) % 1
        out.append(c.at(x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy,
                        [c.rect(-6, -3, 12, 6, 1, **c.ink(cols[i % len(cols)], 1.5))],
                        rotate=(i * 47) % 180))
    return "".join(out)


def clap(x, y, s=1.0, skin=c.SKIN["light"]):
    """Two hands meeting, with little lines: applause."""
    return c.at(x, y, [c.circle(-9, 0, 12, **c.ink(skin)), c.circle(9, -2, 12, **c.ink(skin)),
                       c.path("M-6 -22 L-10 -32 M6 -24 L10 -34 M0 -26 L0 -38", **c.line())],
                scale=s)


# --- hints -------------------------------------------------------------------------------------

def swipe_icon(x, y, dx, dy, scale=0.5, both=False):
    """A finger at (x, y) sliding by (dx, dy) along a yellow arrow; both: the arrow both ways."""
    out = []
    if both:
        out.append(c.arrow(x, y, x - dx, y - dy, width=8))
    out.append(c.arrow(x, y, x + dx, y + dy, width=8))
    out.append(c.pointing_hand(x, y, angle=-25, scale=scale))
    return "".join(out)


# --- people's things ---------------------------------------------------------------------------

def cap(cx, cy, r, color=c.CLOTH["blue"], badge=c.ACCENT["gold"], facing=1):
    """A peaked cap on a head of radius r at (cx, cy)."""
    f = facing
    return (c.path(f"M{c.fmt(cx - f * r * 1.02)} {c.fmt(cy - r * 0.4)} Q{c.fmt(cx - f * r * 0.2)} "
                   f"{c.fmt(cy - r * 2.0)} {c.fmt(cx + f * r * 0.98)} {c.fmt(cy - r * 0.5)} Z", **c.ink(color)) +
            c.path(f"M{c.fmt(cx + f * r * 0.3)} {c.fmt(cy - r * 0.52)} L{c.fmt(cx + f * r * 1.4)} "
                   f"{c.fmt(cy - r * 0.42)} L{c.fmt(cx + f * r * 0.4)} {c.fmt(cy - r * 0.34)} Z",
                   **c.ink(c.CLOTH["black"], c.THIN)) +
            c.circle(cx + f * r * 0.1, cy - r * 0.95, r * 0.14, **c.ink(badge, c.THIN)))


def helmet(cx, cy, r, color=c.CLOTH["red"], facing=1):
    f = facing
    return (c.path(f"M{c.fmt(cx - f * r * 1.05)} {c.fmt(cy - r * 0.05)} Q{c.fmt(cx - f * r * 0.9)} "
                   f"{c.fmt(cy - r * 1.35)} {c.fmt(cx + f * r * 0.25)} {c.fmt(cy - r * 1.12)} "
                   f"Q{c.fmt(cx + f * r * 1.1)} {c.fmt(cy - r * 0.9)} {c.fmt(cx + f * r * 1.05)} "
                   f"{c.fmt(cy - r * 0.3)} Z", **c.ink(color)) +
            c.path(f"M{c.fmt(cx - f * r * 0.5)} {c.fmt(cy - r * 1.05)} Q{c.fmt(cx + f * r * 0.2)} "
                   f"{c.fmt(cy - r * 1.25)} {c.fmt(cx + f * r * 0.8)} {c.fmt(cy - r * 0.75)}",
                   **c.line(c.THIN, c.CLOTH["white"])))


def whistle(x, y, s=1.0, angle=0):
    """A whistle whose mouthpiece is at (x, y), pointing back along angle 0 (to the left)."""
    return c.at(x, y, [c.rect(-26, -6, 22, 12, 3, **c.ink(c.ACCENT["metal"], c.THIN)),
                       c.circle(-30, 4, 11, **c.ink(c.ACCENT["metal"], c.THIN)),
                       c.circle(-30, 4, 3, **c.flat(c.INK))], scale=s, rotate=angle)


def ladle(x, y, angle=0, length=110, color=c.ACCENT["metal"]):
    """A ladle held at (x, y), its bowl length away along angle (0: straight up)."""
    return c.at(x, y, [c.rect(-5, -length, 10, length + 8, 5, **c.ink(color, c.THIN)),
                       c.path(f"M-22 {-length} a22 20 0 0 0 44 0 Z", **c.ink(color, c.THIN))],
                rotate=angle)


def feather(x, y, length=60, angle=0, color=c.CLOTH["white"]):
    """A feather whose quill end is at (x, y), lying along angle (0: to the right)."""
    L = length
    return c.at(x, y, [c.path(f"M0 0 Q{c.fmt(L * 0.4)} {c.fmt(-L * 0.32)} {c.fmt(L)} {c.fmt(-L * 0.1)} "
                              f"Q{c.fmt(L * 0.55)} {c.fmt(L * 0.18)} 0 0 Z", **c.ink(color, c.THIN)),
                       c.path(f"M0 0 Q{c.fmt(L * 0.5)} {c.fmt(-L * 0.08)} {c.fmt(L * 0.95)} {c.fmt(-L * 0.1)}",
                              **c.line(1.5))], rotate=angle)


# --- vehicles ----------------------------------------------------------------------------------

def bike_geometry(x, ground, s=1.0):
    """Points of the bicycle standing with its wheels on ground, x halfway between them."""
    R = 44 * s
    return dict(R=R, rear=(x - 76 * s, ground - R), front=(x + 76 * s, ground - R),
                crank=(x - 4 * s, ground - R + 2 * s), saddle=(x - 36 * s, ground - R - 84 * s),
                bar=(x + 58 * s, ground - R - 96 * s))


def bike(x, ground, s=1.0, color=c.CLOTH["red"], spin=False):
    g = bike_geometry(x, ground, s)
    R = g["R"]
    out = []
    for hub in (g["rear"], g["front"]):
        out.append(c.circle(hub[0], hub[1], R, **c.ink(c.CLOTH["black"])))
        out.append(c.circle(hub[0], hub[1], R - 8 * s, **c.ink(c.ACCENT["glass"], c.THIN)))
        for k in range(4):
            a = math.radians(k * 45 + (22 if spin else 0))
            out.append(c.path(f"M{c.fmt(hub[0] - math.cos(a) * (R - 9 * s))} "
                              f"{c.fmt(hub[1] - math.sin(a) * (R - 9 * s))} "
                              f"L{c.fmt(hub[0] + math.cos(a) * (R - 9 * s))} "
                              f"{c.fmt(hub[1] + math.sin(a) * (R - 9 * s))}", **c.line(1.5)))
        out.append(c.circle(hub[0], hub[1], 5 * s, **c.ink(c.ACCENT["metal"], c.THIN)))
    rx, ry = g["rear"]
    fx, fy = g["front"]
    kx, ky = g["crank"]
    sx, sy = g["saddle"]
    bx, by = g["bar"]
    head = (bx - 8 * s, by + 26 * s)  # the top of the fork
    frame = (f"M{c.fmt(rx)} {c.fmt(ry)} L{c.fmt(kx)} {c.fmt(ky)} L{c.fmt(sx + 4 * s)} {c.fmt(sy + 10 * s)} "
             f"L{c.fmt(rx)} {c.fmt(ry)} M{c.fmt(sx + 4 * s)} {c.fmt(sy + 10 * s)} L{c.fmt(head[0])} "
             f"{c.fmt(head[1])} L{c.fmt(kx)} {c.fmt(ky)} M{c.fmt(head[0])} {c.fmt(head[1])} "
             f"L{c.fmt(fx)} {c.fmt(fy)}")
    out.append(c.path(frame, fill="none", stroke=c.INK, stroke_width=10 * s + 2 * c.LINE,
                      stroke_linejoin="round", stroke_linecap="round"))
    out.append(c.path(frame, fill="none", stroke=color, stroke_width=10 * s, stroke_linejoin="round",
                      stroke_linecap="round"))
    out.append(c.path(f"M{c.fmt(head[0])} {c.fmt(head[1])} L{c.fmt(bx)} {c.fmt(by)} "
                      f"l{c.fmt(-16 * s)} {c.fmt(-4 * s)}", **c.line(c.LINE + 2)))
    out.append(c.rect(sx - 20 * s, sy - 2 * s, 40 * s, 12 * s, 6 * s, **c.ink(c.CLOTH["black"], c.THIN)))
    out.append(c.circle(kx, ky, 10 * s, **c.ink(c.ACCENT["metal"], c.THIN)))
    return "".join(out)


def rider(x, ground, s=1.0, mood="happy", lean=10, hands="bar", spin=False, bike_color=c.CLOTH["red"],
          pedal=0, **kw):
    """A rider on a bicycle whose wheels stand on ground (a bicycle about 250 * s long).
    hands: "bar" (both on the handlebar), "up" (no hands, cheering) or "wave" (the front one
    waving). lean: degrees the rider leans forward; pedal turns the cranks."""
    g = bike_geometry(x, ground, s)
    height = 250 * s
    d = c.measures(height)
    hx, hy = g["saddle"][0], g["saddle"][1] - 4 * s
    lean_r = math.radians(lean)

    def to_local(px, py):  # from the stage into the leaning figure, whose hip is at (0, 0)
        dx, dy = px - hx, py - hy
        return (dx * math.cos(lean_r) + dy * math.sin(lean_r),
                -dx * math.sin(lean_r) + dy * math.cos(lean_r))

    kx, ky = g["crank"]
    a = math.radians(pedal)
    pedals = [(kx - math.cos(a) * 18 * s, ky + math.sin(a) * 18 * s),
              (kx + math.cos(a) * 18 * s, ky - math.sin(a) * 18 * s)]
    feet = [to_local(*p) for p in pedals]
    legs = tuple(ik((1 if i else -1) * d["torso_w"] * 0.22, 0, feet[i][0], feet[i][1], d["leg"],
                    d["leg"], 1) for i in range(2))
    bar = to_local(g["bar"][0] - 8 * s, g["bar"][1] - 2 * s)
    feet_y = -c.measures(height, pose="sit")["hip_y"]

    def arm(front):
        sx, sy = shoulder_of(0, feet_y, height, pose="sit", front=front)
        return ik(sx, sy, bar[0], bar[1], d["arm1"], d["arm2"], -1)

    arms = {"bar": (arm(False), arm(True)), "up": ((165, 10), (150, 20)),
            "wave": (arm(False), (150, 35))}[hands]
    fig = c.figure(0, feet_y, height, pose="sit", arms=arms, legs=legs, mood=mood, **kw)
    return bike(x, ground, s, bike_color, spin) + c.at(hx, hy, [fig], rotate=lean)


def car(x, y, w, h, color=c.CLOTH["blue"], driver="", spin=False):
    """A car seen from the side in the box (x, y, w, h), its front to the left and its wheels on
    the box's bottom; driver: parts drawn in the front window, behind its frame."""
    r = h * 0.17
    body_top, body_bottom = y + h * 0.42, y + h - r * 0.55
    cab = [(x + w * 0.24, body_top), (x + w * 0.34, y + h * 0.06), (x + w * 0.74, y + h * 0.06),
           (x + w * 0.86, body_top)]
    out = [c.shadow(x + w / 2, y + h - 2, w * 0.5, 10),
           c.poly(cab, **c.ink(color)),
           c.poly([(x + w * 0.29, body_top - 4), (x + w * 0.365, y + h * 0.13), (x + w * 0.53, y + h * 0.13),
                   (x + w * 0.53, body_top - 4)], **c.ink(c.ACCENT["glass"], c.THIN)),
           c.poly([(x + w * 0.57, body_top - 4), (x + w * 0.57, y + h * 0.13), (x + w * 0.72, y + h * 0.13),
                   (x + w * 0.8, body_top - 4)], **c.ink(c.ACCENT["glass"], c.THIN)),
           driver,
           c.rect(x, body_top, w, body_bottom - body_top, h * 0.12, **c.ink(color)),
           c.path(f"M{c.fmt(x + w * 0.55)} {c.fmt(body_top + 8)} V{c.fmt(body_bottom - 10)}", **c.line()),
           c.rect(x + w * 0.6, body_top + 16, 26, 7, 3, **c.ink(c.ACCENT["metal"], c.THIN)),
           c.rect(x + w * 0.34, body_top + 16, 26, 7, 3, **c.ink(c.ACCENT["metal"], c.THIN)),
           c.ellipse(x + 12, body_top + 24, 10, 13, **c.ink(c.ACCENT["star"], c.THIN)),  # headlight
           c.rect(x + w - 12, body_top + 14, 10, 22, 3, **c.ink(c.CLOTH["red"], c.THIN)),
           c.rect(x - 4, body_bottom - 26, w * 0.16, 14, 6, **c.ink(c.ACCENT["metal"], c.THIN)),
           c.rect(x + w * 0.86, body_bottom - 26, w * 0.15, 14, 6, **c.ink(c.ACCENT["metal"], c.THIN))]
    for wx in (x + w * 0.2, x + w * 0.8):
        out.append(c.circle(wx, y + h - r, r, **c.ink(c.CLOTH["black"])))
        out.append(c.circle(wx, y + h - r, r * 0.5, **c.ink(c.ACCENT["metal"], c.THIN)))
        a = 30 if spin else 0
        out.append(c.at(wx, y + h - r, [c.path(f"M{c.fmt(-r * 0.5)} 0 H{c.fmt(r * 0.5)} M0 {c.fmt(-r * 0.5)} "
                                               f"V{c.fmt(r * 0.5)}", **c.line())], rotate=a))
    return "".join(out)


def bucket(x, ground, w=90, h=80, color=c.CLOTH["blue"], fill=0.0, tilt=0, handle_up=True):
    """A bucket standing on ground at x (its middle); fill from 0 (empty) to 1 (foam heaped high)
    and beyond (overflowing). tilt turns it about its bottom."""
    parts = []
    if fill > 0:
        parts.append(foam(0, -h + 4 - 10 * min(fill, 1.5), w * (0.8 + 0.3 * min(fill, 1.5)),
                          20 + 40 * min(fill, 1.5), seed=int(fill * 10) + 1))
    parts += [c.path(f"M{c.fmt(-w / 2)} {c.fmt(-h)} L{c.fmt(-w * 0.38)} 0 H{c.fmt(w * 0.38)} "
                     f"L{c.fmt(w / 2)} {c.fmt(-h)} Z", **c.ink(color)),
              c.ellipse(0, -h, w / 2, 8, **c.ink(c.mix(color, "#ffffff", 0.3), c.THIN)),
              c.path(f"M{c.fmt(-w * 0.44)} {c.fmt(-h * 0.55)} H{c.fmt(w * 0.44)}", **c.line())]
    if fill > 0:
        parts.append(foam(0, -h - 2, w * 0.9, 18, seed=int(fill * 7) + 3))
    if handle_up:
        parts.append(c.path(f"M{c.fmt(-w / 2 + 4)} {c.fmt(-h + 2)} Q0 {c.fmt(-h * 1.9)} {c.fmt(w / 2 - 4)} "
                            f"{c.fmt(-h + 2)}", **c.line(c.THIN, c.INK)))
    return c.at(x, ground, parts, rotate=tilt)


def soap_bottle(x, y, s=1.0, angle=0, color=c.CLOTH["pink"]):
    """A squeezy bottle of soap, its nozzle at (x, y), pointing along angle (0: straight down)."""
    return c.at(x, y, [c.rect(-4, -14, 8, 14, 2, **c.ink(c.CLOTH["white"], c.THIN)),
                       c.rect(-16, -72, 32, 60, 10, **c.ink(color)),
                       c.rect(-10, -54, 20, 22, 4, **c.ink(c.CLOTH["white"], c.THIN)),
                       c.circle(0, -43, 5, **c.ink(c.ACCENT["glass"], 1.5))],
                scale=s, rotate=angle)


# --- furniture and household things --------------------------------------------------------------

def wardrobe(x, y, w, h, color=c.WOOD["mid"], open_=False, inside=""):
    """A two-door wardrobe in the box (x, y, w, h), standing on its bottom edge. Open, its doors
    swing out past its sides and inside shows (parts drawn over its dark back)."""
    top = 26
    out = [c.shadow(x + w / 2, y + h, w * 0.55, 10),
           c.rect(x - 8, y, w + 16, top, 6, **c.ink(c.WOOD["dark"])),
           c.rect(x, y + top, w, h - top - 14, 4, **c.ink(color)),
           c.rect(x + 14, y + h - 16, 22, 16, 3, **c.ink(c.WOOD["dark"], c.THIN)),
           c.rect(x + w - 36, y + h - 16, 22, 16, 3, **c.ink(c.WOOD["dark"], c.THIN))]
    body = (x + 10, y + top + 10, w - 20, h - top - 40)
    if not open_:
        mid = x + w / 2
        for dx0 in (body[0], mid + 2):
            out.append(c.rect(dx0, body[1], body[2] / 2 - 2, body[3], 4, **c.ink(c.WOOD["light"], c.THIN)))
            out.append(c.rect(dx0 + 18, body[1] + 20, body[2] / 2 - 38, body[3] * 0.38, 4,
                              **c.line(c.THIN, c.WOOD["dark"])))
            out.append(c.rect(dx0 + 18, body[1] + 40 + body[3] * 0.38, body[2] / 2 - 38, body[3] * 0.42, 4,
                              **c.line(c.THIN, c.WOOD["dark"])))
        out.append(c.circle(mid - 14, y + h * 0.52, 7, **c.ink(c.ACCENT["gold"], c.THIN)))
        out.append(c.circle(mid + 14, y + h * 0.52, 7, **c.ink(c.ACCENT["gold"], c.THIN)))
        return "".join(out)
    bx, by, bw, bh = body
    out.append(c.rect(bx, by, bw, bh, 4, **c.ink(c.mix(c.WOOD["dark"], c.INK, 0.45), c.THIN)))
    out.append(c.path(f"M{c.fmt(bx + 8)} {c.fmt(by + 30)} H{c.fmt(bx + bw - 8)}", **c.line(c.LINE + 2, c.ACCENT["metal"])))
    out.append(inside)
    for side in (-1, 1):  # the doors, swung open towards you
        hinge = bx if side < 0 else bx + bw
        out.append(c.poly([(hinge, by - 4), (hinge + side * 64, by - 26), (hinge + side * 64, by + bh + 26),
                           (hinge, by + bh + 4)], **c.ink(c.WOOD["light"])))
        out.append(c.circle(hinge + side * 50, by + bh * 0.52, 6, **c.ink(c.ACCENT["gold"], c.THIN)))
    return "".join(out)


def hanger(x, y, s=1.0):
    return c.at(x, y, [c.path("M0 0 v-10 a6 6 0 1 1 6 -6 M0 0 L-24 14 H24 Z", **c.line(c.THIN, c.ACCENT["metal"]))],
                scale=s)


def garment(x, y, kind, color, s=1.0, rotate=0):
    """A piece of clothing laid flat around (x, y): shirt, dress, trousers or sock."""
    if kind == "shirt":
        d = "M-20 -30 L-44 -18 L-36 2 L-24 -4 V34 H24 V-4 L36 2 L44 -18 L20 -30 Q0 -18 -20 -30 Z"
    elif kind == "dress":
        d = "M-14 -36 L-22 -30 L-18 -8 L-38 36 H38 L18 -8 L22 -30 L14 -36 Q0 -26 -14 -36 Z"
    elif kind == "trousers":
        d = "M-22 -34 H22 L26 36 H6 L0 -6 L-6 36 H-26 Z"
    else:
        d = "M-8 -22 H8 V8 Q8 18 -2 18 H-18 Q-26 18 -26 10 Q-26 2 -16 2 H-8 Z"
    return c.at(x, y, [c.path(d, **c.ink(color, c.THIN))], scale=s, rotate=rotate)


LAUNDRY = (("shirt", c.CLOTH["blue"]), ("dress", c.CLOTH["pink"]), ("trousers", c.CLOTH["denim"]),
           ("sock", c.CLOTH["red"]), ("shirt", c.CLOTH["yellow"]), ("dress", c.CLOTH["teal"]),
           ("shirt", c.CLOTH["white"]), ("trousers", c.CLOTH["khaki"]), ("sock", c.CLOTH["green"]),
           ("shirt", c.CLOTH["orange"]), ("dress", c.CLOTH["purple"]))


def laundry_heap(x0, x1, ground, height, seed=1):
    """A heap of crumpled clothes on ground, highest in its middle."""
    out = []
    n = 22
    for i in range(n):
        fx = ((i * 0.618 + seed * 0.31) % 1)
        fy = ((i * 0.381 + seed * 0.17) % 1)
        x = x0 + 30 + (x1 - x0 - 60) * fx
        bulge = 1 - abs(2 * fx - 1) ** 1.6
        y = ground - 24 - (height - 40) * bulge * fy
        kind, color = LAUNDRY[(i + seed) % len(LAUNDRY)]
        out.append(garment(x, y, kind, color, 1.0 + 0.2 * ((i * 7) % 3), rotate=(i * 67 + seed * 11) % 360))
    return "".join(out)


def ironing_board(x, top, w, ground, color=c.CLOTH["teal"], legs=True):
    """An ironing board whose cover lies at top, from x to x + w, its nose to the right."""
    out = []
    if legs:
        out.append(c.path(f"M{c.fmt(x + w * 0.25)} {c.fmt(top + 10)} L{c.fmt(x + w * 0.7)} {c.fmt(ground)} "
                          f"M{c.fmt(x + w * 0.7)} {c.fmt(top + 10)} L{c.fmt(x + w * 0.25)} {c.fmt(ground)}",
                          **c.line(c.LINE + 3, c.ACCENT["metal"])))
        out.append(c.path(f"M{c.fmt(x + w * 0.25)} {c.fmt(top + 10)} L{c.fmt(x + w * 0.7)} {c.fmt(ground)} "
                          f"M{c.fmt(x + w * 0.7)} {c.fmt(top + 10)} L{c.fmt(x + w * 0.25)} {c.fmt(ground)}",
                          **c.line(c.THIN, c.INK)))
    out.append(c.path(f"M{c.fmt(x)} {c.fmt(top)} H{c.fmt(x + w - 40)} Q{c.fmt(x + w + 6)} {c.fmt(top + 8)} "
                      f"{c.fmt(x + w - 40)} {c.fmt(top + 16)} H{c.fmt(x)} Z", **c.ink(color)))
    return "".join(out)


def iron(x, y, s=1.0, rotate=0, hot=True):
    """An iron whose sole's middle is at (x, y), its point to the right."""
    parts = [c.path("M-52 0 H48 Q40 -34 -10 -40 H-52 Z", **c.ink(c.CLOTH["red"])),
             c.path("M-54 0 H50 L46 8 H-54 Z", **c.ink(c.ACCENT["metal"], c.THIN)),
             c.path("M-42 -40 Q-40 -70 -10 -68 H10 Q22 -66 18 -40", **c.line(c.LINE + 6, c.INK)),
             c.path("M-42 -40 Q-40 -70 -10 -68 H10 Q22 -66 18 -40", **c.line(c.LINE + 1, c.CLOTH["black"])),
             c.circle(-20, -20, 6, **c.ink(c.ACCENT["star"] if hot else c.CLOTH["grey"], 1.5))]
    return c.at(x, y, parts, scale=s, rotate=rotate)


def exclaim(x, y, s=1.0, color=c.CLOTH["red"]):
    """A drawn exclamation mark: noticed!"""
    return c.at(x, y, [c.path("M-6 -44 H6 L3 -10 H-3 Z", **c.ink(color, c.THIN)),
                       c.circle(0, 0, 6, **c.ink(color, c.THIN))], scale=s)


def chair(x, seat, ground, w=90, color=c.WOOD["mid"], back_side=1):
    """A kitchen chair, its seat at height seat around x, its back on back_side (1: right)."""
    bx = x + back_side * (w / 2 - 8)
    return "".join([
        c.rect(bx - 8, seat - 130, 16, 130, 4, **c.ink(color, c.THIN)),
        c.rect(bx - 8 - back_side * 6, seat - 130, 24, 20, 4, **c.ink(color, c.THIN)),
        c.rect(x - w / 2, seat, w, 14, 4, **c.ink(color)),
        c.rect(x - w / 2 + 4, seat + 14, 12, ground - seat - 14, 3, **c.ink(color, c.THIN)),
        c.rect(x + w / 2 - 16, seat + 14, 12, ground - seat - 14, 3, **c.ink(color, c.THIN))])


def fridge(x, y, w, h, open_=False, blast=False):
    """A tall fridge in the box (x, y, w, h); open, its door swings to the left and shows its
    shelves; blast adds the icy wind that comes out."""
    out = [c.shadow(x + w / 2, y + h, w * 0.55, 9),
           c.rect(x, y, w, h, 18, **c.ink(c.CLOTH["white"]))]
    if not open_:
        out += [c.path(f"M{x} {y + h * 0.34} H{x + w}", **c.line()),
                c.rect(x + 16, y + 40, 12, 70, 6, **c.ink(c.ACCENT["metal"], c.THIN)),
                c.rect(x + 16, y + h * 0.34 + 30, 12, 110, 6, **c.ink(c.ACCENT["metal"], c.THIN)),
                c.circle(x + w * 0.6, y + h * 0.5, 12, **c.ink(c.CLOTH["red"], c.THIN)),  # magnets
                c.rect(x + w * 0.45, y + h * 0.6, 50, 60, 2, **c.ink(c.PAPER, c.THIN)),
                c.path(f"M{x + w * 0.45 + 8} {y + h * 0.6 + 18} h30 m-30 12 h34 m-34 12 h22",
                       **c.line(1.5, c.CLOTH["blue"]))]
        return "".join(out)
    inner = c.mix(c.ACCENT["glass"], "#ffffff", 0.4)
    out.append(c.rect(x + 10, y + 10, w - 20, h - 20, 12, **c.ink(inner, c.THIN)))
    for k in range(1, 5):
        sy = y + k * h / 5
        out.append(c.path(f"M{x + 12} {sy} H{x + w - 12}", **c.line(c.THIN, c.ACCENT["metal"])))
    foods = [(x + 40, y + h / 5 - 18, c.CLOTH["red"]), (x + 100, y + h / 5 - 22, c.CLOTH["yellow"]),
             (x + 60, y + 2 * h / 5 - 20, c.NATURE["leaf"]), (x + 130, y + 2 * h / 5 - 16, c.CLOTH["orange"]),
             (x + 50, y + 3 * h / 5 - 22, c.CLOTH["white"]), (x + 120, y + 4 * h / 5 - 20, c.CLOTH["pink"])]
    for fx, fy, col in foods:
        out.append(c.blob(fx, fy, 20, 16, seed=int(fx) % 7, **c.ink(col, c.THIN)))
    out.append(c.poly([(x, y + 6), (x - 70, y - 20), (x - 70, y + h + 16), (x, y + h - 6)],
                      **c.ink(c.CLOTH["white"])))
    out.append(c.rect(x - 56, y + 60, 10, 80, 5, **c.ink(c.ACCENT["metal"], c.THIN)))
    if blast:
        for k in range(5):
            yy = y + 70 + k * 70
            out.append(c.path(f"M{x + w - 30} {yy} q60 -20 120 0 t120 0", **c.line(c.LINE, c.ACCENT["water"])))
        for k, (sx, sy) in enumerate(((x + w + 40, y + 50), (x + w + 90, y + 160), (x + w + 20, y + 260),
                                      (x + w + 110, y + 330), (x + 60, y - 30), (x + w - 20, y + 400))):
            out.append(snowflake(sx, sy, 12 + 3 * (k % 2)))
    return "".join(out)


def ice_block(x, ground, w, h):
    """A see-through block of ice standing on ground around x (drawn over what is frozen in it)."""
    return "".join([c.rect(x - w / 2, ground - h, w, h, 14, fill=c.ACCENT["glass"], fill_opacity=0.55,
                           stroke=c.INK, stroke_width=c.LINE),
                    c.path(f"M{c.fmt(x - w / 2 + 16)} {c.fmt(ground - h + 20)} l26 0 M{c.fmt(x - w / 2 + 14)} "
                           f"{c.fmt(ground - h + 36)} l12 0 M{c.fmt(x + w / 2 - 20)} {c.fmt(ground - 30)} l-30 -30",
                           **c.line(c.LINE, "#ffffff"))])


def toilet(x, ground, s=1.0, color=c.CLOTH["white"]):
    """A toilet standing on ground, its bowl to the left of its cistern at x."""
    return c.at(x, ground, [c.rect(-10, -150, 44, 90, 8, **c.ink(color)),
                            c.path("M-70 -62 H20 Q20 -20 -10 -10 L-4 0 H-44 L-40 -12 Q-70 -24 -70 -62 Z",
                                   **c.ink(color)),
                            c.rect(-76, -70, 96, 12, 6, **c.ink(c.ACCENT["metal"], c.THIN)),
                            c.rect(2, -144, 16, 8, 3, **c.ink(c.ACCENT["metal"], 1.5))], scale=s)


def stove(x, ground, w=170, h=230, pot=True, steaming=True):
    out = [c.rect(x, ground - h, w, h, 8, **c.ink(c.CLOTH["white"])),
           c.rect(x + 14, ground - h + 60, w - 28, h - 80, 6, **c.ink(c.CLOTH["grey"], c.THIN)),
           c.rect(x + 26, ground - h + 78, w - 52, 50, 4, **c.ink(c.mix(c.CLOTH["grey"], c.INK, 0.5), c.THIN)),
           c.rect(x - 6, ground - h, w + 12, 14, 4, **c.ink(c.CLOTH["black"], c.THIN))]
    for k in range(3):
        out.append(c.circle(x + 30 + k * 28, ground - h + 36, 8, **c.ink(c.CLOTH["black"], 1.5)))
    if pot:
        px = x + w / 2
        out += [c.rect(px - 50, ground - h - 70, 100, 70, 10, **c.ink(c.CLOTH["red"])),
                c.rect(px - 62, ground - h - 64, 14, 10, 4, **c.ink(c.CLOTH["red"], c.THIN)),
                c.rect(px + 48, ground - h - 64, 14, 10, 4, **c.ink(c.CLOTH["red"], c.THIN))]
        if steaming:
            out += [c.steam(px - 20, ground - h - 80, 40), c.steam(px + 18, ground - h - 86, 46)]
    return "".join(out)


def ribbon(hand, d, color=c.CLOTH["pink"]):
    """A gymnast's ribbon: a short stick held at hand, then the ribbon along the path d (SVG path
    commands that start where the stick ends)."""
    hx, hy = hand
    stick_end = (hx + 34, hy - 26)
    return "".join([c.path(f"M{c.fmt(hx)} {c.fmt(hy)} L{c.fmt(stick_end[0])} {c.fmt(stick_end[1])}",
                           **c.line(c.LINE + 1, c.WOOD["light"])),
                    c.path(f"M{c.fmt(stick_end[0])} {c.fmt(stick_end[1])} {d}", **c.line(c.LINE + 8, c.INK)),
                    c.path(f"M{c.fmt(stick_end[0])} {c.fmt(stick_end[1])} {d}", **c.line(c.LINE + 2, color))])


def spiral(cx, cy, r0, r1, turns=2.5, squash=0.45, steps=60):
    """Path commands for a spiral around (cx, cy) from radius r0 out to r1, flattened."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        r = r0 + (r1 - r0) * t
        out.append(f"L{c.fmt(cx + r * math.cos(a))} {c.fmt(cy - t * r1 * 1.4 + r * squash * math.sin(a))}")
    return " ".join(out)


def balance_beam(x, top, w, ground, color=c.WOOD["light"]):
    return "".join([c.shadow(x + w / 2, ground, w * 0.5, 10),
                    c.path(f"M{c.fmt(x + 50)} {c.fmt(top + 18)} L{c.fmt(x + 30)} {c.fmt(ground)} M{c.fmt(x + 50)} "
                           f"{c.fmt(top + 18)} L{c.fmt(x + 70)} {c.fmt(ground)} M{c.fmt(x + w - 50)} {c.fmt(top + 18)} "
                           f"L{c.fmt(x + w - 30)} {c.fmt(ground)} M{c.fmt(x + w - 50)} {c.fmt(top + 18)} "
                           f"L{c.fmt(x + w - 70)} {c.fmt(ground)}", **c.line(c.LINE + 4, c.ACCENT["metal"])),
                    c.rect(x, top, w, 20, 8, **c.ink(color))])


def leaning(hx, hy, height=300, lean=0, pose="sit", hands=(None, None), build="normal", **kw):
    """A figure facing right whose hip is at (hx, hy), its body turned forward by lean degrees
    about the hip; hands (back, front) reach points of the stage."""
    r = math.radians(lean)
    below = -c.measures(height, build, pose)["hip_y"]

    def to_local(px, py):  # into the figure drawn with its hip at (0, 0)
        dx, dy = px - hx, py - hy
        return dx * math.cos(r) + dy * math.sin(r), -dx * math.sin(r) + dy * math.cos(r)

    targets = tuple(None if t is None else to_local(*t) for t in hands)
    fig = reaching(0, below, height, pose=pose, hands=targets, build=build, **kw)
    return c.at(hx, hy, [fig], rotate=lean)


def turned_head(hx, hy, height=300, lean=0, pose="sit", build="normal", tilt=0):
    """Where leaning() puts the head: its centre, radius and the way it faces (degrees)."""
    x, y, r = c.head_of(0, -c.measures(height, build, pose)["hip_y"], height, build, pose)
    a = math.radians(lean)
    return (hx + x * math.cos(a) - y * math.sin(a), hy + x * math.sin(a) + y * math.cos(a), r,
            lean + tilt)


def desk(x, top, w, ground, color=c.WOOD["mid"]):
    """An office desk seen from the front: its top at top, its front panel down to ground."""
    return "".join([c.rect(x - 10, top, w + 20, 20, 5, **c.ink(c.mix(color, "#ffffff", 0.2))),
                    c.rect(x, top + 20, w, ground - top - 20, 4, **c.ink(color)),
                    c.rect(x + 24, top + 44, w * 0.3, 50, 4, **c.line(c.THIN, c.WOOD["dark"])),
                    c.rect(x + 24, top + 110, w * 0.3, 50, 4, **c.line(c.THIN, c.WOOD["dark"])),
                    c.circle(x + 24 + w * 0.15, top + 69, 5, **c.ink(c.ACCENT["gold"], 1.5)),
                    c.circle(x + 24 + w * 0.15, top + 135, 5, **c.ink(c.ACCENT["gold"], 1.5))])


def soup_bowl(x, base, full=True, steaming=True):
    """A bowl of soup standing on base, with its spoon."""
    out = [c.path(f"M{x - 56} {base - 40} Q{x - 50} {base} {x} {base} Q{x + 50} {base} {x + 56} {base - 40} Z",
                  **c.ink(c.CLOTH["white"]))]
    if full:
        out.append(c.ellipse(x, base - 40, 52, 9, **c.ink(c.CLOTH["orange"], c.THIN)))
    out.append(c.path(f"M{x + 30} {base - 44} L{x + 70} {base - 90}", **c.line(c.LINE + 2, c.ACCENT["metal"])))
    if steaming:
        out += [c.steam(x - 16, base - 52, 40), c.steam(x + 10, base - 58, 44)]
    return "".join(out)
