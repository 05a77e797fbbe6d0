"""Parts of the hold and pinch scenes: the prankster, a person seen from behind, the animals
and the props of those scenes (their hint gestures are cartoon.py's).

Everything is built from cartoon.py's primitives, palette and line weights. Parts are drawn
around an anchor (usually the bottom centre, where they stand) so a scene can place them with
cartoon.at().
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cartoon as c  # noqa: E402
from cartoon import fmt  # noqa: E402


SHARK = c.mix(c.CLOTH["grey"], c.CLOTH["blue"], 0.35)
GAS = c.mix(c.NATURE["grass"], c.CLOTH["khaki"], 0.45)
CHALK = "#f4f1ea"
NOTE = c.mix(c.ACCENT["star"], c.PAPER, 0.35)
RUBBER = c.CLOTH["pink"]
def eye(x, y, r, state="open", look=(0.0, 0.0)):
    """An animal's eye in the figures' style: open, shut (an arc), half (sleepy), wide, angry."""
    if state == "shut":
        return c.path(f"M{fmt(x - r)} {fmt(y)} Q{fmt(x)} {fmt(y + r * 1.1)} {fmt(x + r)} {fmt(y)}",
                      **c.line(c.THIN + 0.5))
    if state == "glad":
        return c.path(f"M{fmt(x - r)} {fmt(y + r * 0.3)} Q{fmt(x)} {fmt(y - r * 1.1)} "
                      f"{fmt(x + r)} {fmt(y + r * 0.3)}", **c.line(c.THIN + 0.5))
    big = 1.4 if state == "wide" else 1.0
    out = c.ellipse(x, y, r * 0.95 * big, r * 1.2 * big, **c.ink(c.PAPER, c.THIN))
    out += c.circle(x + look[0] * r * 0.4, y + look[1] * r * 0.4, r * 0.55, **c.flat(c.INK))
    if state == "half":
        out += c.path(f"M{fmt(x - r * 1.05)} {fmt(y - r * 0.05)} A{fmt(r)} {fmt(r * 1.2)} 0 0 1 "
                      f"{fmt(x + r * 1.05)} {fmt(y - r * 0.05)} Z", **c.ink(c.INK, c.THIN))
    if state == "angry":
        out += c.path(f"M{fmt(x - r * 1.3)} {fmt(y - r * 1.7)} L{fmt(x + r * 1.2)} {fmt(y - r * 0.8)}",
                      **c.line(c.LINE))
    return out


# --- people ---------------------------------------------------------------------------------

KID = dict(build="kid", hair="short", hair_color=c.HAIR["red"], shirt=c.CLOTH["green"],
           pants=c.CLOTH["denim"], shoes=c.CLOTH["red"], hat="cap")


def prankster(x, y, height=200, pose="stand", mood="smug", **kw):
    """The player's kid: red cap, green shirt. He appears where a scene says "you"."""
    args = dict(KID)
    args.update(kw)
    return c.figure(x, y, height, pose=pose, mood=mood, **args)


def from_behind(x, y, height=300, shirt=c.CLOTH["blue"], pants=c.CLOTH["denim"],
                shoes=c.CLOTH["black"], skin=c.SKIN["light"], hair_color=c.HAIR["brown"],
                bald=False, arms=((15, 0), (15, 0)), build="normal", extra_back=""):
    """A person seen from behind, standing on (x, y). arms: (upper, lower) for the left and
    the right arm, angles clockwise from hanging down, outwards positive."""
    u = height / 300.0
    head_r = 46 * u
    leg_len = 62 * u
    torso_h = 100 * u
    torso_w = {"thin": 60, "normal": 78, "big": 112}[build] * u
    limb = {"thin": 18, "normal": 22, "big": 28}[build] * u
    hip_y = -2 * leg_len - 6 * u
    neck_y = hip_y - torso_h
    sh_y = neck_y + 16 * u
    out = []
    for side in (-1, 1):  # legs
        lx = side * torso_w * 0.24
        seg, end, _ = c._limb(lx, hip_y, 0, 0, leg_len, leg_len, limb * 1.15, pants)
        out.append(seg + c.ellipse(end[0], end[1], 17 * u, 11 * u, **c.ink(shoes)))
    for side, (a1, a2) in zip((-1, 1), arms):  # arms
        ax = side * torso_w * 0.42
        seg, end, _ = c._limb(ax, sh_y, side * a1, side * a2, 50 * u, 46 * u, limb, shirt)
        out.append(seg + c.circle(end[0], end[1], limb * 0.62, **c.ink(skin)))
    if build == "big":
        out.append(c.ellipse(0, hip_y - torso_h * 0.45, torso_w * 0.58, torso_h * 0.6, **c.ink(shirt)))
    else:
        out.append(c.rect(-torso_w / 2, neck_y, torso_w, torso_h, 20 * u, **c.ink(shirt)))
    out.append(c.rect(-torso_w / 2, hip_y - 16 * u, torso_w, 24 * u, 8 * u, **c.ink(pants)))
    out.append(extra_back)
    hy = neck_y - head_r * 0.85
    out.append(c.rect(-9 * u, neck_y - 12 * u, 18 * u, 18 * u, 4 * u, **c.ink(skin, c.THIN)))
    for side in (-1, 1):
        out.append(c.ellipse(side * head_r * 0.98, hy + 4 * u, head_r * 0.2, head_r * 0.26,
                             **c.ink(skin, c.THIN)))
    out.append(c.circle(0, hy, head_r, **c.ink(skin)))
    # the hairline: a line across the back of the head, low over the nape
    drop = 0.25 if bald else 0.6
    edge = head_r * math.sqrt(1 - drop * drop)
    line_y = hy + head_r * drop
    if bald:  # a fringe low round the back of the head, a shiny crown
        out.append(c.path(f"M{fmt(-edge)} {fmt(line_y)} A{fmt(head_r)} {fmt(head_r)} 0 0 0 "
                          f"{fmt(edge)} {fmt(line_y)} Q0 {fmt(line_y + head_r * 0.25)} "
                          f"{fmt(-edge)} {fmt(line_y)} Z", **c.ink(hair_color, c.THIN)))
        out.append(c.ellipse(-head_r * 0.3, hy - head_r * 0.5, head_r * 0.22, head_r * 0.12,
                             **c.flat("#ffffff", 0.6)))
    else:  # hair over all but the nape
        out.append(c.path(f"M{fmt(-edge)} {fmt(line_y)} A{fmt(head_r)} {fmt(head_r)} 0 1 1 "
                          f"{fmt(edge)} {fmt(line_y)} Q0 {fmt(line_y - head_r * 0.2)} "
                          f"{fmt(-edge)} {fmt(line_y)} Z", **c.ink(hair_color)))
    return c.at(x, y, out)


