#!/usr/bin/env python3
"""Writes the level selection's symbols: menu_selectlevel, the page clip levels1 and their
buttons, with their drawings (art/shell/).

The editor drawings do not exist, so the screen is laid out here from what the code expects.
The page clip lies on the bottom layer at X_LEV, Y_LEV on every aspect class; on the larger
stages it is shown larger, by the scale of the marker `levels_place` of menu_selectlevel's
frame. The controls of menu_selectlevel are placed around it on each class's stage: the way
back and the left arrow in the strip left of the page, the right arrow beside it, a column of
service buttons at the right edge, and the extra positions and the score sum below it. Run it
after changing a text, a drawing or a position; the JSON and SVG it writes are committed.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import cartoon as c  # noqa: E402
import parts_shell as ps  # noqa: E402
from make_screens import STAGES, face, stops, text_clip, word  # noqa: E402
from shell_words import words  # noqa: E402

WHITE, GOLD, DARK, GREY = "#ffffff", "#ffd54a", "#1d2b45", "#59606b"
OPEN, LOCKED = "#2e8b57", "#3a3f47"

# Where the page clip lies, and its grid of eight buttons with the page caption below it.
X_LEV, Y_LEV = 150, 48
BUTTON = (110, 120)
GAP = 15
PAGES, PER_PAGE = 4, 8
PAGE_W = 4 * BUTTON[0] + 3 * GAP
GRID_H = 2 * BUTTON[1] + GAP
CAPTION = (GRID_H + 7, 30)  # its top and height
PAGE_H = CAPTION[0] + CAPTION[1]

EXTRA = (110, 110)      # an extra-position button
SERVICE = (60, 60)      # a button of the right column
ARROW = (80, 80)
BACK = (130, 60)


def flash(frames, rect):
    """The pressed look: a light overlay on the frames of a press animation."""
    return {"picture": rect, "name": "flash", "label": "", "color": "#ffffff", "alpha": 0.35,
            "frames": frames, "mouse": False}


def button(size, color, drawing, children=(), frames=8):
    """A button whose press animation plays from frame 2 and stops at its last frame."""
    w, h = size
    return {
        "frames": frames, "size": [w, h], "stop": stops(1, frames), "box": [0, 0, w, h],
        "boxMouse": True, "color": color, "drawing": drawing,
        "children": [flash([[2, frames - 1]], [0, 0, w, h])] + list(children),
    }


def page_frames(page):
    """The frames of page p: 9(p - 1) to 9p - 1; page 1 has no frame 0."""
    return range(max(1, 9 * (page - 1)), 9 * page)


def page_symbol(s):
    w, h = BUTTON
    opened = c.write("shell/level_open.svg", w, h, ps.level_tile(w, h, True))
    locked = c.write("shell/level_locked.svg", w, h, ps.level_tile(w, h, False))
    children = []
    cells = [((i % 4) * (w + GAP), (i // 4) * (h + GAP)) for i in range(PER_PAGE)]
    for page in range(1, PAGES + 1):
        frames = page_frames(page)
        for frame in frames:
            count = frame - 9 * (page - 1)
            for i, (x, y) in enumerate(cells):
                is_open = i < count
                # The number is the picture's words; a padlock says that it is locked.
                children.append({
                    "picture": [x, y, w, h], "name": "pic%d" % (i + 1), "frames": frame,
                    "mouse": False, "color": OPEN if is_open else LOCKED,
                    "label": str(i + 1 + PER_PAGE * (page - 1)),
                    "drawing": opened if is_open else locked,
                })
        caption = "levels1_page%d" % page
        s[caption] = text_clip(words("page", page), (PAGE_W, CAPTION[1]), 18, GOLD)
        children.append(word(caption, (0, CAPTION[0]), [[frames[0], frames[-1]]], "caption"))
    # The eight buttons lie over the pictures on every frame: one instance each, kept while
    # the clip changes frames within a page.
    for i, (x, y) in enumerate(cells):
        children.append({"name": "lev%d" % (i + 1), "symbol": "levels1_lev", "at": [x, y]})
    return {"frames": 35, "size": [PAGE_W, PAGE_H], "stop": "all", "children": children}


def extra_button(s, name, position, glyph, frames, stop, locked_frames, press, caption,
                 extra_children=()):
    """An extra position's button: its number and picture; while locked, dimmed with a
    padlock and the words of what opens it."""
    w, h = EXTRA
    color = {33: c.CLOTH["orange"], 34: c.CLOTH["red"], 35: c.CLOTH["blue"]}[position]

    def drawing(is_locked):
        parts = [ps.face(w, h, ps.shade(color, 0.55) if is_locked else color, radius=16),
                 ps.icon(glyph, 54, 6, 46)]
        if is_locked:  # a padlock hung on the picture's lower corner
            parts.append(ps.icon("padlock", 84, 30, 22, color=c.CLOTH["grey"]))
        else:
            parts.append(ps.icon("play", w / 2 - 14, 56, 28, color=c.ACCENT["star"]))
        return c.write(f"shell/{name}_{'locked' if is_locked else 'open'}.svg", w, h, parts)

    looks = {str(f): drawing(f in locked_frames) for f in range(1, frames + 1)
             if f == 1 or (f in locked_frames) != ((f - 1) in locked_frames)}
    caption_symbol = f"{name}_need_txt"
    s[caption_symbol] = text_clip(words(caption), (w - 8, 36), 11)
    return {
        "frames": frames, "size": [w, h], "stop": stop, "box": [0, 0, w, h], "boxMouse": True,
        "color": color, "drawing": looks,
        "children": [
            {"text": [4, 10, 54, 40], "name": "number", "content": str(position), "size": 28,
             "align": "centre", "color": WHITE, "mouse": False},
            flash(press, [0, 0, w, h]),
            word(caption_symbol, (4, 54), sorted(locked_frames), "need"),
        ] + list(extra_children),
    }


def service_button(s, name, key, glyph, color, frames, stop, press, actions=None, looks=None):
    """A button of the right column: its picture above its word."""
    w, h = SERVICE
    symbol_word = f"{name}_txt"
    s[symbol_word] = text_clip(words(key), (w - 2, 24), 10)
    symbol = {
        "frames": frames, "size": [w, h], "stop": stop, "box": [0, 0, w, h], "boxMouse": True,
        "color": color,
        "drawing": looks or face(name, (w, h), color, glyph, (14, 3, 32)),
        "children": ([flash(press, [0, 0, w, h])] if press else []) +
                    [word(symbol_word, (1, 34))],
    }
    if actions:
        symbol["actions"] = actions
    return symbol


def layout(sw, sh):
    """Scales and places of the screen on a stage: the page, the arrows, the right column,
    the row below the page. The page lies at X_LEV, Y_LEV and grows with the stage."""
    k_high = (sh - Y_LEV - 30) / (PAGE_H + EXTRA[1])
    k_wide = (sw - X_LEV - 18 - 6) / (PAGE_W + ARROW[0] + SERVICE[0] * 1.2)
    k = max(1.0, math.floor(min(k_high, k_wide) * 20) / 20)
    arrow = min(k, 1.6)
    page_right = X_LEV + PAGE_W * k
    nav_right = page_right + 4
    col = min(1.2 * k, (sh - 60) / (5 * SERVICE[1]),
              (sw - 6 - (nav_right + ARROW[0] * arrow + 6)) / SERVICE[0])
    col_x = sw - 6 - SERVICE[0] * col
    col_gap = min(16.0, (sh - 20 - 5 * SERVICE[1] * col) / 4)
    row_top = Y_LEV + PAGE_H * k + 8
    room = sh - 8 - row_top
    e = min(k, room / EXTRA[1])
    row_y = row_top + (room - EXTRA[1] * e) / 2
    return dict(k=k, arrow=arrow, nav_right=nav_right, col=col, col_x=col_x, col_gap=col_gap,
                e=e, row_y=row_y, back=1.0)


def r2(v):
    return round(v, 2)


def symbols():
    s = {}
    w, h = BUTTON
    s["levels1_lev"] = {"frames": 1, "size": [w, h],
                        "children": [{"zone": [0, 0, w, h], "name": "hit"}]}
    s["levels1"] = page_symbol(s)
    # Marks the page's place; its scale is the page clip's on the frame's stage.
    s["levels_place"] = {"frames": 1, "size": [0, 0], "mouse": False}

    # Extra position 33: 1 locked with the key count, 2 open, press animation 3 to 17.
    s["level_ex3_1324"] = extra_button(
        s, "level_ex3", 33, "key", 17, [1, 2, 17], {1}, [[3, 16]], "all_keys",
        [{"text": [0, 86, EXTRA[0], 22], "name": "medals", "content": "0/10", "size": 16,
          "align": "centre", "color": GOLD, "mouse": False}])
    # Extra position 34: 2 open, 3 locked, press animation 4 to 18.
    s["level_ex2_btn"] = extra_button(s, "level_ex2", 34, "heart_broken", 18, [1, 2, 3, 18],
                                      {3}, [[4, 17]], "lose_all")
    # Extra position 35: 1 locked, 2 open, press animation 3 to 17.
    s["level_ex4_btn"] = extra_button(s, "level_ex4", 35, "trophy", 17, [1, 2, 17], {1},
                                      [[3, 16]], "super_score")

    sw_, sh_ = SERVICE
    s["sound2_btn"] = service_button(
        s, "sound2", "sound_on", "speaker", ps.PLAIN, 2, "all", None,
        looks={"1": face("sound2_on", SERVICE, ps.PLAIN, "speaker", (14, 3, 32)),
               "2": face("sound2_off", SERVICE, ps.PLAIN, "mute", (14, 3, 32))})
    # The switch says what it is at: its word per frame, and the press animation is animgg's.
    sound = s["sound2_btn"]
    s["sound2_off_txt"] = text_clip(words("sound_off"), (sw_ - 2, 24), 10)
    sound["children"] = [word("sound2_txt", (1, 34), 1), word("sound2_off_txt", (1, 34), 2),
                         {"name": "animgg", "symbol": "animgg", "scale": [0.6, 0.6]}]
    # The score button: a platform icon, iOS form 1 (press 3 to 19), Android form 2 (press 33
    # to 48).
    s["btn_main_scores_icon2_1316"] = service_button(
        s, "kubok", "scores", "trophy", ps.BLUE, 48, [1, 2, 19, 48], [[3, 18], [33, 47]],
        actions={"1": ["platform"]})
    # The achievements button: Android form 1 (press 3 to 19), iOS form 2 (press 33 to 48).
    s["show_ach_btn"] = service_button(s, "show_ach", "awards", "medal", ps.PURPLE, 48,
                                       [1, 2, 19, 48], [[3, 18], [33, 47]])
    s["zqvuests_btn"] = service_button(s, "zqvuests", "series", "series", c.CLOTH["orange"], 8,
                                       stops(1, 8), [[2, 7]])
    s["clear_btn"] = service_button(s, "clear", "reset", "bin", ps.HOME, 8, stops(1, 8),
                                    [[2, 7]])
    s["returnmain_txt"] = text_clip(words("back"), (76, BACK[1]), 16)
    s["returnmain_btn"] = button(BACK, "#55657f",
                                 face("back", BACK, ps.HOME, "back", (10, 12, 36)),
                                 [word("returnmain_txt", (50, 0))])
    for side in ("left", "right"):
        looks = {"1": face(f"nav_{side}", ARROW, ps.BLUE, side, (14, 14, 52)),
                 "2": face(f"nav_{side}_off", ARROW, GREY, side, (14, 14, 52),
                           ps.shade(GREY, 1.3)),
                 "3": face(f"nav_{side}", ARROW, ps.BLUE, side, (14, 14, 52))}
        s[f"nav_{side}_btn"] = {
            "frames": 10, "size": list(ARROW), "stop": [1, 2, 10], "box": [0, 0, 80, 80],
            "boxMouse": True, "color": "#3b6fb6", "drawing": looks,
            "children": [flash([[3, 9]], [0, 0, 80, 80])],
        }
    s["score_word_txt"] = text_clip(words("total_score"), (200, 36), 18, GOLD)

    children = []
    for frame, (sw, sh) in enumerate(STAGES, start=1):
        g = layout(sw, sh)
        k, e, col = g["k"], g["e"], g["col"]
        back_w, back_h = PAGE_W * k + 16, PAGE_H * k + 12
        children.append({"shape": [0, 0, sw, sh], "name": "bg", "color": DARK, "frames": frame})
        children.append({"picture": [X_LEV - 8, Y_LEV - 8, r2(back_w), r2(back_h)],
                         "name": "pageback", "label": "", "color": "#24344f", "frames": frame,
                         "mouse": False,
                         "drawing": c.write(f"shell/select_page_{frame}.svg", r2(back_w),
                                            r2(back_h), [ps.panel(back_w, back_h, "#24344f")])})
        children.append({"name": "levels_place", "symbol": "levels_place", "at": [X_LEV, Y_LEV],
                         "scale": k, "frames": frame})
        a = g["arrow"]
        arrow_y = Y_LEV + GRID_H * k / 2 - ARROW[1] * a / 2
        column = ["sound2", "kubok", "show_ach", "zqvuests", "clear"]
        symbol_of = {"sound2": "sound2_btn", "kubok": "btn_main_scores_icon2_1316",
                     "show_ach": "show_ach_btn", "zqvuests": "zqvuests_btn",
                     "clear": "clear_btn"}
        placed = [
            ("returnmain", "returnmain_btn", (10, 10), g["back"]),
            ("nav_left", "nav_left_btn", ((X_LEV - ARROW[0] * a) / 2, arrow_y), a),
            ("nav_right", "nav_right_btn", (g["nav_right"], arrow_y), a),
        ]
        for i in range(3):
            placed.append((["level_ex3", "level_ex2", "level_ex4"][i],
                           ["level_ex3_1324", "level_ex2_btn", "level_ex4_btn"][i],
                           (X_LEV + i * (EXTRA[0] + 10) * e, g["row_y"]), e))
        for i, name in enumerate(column):
            placed.append((name, symbol_of[name],
                           (g["col_x"], 10 + i * (SERVICE[1] * col + g["col_gap"])), col))
        for name, symbol, (x, y), scale in placed:
            child = {"name": name, "symbol": symbol, "at": [r2(x), r2(y)], "frames": frame}
            if scale != 1:
                child["scale"] = r2(scale)
            children.append(child)
        # The score sum under its words, between the extra positions and the right column.
        score_x = X_LEV + 3 * (EXTRA[0] + 10) * e
        score_w = g["col_x"] - 10 - score_x
        word_scale = min(e, score_w / 200)
        children.append({"name": "score_word", "symbol": "score_word_txt",
                         "at": [r2(score_x + (score_w - 200 * word_scale) / 2),
                                r2(g["row_y"] + 10 * e)],
                         "scale": r2(word_scale), "frames": frame, "mouse": False})
        number = [r2(score_x), r2(g["row_y"] + 50 * e), r2(score_w), r2(50 * e)]
        # totalscore2 is the shadow under totalscore; both show the score sum.
        children.append({"text": [number[0] + 2, number[1] + 2] + number[2:],
                         "name": "totalscore2", "content": "0", "size": r2(34 * e),
                         "align": "centre", "color": "#000000", "frames": frame,
                         "mouse": False})
        children.append({"text": number, "name": "totalscore", "content": "0",
                         "size": r2(34 * e), "align": "centre", "color": GOLD, "frames": frame,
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
