"""Play position 4: the guesser asks three questions; five quick taps on him win."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_tap as p  # noqa: E402
from parts_tap import c  # noqa: E402

clip = p.c.ClipFile("lvl_420.json")
W, H = 1280, 800
FLOOR = 600
GUESSER = dict(shirt=c.CLOTH["purple"], pants=c.CLOTH["purple"], skin=c.SKIN["tan"], hair="bald",
               build="big", shoes=c.CLOTH["red"])
FIG_X, FIG_H = 300, 330
TABLE = (405, 470, 300, 140)  # centre x, top, width, height
BALL = (405, 418, 46)


def turbaned(x, y, height, mood, fallen=False, **kw):
    """The guesser standing at x; his turban on his head unless it has fallen."""
    args = dict(GUESSER, **kw)
    fig = c.figure(x, y, height, mood=mood, **args)
    hx, hy, r = c.head_of(x, y, height, build="big", pose=kw.get("pose", "stand"),
                          facing=kw.get("facing", 1))
    hat = p.bald_shine(hx, hy, r) if fallen else p.turban(hx, hy, r)
    return fig + hat + p.moustache(hx if kw.get("facing", 1) > 0 else hx, hy, r) if kw.get(
        "facing", 1) > 0 else fig + hat


def table_and_ball(glow=False, cracked=False):
    cx, top, w, h = TABLE
    return p.round_table(cx, top, w, h, c.CLOTH["teal"]) + p.crystal_ball(*BALL, glow=glow, cracked=cracked)


# A fortune teller's tent: dark cloth, stars, curtains drawn back.
back = [c.rect(0, 0, W, H, **c.flat(c.ROOM["night"])),
        c.rect(0, FLOOR, W, H - FLOOR, **c.flat(c.mix(c.CLOTH["purple"], c.INK, 0.4))),
        c.path(f"M0 {FLOOR} H{W}", **c.line(6, c.mix(c.CLOTH["purple"], c.INK, 0.6)))]
for i, (x, y, r) in enumerate(((640, 110, 10), (760, 320, 7), (1200, 120, 9), (1100, 560, 6),
                              (620, 540, 8), (90, 100, 7), (1000, 100, 6), (1220, 360, 8))):
    back.append(c.sparkle(x, y, r * 1.6, c.ACCENT["star"]))
back += [p.curtain(0, 70, 110, FLOOR - 70, c.CLOTH["red"], 1),
         p.curtain(W - 110, 70, 110, FLOOR - 70, c.CLOTH["red"], -1),
         c.rect(0, 70, W, 22, **c.flat(c.ACCENT["gold"])),
         c.shadow(390, FLOOR + 10, 170, 14)]
clip.attach("lvl_420", c.write("lvl_420/back.svg", W, H, back), name="back")

GUESSER_RECT = (120, 140, 460, 480)

# Frame 1: he rubs his crystal ball, pleased with himself.
rub = [turbaned(FIG_X, FLOOR, FIG_H, "smug", arms=((55, 40), (75, 20))),
       table_and_ball(glow=True),
       c.sparkle(330, 360, 14), c.sparkle(455, 380, 10), c.sparkle(440, 330, 8)]
clip.attach("lvl_420", c.write("lvl_420/guesser_rub.svg", 460, 480, c.local(GUESSER_RECT, rub)),
            frames=1)

# Frames 2 to 4: he stares, his hands spread over the glowing ball.
stare = [turbaned(FIG_X, FLOOR, FIG_H, "blank", look=(1.0, 0.0), arms=((70, 50), (100, -10))),
         table_and_ball(glow=True),
         c.sparkle(320, 330, 10), c.sparkle(470, 350, 12),
         c.path("M340 400 q-14 -14 0 -28 M450 400 q14 -14 0 -28", **c.line(c.LINE, c.ACCENT["star"]))]
clip.attach("lvl_420", c.write("lvl_420/guesser_stare.svg", 460, 480, c.local(GUESSER_RECT, stare)),
            frames=[[2, 4]])

# The questions: a bubble that points at him; its words are text clips of
# tools/make_scene_words.py.
Q_RECT = (620, 140, 560, 140)
q = [p.bubble(624, 146, 552, 108, (630, 277), radius=34, base_x=684)]
drawing = c.write("lvl_420/question.svg", 560, 140, c.local(Q_RECT, q))
for f in (2, 3, 4):
    clip.attach("lvl_420", drawing, frames=f, color="#ffffff")

WIDE = (120, 140, 1060, 480)

# Frame 5, the loss: three answers and the ball shows you; he laughs and points at you.
loss = [turbaned(FIG_X, FLOOR, FIG_H, "laugh", arms=((30, 70), (40, 80))),
        table_and_ball(glow=True),
        c.circle(BALL[0], BALL[1] + 6, 22, **c.ink(c.SKIN["light"], c.THIN)),
        c.path(f"M{BALL[0] - 10} {BALL[1] + 2} h6 M{BALL[0] + 4} {BALL[1] + 2} h6", **c.line(c.THIN + 1)),
        c.path(f"M{BALL[0] - 8} {BALL[1] + 14} q8 6 16 0", **c.line(c.THIN)),
        c.path(f"M{BALL[0] - 24} {BALL[1] - 6} q24 -30 48 0", **c.ink(c.HAIR["brown"], c.THIN)),
        c.motion_lines(230, 190, 30, angle=200), c.motion_lines(540, 210, 30, angle=-20),
        c.drop(190, 230, 9), c.drop(500, 250, 8)]
clip.attach("lvl_420", c.write("lvl_420/loss.svg", 1060, 480, c.local(WIDE, loss)), frames=5)

# Frame 6: poked during the hat question, his turban flies off his bald head.
hx, hy, hr = c.head_of(FIG_X, FLOOR, FIG_H, build="big")
turban_off = [turbaned(FIG_X, FLOOR, FIG_H, "shock", fallen=True, pose="hands_up"),
              table_and_ball(),
              c.at(hx + 170, hy - 40, [p.turban(0, 0, hr)], rotate=35),
              c.motion_lines(hx + 110, hy - 10, 50, angle=200, count=3, gap=16),
              c.burst(hx - hr - 20, hy + 30, 34), c.sparkle(hx, hy - hr - 20, 12, c.CLOTH["white"])]
clip.attach("lvl_420", c.write("lvl_420/win_turban.svg", 1060, 480, c.local(WIDE, turban_off)),
            frames=6)

# Frame 7: poked on the last question, the crystal ball cracks.
cracked = [turbaned(FIG_X, FLOOR, FIG_H, "cry", arms=((150, 20), (140, 30))),
           table_and_ball(cracked=True),
           p.shard(470, 380, 14, 20), p.shard(310, 360, 10, -40), p.shard(500, 440, 9, 70),
           c.burst(BALL[0] + 60, BALL[1] - 60, 30)]
clip.attach("lvl_420", c.write("lvl_420/win_ball.svg", 1060, 480, c.local(WIDE, cracked)), frames=7)

# Frame 8: poked on the first question, he stomps off in a huff, away from his table.
huff = [table_and_ball(),
        turbaned(900, FLOOR, FIG_H, "angry", pose="run", facing=1),
        c.steam(880, 200, 50, "#ffffff"), c.steam(910, 190, 50, "#ffffff"),
        c.motion_lines(800, 420, 90, count=4, gap=26, angle=0), p.dust(760, 580, 0.9)]
clip.attach("lvl_420", c.write("lvl_420/win_huff.svg", 1060, 480, c.local(WIDE, huff)), frames=8)

# The answers: a green tick and a red cross; pressed, each lights up. The lit picture lies over
# the plain one (both are there while it plays), so it covers it exactly.


def button(color, sign, pressed):
    fill = c.mix(color, "#ffffff", 0.45) if pressed else color
    parts = [c.rect(8, 14, 204, 90, 24, **c.flat(c.INK, 0.35)),
             c.rect(8, 6, 204, 90, 24, **c.ink(fill)),
             sign(110, 51, 1.1)]
    if pressed:
        parts.append(c.tap_marks(110, 51, 58))
    return parts


for name, col, sign in (("yes", c.CLOTH["green"], p.check), ("no", c.CLOTH["red"], p.cross)):
    sym = f"lvl_420_anim_{name}"
    clip.attach(sym, c.write(f"lvl_420/{name}.svg", 220, 110, button(col, sign, False)), frames=[1, 12])
    clip.attach(sym, c.write(f"lvl_420/{name}_pressed.svg", 220, 110, button(col, sign, True)),
                frames=[[2, 11]])

# The hint: a finger tapping five times on the guesser, the middle left for its words.
hint = c.hint(900, 80, c.tap_gesture(50, 58), p.five_taps(836, 40, 5, 12))
clip.attach("lvl_420_hint", c.write("lvl_420/hint_tap.svg", 900, 80, hint), frames=2)
clip.save()
