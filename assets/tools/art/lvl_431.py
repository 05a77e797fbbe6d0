"""Play position 1: the sleeper on the sofa, woken by five quick taps."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import cartoon as c  # noqa: E402

clip = c.ClipFile("lvl_431.json")
W, H = 1280, 800
SOFA = c.CLOTH["teal"]
SLEEPER = dict(shirt=c.CLOTH["orange"], pants=c.CLOTH["khaki"], hair="short",
               hair_color=c.HAIR["black"], build="big")

# The room, with the sofa's back and arms behind the sleeper.
back = [c.room(W, H, floor_y=540),
        c.rect(900, 180, 120, 90, 4, **c.ink(c.NATURE["sky"])),  # a picture on the wall
        c.path("M910 260 L950 215 L985 245 L1010 225 V260 Z", **c.flat(c.NATURE["leaf"])),
        c.rect(1080, 300, 16, 240, 4, **c.ink(c.CLOTH["grey"])),  # a floor lamp
        c.path("M1040 300 L1136 300 L1110 230 L1066 230 Z", **c.ink(c.CLOTH["yellow"])),
        c.shadow(510, 565, 360, 14),
        c.rect(200, 360, 620, 130, 30, **c.ink(SOFA)),
        c.rect(160, 420, 70, 140, 22, **c.ink(SOFA)),
        c.rect(790, 420, 70, 140, 22, **c.ink(SOFA))]
clip.attach("lvl_431", c.write("lvl_431/back.svg", W, H, back), name="back")

seat = [c.rect(40, 0, 580, 60, 16, **c.ink(SOFA)),
        c.path("M330 6 V54", **c.line()),
        c.rect(60, 60, 24, 28, 4, **c.ink(c.WOOD["dark"])),
        c.rect(576, 60, 24, 28, 4, **c.ink(c.WOOD["dark"]))]
clip.attach("lvl_431", c.write("lvl_431/sofa.svg", 660, 90, seat), name="sofa")

PW, PH = 500, 250  # the sleeper's picture; the seat is at its bottom edge
frames = {
    1: [c.lying(60, 180, 300, head_to="right", mood="sleep", **SLEEPER), c.zzz(400, 110)],
    2: [c.lying(60, 180, 300, head_to="right", mood="angry", arms=((10, -5), (200, 30)),
                **SLEEPER),
        c.motion_lines(330, 70, 60, angle=200), c.zzz(430, 120, 16, 2)],
    3: [c.figure(250, 248, 250, pose="sit", mood="angry", facing=-1,
                 arms=((20, 20), (100, -20)), **SLEEPER),
        c.steam(300, 40, 40, c.INK), c.steam(330, 30, 40, c.INK)],
    4: [c.figure(250, 200, 230, pose="jump", mood="laugh", **SLEEPER),
        c.motion_lines(250, 246, 40, angle=90, count=3, gap=30), c.star(90, 60, 22, **c.ink(c.ACCENT["star"])),
        c.star(420, 70, 18, **c.ink(c.ACCENT["star"]))],
}
for frame, parts in frames.items():
    clip.attach("lvl_431", c.write(f"lvl_431/sleeper_{frame}.svg", PW, PH, parts), frames=frame)

# The hidden key: dull under the sofa, shining as it flies, grey once taken.
c.key_pictures(clip, "lvl_431", "lvl_431_skov")

# The hint: a finger tapping, the rest of the strip left for its words (a text clip of
# tools/make_scene_words.py).
hint = c.hint(660, 80, c.tap_gesture(60, 56))
clip.attach("lvl_431_hint", c.write("lvl_431/hint_tap.svg", 660, 80, hint), frames=2)
clip.save()
