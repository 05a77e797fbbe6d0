"""Play position 22: the drummer at his big drum and the girl with her balloons."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_416")
DRUM = (440, 220, 400, 320)
FLOOR = 560
DRUMMER = dict(shirt=c.CLOTH["red"], pants=c.CLOTH["white"], hair="short", hair_color=c.HAIR["brown"],
               shoes=c.CLOTH["black"], hat="cap")
GIRL = dict(build="kid", shirt=c.CLOTH["purple"], dress=True, hair="long", hair_color=c.HAIR["blond"],
            shoes=c.CLOTH["red"])
D_AT, D_H = (300, 590), 340
G_AT, G_H = (1080, 590), 230
BALLOONS = ((1010, 190, c.CLOTH["blue"]), (1090, 150, c.CLOTH["yellow"]), (1170, 200, c.CLOTH["green"]))

back = [c.room(1280, 720, wall=c.ROOM["wall"], floor=c.WOOD["light"], floor_y=FLOOR, window=False),
        c.rect(80, 150, 200, 150, 8, **c.ink(c.NATURE["sky"])),
        c.path("M180 150 V300 M80 225 H280", **c.line(c.LINE)),
        c.bunting(0, 1280, 150, sag=26, n=16),
        c.shadow(640, 548, 220, 14)]
s.picture("back", back, name="back")
s.picture("drum", [p.bass_drum(*DRUM)], picture=list(DRUM))
for f in range(1, 6):
    s.blank(frames=f)

FACE = p.drum_face(*DRUM)
BEAT = ((20, 10), (75, 20))
EARS = ((120, 120), (170, 20))  # a hand over the ear, the other on the crown


def drummer(mood="happy", arms=BEAT, mallet=True):
    j = p.joints(*D_AT, D_H, arms=arms)
    out = [c.figure(*D_AT, D_H, mood=mood, arms=arms, **DRUMMER)]
    if mallet:
        hx, hy = j["hands"][1]
        out.insert(0, p.mallet(hx, hy, FACE[0] - FACE[2] * 0.55, FACE[1] - FACE[2] * 0.45))
    return out, j


def girl(mood="happy", balloons=(0, 1, 2), popping=(), arms=((165, 10), (10, -5))):
    j = p.joints(*G_AT, G_H, build="kid", facing=-1, arms=arms)
    hand = j["hands"][0]
    out = []
    for i, (bx, by, color) in enumerate(BALLOONS):
        if i in balloons:
            out.append(p.balloon(bx, by, 42, color, string_to=hand))
        elif i in popping:
            out.append(p.popped(bx, by, 42, color, string_to=hand))
    out.append(c.figure(*G_AT, G_H, mood=mood, facing=-1, arms=arms, **GIRL))
    return out


def after_strips(child):
    return child.get("frames") == 5 and child["picture"][:2] == [120, 80]


RECT = (120, 90, 1160, 520)
fig, j = drummer()
s.act(1, RECT, fig + girl() + [c.sound_waves(FACE[0] - 40, FACE[1] - 80, 24, angle=-110, spread=60)],
      after=after_strips)
# An early release: at the beat one of her balloons pops.
fig, j = drummer(mood="shock")
s.act(2, RECT, fig + girl(mood="shock", balloons=(0, 2), popping=(1,)), after=after_strips)
fig, j = drummer(mood="scared")
s.act(3, RECT, fig + girl(mood="cry", balloons=(2,), popping=(0,)), after=after_strips)
# The loss: the drum skin bursts and both hold their ears.
fig, j = drummer(mood="pain", arms=EARS, mallet=False)
s.act(4, RECT, [p.bass_drum(*DRUM, burst=True)] + fig +
      girl(mood="pain", balloons=(2,), arms=EARS) +
      [c.sound_waves(FACE[0], FACE[1], 60, angle=-90, spread=120, count=3),
       p.mallet(FACE[0] - 200, FACE[1] + 180, FACE[0] - 150, FACE[1] + 176)], after=after_strips)
# The win: boom, and confetti rains on the drummer.
fig, j = drummer(mood="laugh", arms=((20, 10), (150, 20)))
s.act(5, RECT, [c.burst(FACE[0], FACE[1], FACE[2] * 0.7)] + fig + girl(mood="laugh") +
      [p.confetti(150, 100, 900, 520, n=46, seed=5),
       c.star(FACE[0] + 150, FACE[1] - 190, 20, **c.ink(c.ACCENT["star"])),
       c.star(FACE[0] - 260, FACE[1] - 200, 16, **c.ink(c.ACCENT["star"]))], after=after_strips)


def note(x, y):
    return (c.ellipse(x, y, 9, 7, **c.flat(c.INK)) +
            c.path(f"M{x + 8} {y} V{y - 30} l12 6", **c.line(c.LINE)))


p.hint(s, "lvl_416_hint", 2, [c.hold_gesture(36, 60, 0.5), note(116, 52)])
s.save()
