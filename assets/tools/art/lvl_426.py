"""Play position 29: the bully waiting by the toilet, stretched long, poked, squeezed short."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_426")
BULLY = dict(shirt=c.CLOTH["black"], pants=c.CLOTH["denim"], hair="short", hair_color=c.HAIR["red"],
             shoes=c.CLOTH["red"], hat="cap")
FEET, H = (450, 575), 330
TOILET = (700, 160, 220, 400)
FLOOR = 560
LONG, SHORT = (0.72, 1.32), (1.3, 0.66)

back = [c.rect(0, 0, 1280, FLOOR, **c.flat(c.ROOM["wall2"])),
        c.rect(0, FLOOR, 1280, 160, **c.flat(c.ROOM["tile"]))]
back += [c.path(f"M0 {y} H1280", **c.line(1.5, c.CLOTH["grey"])) for y in range(100, FLOOR, 70)]
back += [c.path(f"M{x} {FLOOR} L{x - 60} 720", **c.line(1.5, c.CLOTH["grey"])) for x in range(60, 1400, 120)]
back += [c.rect(0, FLOOR - 6, 1280, 8, **c.flat(c.CLOTH["grey"], 0.6)),
         c.rect(1000, 160, 200, 200, 12, **c.ink(c.ACCENT["glass"])),  # a mirror and a basin
         c.rect(1010, 400, 180, 40, 14, **c.ink(c.CLOTH["white"])),
         c.rect(1085, 440, 30, 120, 8, **c.ink(c.CLOTH["white"])),
         c.rect(80, 120, 120, 260, 6, **c.ink(c.WOOD["mid"])),  # a door
         c.circle(180, 260, 8, **c.ink(c.ACCENT["gold"], c.THIN)),
         c.rect(960, 230, 16, 60, 4, **c.ink(c.CLOTH["white"], c.THIN)),  # a paper roll
         c.circle(968, 250, 22, **c.ink(c.CLOTH["white"], c.THIN)),
         c.shadow(810, 562, 120, 10), c.shadow(FEET[0], FEET[1], 90, 10)]
s.picture("back", back, name="back")
for f in list(range(1, 11)):
    s.blank(frames=f)
# The poke loss waits for a tap: a finger tapping at the strip's end.
strip = s.file.pictures("lvl_426", frames=11)[0]
strip["drawing"] = s.local("strip_tap", 1040, 50, [c.tap_gesture(1000, 46, scale=0.4)])
strip["label"] = ""

CROSSED = ((60, 100), (60, 100))


def bully(mood="smug", arms=CROSSED, pose="stand", size=(1, 1), facing=1, feet=FEET, **kw):
    """The bully standing on feet, pulled to size; also gives where his parts went."""
    fig = c.figure(0, 0, H, pose=pose, mood=mood, arms=arms, facing=facing, **dict(BULLY, **kw))
    j = p.joints(0, 0, H, pose=pose, arms=arms, facing=facing)
    sx, sy = size

    def place(pt):
        return feet[0] + pt[0] * sx, feet[1] + pt[1] * sy

    where = {"hands": [place(h) for h in j["hands"]],
             "head": place(j["head"][:2]) + (j["head"][2] * min(sx, sy),)}
    return p.stretched(feet[0], feet[1], sx, sy, [fig]), where


s.picture("toilet", [p.toilet(*TOILET)], picture=list(TOILET))
fig, _ = bully()
s.picture("bully", [fig], picture=[300, 160, 300, 420])

ACT = (240, 80, 740, 560)  # the bully, the toilet and the wall above them


def frame(parts, spray=False):
    return back + [p.toilet(*TOILET, spray=spray)] + list(parts)


def poke(x, y):
    return [c.player_hand(x + 22, y, 20, angle=-90, arm=120), c.burst(x, y, 18)]


# The decoy: the toilet sprays you like a fountain, and he laughs.
fig, w = bully(mood="laugh", arms=((10, -5), (95, -5)))
s.act(2, ACT, frame([fig] + [c.drop(x, y, 12) for x, y in ((330, 560), (560, 600), (760, 620), (930, 580),
                                                             (420, 640), (880, 660))], spray=True),
      after=p.placed([300, 160, 300, 420]))
# The spread: stretched long and thin.
fig, w = bully(mood="shock", arms=((10, -5), (-10, 5)), size=LONG)
s.act(3, ACT, frame([fig, c.motion_lines(w["head"][0], w["head"][1] - 80, 40, angle=90, count=3, gap=24)]),
      after=p.placed([300, 160, 300, 420]))
# The burst done: stretched and furious.
fig, w = bully(mood="angry", arms=((40, 100), (160, 10)), size=LONG)
s.act(4, ACT, frame([fig, p.anger(w["head"][0] - 50, w["head"][1] - 50),
                     c.steam(w["head"][0] + 10, w["head"][1] - 70, 44, c.CLOTH["red"])]),
      after=p.placed([300, 160, 300, 420]))
# The pinch: squeezed short, he reaches for his water gun on the floor.
fig, w = bully(mood="angry", arms=((10, -5), (60, -10)), size=SHORT)
hx, hy = w["hands"][1]
s.act(5, ACT, frame([p.water_gun(hx + 40, FLOOR + 8, 0.8), fig]), after=p.placed([300, 160, 300, 420]))
# He takes aim at you.
fig, w = bully(mood="smug", arms=((10, -5), (95, -5)), size=SHORT)
hx, hy = w["hands"][1]
s.act(6, ACT, frame([fig, p.water_gun(hx - 4, hy + 6, 0.8)]), after=p.placed([300, 160, 300, 420]))
# The win: your tap knocks the gun round into his own face.
fig, w = bully(mood="shock", arms=((10, -5), (150, -90)), size=SHORT)
hx, hy = w["hands"][1]
s.act(7, ACT, frame([fig, p.water_gun(hx + 70, hy - 30, 0.8, rotate=180, squirt=60),
                     c.drop(w["head"][0] + 10, w["head"][1] - 30, 9), c.drop(w["head"][0] + 40, w["head"][1] - 50, 8),
                     c.motion_lines(hx + 120, hy - 60, 50, angle=160)] + poke(hx + 150, hy - 40)[:1]),
      after=p.placed([300, 160, 300, 420]))
fig, w = bully(mood="cry", arms=((-50, 80), (60, 70)), pose="run", size=SHORT, facing=-1, feet=(360, 575))
s.act(8, ACT, frame([c.ellipse(460, 590, 110, 16, **c.ink(c.ACCENT["water"], c.THIN)), fig,
                     c.motion_lines(440, 470, 80, angle=180, count=3, gap=22),
                     p.sweat(w["head"][0] + 40, w["head"][1] - 40, 3)]),
      after=p.placed([300, 160, 300, 420]))
# The pokes: each one makes the long bully jump.
fig, w = bully(mood="pain", arms=((10, -5), (-10, 5)), size=LONG)
s.act(9, ACT, frame([fig] + poke(FEET[0] + 30, FEET[1] - 260)), after=p.placed([300, 160, 300, 420]))
fig, w = bully(mood="dizzy", arms=((40, 40), (40, 40)), size=LONG)
s.act(10, ACT, frame([fig] + poke(FEET[0] + 30, FEET[1] - 360)), after=p.placed([300, 160, 300, 420]))
# Too slow: still long, he laughs at you and wags his hand at his nose.
fig, w = bully(mood="laugh", arms=((10, -5), (150, -120)), size=LONG)
s.act(11, ACT, frame([fig, c.sound_waves(w["head"][0] + 50, w["head"][1] + 10, 20, angle=0, spread=70)]),
      after=p.placed([300, 160, 300, 420]))

p.hint(s, "lvl_426_hint", 2, [c.spread_gesture(80, 48)])
p.hint(s, "lvl_426_hint", 3, [c.tap_gesture(50, 58), c.taps(84, 52, 5)])
p.hint(s, "lvl_426_hint", 4, [c.pinch_gesture(80, 48)])
p.hint(s, "lvl_426_hint", 5, [c.tap_gesture(60, 58)])
p.hint(s, "lvl_426_hint", 6, [c.tap_gesture(60, 58)])
s.save()
