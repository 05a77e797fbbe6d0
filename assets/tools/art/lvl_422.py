"""Play position 21: the king counts his money by a cash machine; five quick taps anywhere win."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_tap as p  # noqa: E402
from parts_tap import c  # noqa: E402

clip = c.ClipFile("lvl_422.json")
W, H = 1280, 800
GROUND = 580
ATM = (820, 200, 220, 340)
KING = dict(shirt=c.CLOTH["red"], pants=c.CLOTH["purple"], hair="short", hair_color=c.HAIR["white"],
            build="big", dress=True, shoes=c.CLOTH["black"])
KX, KH = 330, 350
TABLE = (430, 450, 200, 130)


def king(x, mood, y=GROUND, tilt=0, crown_off=None, crowned=True, **kw):
    args = dict(KING, **kw)
    facing = args.get("facing", 1)
    out = [c.figure(x, y, KH, mood=mood, **args)]
    hx, hy, r = c.head_of(x, y, KH, build="big", pose=args.get("pose", "stand"), facing=facing)
    out.append(c.at(hx, hy, [p.beard(0, 0, r)], flip=facing < 0))
    out.append(p.robe_trim(x, y, KH, facing))
    if not crowned:
        out.append(p.bald_shine(hx, hy - r * 0.2, r))
    elif crown_off:
        out.append(p.crown(crown_off[0], crown_off[1], r * 1.1, tilt=crown_off[2]))
    else:
        out.append(p.crown(hx - facing * r * 0.05, hy - r * 0.7, r * 1.2, tilt=tilt))
    return "".join(out)


def counting_table(coins=True):
    x, y, w, h = TABLE
    out = [c.table(x, y, w, h, c.WOOD["mid"])]
    if coins:
        out += [p.coin_stack(470, y, 16, 4), p.coin_stack(506, y, 16, 6), p.coin_stack(546, y, 16, 3),
                p.money_bag(600, y, 0.4, open_=True), p.coin(586, y - 56, 12)]
    return "".join(out)


# A street by the bank: its stone front with the cash machine set in it, the pavement.
back = [c.outdoors(W, 800, ground_y=GROUND, ground=c.NATURE["stone"]),
        c.rect(700, 110, 580, GROUND - 110, **c.flat(c.ROOM["tile"])),
        c.rect(680, 90, 620, 34, **c.flat(c.NATURE["stone"])),
        c.rect(720, 124, 40, GROUND - 124, **c.flat(c.ROOM["wall"])),
        c.rect(1100, 124, 40, GROUND - 124, **c.flat(c.ROOM["wall"])),
        c.rect(1180, 250, 90, GROUND - 250, 4, **c.flat(c.WOOD["dark"])),
        c.path(f"M0 {GROUND} H{W}", **c.line(6, c.CLOTH["grey"])),
        c.rect(0, GROUND + 60, W, 4, **c.flat(c.CLOTH["grey"], 0.5)),
        c.tree(90, GROUND, 300),
        p.atm(*ATM),
        c.shadow(930, GROUND + 6, 130, 10), c.shadow(KX + 80, GROUND + 8, 220, 12)]
clip.attach("lvl_422", c.write("lvl_422/back.svg", W, H, back), name="back")
clip.attach("lvl_422", c.write("lvl_422/atm.svg", 220, 340, c.local(ATM, [p.atm(*ATM)])), name="atm")

KING_RECT = (160, 160, 520, 420)
hx, hy, hr = c.head_of(KX, GROUND, KH, build="big")

# Frame 1: he counts his coins, one held up to the light.
counting = [king(KX, "smug", arms=((30, 50), (80, 40))), counting_table(),
            p.coin(hx + 150, hy + 90, 13), c.sparkle(hx + 170, hy + 70, 10)]
clip.attach("lvl_422", c.write("lvl_422/king_count.svg", 520, 420, c.local(KING_RECT, counting)), frames=1)

# Frame 2: too slow; he is on guard, hugging his money bag and glaring at you.
guard = [king(KX, "angry", look=(1.0, 0.0), arms=((60, 70), (70, 80))),
         p.money_bag(KX + 60, GROUND - 110, 0.85), counting_table(coins=False),
         c.steam(hx - 20, hy - hr - 34, 40, c.INK), c.steam(hx + 14, hy - hr - 40, 40, c.INK)]
clip.attach("lvl_422", c.write("lvl_422/king_guard.svg", 520, 420, c.local(KING_RECT, guard)), frames=2)

WIDE = (160, 160, 880, 420)
ax, ay, aw, ah = ATM
# Frame 3, the loss: the machine bites your card in half; the king laughs at you.
loss = [counting_table(), king(KX, "laugh", arms=((30, 60), (100, -20))),
        p.atm(ax, ay, aw, ah, mouth=True),
        p.card(ax + aw * 0.5 + 20, ay + ah * 0.77 + 6, 1.3, -12),
        c.burst(ax + aw * 0.5 - 70, ay + ah * 0.77 - 30, 22),
        c.path(f"M{ax + aw + 10} {ay + ah * 0.7} l14 -8 M{ax + aw + 12} {ay + ah * 0.8} h16",
               **c.line(c.LINE)),
        c.motion_lines(hx - 40, hy - 70, 26, angle=210), c.motion_lines(hx + 70, hy - 70, 26, angle=-30),
        c.drop(hx + hr + 8, hy - 10, 8)]
clip.attach("lvl_422", c.write("lvl_422/loss.svg", 880, 420, c.local(WIDE, loss)), frames=3)

# Frame 4, the win: tapped all over, he jumps and his coins fly out of his hands.
win_taps = [counting_table(coins=False),
            king(KX, "shock", y=GROUND - 24, arms=((160, 20), (150, 30)), legs=((20, 30), (-20, -30)),
                 crown_off=(hx + 120, hy - 20, 35)),
            c.motion_lines(KX, GROUND - 10, 26, count=3, gap=30, angle=90)]
for i, (x, y) in enumerate(((260, 200), (420, 180), (560, 240), (620, 330), (200, 320), (470, 120))):
    win_taps.append(p.coin(x, y, 14))
for x, y in ((230, 420), (300, 260), (480, 330), (410, 470)):
    win_taps.append(c.tap_marks(x, y, 16))
win_taps.append(c.burst(KX + 60, GROUND - 200, 26))
clip.attach("lvl_422", c.write("lvl_422/win_taps.svg", 880, 420, c.local(WIDE, win_taps)), frames=4)

# Frame 5: the coins roll away down the street and he runs after them.
chase = [counting_table(coins=False),
         p.crown(560, GROUND - 4, 44, tilt=80),
         king(700, "scared", pose="run", crowned=False)]
for i, x in enumerate((830, 890, 950, 1008)):
    chase.append(c.at(x, GROUND - 16 - (i % 2) * 6, [p.coin(0, 0, 15)], rotate=i * 40))
    chase.append(c.motion_lines(x - 24, GROUND - 16 - (i % 2) * 6, 30, count=2, gap=10))
chase.append(c.motion_lines(610, GROUND - 200, 60, count=3, gap=30))
clip.attach("lvl_422", c.write("lvl_422/win_chase.svg", 880, 420, c.local(WIDE, chase)), frames=5)

# The gag: tap the machine and he laughs at you ("Ha! Ha! Ha!" in his bubble).
SMEH = (200, 90, 440, 60)
smeh = [p.bubble(214, 92, 412, 46, (hx + 30, 149), radius=22, base_x=hx + 10),
        c.drop(232, 104, 5), c.drop(610, 104, 5)]
clip.attach("lvl_422_kingsmeh", c.write("lvl_422/laugh.svg", 440, 60, c.local(SMEH, smeh)))

clip.attach("lvl_422_hint", c.write("lvl_422/hint_tap.svg", 900, 80,
                                    c.hint(900, 80, c.tap_gesture(50, 58), p.five_taps(836, 40, 5, 12))),
            frames=2)
clip.save()
