"""Play position 26: the gym. The gymnast lazes on top of the balance beam while the coach
watches; pull her down and she has to do her ribbon routine: tap, tap, tap and she spins like a
champion. Poking the coach only makes him blow his whistle at you."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_drag as p  # noqa: E402
from parts_drag import c  # noqa: E402

clip = c.ClipFile("lvl_415.json")
W, H = p.W, p.H
FLOOR = 600
HER = (200, 220, 260, 380)  # the coach's clip
GYMNAST = (700, 200, 260, 400)
BEAM = (600, 382, 480)  # x, top, width
COACH = dict(build="big", shirt=c.CLOTH["blue"], pants=c.CLOTH["blue"], hair="short",
             hair_color=c.HAIR["grey"], shoes=c.CLOTH["white"])
GIRL = dict(build="thin", shirt=c.CLOTH["pink"], pants=c.SKIN["light"], hair="bun",
            hair_color=c.HAIR["black"], shoes=c.CLOTH["white"])
COACH_X, COACH_H = 320, 360
GIRL_X, GIRL_H = 830, 300


def gym():
    wall = c.ROOM["wall2"]
    out = [c.rect(0, 0, W, FLOOR, **c.flat(wall)),
           c.rect(0, FLOOR, W, H - FLOOR, **c.flat(c.WOOD["light"])),
           c.rect(0, FLOOR - 10, W, 14, **c.flat(c.WOOD["dark"], 0.5))]
    for x in range(0, W, 90):  # floor boards
        out.append(c.path(f"M{x} {FLOOR + 4} V{H}", **c.line(1.5, c.WOOD["mid"])))
    # wall bars behind the coach
    for k in range(5):
        out.append(c.rect(30 + k * 34, 160, 10, FLOOR - 160, 4, **c.ink(c.WOOD["mid"], c.THIN)))
    for k in range(8):
        out.append(c.path(f"M30 {190 + k * 52} H176", **c.line(c.LINE + 2, c.WOOD["dark"])))
    # high windows and a pennant string
    for k in range(3):
        out.append(c.rect(560 + k * 230, 110, 170, 70, 6, **c.ink(c.NATURE["sky"], c.THIN)))
    cols = [c.CLOTH["red"], c.CLOTH["yellow"], c.CLOTH["blue"], c.CLOTH["green"]]
    for k in range(14):
        x = 200 + k * 75
        out.append(c.poly([(x, 90), (x + 60, 90), (x + 30, 130)], **c.ink(cols[k % 4], c.THIN)))
    out.append(c.path("M200 90 H1250", **c.line(c.THIN)))
    out.append(c.rect(560, FLOOR - 4, 620, 22, 10, **c.ink(c.CLOTH["blue"])))  # the mat
    out.append(p.balance_beam(BEAM[0], BEAM[1], BEAM[2], FLOOR))
    return out


back = gym()
clip.attach("lvl_415", c.write("lvl_415/back.svg", W, H, back), name="back")

# The gymnast lazing on the beam, her snack on her tummy.
lazing = [c.lying(702, BEAM[1] - 24, 228, head_to="right", mood="sleep", **GIRL),
          c.zzz(880, BEAM[1] - 96, 14, 2),
          c.blob(840, BEAM[1] - 62, 22, 14, seed=4, **c.ink(c.WOOD["light"], c.THIN)),
          c.circle(840, BEAM[1] - 64, 6, **c.flat(c.CLOTH["pink"]))]
for child in clip.pictures("lvl_415", picture=list(GYMNAST)):
    child["drawing"] = c.write("lvl_415/gymnast.svg", GYMNAST[2], GYMNAST[3], c.local(GYMNAST, lazing))
    child["label"] = ""

chx, chy, chr_ = c.head_of(COACH_X, FLOOR - 8, COACH_H, build="big")


def coach(mood, **kw):
    return c.figure(COACH_X, FLOOR - 8, COACH_H, mood=mood, **COACH, **kw)


cord = c.path(f"M{chx - 20} {chy + chr_ + 4} Q{chx + 10} {chy + chr_ + 70} {chx + 36} {chy + chr_ + 10}",
              **c.line(1.5))
calm = [coach("calm", arms=((10, -5), (30, 60))), cord, p.whistle(chx + 16, chy + chr_ + 56, 0.9, angle=-70)]
clip.attach("lvl_415_her", c.write("lvl_415/coach.svg", HER[2], HER[3], c.local(HER, calm)), frames=1)
mouth = (chx + chr_ * 0.5, chy + chr_ * 0.48)
blowing = [coach("angry", arms=((10, -5), (120, 60))), p.whistle(mouth[0] + 34, mouth[1], 1.0),
           c.sound_waves(mouth[0] + 46, mouth[1] - 4, 16, 3, 0, 80, width=c.THIN),
           c.steam(chx - 24, chy - chr_ - 6, 34, c.INK), c.steam(chx + 10, chy - chr_ - 12, 34, c.INK)]
clip.attach("lvl_415_her", c.write("lvl_415/coach_whistle.svg", HER[2], HER[3], c.local(HER, blowing)),
            frames=[[2, 30]])

ghx, ghy, ghr = c.head_of(GIRL_X, FLOOR, GIRL_H, build="thin", facing=-1)
hand = (GIRL_X - 70, FLOOR - 200)
frames = {
    # pulled down: she stands on the mat with her ribbon, waiting for the beat
    2: back + [calm[0], calm[1], calm[2],
               p.reaching(GIRL_X, FLOOR, GIRL_H, mood="blank", facing=-1, hands=(None, hand), **GIRL),
               c.at(2 * hand[0], 0, [p.ribbon(hand, "q40 60 10 120 t20 70")], flip=True),
               c.motion_lines(GIRL_X, BEAM[1] - 40, 50, count=3, gap=20, angle=90)],
    # seven quick taps: she leaps and spins, the ribbon curling round her; the coach claps
    3: back + [coach("happy", arms=((60, 90), (60, 90))), p.clap(chx + 60, chy + 110, 1.2),
               c.figure(GIRL_X, FLOOR - 90, GIRL_H, pose="jump", mood="laugh", **GIRL),
               c.path(f"M{GIRL_X - 40} {FLOOR - 70} " + p.spiral(GIRL_X, FLOOR - 120, 40, 150, 2.2),
                      **c.line(c.LINE + 8, c.INK)),
               c.path(f"M{GIRL_X - 40} {FLOOR - 70} " + p.spiral(GIRL_X, FLOOR - 120, 40, 150, 2.2),
                      **c.line(c.LINE + 2, c.CLOTH["pink"])),
               c.star(GIRL_X - 160, 260, 20, **c.ink(c.ACCENT["star"], c.THIN)),
               c.star(GIRL_X + 170, 230, 24, **c.ink(c.ACCENT["star"], c.THIN)),
               c.star(GIRL_X + 130, 470, 16, **c.ink(c.ACCENT["star"], c.THIN)),
               p.confetti(480, 150, 1200, 360, 24, seed=5)],
}
for frame, parts in frames.items():
    name = p.add_layer(clip, "lvl_415", frame, before="z_her")
    clip.attach("lvl_415", c.write(f"lvl_415/scene_{frame}.svg", W, H, parts), name=name)

strip = p.nothing("lvl_415", 600, 60)
for frame in range(1, 4):
    clip.attach("lvl_415", strip, frames=frame, picture=[340, 90, 600, 60])

# The hints: drag her down; tap her quickly, seven times.
hints = {2: [p.swipe_icon(70, 24, 0, 40), p.swipe_icon(830, 24, 0, 40)],
         3: [c.tap_gesture(60, 58), c.taps(100, 40, 7, gap=14, r=4), c.tap_gesture(840, 58)]}
for frame, parts in hints.items():
    clip.attach("lvl_415_hint", c.write(f"lvl_415/hint_{frame}.svg", 900, 80, c.hint(900, 80, *parts)),
                frames=frame)
clip.save()
