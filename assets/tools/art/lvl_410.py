"""Play position 34: the night guard dozing at his desk. Swipes rock him in his sleep, a drumroll
of taps sends him deeper, and feathers on his nose make him sneeze into his soup. A swipe instead
of the drumroll wakes him, and the next tap gets you caught."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_drag as p  # noqa: E402
from parts_drag import c  # noqa: E402

clip = c.ClipFile("lvl_410.json")
W, H = p.W, p.H
FLOOR = 600
DESK = (440, 200, 400, 380)
TOP = 420  # the desk's top
BOWL = (792, TOP + 2)
GUARD = dict(shirt=c.CLOTH["denim"], pants=c.CLOTH["black"], hair="short", hair_color=c.HAIR["brown"],
             skin=c.SKIN["tan"], shoes=c.CLOTH["black"])
HIP = (560, 436)
GH = 340
COLLEAGUES = (dict(shirt=c.CLOTH["red"], pants=c.SKIN["light"], hair="long", hair_color=c.HAIR["blond"],
                   dress=True),
              dict(shirt=c.CLOTH["green"], pants=c.CLOTH["khaki"], hair="curly", hair_color=c.HAIR["black"],
                   skin=c.SKIN["brown"]))


def office():
    out = [c.room(W, H, floor_y=FLOOR, window=False),
           c.rect(60, 150, 220, 150, 6, **c.ink(c.ROOM["night"])),  # the night outside
           c.circle(220, 200, 24, **c.flat(c.ACCENT["star"])), c.circle(232, 192, 22, **c.flat(c.ROOM["night"])),
           c.star(110, 190, 6, **c.flat("#ffffff")), c.star(160, 260, 5, **c.flat("#ffffff")),
           c.path("M170 150 V300", **c.line(c.LINE)),
           c.rect(80, 330, 160, FLOOR - 330, 4, **c.ink(c.WOOD["mid"])),  # a door
           c.circle(100, 470, 8, **c.ink(c.ACCENT["gold"], c.THIN)),
           c.circle(640, 140, 36, **c.ink(c.CLOTH["white"])),  # the clock: three at night
           c.path("M640 140 V116 M640 140 H660", **c.line())]
    for row in range(2):  # the camera screens
        for col in range(3):
            x, y = 900 + col * 110, 150 + row * 90
            out.append(c.rect(x, y, 96, 74, 6, **c.ink(c.CLOTH["black"], c.THIN)))
            out.append(c.rect(x + 8, y + 8, 80, 58, 3, **c.flat(c.mix(c.NATURE["leaf"], c.ROOM["night"], 0.5))))
            out.append(c.rect(x + 20 + 14 * col, y + 30 + 6 * row, 22, 26, 2, **c.flat(c.NATURE["grass"], 0.6)))
    out.append(c.rect(880, 340, 360, 20, 4, **c.ink(c.WOOD["dark"], c.THIN)))
    return out


def desk_front():
    return [p.desk(DESK[0], TOP, DESK[2], DESK[1] + DESK[3])]


back = office()
clip.attach("lvl_410", c.write("lvl_410/back.svg", W, H, back), name="back")
for child in clip.pictures("lvl_410", picture=list(DESK)):
    child["drawing"] = c.write("lvl_410/desk.svg", DESK[2], DESK[3], c.local(DESK, desk_front()))
    child["label"] = ""

CAP = c.CLOTH["denim"]


def guard(lean=0, mood="sleep", hands=None, pose="sit", hip=HIP, **kw):
    """The guard behind his desk with his cap on, leaning forward by lean."""
    hands = hands or ((hip[0] + 60, TOP - 4), (hip[0] + 90, TOP - 6))
    fig = p.leaning(hip[0], hip[1], GH, lean=lean, pose=pose, hands=hands, mood=mood, **GUARD, **kw)
    cx, cy, r, turn = p.turned_head(hip[0], hip[1], GH, lean, pose, tilt=kw.get("head_tilt", 0))
    return fig + c.at(cx, cy, [p.cap(0, 0, r, CAP)], rotate=turn)


def nose(lean, tilt=0):
    """The tip of the sleeping guard's nose."""
    cx, cy, r, turn = p.turned_head(HIP[0], HIP[1], GH, lean, tilt=tilt)
    a = math.radians(turn)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def seat():
    return [c.rect(HIP[0] - 90, HIP[1] - 190, 30, 210, 10, **c.ink(c.CLOTH["black"], c.THIN))]


