#!/usr/bin/env python3
"""Writes the symbols of the level road: the in-level bar, the four result tables of the
between-levels screen with their panels and buttons, and the empty scene.

Run it after changing a text, a drawing or a position; the JSON and the drawings (art/shell/)
it writes are committed. The press animation `animgg`, the promotion tile `tile_promo` and the
game service's emblems are the shared ones of make_screens.py.
"""

import json
import os

from make_screens import (STAGES, WHITE, GOLD, animgg, button, text_clip, word, word_clip,
                          face, service_logos, c, ps)

BAR_H = 70
DARK_BAR = "#1d2b45"

TEXTS = {
    "level": ["Level", "Level", "Niveau", "Level", "Nivel", "Nível", "Livello", "Nivå", "Level",
              "Poziom", "Bölüm", "Уровень", "レベル", "레벨", "关卡", "關卡"],
    "won": ["Well done!", "Goed gedaan!", "Bravo !", "Gut gemacht!", "¡Bien hecho!",
            "Muito bem!", "Ben fatto!", "Bra gjort!", "Bagus!", "Brawo!", "Aferin!",
            "Молодец!", "よくできました！", "잘했어요!", "干得好！", "幹得好！"],
    "complete": ["All levels done!", "Alle levels klaar!", "Tous les niveaux finis !",
                 "Alle Level geschafft!", "¡Todos los niveles!", "Todos os níveis!",
                 "Tutti i livelli!", "Alla nivåer klara!", "Semua level selesai!",
                 "Wszystkie poziomy!", "Tüm bölümler bitti!", "Все уровни пройдены!",
                 "全レベルクリア！", "모든 레벨 완료!", "全部通关！", "全部通關！"],
    "failed": ["Oops! Try again?", "Oeps! Nog eens?", "Raté ! Réessayer ?",
               "Hoppla! Nochmal?", "¡Uy! ¿Otra vez?", "Ops! De novo?", "Ops! Riprovi?",
               "Hoppsan! Igen?", "Ups! Coba lagi?", "Ups! Jeszcze raz?", "Hay aksi! Tekrar?",
               "Упс! Ещё раз?", "おっと！もう一度？", "앗! 다시?", "哎呀！再来？", "哎呀！再來？"],
    "total": ["Total", "Totaal", "Total", "Gesamt", "Total", "Total", "Totale", "Totalt",
              "Total", "Suma", "Toplam", "Всего", "合計", "합계", "总分", "總分"],
}


def bar_symbols():
    s = {}
    # The level caption: the localised word, then the play position in the field `level`.
    caption = text_clip(TEXTS["level"], (190, 54), 22)
    caption["box"] = [0, 0, 110, 54]
    caption["color"] = DARK_BAR
    caption["drawing"] = c.write("shell/bar_caption.svg", 110, 54,
                                 [ps.panel(110, 54, DARK_BAR, 14)])
    caption["children"] = [{"text": [110, 8, 80, 40], "name": "level", "content": "1",
                            "size": 28, "color": GOLD, "mouse": False}]
    s["game_lvl_txt2_1219"] = caption

    def control(frames, color, drawing, children=()):
        return {"frames": frames, "size": [70, 56], "stop": "all", "box": [0, 0, 70, 56],
                "boxMouse": True, "color": color, "drawing": drawing,
                "children": list(children) + [animgg(70, 56)]}

    # The hint button shows frame 4, its ready form: a light bulb over its word.
    s["bar_hint_txt"] = word_clip("hint", (70, 22), 12)
    s["bar_hint_btn"] = control(4, "#c88a12", face("bar_hint", (70, 56), "#c88a12", "bulb",
                                                   (20, 1, 30)),
                                [word("bar_hint_txt", (0, 31))])
    s["bar_sound_btn"] = control(2, "#55657f", {
        "1": face("bar_sound_on", (70, 56), ps.PLAIN, "speaker", (15, 6, 40)),
        "2": face("bar_sound_off", (70, 56), ps.PLAIN, "mute", (15, 6, 40))})
    s["bar_returnmain_btn"] = button((70, 56), "#8b2e2e", frames=8,
                                     drawing=face("bar_home", (70, 56), ps.HOME, "house",
                                                  (15, 5, 40)))

    # menu_game: frames 1 to 6 during play, 7 to 12 beside the between-levels screen, one per
    # aspect class. Each control is one instance on all twelve frames (it keeps its listeners),
    # moved to the right edge of the stage of the frame's class.
    def along(x_of_width):
        return {str(f): [x_of_width(STAGES[(f - 1) % 6][0]), 7] for f in range(1, 13)}

    key = c.write("shell/bar_key.svg", 36, 36, [ps.icon("key", 0, 0, 36)])
    children = []
    for f in range(1, 13):
        w = STAGES[(f - 1) % 6][0]
        children.append({"shape": [0, 0, w, BAR_H], "color": DARK_BAR, "alpha": 0.85,
                         "frames": f})
    children += [
        {"name": "lvl_show", "symbol": "game_lvl_txt2_1219", "at": [10, 8]},
        {"picture": [215, 17, 36, 36], "label": "", "color": "#e0b000", "mouse": False,
         "drawing": key},
        {"text": [258, 15, 110, 40], "name": "medals", "content": "0/10", "size": 26,
         "color": WHITE, "mouse": False},
        {"name": "hint", "symbol": "bar_hint_btn", "at": along(lambda w: w - 240)},
        {"name": "sound", "symbol": "bar_sound_btn", "at": along(lambda w: w - 160)},
        {"name": "returnmain", "symbol": "bar_returnmain_btn", "at": along(lambda w: w - 80)},
    ]
    s["menu_game"] = {"frames": 12, "size": [1280, BAR_H], "stop": "all", "children": children}
    return s


