"""Play position 28: the kid tiptoes up behind the teacher at the blackboard and sticks five
notes on his back."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_holdpinch as p  # noqa: E402
from parts_holdpinch import c  # noqa: E402

clip = c.ClipFile("lvl_429.json")
W, H = 1280, 800
FLOOR = 600
BOARD = (140, 80, 1000, 250)  # the board as drawn: its lower part lies in the background
BOARD_C = c.mix(c.CLOTH["green"], c.INK, 0.55)
TEACHER = dict(shirt=c.CLOTH["khaki"], pants=c.CLOTH["brown"], hair_color=c.HAIR["grey"],
               shoes=c.CLOTH["black"])


def board(dx, dy, frame=True):
    x, y, w, h = BOARD
    out = [c.rect(x + dx, y + dy, w, h, 6, **c.ink(BOARD_C))]
    if frame:
        out.append(c.rect(x + dx - 10, y + dy + h - 6, w + 20, 16, 4, **c.ink(c.WOOD["mid"])))
        out.append(c.rect(x + dx + 60, y + dy + h - 12, 30, 8, 2, **c.ink(CHALK, 1.5)))
    return "".join(out)


CHALK = p.CHALK


def chalk(d, x, y, s=1.0):
    return c.at(x, y, [c.path(d, **c.line(c.LINE + 1, CHALK))], scale=s)


TWO = "M-14 -22 Q0 -38 14 -22 Q20 -10 -16 22 H16"
PLUS = "M-14 0 H14 M0 -14 V14"
EQUALS = "M-14 -7 H14 M-14 7 H14"
ASK = "M-12 -18 Q0 -34 12 -18 Q16 -6 0 2 V10 M0 22 V23"


def pupil(x, y, hair, shirt, r=34):
    """A pupil at a desk, seen from behind."""
    return (c.rect(x - 46, y + 10, 92, 60, 20, **c.ink(shirt)) +
            c.circle(x, y, r, **c.ink(c.SKIN["light"])) +
            c.path(f"M{x - r * 0.8} {y + r * 0.6} A{r} {r} 0 1 1 {x + r * 0.8} {y + r * 0.6} "
                   f"Q{x} {y + r * 0.3} {x - r * 0.8} {y + r * 0.6} Z", **c.ink(hair)))


def desk(x, y, w=200):
    return (c.rect(x - w / 2, y, w, 18, 4, **c.ink(c.WOOD["light"])) +
            c.rect(x - w / 2 + 12, y + 18, 14, 80, 3, **c.ink(c.WOOD["dark"])) +
            c.rect(x + w / 2 - 26, y + 18, 14, 80, 3, **c.ink(c.WOOD["dark"])))


back = [c.room(W, H, floor_y=FLOOR, wall=c.ROOM["wall"], floor=c.ROOM["tile"], window=False),
        board(0, 0),
        c.path("M560 300 q20 -12 40 0 t40 0", **c.line(c.LINE + 1, CHALK)),  # the line he writes
        c.rect(1160, 120, 90, 120, 6, **c.ink(c.NATURE["sky"])),  # a map on the wall
        c.blob(1205, 180, 30, 36, seed=2, **c.flat(c.NATURE["grass"])),
        c.rect(20, 120, 90, 120, 6, **c.ink(c.PAPER)),  # a poster: a star
        c.star(65, 180, 34, **c.ink(c.ACCENT["star"], c.THIN)),
        # the kid's bag, where the key hides
        c.rect(1150, 540, 96, 64, 18, **c.ink(c.CLOTH["blue"])),
        c.path("M1170 540 Q1198 500 1226 540", **c.line(c.LINE + 2, c.CLOTH["black"])),
        c.rect(1170, 562, 56, 30, 8, **c.ink(c.mix(c.CLOTH["blue"], c.PAPER, 0.3), c.THIN)),
        # the class, seen from behind; the empty desk is the kid's
        desk(180, 640), pupil(180, 650, c.HAIR["brown"], c.CLOTH["red"]),
        desk(420, 650), pupil(420, 660, c.HAIR["blond"], c.CLOTH["purple"]),
        desk(880, 650),
        desk(1100, 640), pupil(1100, 650, c.HAIR["black"], c.CLOTH["yellow"])]
clip.attach("lvl_429", c.write("lvl_429/back.svg", W, H, back), name="back")

# The board's upper part, with the sum on it.
bx, by = BOARD[0], BOARD[1]
sums = [board(-bx, -by, frame=False),
        chalk(TWO, 380, 90), chalk(PLUS, 450, 92), chalk(TWO, 520, 90), chalk(EQUALS, 590, 92),
        chalk(ASK, 660, 90),
        c.path("M80 40 h120 M80 60 h80", **c.line(c.THIN, c.mix(CHALK, BOARD_C, 0.5))),
        c.path("M820 50 h110 M820 70 h70 M820 90 h90", **c.line(c.THIN, c.mix(CHALK, BOARD_C, 0.5)))]
clip.attach("lvl_429", c.write("lvl_429/board.svg", 1000, 180, sums), picture=[140, 80, 1000, 180])

# --- the teacher, and the kid behind him ------------------------------------------------------
PX, PY, PW, PH = 520, 270, 240, 340
FEET = FLOOR - PY + 4
TX = 160  # the teacher, in the picture
WRITE = ((15, 0), (150, 25))


def teacher_back(notes=False):
    stuck = ""
    if notes:
        stuck = "".join(p.note(dx, dy, 26, rot) for dx, dy, rot in
                        ((-18, -205, -10), (16, -195, 12), (-4, -165, 4), (-22, -140, -14),
                         (18, -135, 8)))
    return p.from_behind(TX, FEET, 300, arms=WRITE, extra_back=stuck, **TEACHER)


def teacher_turned(mood, arms):
    return c.figure(TX, FEET, 300, mood=mood, facing=-1, hair="short", arms=arms,
                    hair_color=TEACHER["hair_color"], shirt=TEACHER["shirt"],
                    pants=TEACHER["pants"])


def kid(x, mood, **kw):
    return p.prankster(x, FEET, 170, mood=mood, **kw)


TIPTOE = dict(legs=((-20, 40), (30, -40)), arms=((-60, -40), (60, 60)))
frames = {
    # He writes the sum; his back is turned.
    1: [teacher_back()],
    # He looks round; the kid freezes on tiptoe.
    2: [kid(48, "scared", **TIPTOE), c.drop(80, FEET - 170, 6),
        teacher_turned("angry", ((15, 0), (150, 25)))],
    # He turns and catches the kid.
    3: [kid(48, "cry", pose="hands_up", arms=((-150, -20), (150, 20))),
        teacher_turned("angry", ((10, -5), (100, -10))),
        c.steam(TX + 56, FEET - 250, 30, c.INK), c.steam(TX + 72, FEET - 236, 30, c.INK)],
    # Right behind him, the notes ready.
    4: [teacher_back(),
        kid(60, "smug", arms=((60, 30), (90, -20)),
            extra_front=p.note(64, -96, 24, 10))],
    # Five notes on his back; the kid runs off laughing.
    5: [teacher_back(notes=True),
        kid(72, "laugh", pose="run", facing=-1),
        c.motion_lines(122, FEET - 80, 20, angle=180, gap=14)],
}
for frame, parts in frames.items():
    clip.attach("lvl_429", c.write(f"lvl_429/teacher_{frame}.svg", PW, PH, parts), frames=frame)

# The hidden key: dull in the bag, shining as it flies, grey once taken.
c.key_pictures(clip, "lvl_429", "lvl_429_skov")

hints = {
    2: ("hint_hold.svg", c.hint(660, 80, c.hold_gesture(44, 52))),
    3: ("hint_wait.svg", c.hint(660, 80, c.clock(34, 40, 18, 0.4),
                          c.tap_gesture(84, 56, scale=0.4))),
    4: ("hint_taps.svg", c.hint(660, 80, c.tap_gesture(40, 56), c.taps(74, 50, 5))),
}
for frame, (name, parts) in hints.items():
    clip.attach("lvl_429_hint", c.write(f"lvl_429/{name}", 660, 80, parts), frames=frame)
clip.save()
