"""Play position 27: the man dozing at his workbench and the hammer, the saw and the feather."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_419")
MAN = dict(shirt=c.CLOTH["denim"], pants=c.CLOTH["brown"], hair="short", hair_color=c.HAIR["red"],
           shoes=c.CLOTH["black"], build="big")
FEET, H = (1010, 720), 420
WALL = c.ROOM["wall2"]

back = [c.room(1280, 720, wall=WALL, floor=c.ROOM["floor"], floor_y=600, window=False),
        # a pegboard with the outlines of tools, a shelf and a lamp
        c.rect(150, 120, 560, 220, 10, **c.ink(c.WOOD["light"], c.THIN)),
        "".join(c.circle(175 + i * 34, 140 + k * 34, 3, **c.flat(c.WOOD["dark"], 0.6))
                for i in range(15) for k in range(6)),
        c.at(260, 230, [p.hammer(0, 0, 120, rotate=-90)], scale=0.8),
        c.at(420, 230, [p.saw(0, 0, 150, rotate=-80)], scale=0.7),
        c.rect(560, 180, 90, 14, 4, **c.ink(c.CLOTH["orange"], c.THIN)),
        c.rect(580, 150, 30, 30, 6, **c.ink(c.CLOTH["blue"], c.THIN)),
        c.path("M1000 70 V130", **c.line(c.LINE)),
        c.path("M950 170 L1050 170 L1030 130 L970 130 Z", **c.ink(c.CLOTH["green"])),
        # the bench's cabinet under the top, and sawdust at its left end
        c.rect(150, 536, 980, 150, 6, **c.ink(c.WOOD["mid"])),
        "".join(c.rect(190 + i * 240, 560, 200, 100, 6, **c.ink(c.WOOD["light"], c.THIN)) +
                c.rect(270 + i * 240, 600, 40, 12, 5, **c.ink(c.ACCENT["metal"], c.THIN)) for i in range(4)),
        c.blob(80, 590, 70, 22, seed=4, **c.ink(c.mix(c.WOOD["light"], "#ffffff", 0.4), c.THIN))]
s.picture("back", back, name="back")
BENCH = [c.rect(100, 500, 1080, 40, 8, **c.ink(c.WOOD["light"])),
         c.path("M130 512 H560 M700 526 H1150", **c.line(c.THIN, c.WOOD["mid"]))]
s.picture("bench", BENCH, picture=[100, 500, 1080, 40])
TOOLS = {1: p.hammer(228, 460, 160, rotate=-8), 2: p.saw(470, 455, 168, rotate=-6),
         3: p.feather(710, 450, 170, rotate=-10)}
for k, rect in ((1, [140, 380, 180, 110]), (2, [380, 380, 180, 110]), (3, [620, 380, 180, 110])):
    s.picture(f"tool_{k}", [TOOLS[k]], picture=rect)


def dozing(mood="sleep"):
    return [p.bent_over(FEET[0] + 60, FEET[1], H, facing=-1, lean=38, mood=mood,
                        arms=((95, -70), (100, -80)), **MAN)]


def upright(mood, arms=((10, -5), (-10, 5)), extra=()):
    return [c.figure(FEET[0], FEET[1], H, mood=mood, facing=-1, arms=arms, **MAN)] + list(extra)


s.picture("man_1", dozing() + [c.zzz(880, 300)], frames=1)
for f in range(2, 10):
    s.blank(frames=f)


def after_strips(child):
    return child.get("frames") == 9 and child["picture"][:2] == [120, 80]


RECT = (100, 150, 1080, 350)  # the man, the tools and the wall behind them, above the bench


def frame(parts, picked=None):
    tools = [t for k, t in TOOLS.items() if k != picked]
    return back + tools + parts


# Tool 1, the hammer over his head: he looks up, suspicious.
s.act(2, RECT, frame(dozing("blank") + [
    p.held(860, 300, p.hammer(900, 250, 150, rotate=-60), angle=50), p.exclaim(1090, 250, 40)], picked=1),
    after=after_strips)
# Bonk: awake, a bump on his head, he takes the hammer away.
j = p.joints(*FEET, H, build="big", facing=-1, arms=((10, -5), (170, 10)))
hx, hy, hr = j["head"]
s.act(3, RECT, frame(upright("angry", arms=((10, -5), (170, 10))) + [
    p.hammer(j["hands"][1][0] + 10, j["hands"][1][1] - 40, 150, rotate=-80),
    p.bump(hx + 10, hy - hr + 4), p.stars_round(hx, hy - hr - 10, 50),
    p.anger(hx + 60, hy - 40)], picked=1), after=after_strips)
# Tool 2, the saw: he opens his eyes and watches.
s.act(4, RECT, frame(dozing("blank") + [
    p.held(850, 330, p.saw(930, 340, 160, rotate=10), angle=60)], picked=2), after=after_strips)
# He snatches the saw and chases you off.
j = p.joints(*FEET, H, build="big", facing=-1, arms=((10, -5), (160, 20)))
hx, hy, hr = j["head"]
s.act(5, RECT, frame(upright("angry", arms=((10, -5), (160, 20))) + [
    p.saw(j["hands"][1][0] - 40, j["hands"][1][1] - 20, 160, rotate=-30),
    p.anger(hx + 60, hy - 40), c.steam(hx - 10, hy - hr - 10, 40, c.CLOTH["red"])], picked=2),
    after=after_strips)
# Tool 3, the feather under his nose: he snores on.
TICKLE = p.feather(950, 410, 150, rotate=-20)
s.act(6, RECT, frame(dozing() + [p.held(880, 430, TICKLE, angle=70), c.zzz(1060, 300)], picked=3),
      after=after_strips)
# Let go too soon: he sneezes himself awake, cross.
j = p.joints(*FEET, H, build="big", facing=-1)
hx, hy, hr = j["head"]
s.act(7, RECT, frame(upright("angry") + [
    p.feather(760, 250, 150, rotate=30), c.motion_lines(800, 250, 60, angle=0),
    "".join(c.drop(hx - hr - 30 - k * 26, hy + 10 - (k % 2) * 24, 6) for k in range(5)),
    c.burst(hx - hr - 10, hy + 10, 24)], picked=3), after=after_strips)
# A long tickle: he giggles in his sleep.
s.act(8, RECT, frame(dozing("laugh") + [p.held(880, 430, TICKLE, angle=70), c.zzz(1060, 300),
                                        c.heart(1110, 360, 10)], picked=3), after=after_strips)
# The win: he laughs himself awake and opens his arms to hug you.
j = p.joints(*FEET, H, build="big", facing=-1, arms=((150, 20), (150, 20)))
hx, hy, hr = j["head"]
s.act(9, RECT, frame(upright("laugh", arms=((150, 20), (150, 20))) + [
    c.heart(hx - 110, hy - 40, 14), c.heart(hx - 160, hy - 90, 10), c.heart(hx + 90, hy - 80, 12),
    p.feather(760, 470, 120, rotate=-5)], picked=3), after=after_strips)

c.key_pictures(s.file, s.clip, "lvl_419_skov")
p.hint(s, "lvl_419_hint", 2, [c.tap_gesture(50, 58), p.feather(130, 44, 90, rotate=-10)])
p.hint(s, "lvl_419_hint", 3, [c.hold_gesture(36, 60, 0.5), p.feather(130, 44, 90, rotate=-10)])
s.save()
