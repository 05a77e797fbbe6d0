"""Play position 9: the hamster racing round its wheel, held at the top or flung into the hay."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_406")
HUB, R, FLOOR = (640, 360), 196, 600
HAY = [p.hay(70, 602, 300, 130, seed=2)]

back = [c.rect(0, 0, 1280, FLOOR, **c.flat(c.ROOM["wall2"])),
        c.rect(0, FLOOR, 1280, 120, **c.flat(c.mix(c.NATURE["sand"], c.WOOD["light"], 0.4))),
        c.rect(0, FLOOR - 8, 1280, 10, **c.flat(c.WOOD["dark"], 0.35))]
# the cage's bars along the back wall, its water bottle and food bowl
back += [c.path(f"M{x} 90 V{FLOOR - 6}", **c.line(c.THIN, c.CLOTH["grey"])) for x in range(40, 1280, 64)]
back += [c.path(f"M0 {y} H1280", **c.line(c.THIN, c.CLOTH["grey"])) for y in (110, FLOOR - 20)]
back += [c.rect(1080, 200, 60, 170, 24, **c.ink(c.ACCENT["glass"])),
         c.rect(1086, 270, 48, 94, 20, **c.flat(c.ACCENT["water"], 0.8)),
         c.rect(1098, 368, 24, 40, 6, **c.ink(c.ACCENT["metal"], c.THIN)),
         c.path("M1110 408 V440", **c.line(c.LINE)),
         c.ellipse(1000, FLOOR + 16, 90, 22, **c.ink(c.CLOTH["red"])),
         c.ellipse(1000, FLOOR + 4, 70, 12, **c.flat(c.mix(c.WOOD["light"], c.CLOTH["yellow"], 0.4))),
         p.wheel_stand(HUB[0], HUB[1], R, FLOOR + 10)] + HAY
s.picture("back", back, name="back")
for f in (1, 2, 3):
    s.blank(frames=f)
# Tap to finish: a finger tapping at the strip's end.
strip = s.file.pictures("lvl_406", frames=4)[0]
strip["drawing"] = s.local("strip_tap", 1000, 60, [c.tap_gesture(960, 50, scale=0.42)])
strip["label"] = ""

# The wheel and the running hamster of the cycle.
s.file.attach("lvl_406_gamplay", s.local("wheel", 420, 420, [p.wheel(210, 210, R)]),
              picture=[0, 0, 420, 420])
s.file.attach("lvl_406_gamplay", s.local("hamster", 90, 70, [p.hamster(45, 33, 0.92)]),
              picture=[0, 0, 90, 70])
now = [c.star(90, 40, 86, 56, points=12, **c.ink(c.ACCENT["pow"])),
       c.star(90, 40, 56, 40, points=12, **c.flat(c.ACCENT["star"])),
       p.exclaim(90, 66, 48, c.CLOTH["red"])]
s.file.attach("lvl_406_gamplay", s.local("now", 180, 80, now), picture=[120, 170, 180, 80])


def after_strips(child):
    return child.get("frames") == 4 and child["picture"][:2] == [120, 80]


# Let go: the wheel spins on and flings the hamster into the hay.
s.act(2, (40, 120, 860, 500), [
    p.wheel(HUB[0], HUB[1], R, spin=True),
    c.path(f"M{HUB[0] - 60} {HUB[1] - R - 10} Q380 130 230 470", fill="none", stroke=c.INK,
           stroke_width=c.THIN, stroke_dasharray="10 12")] + HAY + [
    p.hay(70, 602, 300, 130, seed=2, flying=True),
    p.hamster(225, 478, 1.0, mood="dizzy", rotate=160),
    p.stars_round(225, 430, 50, size=11)], after=after_strips)
# Held at the top: the finger on the hamster, the wheel stopped dead.
top = (HUB[0], HUB[1] - R + 46)
s.act(3, (380, 80, 520, 540), [
    p.wheel(HUB[0], HUB[1], R),
    p.hamster(top[0], top[1] + 4, 1.0, mood="shock"),
    c.pointing_hand(top[0] + 18, top[1] - 24, angle=-20, scale=0.9),
    c.path(f"M{HUB[0] - R - 24} {HUB[1] - 30} v60 M{HUB[0] + R + 24} {HUB[1] - 30} v60",
           **c.line(c.LINE + 2, c.CLOTH["red"])),
    c.burst(top[0] - 70, top[1] - 20, 22), c.burst(top[0] + 90, top[1] + 10, 18)],
    after=after_strips)
# The hamster on top of the stopped wheel takes a bow.
s.act(4, (380, 80, 520, 540), [
    p.wheel(HUB[0], HUB[1], R),
    p.hamster(HUB[0], HUB[1] - R - 38, 1.0, mood="bow", rotate=18),
    c.star(HUB[0] - 120, HUB[1] - R - 50, 18, **c.ink(c.ACCENT["star"])),
    c.star(HUB[0] + 130, HUB[1] - R - 70, 22, **c.ink(c.ACCENT["star"])),
    c.heart(HUB[0] + 90, HUB[1] - R - 110, 12), c.heart(HUB[0] - 80, HUB[1] - R - 100, 10)],
    after=after_strips)

p.hint(s, "lvl_406_hint", 2, [c.hold_gesture(36, 60, 0.5)])
p.hint(s, "lvl_406_hint", 3, [c.tap_gesture(60, 58)])
s.save()
