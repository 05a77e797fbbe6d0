"""Play position 19: dad naps with the remote in his pocket; take it and zap the television."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_tap as p  # noqa: E402
from parts_tap import c  # noqa: E402

clip = c.ClipFile("lvl_434.json")
W, H = 1280, 800
FLOOR = 600
SOFA = c.CLOTH["green"]
DAD = dict(shirt=c.CLOTH["orange"], pants=c.CLOTH["denim"], hair="short", hair_color=c.HAIR["brown"],
           build="big", shoes=c.CLOTH["brown"])
DAD_H = 360
HER = (160, 150, 320, 420)  # the figure's clip in the scene
TV = (760, 180, 400, 300)
SET = (40, 0, 320, 300)  # the set inside its picture, room at the sides for its noise
HIP = (355, 458)  # where dad sits
STAND_X, STAND_FEET = 365, 562  # where he lands when he jumps up


def sofa_back():
    return [c.rect(150, 360, 500, 130, 30, **c.ink(SOFA)),
            c.rect(140, 470, 520, 90, 12, **c.ink(SOFA)),
            c.path("M400 480 V556", **c.line()),
            c.rect(110, 420, 70, 150, 22, **c.ink(SOFA)),
            c.rect(620, 420, 70, 150, 22, **c.ink(SOFA))]


def dark_tv():
    return p.television(TV[0] + SET[0], TV[1] + SET[1], SET[2], SET[3], screen="off")


# The living room: the sofa behind dad, the television on its sideboard.
back = [c.room(W, H, floor_y=FLOOR, window=False),
        c.rect(80, 150, 150, 110, 4, **c.ink(c.NATURE["sky"])),
        c.path("M90 250 L140 200 L180 235 L215 205 V250 Z", **c.flat(c.NATURE["leaf"])),
        c.shadow(400, FLOOR + 24, 300, 14), c.shadow(960, FLOOR + 4, 250, 12),
        c.rect(730, 478, 460, 122, 10, **c.ink(c.WOOD["mid"])),
        c.path("M960 490 V588", **c.line()),
        c.circle(930, 540, 6, **c.flat(c.INK)), c.circle(990, 540, 6, **c.flat(c.INK)),
        c.rect(750, 598, 20, 20, 3, **c.ink(c.WOOD["dark"], c.THIN)),
        c.rect(1150, 598, 20, 20, 3, **c.ink(c.WOOD["dark"], c.THIN)),
        dark_tv()] + sofa_back()
clip.attach("lvl_434", c.write("lvl_434/back.svg", W, H, back), name="back")

SEAT = (140, 560, 520, 60)
seat = [c.rect(130, 556, 540, 30, 10, **c.ink(SOFA)),
        c.rect(170, 584, 26, 34, 4, **c.ink(c.WOOD["dark"])),
        c.rect(604, 584, 26, 34, 4, **c.ink(c.WOOD["dark"]))]
clip.attach("lvl_434", c.write("lvl_434/sofa.svg", 520, 60, c.local(SEAT, seat)), picture=list(SEAT))

# Dad napping, sitting back with his head on the sofa's back; his pocket (a clip of its own) on
# his thigh.
u = DAD_H / 300.0
leg = 62 * u
nap_x, nap_y = HIP[0], HIP[1] + leg * 1.1  # where cartoon.figure() puts the feet of a sitter
nap = [c.figure(nap_x, nap_y, DAD_H, pose="sit", mood="sleep", head_tilt=-18,
                legs=((70, -70), (66, -66)), arms=((20, 40), (15, 25)), **DAD),
       c.zzz(400, 206, 18)]
clip.attach("lvl_434_her", c.write("lvl_434/dad_nap.svg", 320, 420, c.local(HER, nap)), frames=1)

# Dad jumps up: off the sofa, fists up, furious.
hx, hy, hr = c.head_of(STAND_X, STAND_FEET, DAD_H, build="big")
up = [c.figure(STAND_X, STAND_FEET, DAD_H, pose="stand", mood="angry", arms=((160, 30), (165, 20)),
               legs=((14, 0), (-10, 0)), **DAD),
      c.steam(hx - 30, hy - hr - 6, 36, c.INK), c.steam(hx + 10, hy - hr - 14, 36, c.INK),
      c.motion_lines(STAND_X - 60, STAND_FEET - 4, 24, count=2, gap=14, angle=90),
      c.motion_lines(STAND_X + 50, STAND_FEET - 4, 24, count=2, gap=14, angle=90)]
clip.attach("lvl_434_her", c.write("lvl_434/dad_up.svg", 320, 420, c.local(HER, up)), frames=[[2, 30]])

# The pocket on his thigh: full (the remote's bulge), then turned out and empty.
POCKET = (HER[0] + 170, HER[1] + 250, 120, 90)
PX, PY, PW, PH = 366, 434, 52, 46
clip.attach("lvl_434_karman", c.write("lvl_434/pocket.svg", 120, 90,
                                      c.local(POCKET, [p.pocket(PX, PY, PW, PH)])), frames=1)
clip.attach("lvl_434_karman", c.write("lvl_434/pocket_empty.svg", 120, 90,
                                      c.local(POCKET, [p.pocket(PX, PY, PW, PH, empty=True)])), frames=2)

# The television after each press of the remote, which is in your hand from the pocket on.
TV_LOCAL = (0, 0, 400, 300)


def tv(screen, remote=True, tilt=0, shake=False, extra=()):
    # The wall behind, so the dark set of the room does not show behind a tilted one.
    parts = [c.rect(0, 0, 400, 300, **c.flat(c.ROOM["wall"])),
             p.television(*SET, screen=screen, tilt=tilt, shake=shake)] + list(extra)
    if remote:
        parts.append(p.hand_with_remote(70, 196, 0.8, angle=40))
    return parts


screens = {
    1: tv("off", remote=False),
    2: tv("snow"),
    4: tv("flicker"),
    5: tv("cartoon", extra=[p.note(350, 40, 0.6)]),
    6: tv("loud", extra=[c.sound_waves(362, 120, 10, 3, 0, 90, step=0.7), c.sound_waves(38, 120, 10, 3, 180, 90, step=0.7),
                         p.note(20, 50, 0.6), p.note(372, 40, 0.6)]),
    7: tv("loud", tilt=-7, shake=True, extra=[c.sound_waves(366, 110, 10, 3, 0, 90, step=0.7), p.note(20, 40, 0.6),
                                               p.note(378, 30, 0.6)]),
    8: tv("show", extra=[p.confetti(6, 0, 394, 150, 24), p.clap(22, 90), p.clap(378, 90, -1)]),
}
for frame, parts in screens.items():
    clip.attach("lvl_434", c.write(f"lvl_434/tv_{frame}.svg", 400, 300, parts), frames=frame)

# The loss: dad shouts at you, in a bubble of curses without words.
SHOUT = (560, 120, 620, 100)
shout = [p.bubble(640, 124, 520, 92, (566, 214), jagged=True, fill=c.CLOTH["white"]),
         p.grawlix(900, 170, 0.8)]
clip.attach("lvl_434", c.write("lvl_434/shout.svg", 620, 100, c.local(SHOUT, shout)), frames=3)

# The hints: take the remote out of the pocket; then press the television, waiting each time.
pocket_icon = c.at(0, 0, [p.pocket(20, 24, 44, 40), p.remote(44, 6, 0.42, 0)])
hint2 = c.hint(900, 80, pocket_icon, c.arrow(80, 40, 120, 20, width=8), c.tap_gesture(840, 58))
tv_icon = c.at(772, 10, [p.television(0, 0, 320, 300, "snow")], scale=0.2)
hint3 = c.hint(900, 80, p.hourglass(40, 40), tv_icon, c.tap_gesture(856, 58, 0.4, marks=8))
for frame, parts in ((2, hint2), (3, hint3)):
    clip.attach("lvl_434_hint", c.write(f"lvl_434/hint_{frame}.svg", 900, 80, parts), frames=frame)
clip.save()