# --- animals --------------------------------------------------------------------------------

def cat(x, y, s=1.0, pose="sit", look=(0.0, 0.0), eyes="open", color=c.CLOTH["orange"],
        mouth="calm"):
    """A cat standing or sitting on (x, y), facing right, about 120 * s tall.
    pose: "sit", "leap" (claws out, flying right), "curl" (asleep), "peek" (head and paws)."""
    out = []
    stripe = c.mix(color, c.INK, 0.3)

    def head_at(hx, hy, r):
        h = [c.poly([(hx - r * 0.9, hy - r * 0.3), (hx - r * 0.7, hy - r * 1.45), (hx - r * 0.1, hy - r * 0.85)],
                    **c.ink(color)),
             c.poly([(hx + r * 0.9, hy - r * 0.3), (hx + r * 0.7, hy - r * 1.45), (hx + r * 0.1, hy - r * 0.85)],
                    **c.ink(color)),
             c.ellipse(hx, hy, r * 1.05, r * 0.9, **c.ink(color)),
             c.path(f"M{fmt(hx - r * 0.2)} {fmt(hy - r * 0.88)} l{fmt(r * 0.1)} {fmt(r * 0.3)} "
                    f"M{fmt(hx + r * 0.15)} {fmt(hy - r * 0.9)} l{fmt(-r * 0.05)} {fmt(r * 0.3)}",
                    **c.line(c.THIN, stripe)),
             eye(hx - r * 0.38, hy - r * 0.1, r * 0.2, eyes, look),
             eye(hx + r * 0.38, hy - r * 0.1, r * 0.2, eyes, look),
             c.poly([(hx - r * 0.1, hy + r * 0.18), (hx + r * 0.1, hy + r * 0.18), (hx, hy + r * 0.3)],
                    **c.ink(c.CLOTH["pink"], c.THIN))]
        if mouth == "hiss":
            h.append(c.ellipse(hx, hy + r * 0.52, r * 0.22, r * 0.2, **c.ink("#8c2f2a", c.THIN)))
            h.append(c.poly([(hx - r * 0.15, hy + r * 0.36), (hx - r * 0.08, hy + r * 0.5), (hx - r * 0.02, hy + r * 0.36)],
                            **c.flat(c.PAPER)))
            h.append(c.poly([(hx + r * 0.02, hy + r * 0.36), (hx + r * 0.08, hy + r * 0.5), (hx + r * 0.15, hy + r * 0.36)],
                            **c.flat(c.PAPER)))
        else:
            h.append(c.path(f"M{fmt(hx - r * 0.22)} {fmt(hy + r * 0.38)} q{fmt(r * 0.11)} {fmt(r * 0.12)} "
                            f"{fmt(r * 0.22)} 0 q{fmt(r * 0.11)} {fmt(r * 0.12)} {fmt(r * 0.22)} 0",
                            **c.line(c.THIN)))
        for sgn in (-1, 1):  # whiskers
            for k in (-1, 1):
                h.append(c.path(f"M{fmt(hx + sgn * r * 0.45)} {fmt(hy + r * 0.28)} "
                                f"l{fmt(sgn * r * 0.6)} {fmt(k * r * 0.12)}", **c.line(2)))
        return "".join(h)

    if pose == "sit":
        out.append(c.thick(f"M{-30 * s} {-12 * s} q{-40 * s} {-10 * s} {-30 * s} {-60 * s}", 12 * s, color))
        out.append(c.ellipse(0, -40 * s, 36 * s, 42 * s, **c.ink(color)))
        out.append(c.ellipse(-8 * s, -4 * s, 14 * s, 9 * s, **c.ink(color)))
        out.append(c.ellipse(16 * s, -4 * s, 14 * s, 9 * s, **c.ink(color)))
        out.append(head_at(4 * s, -95 * s, 30 * s))
    elif pose == "leap":
        out.append(c.thick(f"M{-60 * s} {-40 * s} q{-30 * s} {-30 * s} {-50 * s} {-10 * s}", 12 * s, color))
        for px, py in ((-45 * s, -20 * s), (-30 * s, -25 * s)):
            out.append(c.thick(f"M{px} {py - 10 * s} l{-30 * s} {25 * s}", 14 * s, color))
        out.append(c.ellipse(-10 * s, -45 * s, 55 * s, 28 * s, **c.ink(color), transform=None))
        for py in (-60 * s, -45 * s):  # front legs, claws out
            out.append(c.thick(f"M{25 * s} {py} l{40 * s} {-15 * s}", 14 * s, color))
            for k in (-1, 0, 1):
                out.append(c.path(f"M{70 * s} {py - 16 * s + k * 6 * s} l{10 * s} {k * 4 * s - 2 * s}",
                                  **c.line(2.5)))
        out.append(head_at(40 * s, -78 * s, 28 * s))
    elif pose == "curl":
        out.append(c.ellipse(0, -28 * s, 58 * s, 30 * s, **c.ink(color)))
        out.append(c.thick(f"M{50 * s} {-14 * s} q{10 * s} {20 * s} {-40 * s} {12 * s}", 12 * s, color))
        for k in (-20, 0, 20):
            out.append(c.path(f"M{k * s} {-56 * s} q{4 * s} {10 * s} 0 {16 * s}", **c.line(c.THIN, stripe)))
        out.append(head_at(-40 * s, -40 * s, 26 * s))
    elif pose == "peek":
        out.append(head_at(0, -30 * s, 30 * s))
        for px in (-30 * s, 30 * s):
            out.append(c.ellipse(px, -2 * s, 14 * s, 9 * s, **c.ink(color)))
    return c.at(x, y, out)