ghx, ghy, ghr = c.head_of(HIP[0], HIP[1] - c.measures(GH, pose="sit")["hip_y"], GH, pose="sit")
DOWN = 62  # the lean of his head on the desk
on_desk = ((HIP[0] + 100, TOP - 8), (HIP[0] + 130, TOP - 12))
n8, n9 = nose(DOWN), nose(DOWN - 10, -16)
dhx, dhy = p.turned_head(HIP[0], HIP[1], GH, DOWN)[:2]  # his head on the desk
frames = {
    1: seat() + [guard(8, head_tilt=14), p.soup_bowl(*BOWL), c.zzz(ghx + 40, ghy - 60, 20)],
    2: seat() + [guard(-22, head_tilt=10), p.soup_bowl(*BOWL), c.zzz(ghx - 60, ghy - 70, 20),
                 c.motion_lines(ghx - 90, ghy + 20, 50, count=3, gap=18, angle=150)],
    3: seat() + [guard(8, head_tilt=34), p.soup_bowl(*BOWL), c.zzz(ghx + 50, ghy - 50, 20),
                 c.motion_lines(ghx + 70, ghy + 10, 40, count=3, gap=14, angle=-90),
                 c.motion_lines(ghx + 70, ghy + 10, 40, count=3, gap=14, angle=90)],
    4: seat() + [guard(24, head_tilt=10), p.soup_bowl(*BOWL), c.zzz(ghx + 110, ghy - 40, 20),
                 c.motion_lines(ghx + 130, ghy + 40, 50, count=3, gap=18, angle=30)],
    5: seat() + [guard(0, mood="shock"), p.soup_bowl(*BOWL), p.exclaim(ghx + 6, ghy - 86, 1.0)],
    6: [guard(28, mood="angry", pose="stand", hip=(HIP[0], HIP[1] - 40),
              hands=((830, 330), (860, 300))), p.soup_bowl(*BOWL, steaming=False),
        c.burst(880, 300, 46), c.steam(ghx + 20, ghy - 80, 40, c.INK)],
    7: seat() + [guard(DOWN, hands=on_desk), p.soup_bowl(*BOWL),
                 c.zzz(dhx + 30, dhy - 70, 26, 3), c.tap_marks(480, TOP - 4, 14), c.tap_marks(820, TOP - 4, 14)],
    8: seat() + [guard(DOWN, hands=on_desk), p.soup_bowl(*BOWL), c.zzz(dhx + 30, dhy - 70, 20, 2),
                 p.feather(n8[0] + 30, n8[1] - 84, 90, angle=110)],
    9: seat() + [guard(DOWN - 10, hands=on_desk, head_tilt=-16), p.soup_bowl(*BOWL),
                 p.feather(n9[0] + 30, n9[1] - 84, 90, angle=110), p.feather(n9[0] + 96, n9[1] - 40, 90, angle=160),
                 c.motion_lines(n9[0] + 6, n9[1] + 6, 20, count=3, gap=10, angle=200)],
    10: seat() + [guard(DOWN + 8, mood="shock", hands=on_desk),
                  p.soup_bowl(*BOWL, steaming=False),
                  p.splash(BOWL[0], BOWL[1] - 44, 200, c.CLOTH["orange"]),
                  c.burst(BOWL[0] + 40, BOWL[1] - 120, 34),
                  c.figure(170, FLOOR + 10, 300, mood="laugh", arms=((40, 90), (40, 100)), **COLLEAGUES[0]),
                  c.figure(1110, FLOOR + 10, 300, mood="laugh", facing=-1, pose="point", **COLLEAGUES[1])],
}
for frame, parts in frames.items():
    name = p.add_layer(clip, "lvl_410", frame, before="z_all")
    clip.attach("lvl_410", c.write(f"lvl_410/scene_{frame}.svg", W, H, parts + desk_front()), name=name)

strip = p.nothing("lvl_410", 600, 60)
for frame in range(1, 11):
    clip.attach("lvl_410", strip, frames=frame, picture=[340, 90, 600, 60])

# The hints: swipe sideways; swipe up or down; five quick taps; a tap.
hints = {2: [p.swipe_icon(80, 54, 40, 0, both=True), p.swipe_icon(820, 54, 40, 0, both=True)],
         3: [p.swipe_icon(70, 40, 0, 26, both=True), p.swipe_icon(830, 40, 0, 26, both=True)],
         4: [c.tap_gesture(60, 58), c.taps(96, 40, 5, gap=16, r=5), c.tap_gesture(840, 58)],
         5: [c.tap_gesture(70, 58), c.tap_gesture(830, 58)]}
for frame, parts in hints.items():
    clip.attach("lvl_410_hint", c.write(f"lvl_410/hint_{frame}.svg", 900, 80, c.hint(900, 80, *parts)),
                frames=frame)
clip.save()
