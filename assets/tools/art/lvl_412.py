"""Play position 15: the boss's car. Four taps fill the kid's bucket with foam, heaped higher each
time; a swipe up throws it all over the boss, who sits in his car by the office."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_drag as p  # noqa: E402
from parts_drag import c  # noqa: E402

clip = c.ClipFile("lvl_412.json")
W, H = p.W, p.H
STREET = 520  # where the building meets the pavement; the car's wheels stand on it
FEET = 566  # the kid and his bucket, nearer to you
CAR = (400, 260, 480, 260)
CAR_COLOR = c.CLOTH["black"]
KID = dict(build="kid", shirt=c.CLOTH["green"], pants=c.CLOTH["khaki"], hair="spiky",
           hair_color=c.HAIR["blond"], shoes=c.CLOTH["red"])
BOSS = dict(skin=c.SKIN["tan"], hair="bald", hair_color=c.HAIR["grey"])
KID_X, KID_H = 200, 230
BUCKET_X = 320
HEAD = (598, 326, 30)  # the boss's head in the front window


def building():
    wall = c.mix(c.ROOM["wall"], c.NATURE["stone"], 0.35)
    out = [c.rect(0, 0, W, STREET, **c.flat(c.NATURE["sky"])),
           c.rect(0, 70, W, STREET - 70, **c.flat(wall)),
           c.rect(0, STREET, W, H - STREET, **c.flat(c.mix(c.NATURE["stone"], c.ROOM["night"], 0.25))),
           c.rect(0, STREET - 6, W, 14, **c.flat(c.NATURE["stone"])),
           c.rect(0, 70, W, 16, **c.flat(c.WOOD["dark"], 0.35))]
    for row in range(2):
        for col in range(6):
            wx, wy = 40 + col * 210, 120 + row * 150
            if 380 < wx < 900 and row == 1:
                continue
            out.append(c.rect(wx, wy, 130, 96, 4, **c.flat(c.NATURE["sky"])))
            out.append(c.path(f"M{wx + 65} {wy} V{wy + 96} M{wx} {wy + 48} H{wx + 130}",
                              **c.line(c.THIN, "#ffffff")))
    # the office door and the boss's own parking place
    out.append(c.rect(960, 300, 140, 220, 6, **c.ink(c.WOOD["mid"])))
    out.append(c.rect(975, 318, 110, 90, 4, **c.ink(c.ACCENT["glass"], c.THIN)))
    out.append(c.circle(1080, 430, 7, **c.ink(c.ACCENT["gold"], c.THIN)))
    out.append(c.rect(928, 380, 10, 140, 3, **c.ink(c.ACCENT["metal"], c.THIN)))
    out.append(c.rect(893, 318, 80, 70, 8, **c.ink(c.CLOTH["blue"], c.THIN)))
    out.append(c.path("M933 330 l-9 10 l9 38 l9 -38 Z M925 330 h16 l-3 8 h-10 Z", **c.ink(c.CLOTH["red"], 2)))
    # pavement slabs and a drain by the kerb, where something shines
    for x in range(0, W, 160):
        out.append(c.path(f"M{x} {STREET + 8} L{x - 60} {H}", **c.line(c.THIN, c.mix(c.NATURE["stone"], c.INK, 0.3))))
    out.append(c.rect(1150, 584, 110, 26, 5, **c.ink(c.CLOTH["grey"], c.THIN)))
    for k in range(5):
        out.append(c.path(f"M{1164 + k * 20} 588 V606", **c.line(c.THIN)))
    # a water tap on the wall with its hose
    out.append(c.rect(110, 400, 30, 20, 4, **c.ink(c.ACCENT["metal"], c.THIN)))
    out.append(c.path("M125 420 Q120 520 70 540 Q30 560 60 600 Q90 630 40 660", **c.line(c.LINE + 4, c.CLOTH["green"])))
    return out


def boss_in_window(mood="calm"):
    hx, hy, r = HEAD
    return "".join([c.rect(hx - 34, hy + 22, 78, 60, 18, **c.ink(c.CLOTH["white"])),
                    c.path(f"M{hx - 2} {hy + 28} l-8 10 l8 34 l8 -34 Z", **c.ink(c.CLOTH["red"], c.THIN)),
                    c.at(hx * 2, 0, [c.head(hx, hy, r, mood, **BOSS)], flip=True)])


back = building()
clip.attach("lvl_412", c.write("lvl_412/back.svg", W, H, back), name="back")
for child in clip.pictures("lvl_412", picture=list(CAR)):
    child["drawing"] = c.write("lvl_412/car.svg", CAR[2], CAR[3],
                               c.local(CAR, [p.car(*CAR, color=CAR_COLOR, driver=boss_in_window())]))
    child["label"] = ""


def kid(mood, hands=None, **kw):
    return p.reaching(KID_X, FEET, KID_H, mood=mood, hands=hands, **KID, **kw)


def squeezing(fill, mood="smug"):
    """The kid squeezes soap into the bucket; the foam rises."""
    bottle = (BUCKET_X - 10, FEET - 150)
    return [p.bucket(BUCKET_X, FEET, fill=fill),
            kid(mood, hands=((bottle[0] - 16, bottle[1] - 30), (bottle[0] + 4, bottle[1] - 44))),
            p.soap_bottle(bottle[0], bottle[1], 1.0, angle=-20),
            c.drop(bottle[0] + 4, bottle[1] + 26, 6, c.CLOTH["pink"])]


hx, hy, hr = c.head_of(KID_X, FEET, KID_H, build="kid")
lift = (KID_X + 78, FEET - 66)  # the bucket held out, ready to throw
frames = {
    1: [p.bucket(BUCKET_X, FEET), kid("smug", hands=(None, (KID_X + 40, FEET - 90))),
        p.soap_bottle(KID_X + 46, FEET - 70, 0.9, angle=180)],
    2: squeezing(0.35),
    3: squeezing(0.7) + [p.bubbles(BUCKET_X - 60, FEET - 170, BUCKET_X + 60, FEET - 110, 3, seed=2)],
    4: squeezing(1.0, "laugh") + [p.bubbles(BUCKET_X - 70, FEET - 200, BUCKET_X + 80, FEET - 120, 5, seed=3)],
    5: [p.foam(BUCKET_X, FEET - 6, 170, 30, seed=5),
        kid("laugh", hands=((lift[0] - 40, lift[1] - 70), (lift[0] + 36, lift[1] - 72))),
        p.bucket(lift[0], lift[1], fill=1.6, tilt=-8, handle_up=False),
        p.bubbles(60, 200, 380, 560, 14, seed=4)],
    6: [p.foam(640, 300, 480, 110, seed=7), p.foam(560, 420, 420, 120, seed=9),
        p.foam(780, 430, 260, 110, seed=11),
        c.at(HEAD[0] * 2, 0, [c.head(HEAD[0], HEAD[1] + 4, HEAD[2] + 4, "shock", **BOSS)], flip=True),
        p.foam(HEAD[0] + 4, HEAD[1] - 26, 80, 24, seed=13),
        p.bubbles(380, 140, 940, 300, 16, seed=6),
        kid("laugh", hands=((KID_X + 8, 384), (KID_X + 80, 388))),
        p.bucket(KID_X + 44, 306, tilt=170, handle_up=False),
        c.star(hx - 60, hy - 40, 16, **c.ink(c.ACCENT["star"], c.THIN))],
}
for frame, parts in frames.items():
    name = p.add_layer(clip, "lvl_412", frame, before="z_all")
    clip.attach("lvl_412", c.write(f"lvl_412/scene_{frame}.svg", W, H, parts), name=name)

# The strips of words: the pictures tell it all.
strip = p.nothing("lvl_412", 600, 60)
for frame in range(1, 7):
    clip.attach("lvl_412", strip, frames=frame, picture=[340, 90, 600, 60])

# The hidden key: dull by the drain, shining as it flies, grey once taken.
c.key_pictures(clip, "lvl_412", "lvl_412_skov")

# The hints: tap; swipe up.
hints = {2: [c.tap_gesture(70, 58), c.tap_gesture(830, 58)],
         3: [p.swipe_icon(70, 66, 0, -44), p.swipe_icon(830, 66, 0, -44)]}
for frame, parts in hints.items():
    clip.attach("lvl_412_hint", c.write(f"lvl_412/hint_{frame}.svg", 900, 80, c.hint(900, 80, *parts)),
                frames=frame)
clip.save()