def dog(x, y, s=1.0, pose="stand", eyes="open", color=c.WOOD["light"], mouth="calm",
        holding=""):
    """A dog on (x, y) facing right, about 120 * s tall. pose: "stand", "jump" (up on its hind
    legs), "sleep" (lying, curled). holding: parts drawn in its mouth (around the snout tip)."""
    ear = c.WOOD["dark"]
    out = []

    def head_at(hx, hy, r, tilt=0):
        h = [c.ellipse(hx + r * 0.75, hy + r * 0.3, r * 0.65, r * 0.42, **c.ink(color)),  # snout
             c.circle(hx, hy, r, **c.ink(color)),
             c.ellipse(hx - r * 0.55, hy + r * 0.15, r * 0.3, r * 0.62, **c.ink(ear)),  # ear
             c.ellipse(hx + r * 1.35, hy + r * 0.12, r * 0.17, r * 0.13, **c.flat(c.INK)),  # nose
             eye(hx + r * 0.35, hy - r * 0.2, r * 0.2, eyes)]
        if mouth == "open":
            h.append(c.path(f"M{fmt(hx + r * 0.5)} {fmt(hy + r * 0.55)} Q{fmt(hx + r)} {fmt(hy + r * 1.1)} "
                            f"{fmt(hx + r * 1.35)} {fmt(hy + r * 0.55)} Z", **c.ink("#8c2f2a", c.THIN)))
            h.append(c.ellipse(hx + r * 0.95, hy + r * 0.85, r * 0.14, r * 0.2, **c.ink(c.CLOTH["pink"], 2)))
        else:
            h.append(c.path(f"M{fmt(hx + r * 0.6)} {fmt(hy + r * 0.6)} q{fmt(r * 0.35)} {fmt(r * 0.15)} "
                            f"{fmt(r * 0.7)} {fmt(-r * 0.05)}", **c.line(c.THIN)))
        if holding:
            h.append(c.at(hx + r * 1.05, hy + r * 0.6, [holding]))
        return c.at(0, 0, h, rotate=tilt) if not tilt else c.group(
            h, f"rotate({fmt(float(tilt))} {fmt(hx)} {fmt(hy)})")

    if pose == "stand":
        for lx in (-34, -20, 22, 36):
            out.append(c.thick(f"M{lx * s} {-40 * s} L{lx * s} {-4 * s}", 13 * s, color))
        out.append(c.thick(f"M{-48 * s} {-60 * s} q{-20 * s} {-20 * s} {-10 * s} {-40 * s}", 10 * s, color))
        out.append(c.ellipse(0, -55 * s, 52 * s, 26 * s, **c.ink(color)))
        out.append(head_at(50 * s, -88 * s, 26 * s))
    elif pose == "jump":
        out.append(c.thick(f"M{-8 * s} {-40 * s} L{-16 * s} {-4 * s}", 14 * s, color))
        out.append(c.thick(f"M{8 * s} {-40 * s} L{12 * s} {-4 * s}", 14 * s, color))
        out.append(c.thick(f"M{-18 * s} {-50 * s} q{-30 * s} {0} {-30 * s} {-30 * s}", 10 * s, color))
        out.append(c.group([c.ellipse(0, -75 * s, 26 * s, 48 * s, **c.ink(color))],
                           f"rotate(20 0 {fmt(-75 * s)})"))
        for lx in (12, 26):
            out.append(c.thick(f"M{lx * s} {-100 * s} l{22 * s} {-14 * s}", 12 * s, color))
        out.append(head_at(22 * s, -138 * s, 26 * s, tilt=-20))
    elif pose == "sleep":
        out.append(c.thick(f"M{-50 * s} {-14 * s} q{-10 * s} {-20 * s} {10 * s} {-18 * s}", 10 * s, color))
        out.append(c.ellipse(0, -24 * s, 56 * s, 24 * s, **c.ink(color)))
        out.append(c.thick(f"M{30 * s} {-6 * s} l{32 * s} 0", 12 * s, color))
        out.append(head_at(52 * s, -26 * s, 22 * s))
    return c.at(x, y, out)


