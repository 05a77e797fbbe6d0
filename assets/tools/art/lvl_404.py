"""Play position 18: the family kitchen. Dad sits at the table, mum cooks at the stove; pull dad
down off his chair and he slides under the table. Opening the fridge or the toilet door instead
gets the kid frozen or soaked."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_drag as p  # noqa: E402
from parts_drag import c  # noqa: E402

clip = c.ClipFile("lvl_404.json")
W, H = p.W, p.H
FLOOR = 585
HER = (160, 220, 240, 360)  # dad's clip
BABA = (470, 240, 220, 340)  # mum's clip
FRIDGE = (780, 170, 180, 420)
WC = (1010, 330, 160, 240)  # the toilet door's picture: the lower part of the door
DOOR = (1010, 196, 160, FLOOR - 196)  # the whole door
TABLE = (20, 440, 200)
DAD = dict(build="big", shirt=c.CLOTH["white"], pants=c.CLOTH["brown"], hair="short",
           hair_color=c.HAIR["black"], shoes=c.CLOTH["black"])
MUM = dict(dress=True, shirt=c.CLOTH["green"], pants=c.SKIN["light"], hair="long",
           hair_color=c.HAIR["red"], shoes=c.CLOTH["brown"])
KID = dict(build="kid", shirt=c.CLOTH["blue"], pants=c.CLOTH["khaki"], hair="spiky",
           hair_color=c.HAIR["brown"], shoes=c.CLOTH["red"])
GRANDPA = dict(build="thin", shirt=c.CLOTH["white"], pants=c.CLOTH["grey"], hair="bald",
               skin=c.SKIN["light"], shoes=c.CLOTH["brown"])
DAD_X, DAD_H, SEAT = 300, 330, 505
MUM_X, MUM_H, MUM_FEET = 560, 290, 578
STOVE_X = 606


def table():
    x, top, w = TABLE
    return "".join([c.rect(x, top, w, 16, 4, **c.ink(c.WOOD["mid"])),
                    c.rect(x + 14, top + 16, 14, FLOOR - top - 16, 3, **c.ink(c.WOOD["mid"], c.THIN)),
                    c.rect(x + w - 28, top + 16, 14, FLOOR - top - 16, 3, **c.ink(c.WOOD["mid"], c.THIN)),
                    c.ellipse(x + 110, top - 4, 46, 9, **c.ink(c.CLOTH["white"], c.THIN)),
                    c.blob(x + 110, top - 12, 26, 10, seed=3, **c.ink(c.CLOTH["orange"], c.THIN)),
                    c.rect(x + 40, top - 46, 26, 44, 5, **c.ink(c.ACCENT["glass"], c.THIN))])


def door(open_=False, inside=""):
    x, y, w, h = DOOR
    if open_:
        return "".join([c.rect(x, y, w, h, 4, **c.ink(mix_dark)),
                        c.rect(x, y + h - 40, w, 40, **c.flat(c.ROOM["tile"])),
                        inside,
                        c.poly([(x + w, y), (x + w + 70, y - 24), (x + w + 70, y + h + 10), (x + w, y + h)],
                               **c.ink(c.WOOD["light"])),
                        c.rect(x - 8, y - 10, w + 16, 12, 3, **c.ink(c.WOOD["dark"], c.THIN))])
    return "".join([c.rect(x, y, w, h, 4, **c.ink(c.WOOD["light"])),
                    c.rect(x + 20, y + 90, w - 40, 110, 6, **c.line(c.THIN, c.WOOD["dark"])),
                    c.rect(x + 20, y + 220, w - 40, 130, 6, **c.line(c.THIN, c.WOOD["dark"])),
                    c.heart(x + w / 2, y + 44, 18, c.ACCENT["glass"]),
                    c.circle(x + 24, y + h * 0.55, 8, **c.ink(c.ACCENT["gold"], c.THIN)),
                    c.rect(x - 8, y - 10, w + 16, 12, 3, **c.ink(c.WOOD["dark"], c.THIN))])


mix_dark = c.mix(c.ROOM["tile"], c.INK, 0.55)


def kitchen():
    out = [c.room(W, H, wall=c.ROOM["wall2"], floor=c.ROOM["tile"], floor_y=FLOOR, window=False)]
    for x in range(0, W, 80):  # tiles along the floor
        out.append(c.path(f"M{x} {FLOOR + 4} L{x - 40} {H}", **c.line(1.5, c.mix(c.ROOM["tile"], c.INK, 0.2))))
    out += [c.rect(50, 150, 200, 150, 6, **c.ink(c.NATURE["sky"])),  # the window over the table
            c.path("M150 150 V300 M50 225 H250", **c.line(c.LINE)),
            c.circle(690, 150, 34, **c.ink(c.CLOTH["white"])),  # the clock
            c.path("M690 150 V128 M690 150 L706 158", **c.line()),
            c.rect(420, 190, 220, 14, 3, **c.ink(c.WOOD["mid"], c.THIN)),  # a shelf with jars
            c.rect(440, 150, 34, 40, 6, **c.ink(c.CLOTH["yellow"], c.THIN)),
            c.rect(490, 140, 34, 50, 6, **c.ink(c.CLOTH["red"], c.THIN)),
            c.rect(540, 156, 34, 34, 6, **c.ink(c.NATURE["leaf"], c.THIN)),
            p.stove(STOVE_X, FLOOR),
            table(),
            p.chair(DAD_X + 6, SEAT, FLOOR, back_side=1),
            door()]
    return out


back = kitchen()
clip.attach("lvl_404", c.write("lvl_404/back.svg", W, H, back), name="back")
for rect, name, parts in ((FRIDGE, "fridge", [p.fridge(*FRIDGE)]), (WC, "door", [door()])):
    for child in clip.pictures("lvl_404", picture=list(rect)):
        child["drawing"] = c.write(f"lvl_404/{name}.svg", rect[2], rect[3], c.local(rect, parts))
        child["label"] = ""

dhx, dhy, dhr = c.head_of(DAD_X, SEAT + 75, DAD_H, build="big", pose="sit", facing=-1)
mhx, mhy, mhr = c.head_of(MUM_X, MUM_FEET, MUM_H, facing=1)
dad_feet = SEAT + 75  # cartoon.figure() sits the hip 1.1 leg lengths above the feet
on_table = ((TABLE[0] + TABLE[2] - 10, TABLE[1] - 4), (TABLE[0] + TABLE[2] - 30, TABLE[1] - 8))
pot = (STOVE_X + 85, FLOOR - 230 - 60)


def dad(mood, **kw):
    return p.reaching(DAD_X, dad_feet, DAD_H, pose="sit", mood=mood, facing=-1,
                      **{"hands": on_table, **kw}, **DAD)


def mum(mood, **kw):
    return p.reaching(MUM_X, MUM_FEET, MUM_H, mood=mood, **{"hands": (None, STIR), **kw}, **MUM)


STIR = (pot[0] - 42, pot[1] + 4)  # her hand on the ladle in the pot
stirring = p.ladle(STIR[0], STIR[1], angle=172, length=56)

# Dad at the table, and grumbling when only poked.
clip.attach("lvl_404_her", c.write("lvl_404/dad.svg", HER[2], HER[3],
                                   c.local(HER, [dad("happy")])), frames=1)
clip.attach("lvl_404_her", c.write("lvl_404/dad_grumbles.svg", HER[2], HER[3], c.local(HER, [
    dad("angry", hands=(on_table[0], None), arms=((20, 20), (115, 50))),
    c.steam(dhx - 20, dhy - dhr - 8, 34, c.INK), c.steam(dhx + 16, dhy - dhr - 14, 34, c.INK)])),
    frames=[[2, 30]])

# Mum at the stove, and turning to wave her ladle at you.
clip.attach("lvl_404_baba", c.write("lvl_404/mum.svg", BABA[2], BABA[3],
                                    c.local(BABA, [mum("happy"), stirring])), frames=1)
wave_at = (MUM_X - 48, mhy + 24)
clip.attach("lvl_404_baba", c.write("lvl_404/mum_ladle.svg", BABA[2], BABA[3], c.local(BABA, [
    p.reaching(MUM_X, MUM_FEET, MUM_H, mood="angry", facing=-1, hands=(None, wave_at), **MUM),
    p.ladle(wave_at[0], wave_at[1], angle=-8, length=70),
    c.motion_lines(wave_at[0] - 60, wave_at[1] - 50, 26, count=3, gap=12, angle=160),
    c.motion_lines(wave_at[0] + 40, wave_at[1] - 80, 26, count=3, gap=12, angle=20)])), frames=[[2, 30]])


def kid(x, mood, **kw):
    return c.figure(x, FLOOR, 200, mood=mood, **KID, **kw)


def full(parts, fridge_open=False, door_open=False, inside=""):
    """A frame that changes the fixed pictures: the whole kitchen drawn anew."""
    return [kitchen()[0]] + kitchen()[1:-1] + [door(door_open, inside), p.fridge(*FRIDGE, open_=fridge_open,
                                                                                 blast=fridge_open)] + parts


frames = {
    # the fridge: an icy blast freezes the kid in a block of ice
    4: full([dad("shock"), mum("shock", hands=None, arms=((150, 30), (150, 30))),
             kid(905, "scared", arms=((150, 20), (-150, -20))), p.ice_block(905, FLOOR, 130, 240)],
            fridge_open=True),
    # the toilet: grandpa was on it, and he flushes it all over the kid
    5: full([dad("shock"), mum("shock", hands=None, arms=((150, 30), (150, 30))),
             kid(930, "cry"), c.drop(895, 350, 8), c.drop(965, 340, 7), c.drop(930, 560, 6),
             p.splash(930, 400, 110),
             c.path("M1090 470 Q1040 300 950 380", **c.line(c.LINE + 10, c.INK)),
             c.path("M1090 470 Q1040 300 950 380", **c.line(c.LINE + 4, c.ACCENT["water"]))],
            door_open=True,
            inside="".join([p.toilet(1130, FLOOR - 4),
                            p.reaching(1085, FLOOR - 4, 290, pose="sit", mood="angry", facing=-1,
                                       hands=((1050, 420), None), arms=(None, (130, 40)), **GRANDPA),
                            c.rect(1026, 392, 46, 62, 3, **c.ink(c.PAPER, c.THIN))])),
    # the win: dad slid off his chair and lies dazed under the table; mum laughs
    6: full([c.lying(360, FLOOR - 6, DAD_H, head_to="left", mood="dizzy", **DAD),
             c.rect(TABLE[0] + TABLE[2] - 28, TABLE[1] + 16, 14, FLOOR - TABLE[1] - 16, 3,
                    **c.ink(c.WOOD["mid"], c.THIN)),
             c.star(90, 470, 14, **c.ink(c.ACCENT["star"], c.THIN)), c.star(140, 455, 11, **c.ink(c.ACCENT["star"], c.THIN)),
             p.reaching(MUM_X, MUM_FEET, MUM_H, mood="laugh", facing=-1, arms=((30, 80), (40, 70)), **MUM),
             p.ladle(MUM_X + 40, mhy + 80, angle=20, length=80)]),
}
for frame, parts in frames.items():
    name = p.add_layer(clip, "lvl_404", frame, before="z_her")
    clip.attach("lvl_404", c.write(f"lvl_404/scene_{frame}.svg", W, H, parts), name=name)

strip = p.nothing("lvl_404", 600, 60)
for frame in range(1, 7):
    clip.attach("lvl_404", strip, frames=frame, picture=[340, 90, 600, 60])

# The hidden key: dull in the corner by the toilet door, shining as it flies, grey once taken.
c.key_pictures(clip, "lvl_404", "lvl_404_skov")

# The hint: drag dad down.
clip.attach("lvl_404_hint", c.write("lvl_404/hint_2.svg", 900, 80, c.hint(
    900, 80, p.swipe_icon(70, 24, 0, 40), p.swipe_icon(830, 24, 0, 40))), frames=2)
clip.save()
