"""Play position 25: the man at his grill in the sun; the sun spread bigger and hotter."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_417")
COOK = dict(shirt=c.CLOTH["white"], pants=c.CLOTH["denim"], hair="short", hair_color=c.HAIR["black"],
            shoes=c.CLOTH["brown"], hat="chef", build="big")
FEET, H = (330, 598), 262
SUN = (980, 250)
GRILL = (600, 400, 240, 160)
GROUND = 500

back = [c.rect(0, 0, 1280, GROUND, **c.flat(c.NATURE["sky"])),
        c.blob(260, 150, 90, 28, seed=2, **c.flat("#ffffff", 0.9)),
        c.blob(620, 120, 70, 24, seed=5, **c.flat("#ffffff", 0.9)),
        c.rect(0, GROUND, 1280, 220, **c.flat(c.NATURE["grass"])),
        p.hedge(-20, GROUND + 20, 1320, 90, seed=3),
        c.rect(900, 470, 260, 20, 6, **c.ink(c.WOOD["light"])),  # a garden table with a plate
        c.rect(920, 490, 16, 110, 4, **c.ink(c.WOOD["mid"])),
        c.rect(1124, 490, 16, 110, 4, **c.ink(c.WOOD["mid"])),
        c.ellipse(1030, 466, 60, 10, **c.ink(c.CLOTH["white"], c.THIN)),
        c.shadow(720, 565, 140, 12), c.shadow(340, 602, 110, 12)]
back += [c.path(f"M{x} {y} l8 -16 l8 16", **c.line(c.THIN, c.NATURE["leaf"]))
         for x, y in ((80, 660), (200, 700), (520, 680), (760, 640), (1000, 690), (1200, 650))]
s.picture("back", back, name="back")
for f in (1, 2, 3, 5):
    s.blank(frames=f)
# The grill flared: spread the sun again; after the burst, one more tap.
strip = s.file.pictures("lvl_417", frames=4)[0]
strip["drawing"] = s.local("strip_spread", 1040, 50, [c.at(960, -2, [c.spread_gesture(0, 30)], scale=0.9)])
strip["label"] = ""
strip = s.file.pictures("lvl_417", frames=6)[0]
strip["drawing"] = s.local("strip_tap", 1040, 50, [c.tap_gesture(1000, 46, scale=0.4)])
strip["label"] = ""

WORK = ((10, -5), (80, -30))


def cook(mood="happy", arms=WORK, pose="stand", facing=1, feet=FEET, tool=True):
    j = p.joints(*feet, H, pose=pose, build="big", facing=facing, arms=arms)
    out = [c.figure(*feet, H, pose=pose, mood=mood, facing=facing, arms=arms, **COOK)]
    if pose == "stand":  # his apron
        out.append(c.rect(feet[0] + 8 * facing - 26, feet[1] - H * 0.6, 52, H * 0.28, 10,
                          **c.ink(c.CLOTH["red"], c.THIN)))
    if tool:
        hx, hy = j["hands"][1]
        out.append(p.tongs(hx, hy, 90, rotate=-10 if facing > 0 else 190))
    return out, j


s.picture("sun", [p.sun(*SUN, 62)], picture=[880, 150, 200, 200])
fig, _ = cook()
s.picture("cook", fig, picture=[200, 300, 300, 300])
s.picture("grill", [p.grill(*GRILL)], picture=list(GRILL))

ACT = (140, 80, 1100, 560)


def scene(heat, sun_r, grill_kw, man, extra=()):
    return back + [p.sun(*SUN, sun_r, heat=heat, mood="happy" if heat == 0 else "hot")] + man + \
        [p.grill(*GRILL, **grill_kw)] + list(extra)


# Seen: he drops the grilling and chases you off, tongs raised.
fig, j = cook(mood="angry", arms=((-50, 80), (160, 10)), pose="run")
s.act(2, (140, 260, 460, 380), back + fig + [p.anger(j["head"][0] - 60, j["head"][1] - 50)],
      after=p.placed(list(GRILL)))
# The first spread: the sun grows and burns hotter; he sweats.
fig, j = cook(mood="sad")
s.act(3, ACT, scene(1, 110, {}, fig, [p.sweat(j["head"][0] - 60, j["head"][1] - 20, 2)]),
      after=p.placed(list(GRILL)))
# The tap: the grill flares up and he leans back from it.
fig, j = cook(mood="shock", arms=((30, 20), (60, 20)))
s.act(4, ACT, scene(1, 110, {"flames": 1}, fig, [p.sweat(j["head"][0] - 60, j["head"][1] - 20, 2)]),
      after=p.placed(list(GRILL)))
# The second spread: the sun blazes, the flames roar.
fig, j = cook(mood="pain", arms=((30, 20), (60, 20)))
s.act(5, ACT, scene(2, 160, {"flames": 2}, fig, [p.sweat(j["head"][0] - 70, j["head"][1] - 30, 3)]),
      after=p.placed(list(GRILL)))
# The last tap: the sausages burst and he runs off shouting.
fig, j = cook(mood="scared", arms=((-50, 80), (160, 10)), pose="run", facing=-1, feet=(260, 600), tool=False)
s.act(6, ACT, scene(2, 160, {"flames": 1, "sausages": "burst"}, fig,
                    [c.motion_lines(360, 460, 90, angle=180, count=3, gap=22),
                     c.sound_waves(j["head"][0] - 60, j["head"][1] - 10, 24, angle=200, spread=70),
                     p.tongs(520, 590, 80, rotate=20)]), after=p.placed(list(GRILL)))

p.hint(s, "lvl_417_hint", 2, [c.spread_gesture(80, 48)])
p.hint(s, "lvl_417_hint", 3, [c.tap_gesture(60, 58)])
s.save()