def parrot(x, y, s=1.0, pose="perch", eyes="open", beak_open=False):
    """A parrot on a perch at (x, y) (the perch under its feet), facing right, about 130 * s
    tall. pose: "perch" (wings folded) or "dance" (wings up, one foot raised)."""
    body, wing, belly = c.CLOTH["green"], c.NATURE["leaf"], c.CLOTH["yellow"]
    out = []
    out.append(c.poly([(-14 * s, -30 * s), (-40 * s, 30 * s), (-22 * s, 34 * s), (-2 * s, -24 * s)],
                      **c.ink(c.CLOTH["blue"])))  # tail
    if pose == "dance":
        out.append(c.path(f"M{-20 * s} {-70 * s} q{-50 * s} {-40 * s} {-40 * s} {-80 * s} "
                          f"q{20 * s} {30 * s} {50 * s} {60 * s} Z", **c.ink(wing)))
    out.append(c.ellipse(0, -55 * s, 28 * s, 42 * s, **c.ink(body)))
    out.append(c.ellipse(8 * s, -45 * s, 16 * s, 26 * s, **c.flat(belly)))
    if pose == "dance":
        out.append(c.path(f"M{16 * s} {-70 * s} q{50 * s} {-40 * s} {40 * s} {-80 * s} "
                          f"q{-20 * s} {30 * s} {-50 * s} {60 * s} Z", **c.ink(wing)))
    else:
        out.append(c.path(f"M{-18 * s} {-75 * s} q{-6 * s} {40 * s} {10 * s} {60 * s} "
                          f"q{6 * s} {-40 * s} {-10 * s} {-60 * s} Z", **c.ink(wing)))
    out.append(c.circle(8 * s, -108 * s, 26 * s, **c.ink(c.CLOTH["red"])))
    for k in (-8, 2, 12):  # crest
        out.append(c.path(f"M{(k - 2) * s} {-130 * s} q{4 * s} {-18 * s} {14 * s} {-20 * s}",
                          **c.line(c.LINE, c.INK)))
    if beak_open:
        out.append(c.path(f"M{26 * s} {-116 * s} q{26 * s} {-4 * s} {22 * s} {22 * s} L{30 * s} {-104 * s} Z",
                          **c.ink(c.ACCENT["gold"])))
        out.append(c.path(f"M{28 * s} {-98 * s} q{14 * s} {8 * s} {4 * s} {14 * s} Z",
                          **c.ink(c.ACCENT["gold"])))
    else:
        out.append(c.path(f"M{26 * s} {-118 * s} q{30 * s} {0} {18 * s} {30 * s} q{-4 * s} {-14 * s} {-18 * s} {-12 * s} Z",
                          **c.ink(c.ACCENT["gold"])))
    out.append(c.circle(14 * s, -118 * s, 9 * s, **c.ink(c.PAPER, c.THIN)))
    if eyes == "shut":
        out.append(c.path(f"M{8 * s} {-118 * s} q{6 * s} {6 * s} {12 * s} 0", **c.line(c.THIN)))
    elif eyes == "half":
        out.append(c.circle(16 * s, -116 * s, 4 * s, **c.flat(c.INK)))
        out.append(c.path(f"M{5 * s} {-118 * s} a{9 * s} {9 * s} 0 0 1 {18 * s} 0 Z", **c.ink(c.CLOTH["red"], 2)))
    elif eyes == "angry":
        out.append(c.circle(16 * s, -117 * s, 4.5 * s, **c.flat(c.INK)))
        out.append(c.path(f"M{2 * s} {-132 * s} L{24 * s} {-124 * s}", **c.line(c.LINE)))
    else:
        out.append(c.circle(16 * s, -117 * s, 4.5 * s, **c.flat(c.INK)))
    feet = ((-8, 0), (10, 0)) if pose == "perch" else ((-8, 0), (14, -14))
    for fx, fy in feet:
        out.append(c.path(f"M{fx * s} {(-16 + fy) * s} l0 {12 * s} m{-6 * s} 0 l{12 * s} 0",
                          **c.line(c.LINE, c.ACCENT["gold"])))
    return c.at(x, y, out)


def shark(w=300, h=130, mood="calm"):
    """The aquarium's shark filling a w x h picture, facing left, its back along the top so
    that the things it wears sit on its head, neck, fin and tail."""
    sx, sy = w / 300.0, h / 130.0
    body = (f"M8 78 Q10 40 60 26 Q120 12 175 22 L205 2 L214 28 Q240 34 262 44 L292 10 "
            f"L284 66 L296 118 L258 82 Q220 104 160 108 L150 126 L126 106 Q70 108 30 100 "
            f"Q6 94 8 78 Z")
    out = [c.path(body, **c.ink(SHARK)),
           c.path("M30 100 Q70 108 126 106 L150 126 L160 108 Q220 104 258 82 Q200 86 150 92 "
                  "Q90 96 30 100 Z", **c.flat(c.PAPER, 0.85)),
           c.path("M112 50 q6 14 0 28 M124 48 q6 14 0 28 M136 46 q6 14 0 28", **c.line()),
           c.path("M96 88 L118 110 L132 90", **c.ink(SHARK, c.THIN))]  # side fin
    # the mouth with its teeth along the underside of the head
    if mood == "snap":
        out.append(c.path("M12 76 Q40 70 74 80 Q44 102 14 88 Z", **c.ink("#8c2f2a", c.THIN)))
        teeth = [(20 + 10 * i, 76 + (i % 2)) for i in range(5)]
        for tx, ty in teeth:
            out.append(c.poly([(tx, ty), (tx + 8, ty), (tx + 4, ty + 8)], **c.ink(c.PAPER, 1.5)))
    else:
        out.append(c.path("M16 82 Q40 92 74 84", **c.line(c.THIN + 0.5)))
        for i in range(5):
            tx = 24 + 10 * i
            out.append(c.poly([(tx, 84 + i * 0.6), (tx + 7, 85 + i * 0.6), (tx + 3.5, 91)],
                              **c.ink(c.PAPER, 1.5)))
    out.append(eye(46, 56, 8, "angry" if mood == "snap" else "open", (-0.8, 0.2)))
    return c.group(out, f"scale({fmt(sx)} {fmt(sy)})")


