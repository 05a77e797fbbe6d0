#!/usr/bin/env python3
"""Writes the level selection's symbols: menu_selectlevel, the page clip levels1 and their
buttons.

The editor drawings do not exist, so the screen is laid out here from what the code expects.
The page clip lies on the bottom layer at 150, 48 on every aspect class and is not scaled, so
it is sized to fit the smallest stage (800x480); the controls of menu_selectlevel are placed
around it on each class's stage. Run it from the repository root after changing a text or a
position; the JSON it writes is committed.
"""

import json
import os

# The stage of each aspect class, 1 to 6.
STAGES = [(1024, 768), (960, 640), (1280, 800), (800, 480), (1280, 720), (1136, 800)]

WHITE, GOLD, DARK, GREY = "#ffffff", "#ffd54a", "#1d2b45", "#59606b"
OPEN, LOCKED = "#2e8b57", "#3a3f47"

# Where the page clip lies, and its grid of eight buttons.
X_LEV, Y_LEV = 150, 48
BUTTON = (110, 120)
GAP = 15
PAGES, PER_PAGE = 4, 8


def flash(frames, rect):
    """The pressed look: a light overlay on the frames of a press animation."""
    return {"picture": rect, "name": "flash", "label": "", "color": "#ffffff", "alpha": 0.35,
            "frames": frames, "mouse": False}


def shade(frames, rect):
    """The locked or inactive look: a dark overlay."""
    return {"picture": rect, "name": "shade", "label": "", "color": "#000000", "alpha": 0.55,
            "frames": frames, "mouse": False}


def button(size, color, label, frames=8, text_size=18):
    """A button whose press animation plays from frame 2 and stops at its last frame."""
    w, h = size
    return {
        "frames": frames, "size": [w, h], "stop": [1, frames], "box": [0, 0, w, h],
        "boxMouse": True, "color": color, "textSize": text_size, "textColor": WHITE,
        "labels": [label] * frames, "children": [flash([[2, frames - 1]], [0, 0, w, h])],
    }


def page_frames(page):
    """The frames of page p: 9(p - 1) to 9p - 1; page 1 has no frame 0."""
    return range(max(1, 9 * (page - 1)), 9 * page)


