"""Play position 13: the muscle man on a tiny stool, pumped up by a spread, flexing on each tap."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_425")
FLOOR = 560
X, SEAT_Y = 640, 552
HER = (440, 160, 400, 400)  # the muscle man's clip on the stage

back = [c.room(1280, 720, wall=c.ROOM["wall2"], floor=c.WOOD["light"], floor_y=FLOOR, window=False),
        # wall bars at the left, a mirror at the right, a rack of dumbbells and a barbell
        "".join(c.rect(90 + i * 50, 150, 14, 400, 6, **c.ink(c.WOOD["light"], c.THIN)) for i in range(2)),
        "".join(c.rect(84, 180 + k * 60, 70, 10, 4, **c.ink(c.WOOD["mid"], c.THIN)) for k in range(6)),
        c.rect(960, 150, 220, 300, 10, **c.ink(c.ACCENT["glass"])),
        c.path("M990 200 L1040 170 M990 260 L1090 190", **c.line(c.LINE, "#ffffff")),
        c.rect(220, 470, 150, 12, 4, **c.ink(c.CLOTH["grey"], c.THIN)),
        c.rect(230, 482, 10, 78, 3, **c.ink(c.CLOTH["grey"], c.THIN)),
        c.rect(350, 482, 10, 78, 3, **c.ink(c.CLOTH["grey"], c.THIN)),
        "".join(c.rect(236 + k * 40, 446, 30, 24, 8, **c.ink(c.CLOTH["black"], c.THIN)) for k in range(3)),
        c.rect(900, 590, 300, 12, 5, **c.ink(c.ACCENT["metal"], c.THIN)),
        c.rect(920, 560, 26, 72, 8, **c.ink(c.CLOTH["black"])),
        c.rect(1154, 560, 26, 72, 8, **c.ink(c.CLOTH["black"])),
        c.shadow(X, 556, 150, 14)]
s.picture("back", back, name="back")
for f in (1, 2, 3, 4):
    s.blank(frames=f)
# The win: fireworks go off over his head; a finger at the strip's end asks for the last tap.
strip = s.file.pictures("lvl_425", frames=5)[0]
strip["drawing"] = s.draw("fireworks", (120, 80, 1040, 50), [
    p.firework(x, 105, 22, color) for x, color in
    ((300, c.CLOTH["red"]), (480, c.CLOTH["blue"]), (800, c.CLOTH["green"]), (980, c.CLOTH["pink"]))] +
    [c.star(x, 100, 10, **c.ink(c.ACCENT["star"], c.THIN)) for x in (390, 640, 890)] +
    [c.tap_gesture(1120, 126, scale=0.4)])
strip["label"] = ""

KNEES = ((20, -15), (20, -15))


def seated(height, bulk, arms=KNEES, **kw):
    return [p.tiny_stool(X, SEAT_Y), p.strongman(X, SEAT_Y + 4, height, bulk, arms=arms, seated=56, **kw)]


# The muscle man's clip: still, then the three parts of his show, each bigger than the last.
her = [("still", 1, seated(340, 1.0, mood="smug")),
       ("flex_1", [[2, 89]], seated(400, 1.45, arms=((20, -15), (130, 75)), mood="smug") +
        [c.star(X + 170, 250, 14, **c.ink(c.ACCENT["star"], c.THIN))]),
       ("flex_2", [[90, 146]], seated(405, 1.55, arms=((130, 75), (130, 75)), mood="happy") +
        [c.star(X - 170, 240, 16, **c.ink(c.ACCENT["star"], c.THIN)),
         c.star(X + 175, 240, 16, **c.ink(c.ACCENT["star"], c.THIN))]),
       ("flex_3", [[147, 200]], seated(410, 1.65, arms=((135, 70), (135, 70)), mood="laugh", veins=True) +
        [c.star(x, y, r, **c.ink(c.ACCENT["star"], c.THIN))
         for x, y, r in ((X - 185, 230, 20), (X + 185, 220, 20), (X - 150, 330, 12), (X + 160, 320, 12))])]
for name, frames, parts in her:
    s.file.attach("lvl_425_her", s.draw(name, HER, parts), frames=frames)

# Pictures over the clip, which still shows its first frame on these two frames of the scene.
ACT = (400, 150, 480, 420)
# The loss: the stool gives way and he topples forward onto you.
s.act(2, ACT, back + [p.tiny_stool(X + 80, SEAT_Y, broken=True),
                      c.shadow(X, 556, 200, 20),
                      p.strongman(X - 10, 540, 380, 1.2, arms=((120, 20), (120, 20)), mood="shock",
                                  rotate=-18),
                      c.motion_lines(X + 180, 250, 70, angle=160, count=3, gap=22)],
      after=p.named("her"))
# The spread: pumped up big on his tiny stool, grinning.
s.act(3, ACT, back + seated(400, 1.45, mood="smug") +
      [p.sweat(X + 150, 300, 1), c.star(X - 180, 260, 14, **c.ink(c.ACCENT["star"], c.THIN))],
      after=p.named("her"))

p.hint(s, "lvl_425_hint", 2, [c.spread_gesture(80, 48)])
p.hint(s, "lvl_425_hint", 3, [c.tap_gesture(60, 58)])
p.hint(s, "lvl_425_hint", 4, [c.tap_gesture(60, 58)])
s.save()
