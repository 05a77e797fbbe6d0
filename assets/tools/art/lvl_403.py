"""Play position 6: the neighbour over his flowers, the boot on its spring and the power gauge."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_403")
NEIGHBOUR = dict(shirt=c.CLOTH["yellow"], pants=c.CLOTH["brown"], hair="short",
                 hair_color=c.HAIR["grey"], shoes=c.CLOTH["green"])
HEDGE = [p.hedge(-20, 492, 380, 78, seed=2)]
FLOWERS = [p.flower_bed(20, 505, 420, 38, seed=1)]

back = [c.rect(0, 0, 1280, 370, **c.flat(c.NATURE["sky"])),
        c.circle(1000, 125, 42, **c.flat(c.ACCENT["star"])),
        c.blob(250, 130, 90, 30, seed=2, **c.flat("#ffffff", 0.9)),
        c.blob(700, 105, 80, 26, seed=4, **c.flat("#ffffff", 0.9)),
        c.rect(0, 360, 1280, 210, **c.flat(c.mix(c.NATURE["grass"], "#ffffff", 0.25))),
        # the neighbour's fence along the back, and beyond the hedge at the left a pond
        "".join(c.rect(420 + i * 56, 300, 40, 110, 6, **c.ink(c.WOOD["light"], c.THIN))
                for i in range(16)),
        c.rect(400, 325, 880, 14, **c.ink(c.WOOD["mid"], c.THIN)),
        c.rect(400, 375, 880, 14, **c.ink(c.WOOD["mid"], c.THIN)),
        p.pond(170, 418, 165, 36)] + HEDGE + FLOWERS
s.picture("back", back, name="back")
s.picture("lawn", [c.rect(0, 560, 1280, 160, **c.flat(c.NATURE["grass"])),
                   c.path("M0 562 H1280", **c.line(c.THIN, c.NATURE["leaf"]))] +
          [c.path(f"M{40 + i * 90} {640 + (i % 3) * 22} l6 -14 l6 14", **c.line(c.THIN, c.NATURE["leaf"]))
           for i in range(14)], picture=[0, 560, 1280, 160])
s.picture("boot", [p.kick_boot(760, 400, 200, 140)], picture=[760, 400, 200, 140])

# The neighbour: bent over his flowers, then pulled down into a crouch with his back to the boot.
s.picture("neighbour_1", [c.shadow(520, 540, 120, 12),
                          p.bent_over(560, 540, 320, facing=-1, lean=82, arms=((70, 10), (88, 4)),
                                      **NEIGHBOUR)],
          frames=1)
s.picture("neighbour_5", [c.shadow(520, 540, 120, 12),
                          c.figure(540, 540, 330, pose="crouch", facing=-1, mood="calm",
                                   arms=((50, 60), (70, 40)), **NEIGHBOUR)],
          frames=5)
for f in (2, 3, 4, 6, 7, 8):
    s.blank(frames=f)


def after_strips(child):  # the acts lie above the last caption strip, below the boot
    return child.get("frames") == 8 and child["picture"][:2] == [120, 80]


FIG = (300, 150, 440, 400)
# Kicked too early, softly: he stands up and turns round, cross.
s.act(2, FIG, [c.shadow(520, 540, 90, 10),
               c.figure(520, 540, 330, pose="stand", mood="angry", facing=1,
                        arms=((20, -20), (150, 20)), **NEIGHBOUR),
               p.anger(470, 200),
               c.sound_waves(700, 400, 26, angle=-20)], after=after_strips)
# Harder: he stumbles forward and glares back at you.
s.act(3, FIG, [c.shadow(480, 540, 100, 10),
               c.at(480, 540, [c.figure(0, 0, 320, pose="walk", mood="angry", facing=1,
                                        arms=((150, 30), (-60, -20)), legs=((-40, 20), (35, 10)),
                                        **NEIGHBOUR)], rotate=-16),
               c.motion_lines(660, 330, 70, angle=180, count=3, gap=18),
               c.burst(640, 400, 30), p.anger(420, 220)], after=after_strips)
# Hard: he falls on his nose, gets up and chases you off, fist raised.
s.act(4, FIG, [c.shadow(500, 540, 110, 10),
               c.figure(500, 540, 320, pose="run", mood="angry", facing=1,
                        arms=((-50, 80), (160, 10)), **NEIGHBOUR),
               p.dust(380, 525, 0.9),
               c.motion_lines(420, 380, 80, angle=0, count=3, gap=22),
               p.anger(450, 215)], after=after_strips)
# After the crouch, a feeble kick: he looks round and wags his finger at you.
s.act(6, FIG, [c.shadow(520, 540, 120, 12),
               c.figure(520, 540, 330, pose="crouch", facing=1, mood="angry",
                        arms=((40, 50), (160, -40)), **NEIGHBOUR),
               p.anger(470, 300)], after=after_strips)
# What a kick: he flies high over the hedge towards the pond.
s.act(7, (0, 150, 760, 400), [
    c.at(250, 330, [c.figure(0, 0, 240, pose="fall", mood="shock", facing=-1, **NEIGHBOUR)],
         rotate=-70),
    c.motion_lines(470, 300, 160, angle=195, count=4, gap=22),
    c.star(560, 470, 26, **c.ink(c.ACCENT["star"])), c.burst(650, 430, 40),
    c.path("M640 470 Q420 120 170 320", fill="none", stroke=c.INK, stroke_width=c.THIN,
           stroke_dasharray="10 12")], after=after_strips)
# Splash: he sits in the pond beyond the hedge, soaked and laughing.
s.act(8, (0, 220, 400, 290), [
    p.splash(170, 400, 300),
    c.figure(170, 500, 250, pose="shrug", mood="laugh", facing=1, **NEIGHBOUR)] + HEDGE +
    FLOWERS + [c.drop(120, 330, 8), c.drop(240, 310, 8), c.drop(60, 380, 7)], after=after_strips)

# The gauge: a tube that fills grey, yellow, then red with a flame at the top.
tube = [c.rect(4, 4, 112, 412, 24, **c.ink(c.WOOD["dark"])),
        c.rect(10, 20, 100, 392, 18, **c.ink(c.NATURE["snow"], c.THIN))]
tube += [c.path(f"M14 {y} h18", **c.line(c.THIN)) for y in range(60, 400, 40)]
gauge = s.file.symbol("lvl_403_shkala")["children"]
gauge[0]["drawing"] = s.local("gauge", 120, 420, tube)
gauge[0]["label"] = ""


def fill(w, h, color, flame=False):
    parts = [c.rect(3, 3, w - 6, h - 6, 14, **c.ink(color)),
             c.rect(16, 14, 12, h - 34, 6, **c.flat("#ffffff", 0.45))]
    if flame:
        parts.append(c.star(w / 2, 26, 20, **c.ink(c.ACCENT["star"], c.THIN)))
    return parts


FILLS = {0: ("gauge_0", 100, 50, c.CLOTH["grey"]), 1: ("gauge_1", 100, 170, c.CLOTH["yellow"]),
         2: ("gauge_2", 100, 310, c.CLOTH["red"])}
for child in gauge[1:]:
    power = {"#9aa0a6": 0, "#ffd24a": 1, "#ff5a3c": 2}[child["color"]]
    name, w, h, color = FILLS[power]
    child["drawing"] = s.local(name, w, h, fill(w, h, color, flame=power == 2))
    child["label"] = ""

c.key_pictures(s.file, s.clip, "lvl_403_skov")

# Hints: pull down, kick now, wait for the gauge, tap him.
p.hint(s, "lvl_403_hint", 2, [c.drag_gesture(50, 60, 22, scale=0.5)])
p.hint(s, "lvl_403_hint", 3, [c.tap_gesture(60, 58), c.rect(100, 10, 22, 60, 6, **c.ink(c.CLOTH["red"], c.THIN))])
p.hint(s, "lvl_403_hint", 4, [c.rect(40, 10, 22, 60, 6, **c.ink(c.NATURE["snow"], c.THIN)),
                              c.rect(43, 50, 16, 17, 4, **c.flat(c.CLOTH["grey"])),
                              c.arrow(90, 66, 90, 14, width=8)])
p.hint(s, "lvl_403_hint", 5, [c.tap_gesture(60, 58)])
s.save()