PANEL = (560, 350)
TABLE = (1280, 730)
TABLE_FRAMES = 10


def panel_button(s, name, key, glyph, color, size=(160, 70), frames=8, icon_color=None):
    """A button of the result panel: its picture at the left, the word of what it does."""
    w, h = size
    glyph_size = h * 0.62
    s[name + "_txt"] = word_clip(key, (w - h * 0.78, h), 16)
    return button(size, color, frames=frames,
                  drawing=face(name.replace("promez_", "result_").replace("_btn", ""), size,
                               color, glyph, (h * 0.14, (h - glyph_size) / 2 - 1, glyph_size),
                               icon_color),
                  extra=[word(name + "_txt", (h * 0.74, 0))])


def table_symbols():
    s = {}
    s["promez_next_btn"] = panel_button(s, "promez_next_btn", "next", "play", ps.GO)
    s["promez_restart_btn"] = panel_button(s, "promez_restart_btn", "replay", "replay", ps.BLUE)
    s["promez_mainmenu_btn"] = panel_button(s, "promez_mainmenu_btn", "menu", "house", ps.HOME)
    start = panel_button(s, "promez_startgame_btn", "start_over", "replay", ps.GO, frames=1)
    start["children"] = start["children"][1:]  # no press animation
    del start["stop"]
    s["promez_startgame_btn_txt"]["textSize"] = 14
    s["promez_startgame_btn"] = start
    s["promez_series_btn"] = panel_button(s, "promez_series_btn", "series", "series",
                                          c.CLOTH["orange"], size=(170, 60))
    rate = panel_button(s, "promez_rate_btn", "rate", "star", "#c88a12", size=(150, 40),
                        frames=1)
    rate["children"] = rate["children"][1:]
    del rate["stop"]
    s["promez_rate_btn"] = rate
    s["promez_rate_btn_txt"]["textSize"] = 15
    s["promez_logo1"] = {
        "frames": 2, "size": [40, 40], "stop": "all", "box": [0, 0, 40, 40],
        "color": "#3a6ea5", "mouse": False, "drawing": service_logos(40)}
    # Submit: frame 1 ready, 2 waiting for the service, 3 failed; the service's emblem and the
    # words of what a press does now.
    submit_words = {1: "send_score", 2: "sending", 3: "send_again"}
    for frame, key in submit_words.items():
        s["promez_submit_%d_txt" % frame] = word_clip(key, (110, 60), 15)

    def submit_face(frame):
        color = {1: ps.BLUE, 2: "#59606b", 3: ps.HOME}[frame]
        parts = [ps.face(170, 60, color)]
        if frame == 2:
            parts.append(ps.icon("hourglass", 36, 30, 24))
        if frame == 3:
            parts.append(ps.icon("warning", 36, 30, 24))
        return c.write("shell/result_submit_%d.svg" % frame, 170, 60, parts)

    s["promez_submit_btn"] = {
        "frames": 3, "size": [170, 60], "stop": "all", "box": [0, 0, 170, 60],
        "boxMouse": True, "color": "#3a6ea5",
        "drawing": {str(f): submit_face(f) for f in submit_words},
        "children": [{"name": "logo1", "symbol": "promez_logo1", "at": [10, 10]}] + [
            word("promez_submit_%d_txt" % f, (56, 0), frames=f) for f in submit_words]}
    # The level-score icon: frames 1 and 2 the iOS and Android forms without a score, 3 and 4
    # with it. A star on a ribbon that carries the score: a prize, not a button.
    prize = c.write("shell/result_level_score.svg", 170, 110,
                    [ps.ribbon(170, 110), c.star(85, 32, 30, 14, **c.ink(c.ACCENT["star"])),
                     c.star(40, 24, 9, **c.ink(c.ACCENT["star"], c.THIN)),
                     c.star(132, 20, 7, **c.ink(c.ACCENT["star"], c.THIN))])
    s["btn_main_scores_icon_18"] = {
        "frames": 4, "size": [170, 110], "stop": "all", "actions": {"1": ["platform"],
                                                                   "3": ["platform"]},
        "box": [0, 0, 170, 110], "color": "#24406a", "mouse": False, "drawing": prize,
        "children": [{"text": [0, 62, 170, 38], "name": "levelscore", "content": "",
                      "size": 28, "align": "centre", "color": WHITE, "frames": [[3, 4]],
                      "mouse": False}]}
    for name, key, size, text_size in (("promez_won_txt", "won", (520, 40), 28),
                                       ("promez_complete_txt", "complete", (520, 40), 28),
                                       ("promez_failed_txt", "failed", (340, 40), 26),
                                       ("promez_total_txt", "total", (170, 30), 20)):
        s[name] = text_clip(TEXTS[key], size, text_size, GOLD)

    backdrop = {"picture": [0, 0, PANEL[0], PANEL[1]], "label": "", "color": "#2a3a57",
                "drawing": c.write("shell/result_panel.svg", PANEL[0], PANEL[1],
                                   [ps.panel(PANEL[0], PANEL[1])])}
    bottom = {"mainmenu": [20, 265], "restart": [200, 265], "next": [380, 265]}
    # The win panel's right part holds the promotion tile on its frame 7; otherwise confetti.
    confetti = [ps.panel(PANEL[0], PANEL[1])]
    bits = [(412, 70, c.CLOTH["red"]), (470, 52, c.CLOTH["blue"]), (520, 96, c.CLOTH["green"]),
            (430, 150, c.CLOTH["yellow"]), (500, 180, c.CLOTH["pink"]),
            (448, 226, c.CLOTH["teal"]), (528, 230, c.CLOTH["orange"])]
    for i, (bx, by, color) in enumerate(bits):
        confetti.append(c.at(bx, by, [c.rect(-7, -4, 14, 8, 2, **c.ink(color, c.THIN))],
                             rotate=(i * 47) % 180))
    confetti += [c.star(470, 130, 22, 10, **c.ink(c.ACCENT["star"])),
                 c.star(522, 160, 12, **c.ink(c.ACCENT["star"], c.THIN)),
                 c.star(418, 204, 10, **c.ink(c.ACCENT["star"], c.THIN))]
    party = dict(backdrop, drawing=c.write("shell/result_panel_won.svg", PANEL[0], PANEL[1],
                                           confetti))

    def common_win(title):
        return [
            party,
            {"name": "title_txt", "symbol": title, "at": [20, 5]},
            {"name": "kubok_icon", "symbol": "btn_main_scores_icon_18", "at": [20, 50]},
            {"name": "total_txt", "symbol": "promez_total_txt", "at": [200, 52]},
            {"text": [200, 84, 170, 40], "name": "totalscore", "content": "0", "size": 30,
             "align": "centre", "color": WHITE, "mouse": False},
            {"name": "submitscore", "symbol": "promez_submit_btn", "at": [200, 130]},
            {"name": "zqvuests", "symbol": "promez_series_btn", "at": [20, 190]},
            {"name": "mainmenu", "symbol": "promez_mainmenu_btn", "at": bottom["mainmenu"]},
            {"name": "restart", "symbol": "promez_restart_btn", "at": bottom["restart"]},
        ]

    # The panels, each `between_fly` of its table, frames 1 to 7: 5 plain, 7 with the tile,
    # 1 (iOS) and 2 (Android, with the rating button) after the last and the extra levels.
    s["between_fly_win"] = {
        "frames": 7, "size": list(PANEL), "stop": "all",
        "children": common_win("promez_won_txt") + [
            {"name": "next", "symbol": "promez_next_btn", "at": bottom["next"]},
            {"name": "crosspromo", "symbol": "tile_promo", "at": [395, 40], "frames": 7},
        ]}
    last = [{"name": "but_rate", "symbol": "promez_rate_btn", "at": [210, 198], "frames": 2}]
    s["between_fly_complete"] = {
        "frames": 7, "size": list(PANEL), "stop": "all",
        "children": common_win("promez_complete_txt") + last + [
            {"name": "startgame", "symbol": "promez_startgame_btn", "at": bottom["next"]}]}
    s["between_fly_extra"] = {
        "frames": 7, "size": list(PANEL), "stop": "all",
        "children": common_win("promez_won_txt") + last}
    s["between_fly_fail"] = {
        "frames": 7, "size": list(PANEL), "stop": "all",
        "children": [
            backdrop,
            {"name": "title_txt", "symbol": "promez_failed_txt", "at": [110, 60]},
            # A crying face under the title: a picture of the loss, nothing to press.
            {"picture": [230, 120, 100, 100], "label": "", "color": "#8b2e2e",
             "mouse": False,
             "drawing": c.write("shell/result_lost.svg", 100, 100, [ps.icon("sad", 0, 0, 100)])},
            {"name": "mainmenu", "symbol": "promez_mainmenu_btn", "at": [100, 265]},
            {"name": "restart", "symbol": "promez_restart_btn", "at": [300, 265]},
        ]}

    # The tables: below the bar's strip, a dim backdrop that keeps presses off the finished
    # scene, and the panel sliding in from above over 10 frames.
    x = (TABLE[0] - PANEL[0]) // 2
    slide = {str(f): [x, round(-PANEL[1] + (25 + PANEL[1]) * f / TABLE_FRAMES)]
             for f in range(1, TABLE_FRAMES + 1)}

    def table(panel, extra=()):
        return {
            "frames": TABLE_FRAMES, "size": list(TABLE), "stop": [TABLE_FRAMES],
            "children": [
                {"shape": [0, 0, TABLE[0], TABLE[1]], "color": "#000000", "alpha": 0.45},
                {"name": "between_fly", "symbol": panel, "at": slide},
            ] + list(extra)}

    tile = {"name": "crosspromo", "symbol": "tile_promo", "at": [x + 395, 65]}
    s["between_win"] = table("between_fly_win")
    s["between_complete"] = table("between_fly_complete", [tile])
    s["between_win_extra"] = table("between_fly_extra", [tile])
    s["between_fail"] = table("between_fly_fail")
    return s