def page_symbol():
    w, h = BUTTON
    children = []
    cells = [((i % 4) * (w + GAP), (i // 4) * (h + GAP)) for i in range(PER_PAGE)]
    for page in range(1, PAGES + 1):
        for frame in page_frames(page):
            opened = frame - 9 * (page - 1)
            for i, (x, y) in enumerate(cells):
                position = i + 1 + PER_PAGE * (page - 1)
                is_open = i < opened
                children.append({
                    "picture": [x, y, w, h], "name": "pic%d" % (i + 1), "frames": frame,
                    "mouse": False,
                    "color": OPEN if is_open else LOCKED,
                    "label": str(position) if is_open else "locked %d" % position,
                })
        children.append({"text": [0, -36, 4 * w + 3 * GAP, 28],
                         "name": "caption", "content": "page %d / %d" % (page, PAGES), "size": 18,
                         "align": "centre", "color": GOLD, "mouse": False,
                         "frames": [[page_frames(page)[0], page_frames(page)[-1]]]})
    # The eight buttons lie over the pictures on every frame: one instance each, kept while
    # the clip changes frames within a page.
    for i, (x, y) in enumerate(cells):
        children.append({"name": "lev%d" % (i + 1), "symbol": "levels1_lev", "at": [x, y]})
    return {"frames": 35, "size": [4 * w + 3 * GAP, 2 * h + GAP], "stop": "all",
            "children": children}


def symbols():
    s = {}
    w, h = BUTTON
    s["levels1_lev"] = {"frames": 1, "size": [w, h],
                        "children": [{"zone": [0, 0, w, h], "name": "hit"}]}
    s["levels1"] = page_symbol()

    # Extra position 33: 1 locked with the key count, 2 open, press animation 3 to 17.
    ex = (110, 110)
    s["level_ex3_1324"] = {
        "frames": 17, "size": list(ex), "stop": [1, 2, 17], "box": [0, 0, ex[0], ex[1]],
        "boxMouse": True, "color": "#8a6d1f", "textSize": 16, "textColor": WHITE,
        "labels": ["33: all keys"] + ["33"] * 16,
        "children": [
            shade(1, [0, 0, ex[0], ex[1]]),
            flash([[3, 16]], [0, 0, ex[0], ex[1]]),
            {"text": [0, 74, ex[0], 30], "name": "medals", "content": "0/10", "size": 20,
             "align": "centre", "color": GOLD, "mouse": False},
        ],
    }
    # Extra position 34: 2 open, 3 locked, press animation 4 to 18.
    s["level_ex2_btn"] = {
        "frames": 18, "size": list(ex), "stop": [1, 2, 3, 18], "box": [0, 0, ex[0], ex[1]],
        "boxMouse": True, "color": "#8b2e2e", "textSize": 16, "textColor": WHITE,
        "labels": ["34", "34", "34: lose all"] + ["34"] * 15,
        "children": [shade(3, [0, 0, ex[0], ex[1]]), flash([[4, 17]], [0, 0, ex[0], ex[1]])],
    }
    # Extra position 35: 1 locked, 2 open, press animation 3 to 17.
    s["level_ex4_btn"] = {
        "frames": 17, "size": list(ex), "stop": [1, 2, 17], "box": [0, 0, ex[0], ex[1]],
        "boxMouse": True, "color": "#2e4f8b", "textSize": 16, "textColor": WHITE,
        "labels": ["35: 300000"] + ["35"] * 16,
        "children": [shade(1, [0, 0, ex[0], ex[1]]), flash([[3, 16]], [0, 0, ex[0], ex[1]])],
    }

    small = (60, 60)
    s["sound2_btn"] = {
        "frames": 2, "size": list(small), "stop": "all", "box": [0, 0, 60, 60],
        "boxMouse": True, "color": "#55657f", "textSize": 15, "textColor": WHITE,
        "labels": ["♪ on", "♪ off"],
        "children": [{"name": "animgg", "symbol": "animgg", "scale": [0.6, 0.6]}],
    }
    # The score button: a platform icon, iOS form 1 (press 3 to 19), Android form 2 (press 33
    # to 48).
    score_labels = ["Scores"] * 48
    s["btn_main_scores_icon2_1316"] = {
        "frames": 48, "size": list(small), "stop": [1, 2, 19, 48],
        "actions": {"1": ["platform"]}, "box": [0, 0, 60, 60], "boxMouse": True,
        "color": "#3a6ea5", "textSize": 14, "textColor": WHITE, "labels": score_labels,
        "children": [flash([[3, 18], [33, 47]], [0, 0, 60, 60])],
    }
    # The achievements button: Android form 1 (press 3 to 19), iOS form 2 (press 33 to 48).
    s["show_ach_btn"] = {
        "frames": 48, "size": list(small), "stop": [1, 2, 19, 48], "box": [0, 0, 60, 60],
        "boxMouse": True, "color": "#7a4fa5", "textSize": 12, "textColor": WHITE,
        "labels": ["Awards"] * 48, "children": [flash([[3, 18], [33, 47]], [0, 0, 60, 60])],
    }
    s["zqvuests_btn"] = button(small, "#a5743a", "Series", text_size=14)
    s["clear_btn"] = button(small, "#8b2e2e", "Reset", text_size=14)
    s["returnmain_btn"] = button((130, 60), "#55657f", "◀ Menu", text_size=20)
    for side, label in (("nav_left", "◀"), ("nav_right", "▶")):
        s[side + "_btn"] = {
            "frames": 10, "size": [80, 80], "stop": [1, 2, 10], "box": [0, 0, 80, 80],
            "boxMouse": True, "color": "#3b6fb6", "textSize": 40, "textColor": WHITE,
            "labels": [label] * 10,
            "children": [shade(2, [0, 0, 80, 80]), flash([[3, 9]], [0, 0, 80, 80])],
        }

    page_w = 4 * w + 3 * GAP
    page_h = 2 * h + GAP
    children = []
    for frame, (sw, sh) in enumerate(STAGES, start=1):
        children.append({"shape": [0, 0, sw, sh], "name": "bg", "color": DARK, "frames": frame})
        children.append({"picture": [X_LEV - 8, Y_LEV - 8, page_w + 16, page_h + 16],
                         "name": "pageback", "label": "", "color": "#24344f", "frames": frame, "mouse": False})
        low = Y_LEV + page_h + 17
        right = sw - small[0] - 10
        layout = [
            ("returnmain", "returnmain_btn", (10, 10)),
            ("nav_left", "nav_left_btn", (40, Y_LEV + 87)),
            ("nav_right", "nav_right_btn", (X_LEV + page_w + 10, Y_LEV + 87)),
            ("level_ex3", "level_ex3_1324", (X_LEV, low)),
            ("level_ex2", "level_ex2_btn", (X_LEV + 120, low)),
            ("level_ex4", "level_ex4_btn", (X_LEV + 240, low)),
            ("sound2", "sound2_btn", (right, 10)),
            ("kubok", "btn_main_scores_icon2_1316", (right, 80)),
            ("show_ach", "show_ach_btn", (right, 150)),
            ("zqvuests", "zqvuests_btn", (right, 220)),
            ("clear", "clear_btn", (right, 290)),
        ]
        for name, symbol, at in layout:
            children.append({"name": name, "symbol": symbol, "at": list(at), "frames": frame})
        score_x = X_LEV + 360
        score_w = max(120, right - 10 - score_x)
        # totalscore2 is the shadow under totalscore; both show the score sum.
        children.append({"text": [score_x + 2, low + 22, score_w, 44], "name": "totalscore2",
                         "content": "0", "size": 34, "color": "#000000", "frames": frame,
                         "mouse": False})
        children.append({"text": [score_x, low + 20, score_w, 44], "name": "totalscore",
                         "content": "0", "size": 34, "color": GOLD, "frames": frame,
                         "mouse": False})
    s["menu_selectlevel"] = {"frames": 6, "size": [1024, 768], "stop": "all",
                             "children": children}
    return s


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(os.path.dirname(here), "level_select.json"), "w",
              encoding="utf-8") as out:
        json.dump({"comment": "The level selection. Written by tools/make_level_select.py.",
                   "symbols": symbols()}, out, ensure_ascii=False, indent=1)
        out.write("\n")
