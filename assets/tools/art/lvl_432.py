"""Play position 10: the man with his sandwich under the tree and the crow on its branch."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_432")
MAN = dict(shirt=c.CLOTH["teal"], pants=c.CLOTH["khaki"], hair="short", hair_color=c.HAIR["black"],
           shoes=c.CLOTH["brown"])
SEAT = (340, 580)
H = 360

back = [c.outdoors(1280, 720, ground_y=520, sun=False),
        c.circle(1130, 140, 44, **c.flat(c.ACCENT["star"])),
        c.rect(0, 520, 1280, 10, **c.flat(c.NATURE["leaf"], 0.4)),
        c.path("M560 570 Q590 400 585 120 L660 120 Q650 400 690 570 Z", **c.ink(c.WOOD["dark"])),
        c.path("M600 300 q12 -30 4 -60 M640 460 q-10 -40 0 -70", **c.line(c.THIN)),
        c.blob(400, 150, 330, 110, seed=3, **c.ink(c.NATURE["leaf"])),
        c.blob(640, 110, 140, 70, seed=6, **c.ink(c.NATURE["leaf"])),
        c.blob(260, 120, 120, 60, seed=8, **c.flat(c.NATURE["grass"], 0.6)),
        c.shadow(380, 585, 200, 16),
        p.log_seat(240, 582, 240, 64)]
back += [c.path(f"M{x} {y} l8 -16 l8 16", **c.line(c.THIN, c.NATURE["leaf"]))
         for x, y in ((80, 640), (160, 690), (820, 620), (980, 680), (1150, 640), (700, 700))]
s.picture("back", back, name="back")
branch = [c.path("M696 212 Q900 196 1196 200 Q1200 212 1196 222 Q900 222 700 228 Z",
                 **c.ink(c.WOOD["dark"])),
          c.path("M1060 206 q30 -20 50 -10", **c.line(c.THIN)),
          c.blob(1185, 205, 22, 12, seed=2, **c.ink(c.NATURE["leaf"], c.THIN))]
s.picture("branch", branch, picture=[700, 200, 500, 30])

EAT = ((10, 10), (70, 110))


def man(mood="calm", arms=EAT, held=None, look=(0.0, 0.0)):
    """The man on his log; held: where his hands hold the sandwich ("front", "back", "both")."""
    j = p.joints(*SEAT, H, pose="sit", arms=arms)
    out = [c.figure(*SEAT, H, pose="sit", mood=mood, arms=arms, look=look, **MAN)]
    if held == "front":
        out.append(p.sandwich(j["hands"][1][0] + 14, j["hands"][1][1] - 6, 80))
    elif held == "both":
        hx = (j["hands"][0][0] + j["hands"][1][0]) / 2
        out.append(p.sandwich(hx + 20, j["hands"][1][1] - 10, 110))
    return out, j


fig, _ = man(held="front")
s.picture("man_1", fig, frames=1)
for f in (2, 3, 4, 5):
    s.blank(frames=f)


def after_strips(child):
    return child.get("frames") == 5 and child["picture"][:2] == [120, 80]


RECT = (110, 200, 460, 400)
# Poked: he glares at you and hides the sandwich behind his back.
j = p.joints(*SEAT, H, pose="sit", arms=((-50, -40), (40, 40)))
s.act(2, RECT, [p.sandwich(j["hands"][0][0] - 10, j["hands"][0][1], 80, rotate=-20),
                c.figure(*SEAT, H, pose="sit", mood="angry", arms=((-50, -40), (40, 40)),
                         look=(1, 0), **MAN),
                p.anger(j["head"][0] - 50, j["head"][1] - 60)], after=after_strips)
# The crow caws: he clutches his sandwich and looks up at it.
fig, j = man(mood="scared", arms=((40, 100), (60, 110)), held="front", look=(1, -1))
s.act(3, RECT, fig + [p.exclaim(j["head"][0] + 40, j["head"][1] - 70, 40)], after=after_strips)
# The crow gone: he holds out half of it to you, smiling.
j = p.joints(*SEAT, H, pose="sit", arms=((20, 20), (85, 0)))
s.act(4, RECT, [c.figure(*SEAT, H, pose="sit", mood="happy", arms=((20, 20), (85, 0)), **MAN),
                p.sandwich(j["hands"][1][0] + 26, j["hands"][1][1] - 8, 56)], after=after_strips)
# He laughs and hands you the whole sandwich.
fig, j = man(mood="laugh", arms=((80, 0), (85, 0)), held="both")
s.act(5, RECT, fig + [c.heart(j["head"][0] + 90, j["head"][1] - 40, 13),
                      c.heart(j["head"][0] + 130, j["head"][1] - 70, 10)], after=after_strips)

# The crow: sitting with its beak shut, its caw (the beak's clip), flying away.
s.file.attach("lvl_432_voron", s.local("crow", 160, 120, [p.crow_sitting()]), frames=1)
s.file.attach("lvl_432_voron", s.local("crow_flying", 160, 120, [p.crow_flying()]),
              frames=[[2, 40]])
s.file.attach("lvl_432_voron_m", s.local("beak_shut", 60, 40,
                                         [c.rect(0, 0, 60, 40, **c.flat("#ffffff", 0))]), frames=1)
s.file.attach("lvl_432_voron_m", s.local("caw", 120, 40, [p.crow_caw()]), frames=[[2, 29]])


def crow_icon(x, y, caw=False):
    parts = [p.crow_sitting(look_back=False)] + ([c.at(100, 20, [p.crow_caw()])] if caw else [])
    return c.at(x, y, parts, scale=0.42)


p.hint(s, "lvl_432_hint", 2, [c.tap_gesture(50, 58), crow_icon(80, 18)])
p.hint(s, "lvl_432_hint", 3, [crow_icon(14, 18, caw=True), c.tap_gesture(150, 58)])
p.hint(s, "lvl_432_hint", 4, [c.tap_gesture(50, 58), c.taps(84, 52, 2)])
s.save()