def empty_scene():
    return {"lvl_empty": {
        "frames": 1, "size": [1280, 800], "stop": "all",
        "children": [
            {"picture": [0, 0, 1280, 800], "label": "", "color": "#cfd8dc"},
            {"text": [140, 330, 1000, 80], "name": "what", "content": "", "size": 40,
             "align": "centre", "color": "#263238", "mouse": False},
            {"name": "hint", "symbol": "lvl_empty_hint", "at": [140, 450]},
        ]},
        # The hint's one picture, with its words in the language of the game.
        "lvl_empty_hint": {
            "frames": 2, "size": [1000, 80], "stop": "all", "mouse": False,
            "children": [{"picture": [0, 0, 1000, 80], "frames": 2, "color": "#fff3a0",
                          "label": ""},
                         word("lvl_empty_hint_txt", (0, 0), 2, "words")]},
        "lvl_empty_hint_txt": word_clip("empty_scene", (1000, 80), 24, "#000000")}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    symbols = {}
    symbols.update(bar_symbols())
    symbols.update(table_symbols())
    symbols.update(empty_scene())
    with open(os.path.join(root, "level_road.json"), "w", encoding="utf-8") as out:
        json.dump({"comment": "The in-level bar, the between-levels screen's result tables and "
                              "the empty scene. Written by tools/make_road.py.",
                   "symbols": symbols}, out, ensure_ascii=False, indent=1)
        out.write("\n")