def fish(x, y, s=1.0, color=c.CLOTH["orange"], facing=1, state="swim"):
    """A small fish centred on (x, y), about 70 * s long, facing right (1) or left (-1).
    state: "swim", "scared" (wide eyes, sweat), "bones" (what is left after a snap)."""
    if state == "bones":
        out = [c.path("M-30 0 L24 0", **c.line(c.LINE)),
               c.circle(30, 0, 10, **c.ink(c.PAPER, c.THIN)),
               c.path("M26 -4 l6 6 m0 -6 l-6 6", **c.line(2)),
               c.poly([(-30, 0), (-44, -12), (-44, 12)], **c.ink(c.PAPER, c.THIN))]
        for k in range(4):
            bx = -20 + k * 11
            out.append(c.path(f"M{bx} -12 Q{bx + 4} 0 {bx} 12", **c.line(c.THIN)))
        return c.at(x, y, out, scale=s, flip=facing < 0)
    out = [c.poly([(-24, 0), (-44, -16), (-40, 0), (-44, 16)], **c.ink(color)),
           c.ellipse(0, 0, 30, 18, **c.ink(color)),
           c.path("M-4 -17 Q2 -28 12 -16", **c.ink(color, c.THIN)),
           c.path("M6 -12 Q0 0 6 12", **c.line(c.THIN)),
           eye(16, -4, 5, "wide" if state == "scared" else "open", (0.6, 0)),
           c.path("M26 6 q-3 2 -6 0", **c.line(2))]
    if state == "scared":
        out.append(c.drop(-4, -30, 4))
    return c.at(x, y, out, scale=s, flip=facing < 0)


def mole(x, y, s=1.0, up=False, mood="happy"):
    """A mole hill on (x, y) (its base), about 180 * s wide; up: the mole pops out."""
    out = []
    dirt = c.NATURE["dirt"]
    if up:
        out.append(c.rect(-34 * s, -96 * s, 68 * s, 80 * s, 30 * s, **c.ink(c.HAIR["black"])))
        out.append(c.ellipse(0, -52 * s, 22 * s, 18 * s, **c.flat(c.CLOTH["grey"], 0.5)))
        for ex in (-13, 13):
            out.append(eye(ex * s, -76 * s, 5 * s, "shut" if mood == "happy" else "wide"))
        out.append(c.ellipse(0, -62 * s, 12 * s, 9 * s, **c.ink(c.CLOTH["pink"], c.THIN)))
        out.append(c.path(f"M{-8 * s} {-52 * s} q{8 * s} {8 * s} {16 * s} 0", **c.line(c.THIN)))
        for px in (-36, 36):
            out.append(c.ellipse(px * s, -30 * s, 12 * s, 8 * s, **c.ink(c.CLOTH["pink"], c.THIN)))
    out.append(c.path(f"M{-90 * s} 0 Q{-60 * s} {-40 * s} {-30 * s} {-28 * s} "
                      f"Q0 {-18 * s if up else -44 * s} {30 * s} {-28 * s} Q{60 * s} {-40 * s} {90 * s} 0 Z",
                      **c.ink(dirt)))
    if not up:
        out.append(c.ellipse(0, -30 * s, 22 * s, 7 * s, **c.flat(c.INK, 0.6)))
    for k in (-50, 20, 60):
        out.append(c.circle(k * s, -10 * s, 4 * s, **c.flat(c.WOOD["dark"])))
    return c.at(x, y, out)


# --- props ----------------------------------------------------------------------------------

def trampoline(x, y, w, h, sag=0.0):
    """A garden trampoline whose mat lies at y, w wide, its legs reaching down h."""
    frame_c, mat = c.CLOTH["blue"], c.CLOTH["black"]
    out = []
    for lx in (0.06, 0.3, 0.7, 0.94):
        out.append(c.rect(x + w * lx - 6, y, 12, h, 3, **c.ink(c.CLOTH["grey"])))
    dip = 26 * sag
    out.append(c.path(f"M{fmt(x)} {fmt(y)} Q{fmt(x + w / 2)} {fmt(y + 26 + dip * 2)} {fmt(x + w)} {fmt(y)} "
                      f"Q{fmt(x + w / 2)} {fmt(y - 22 + dip * 2)} {fmt(x)} {fmt(y)} Z", **c.ink(mat)))
    out.append(c.rect(x - 8, y - 8, w + 16, 16, 8, **c.ink(frame_c)))
    for k in range(1, 8):
        px = x + w * k / 8
        out.append(c.path(f"M{fmt(px)} {fmt(y - 8)} v16", **c.line(2, c.INK)))
    return "".join(out)


def pillow(x, y, w, h, color=c.CLOTH["yellow"], rotate=0):
    """A plump pillow centred on (x, y)."""
    a, b = w / 2, h / 2
    d = (f"M{-a} {-b} Q0 {-b * 0.6} {a} {-b} Q{a * 0.82} 0 {a} {b} Q0 {b * 0.6} {-a} {b} "
         f"Q{-a * 0.82} 0 {-a} {-b} Z")
    out = [c.path(d, **c.ink(color)),
           c.path(f"M{-a} {-b} l{a * 0.18} {b * 0.3} M{a} {-b} l{-a * 0.18} {b * 0.3} "
                  f"M{-a} {b} l{a * 0.18} {-b * 0.3} M{a} {b} l{-a * 0.18} {-b * 0.3}",
                  **c.line(c.THIN, c.mix(color, c.INK, 0.45))),
           c.circle(0, 0, 3.5, **c.flat(c.mix(color, c.INK, 0.45)))]
    return c.at(x, y, out, rotate=rotate)


