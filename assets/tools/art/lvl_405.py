"""Play position 20: the man asleep on a long bed and the spider hanging from the ceiling."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import parts_timedspread as p  # noqa: E402
from parts_timedspread import c  # noqa: E402

s = p.Scene("lvl_405")
SLEEPER = dict(shirt=c.CLOTH["green"], pants=c.CLOTH["green"], hair="short", hair_color=c.HAIR["brown"],
               shoes=c.SKIN["light"])
MATTRESS = 540
SPIDER = (940, 232)
CEILING = 70

room = [c.rect(0, 0, 1280, 620, **c.flat(c.mix(c.ROOM["wall2"], c.ROOM["night"], 0.25))),
        c.rect(0, 620, 1280, 100, **c.flat(c.ROOM["floor"])),
        c.rect(0, 612, 1280, 10, **c.flat(c.WOOD["dark"], 0.5)),
        c.rect(70, 150, 180, 220, 8, **c.ink(c.ROOM["night"])),
        c.circle(200, 200, 26, **c.flat(c.ACCENT["star"])),
        c.circle(212, 192, 22, **c.flat(c.ROOM["night"])),
        c.path("M160 150 V370 M70 260 H250", **c.line(c.LINE)),
        c.star(110, 300, 8, **c.flat(c.ACCENT["star"])),
        c.rect(40, 480, 120, 140, 8, **c.ink(c.WOOD["mid"])),  # a bedside table with a lamp
        c.rect(70, 430, 60, 50, 10, **c.ink(c.CLOTH["yellow"])),
        p.bed(200, MATTRESS, 1020, 80),
        c.rect(1050, 490, 150, 56, 24, **c.ink(c.CLOTH["white"]))]  # the pillow, the key below it
THREAD = [p.thread(SPIDER[0], CEILING, SPIDER[1] - 20)]
back = room + THREAD
s.picture("back", back, name="back")
for f in range(1, 8):
    s.blank(frames=f)


def asleep(x, mood="sleep", zzz=True):
    """The sleeper on his back, his feet at x, his head to the right, under his blanket."""
    out = [c.lying(x, MATTRESS - 40, 420, head_to="right", mood=mood, **SLEEPER),
           p.blanket(x - 30, x + 260, MATTRESS - 10, 40, c.CLOTH["orange"])]
    if zzz:
        out.append(c.zzz(x + 400, 400))
    return out


START, SLID = 290, 520
s.picture("sleeper", asleep(START), picture=[240, 330, 520, 220])
s.picture("spider", [p.thread(SPIDER[0], 150, SPIDER[1] - 20), p.spider(*SPIDER, 1.0)],
          picture=[860, 160, 160, 160])

ACT = (180, 80, 1080, 640)  # over the sleeper, the spider and the room behind them


def you(panic=True):
    """The player's two hands raised at the bottom of the scene."""
    return [c.player_hand(420, 640, 26, angle=200, arm=120), c.player_hand(880, 640, 26, angle=160, arm=120),
            p.sweat(640, 620, 2) if panic else ""]


# Let go: he sits up and shoos you off.
j = p.joints(760, 600, 400, pose="sit", facing=-1, arms=((10, -5), (130, 40)), legs=((90, 0), (88, 0)))
s.act(2, ACT, room + THREAD + [p.spider(*SPIDER),
                               c.figure(760, 600, 400, pose="sit", mood="angry", facing=-1,
                                        arms=((10, -5), (130, 40)), legs=((90, 0), (88, 0)), **SLEEPER),
                               p.blanket(440, 720, MATTRESS - 8, 50, c.CLOTH["orange"]),
                               c.motion_lines(j["hands"][1][0] - 20, j["hands"][1][1], 50, angle=200),
                               p.anger(j["head"][0] - 70, j["head"][1] - 50)],
      after=p.placed([860, 160, 160, 160]))
# Step 0, the spider tapped: it drops on your own head.
s.act(3, ACT, room + asleep(START) + [p.thread(640, CEILING, 470), p.spider(640, 520, 2.6, mood="angry"),
                                      c.motion_lines(640, 400, 80, angle=90, count=3, gap=60)] + you(),
      after=p.placed([860, 160, 160, 160]))
# The drag: he slides up the bed, still asleep, until his face is under the spider.
s.act(4, ACT, room + THREAD + [p.spider(*SPIDER)] + asleep(SLID) +
      [c.motion_lines(SLID - 40, MATTRESS - 60, 90, angle=0, count=3, gap=20)], after=p.placed([860, 160, 160, 160]))
# Step 1, the spider tapped: it bites your nose.
s.act(5, ACT, room + asleep(SLID) + [p.thread(640, CEILING, 440), p.spider(640, 500, 3.0, mood="angry", fangs=True),
                                     c.burst(640, 600, 40)] + you(), after=p.placed([860, 160, 160, 160]))
# The spread: the web wide over his face, the spider at its middle.
s.act(6, ACT, room + asleep(SLID, zzz=False) + [p.web(SPIDER[0], 330, 200, 170), p.thread(SPIDER[0], CEILING, 160),
                                                p.spider(SPIDER[0], 330, 1.1), c.zzz(1100, 420)],
      after=p.placed([860, 160, 160, 160]))
# The win: the spider on his face, he jumps up on the bed screaming.
j = p.joints(900, MATTRESS + 10, 400, pose="jump", facing=-1)
hx, hy, hr = j["head"]
s.act(7, ACT, room + [p.web(SPIDER[0], 250, 200, 150),
                      c.figure(900, MATTRESS + 10, 400, pose="jump", mood="scared", facing=-1,
                               hair="spiky", **{k: v for k, v in SLEEPER.items() if k != "hair"}),
                      p.spider(hx - 10, hy, 0.9, mood="happy"),
                      c.sound_waves(hx - 60, hy, 40, angle=180, spread=80),
                      p.blanket(300, 560, MATTRESS - 4, 30, c.CLOTH["orange"]),
                      c.motion_lines(900, MATTRESS - 10, 60, angle=90, count=3, gap=26)],
      after=p.placed([860, 160, 160, 160]))

c.key_pictures(s.file, s.clip, "lvl_405_skov")


def drag_both(x, y):
    return (c.arrow(x + 40, 40, x + 40, 8, width=7) + c.arrow(x + 40, 42, x + 40, 74, width=7) +
            c.pointing_hand(x, y, angle=0, scale=0.5))


p.hint(s, "lvl_405_hint", 2, [drag_both(40, 60)])
p.hint(s, "lvl_405_hint", 3, [c.spread_gesture(80, 48)])
p.hint(s, "lvl_405_hint", 4, [c.tap_gesture(50, 58), p.spider(120, 42, 0.55)])
s.save()