def candle_flames(xs, top, lit=True, smoke=False):
    out = []
    for cx in xs:
        if lit:
            out.append(c.drop(cx, top - 8, 6, c.ACCENT["pow"]))
            out.append(c.ellipse(cx, top - 9, 2.5, 5, **c.flat(c.ACCENT["star"])))
        if smoke:
            out.append(c.path(f"M{fmt(cx)} {fmt(top - 2)} q-8 -10 0 -20 q8 -10 0 -20",
                              **c.line(c.THIN, c.CLOTH["grey"])))
    return "".join(out)


def cake(x, y, w=120, lit=True, smoke=False, candles=3):
    """A birthday cake standing on (x, y) (the plate), w wide, with candles."""
    h = w * 0.55
    out = [c.ellipse(x, y, w * 0.62, w * 0.08, **c.ink(c.CLOTH["white"])),
           c.rect(x - w / 2, y - h, w, h, 10, **c.ink(c.CLOTH["pink"])),
           c.path(f"M{fmt(x - w / 2)} {fmt(y - h + 14)} " + " ".join(
               f"q{fmt(w / 12)} {14 if i % 2 == 0 else -2} {fmt(w / 6)} 0" for i in range(6)) +
                  f" V{fmt(y - h + 4)} Q{fmt(x)} {fmt(y - h - 6)} {fmt(x - w / 2)} {fmt(y - h + 4)} Z",
                  **c.ink(c.CLOTH["white"], c.THIN)),
           c.path(f"M{fmt(x - w / 2 + 4)} {fmt(y - h * 0.4)} H{fmt(x + w / 2 - 4)}",
                  **c.line(c.THIN, c.CLOTH["red"]))]
    xs = [x - w * 0.3 + i * (w * 0.6 / max(1, candles - 1)) for i in range(candles)]
    top = y - h - 30
    for cx in xs:
        out.append(c.rect(cx - 5, top, 10, 32, 3, **c.ink(c.CLOTH["blue"], c.THIN)))
        out.append(c.path(f"M{fmt(cx)} {fmt(top)} v-6", **c.line(2)))
    out.append(candle_flames(xs, top - 4, lit, smoke))
    return "".join(out)


def whoopee(x, y, w, full=0.0, color=RUBBER, burst=False):
    """A whoopee cushion lying on (x, y) (its bottom), w wide; full from 0 (flat) to 1."""
    hgt = w * (0.12 + 0.22 * full)
    out = []
    if burst:  # torn rubber rags
        for k, (dx, rot) in enumerate(((-0.35, -30), (-0.1, 10), (0.15, -15), (0.38, 35))):
            out.append(c.at(x + dx * w, y - 10, [c.path("M-26 0 L-14 -22 L0 -8 L12 -26 L26 0 Z",
                                                        **c.ink(color))], rotate=rot))
        out.append(c.path(f"M{fmt(x + w * 0.42)} {fmt(y - 10)} l{fmt(w * 0.14)} -6 l0 12 Z", **c.ink(color)))
        return "".join(out)
    out.append(c.shadow(x, y + 4, w * 0.55, 8))
    out.append(c.path(f"M{fmt(x + w * 0.42)} {fmt(y - hgt * 0.45)} l{fmt(w * 0.16)} -10 "
                      f"q6 10 0 22 Z", **c.ink(color)))  # the nozzle
    out.append(c.path(f"M{fmt(x - w / 2)} {fmt(y)} Q{fmt(x - w / 2)} {fmt(y - hgt * 1.3)} {fmt(x)} {fmt(y - hgt * 1.2)} "
                      f"Q{fmt(x + w / 2)} {fmt(y - hgt * 1.3)} {fmt(x + w * 0.45)} {fmt(y)} Z", **c.ink(color)))
    if full > 0.5:
        out.append(c.ellipse(x - w * 0.15, y - hgt * 0.75, w * 0.12, hgt * 0.15, **c.flat("#ffffff", 0.5)))
    else:
        out.append(c.path(f"M{fmt(x - w * 0.3)} {fmt(y - hgt * 0.4)} q{fmt(w * 0.1)} -6 {fmt(w * 0.2)} 0 "
                          f"M{fmt(x + w * 0.05)} {fmt(y - hgt * 0.45)} q{fmt(w * 0.1)} -6 {fmt(w * 0.2)} 0",
                          **c.line(c.THIN, c.mix(color, c.INK, 0.4))))
    return "".join(out)


def note(x, y, size=34, rotate=0, color=NOTE):
    """A sticky note centred on (x, y), with scribbles."""
    s = size / 2
    return c.at(x, y, [c.rect(-s, -s, size, size, 2, **c.ink(color, c.THIN)),
                       c.path(f"M{-s * 0.6} {-s * 0.3} h{s * 1.2} M{-s * 0.6} {s * 0.15} h{s * 0.8}",
                              **c.line(2, c.CLOTH["red"]))], rotate=rotate)


def box(x, y, w, h, lid=0, color=c.WOOD["light"], inside=""):
    """A cardboard box standing on (x, y) (bottom centre); lid: the flap's opening angle in
    degrees (0 shut). inside: parts drawn between the back and the front of the box."""
    top = y - h
    dark = c.mix(color, c.INK, 0.25)
    out = [c.rect(x - w / 2, top - 6, w, 14, 3, **c.ink(dark)), inside,
           c.rect(x - w / 2, top, w, h, 4, **c.ink(color)),
           c.path(f"M{fmt(x - w * 0.3)} {fmt(top + h * 0.3)} h{fmt(w * 0.6)}", **c.line(c.THIN, dark))]
    for side in (-1, 1):
        hinge = x + side * w / 2
        lw = w * 0.5
        out.append(c.at(hinge, top, [c.rect(-lw if side > 0 else 0, -8, lw, 12, 3, **c.ink(color))],
                        rotate=side * lid))
    return "".join(out)


def sausage(x, y, length=70, rotate=0):
    r = length * 0.16
    return c.at(x, y, [c.rect(-length / 2, -r, length, 2 * r, r, **c.ink(c.CLOTH["red"])),
                       c.path(f"M{-length * 0.3} {-r * 0.3} h{length * 0.5}", **c.line(2, "#ffffff")),
                       c.path(f"M{-length / 2} 0 l-6 -4 m6 4 l-6 4 M{length / 2} 0 l6 -4 m-6 4 l6 4",
                              **c.line(2))], rotate=rotate)


def balloon(x, y, r=34, color=c.CLOTH["red"], string_to=None):
    """A balloon centred on (x, y); its string runs to string_to (x, y)."""
    out = []
    if string_to:
        sx, sy = string_to
        out.append(c.path(f"M{fmt(x)} {fmt(y + r * 1.2)} Q{fmt((x + sx) / 2 + 20)} {fmt((y + sy) / 2)} "
                          f"{fmt(sx)} {fmt(sy)}", **c.line(c.THIN)))
    out.append(c.ellipse(x, y, r, r * 1.18, **c.ink(color)))
    out.append(c.poly([(x, y + r * 1.15), (x - 7, y + r * 1.15 + 10), (x + 7, y + r * 1.15 + 10)],
                      **c.ink(color, c.THIN)))
    out.append(c.ellipse(x - r * 0.35, y - r * 0.4, r * 0.18, r * 0.3, **c.flat("#ffffff", 0.6)))
    return "".join(out)


def padlock(x, y, s=1.0):
    return c.at(x, y, [c.path("M-22 -10 V-34 A22 22 0 0 1 22 -34 V-10", fill="none", stroke=c.INK,
                              stroke_width=16, stroke_linecap="round"),
                       c.path("M-22 -10 V-34 A22 22 0 0 1 22 -34 V-10", fill="none",
                              stroke=c.ACCENT["metal"], stroke_width=8, stroke_linecap="round"),
                       c.rect(-34, -14, 68, 54, 8, **c.ink(c.ACCENT["gold"])),
                       c.circle(0, 6, 7, **c.flat(c.INK)), c.rect(-3, 8, 6, 16, 2, **c.flat(c.INK))],
                scale=s)


def bench(x, y, w, h=None, color=c.WOOD["mid"]):
    """A park bench standing on (x, y) (bottom centre), w wide; its seat at y - h * 0.5."""
    h = h or w * 0.42
    seat = y - h * 0.5
    out = [c.rect(x - w / 2 + w * 0.08, seat, w * 0.06, h * 0.5, 3, **c.ink(c.CLOTH["black"])),
           c.rect(x + w / 2 - w * 0.14, seat, w * 0.06, h * 0.5, 3, **c.ink(c.CLOTH["black"])),
           c.rect(x - w / 2 + w * 0.1, y - h, w * 0.05, h * 0.5, 3, **c.ink(c.CLOTH["black"])),
           c.rect(x + w / 2 - w * 0.15, y - h, w * 0.05, h * 0.5, 3, **c.ink(c.CLOTH["black"])),
           c.rect(x - w / 2, y - h, w, h * 0.13, 4, **c.ink(color)),
           c.rect(x - w / 2, y - h * 0.78, w, h * 0.13, 4, **c.ink(color)),
           c.rect(x - w / 2 - 6, seat - h * 0.06, w + 12, h * 0.14, 4, **c.ink(color))]
    return "".join(out)


def gas(x, y, w, h, seed=1, opacity=0.9):
    """A cloud of gas centred on (x, y), with wavy smell lines."""
    out = [c.blob(x + w * dx, y + h * dy, w * rw, h * rh, seed=seed + i, **c.ink(GAS, c.THIN))
           for i, (dx, dy, rw, rh) in enumerate(((-0.22, 0.1, 0.3, 0.36), (0.18, 0.12, 0.32, 0.38),
                                                 (0, -0.12, 0.34, 0.4)))]
    out += [c.steam(x + w * k, y - h * 0.45, h * 0.55, c.mix(GAS, c.INK, 0.35)) for k in (-0.25, 0.05, 0.3)]
    return c.group(out, opacity=opacity)


def rocket(x, y, h=200, color=c.CLOTH["red"], fuse_lit=False, fat=1.0):
    """A firework rocket standing on (x, y) (its tail), h tall; fat widens (or thins) it."""
    s = h / 200.0
    out = [c.poly([(-22, -20), (-44, 10), (-22, 0)], **c.ink(c.CLOTH["blue"])),
           c.poly([(22, -20), (44, 10), (22, 0)], **c.ink(c.CLOTH["blue"])),
           c.rect(-22, -150, 44, 150, 8, **c.ink(color)),
           c.path("M-22 -110 H22 M-22 -60 H22", **c.line(c.LINE, c.CLOTH["yellow"])),
           c.star(0, -86, 12, **c.ink(c.ACCENT["star"], c.THIN)),
           c.path("M-24 -150 Q0 -210 24 -150 Z", **c.ink(c.CLOTH["yellow"])),
           c.path("M0 0 q-6 10 4 20", **c.line(c.THIN))]
    if fuse_lit:
        out.append(c.star(4, 22, 10, points=8, **c.ink(c.ACCENT["star"], 2)))
    return c.group(out, f"translate({fmt(float(x))} {fmt(float(y))}) scale({fmt(s * fat)} {fmt(s)})")


def firework(x, y, r, color=c.ACCENT["star"]):
    """A firework burst: rays and sparks round (x, y)."""
    return c.firework(x, y, r, color)


def seaweed(x, y, h, color=c.NATURE["leaf"], seed=0):
    d = f"M{fmt(x)} {fmt(y)}"
    for k in range(4):
        side = 1 if (k + seed) % 2 else -1
        d += f" q{fmt(side * h * 0.12)} {fmt(-h / 8)} 0 {fmt(-h / 4)}"
    return c.thick(d, 12, color)


def music_note(x, y, s=1.0, color=c.INK):
    return c.at(x, y, [c.ellipse(0, 0, 9, 7, **c.flat(color), transform=None),
                       c.path("M8 -2 V-36 q10 6 14 16", **c.line(c.LINE, color))], scale=s, rotate=-12)


def splash(x, y, w, color=c.ACCENT["water"]):
    """Water thrown up round (x, y) (the surface), w wide."""
    out = [c.path(f"M{fmt(x - w / 2)} {fmt(y)} Q{fmt(x - w * 0.35)} {fmt(y - w * 0.5)} {fmt(x - w * 0.15)} "
                  f"{fmt(y - w * 0.25)} Q{fmt(x)} {fmt(y - w * 0.8)} {fmt(x + w * 0.15)} {fmt(y - w * 0.25)} "
                  f"Q{fmt(x + w * 0.35)} {fmt(y - w * 0.5)} {fmt(x + w / 2)} {fmt(y)} Z", **c.ink(color))]
    for dx, dy, r in ((-0.45, -0.6, 7), (0.4, -0.7, 6), (-0.1, -0.95, 5), (0.25, -1.0, 6)):
        out.append(c.drop(x + w * dx, y + w * dy, r, color))
    return "".join(out)


def wind(x, y, length, count=4, gap=22, to_left=False):
    """Gusts: curly-ended lines blowing from (x, y) to the right (or to the left)."""
    return c.gusts(x, y, length, count, gap, to_left, color="#ffffff", core=True)


# --- party things ---------------------------------------------------------------------------

def party_hat(x, y, size=50, color=c.CLOTH["blue"], tilt=0):
    """A paper cone hat whose brim sits on (x, y)."""
    w = size * 0.42
    return c.at(x, y, [c.poly([(-w, 0), (0, -size), (w, 0)], **c.ink(color)),
                       c.path(f"M{-w * 0.66} {-size * 0.33} L{w * 0.66} {-size * 0.33} "
                              f"M{-w * 0.33} {-size * 0.66} L{w * 0.33} {-size * 0.66}",
                              **c.line(c.LINE, c.ACCENT["star"])),
                       c.circle(0, -size, size * 0.12, **c.ink(c.ACCENT["star"], c.THIN))],
                rotate=tilt)


def puffed_cheek(hx, hy, r, facing=1, skin=c.SKIN["light"]):
    """A cheek blown full of air on a head of radius r centred on (hx, hy), with the lips
    pressed shut in front of it."""
    cx, cy = hx + facing * r * 0.45, hy + r * 0.4
    return (c.circle(cx, cy, r * 0.42, **c.ink(skin, c.THIN)) +
            c.circle(cx, cy, r * 0.2, **c.flat(c.ACCENT["heart"], 0.35)) +
            c.ellipse(cx + facing * r * 0.4, cy + r * 0.05, r * 0.08, r * 0.06,
                      **c.ink("#8c2f2a", c.THIN)))


def bunting(x0, x1, y, sag=30, colors=(c.CLOTH["red"], c.CLOTH["yellow"], c.CLOTH["blue"],
                                       c.CLOTH["green"])):
    """A party garland of little flags hanging from x0 to x1 at y."""
    out = [c.path(f"M{fmt(x0)} {fmt(y)} Q{fmt((x0 + x1) / 2)} {fmt(y + sag * 2)} {fmt(x1)} {fmt(y)}",
                  **c.line(c.THIN))]
    n = int((x1 - x0) / 60)
    for i in range(1, n):
        t = i / n
        fx = x0 + (x1 - x0) * t
        fy = y + 4 * sag * t * (1 - t)
        out.append(c.poly([(fx - 16, fy), (fx + 16, fy), (fx, fy + 30)], **c.ink(colors[i % len(colors)], c.THIN)))
    return "".join(out)


# --- the pinched shark and the flush ---------------------------------------------------------

def shark_fish(x, y, s=1.0, facing=-1, state="scared"):
    """The shark pinched down to a goldfish centred on (x, y): gold, but with its shark fin
    and its little top hat, so the player knows who it is."""
    fin = c.poly([(-28, -8), (-14, -50), (0, -16)], **c.ink(SHARK, c.THIN))
    hat = (c.rect(6, -21, 26, 6, 3, **c.ink(c.CLOTH["black"], c.THIN)) +
           c.rect(11, -40, 16, 20, 2, **c.ink(c.CLOTH["black"], c.THIN)) +
           c.rect(11, -28, 16, 5, **c.flat(c.CLOTH["red"])))
    body = fish(0, 0, 1.0, c.ACCENT["gold"], facing=1, state=state)
    return c.at(x, y, [fin, body, hat], scale=s, flip=facing < 0)


def whirl(x, y, r, color="#ffffff"):
    """Water turning round a drain at (x, y): flattened rings and a spiral."""
    out = []
    for k in range(3):
        f = 1 - k * 0.3
        out.append(c.ellipse(x, y + k * r * 0.1, r * f, r * 0.32 * f,
                             **c.line(c.LINE if k == 0 else c.THIN, color)))
    out.append(c.path(f"M{fmt(x - r * 0.9)} {fmt(y)} Q{fmt(x - r * 0.4)} {fmt(y + r * 0.5)} "
                      f"{fmt(x + r * 0.3)} {fmt(y + r * 0.15)} Q{fmt(x + r * 0.5)} {fmt(y)} "
                      f"{fmt(x + r * 0.1)} {fmt(y + r * 0.05)}", **c.line(c.LINE, color)))
    return "".join(out)
