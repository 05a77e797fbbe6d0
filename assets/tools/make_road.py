#!/usr/bin/env python3
"""Writes the symbols of the level road: the in-level bar, the four result tables of the
between-levels screen with their panels and buttons, and the empty scene.

Run it from the repository root after changing a text or a position; the JSON it writes is
committed. The press animation `animgg` and the promotion tile `tile_promo` are the shared
ones of make_screens.py.
"""

import json
import os

from make_screens import STAGES, WHITE, GOLD, animgg, button, text_clip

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
    caption["children"] = [{"text": [110, 8, 80, 40], "name": "level", "content": "1",
                            "size": 28, "color": GOLD, "mouse": False}]
    s["game_lvl_txt2_1219"] = caption

    def control(labels, color):
        return {"frames": len(labels), "size": [70, 56], "stop": "all", "box": [0, 0, 70, 56],
                "boxMouse": True, "color": color, "textSize": 22, "textColor": WHITE,
                "labels": labels, "children": [animgg(70, 56)]}

    # The hint button shows frame 4, its ready form.
    s["bar_hint_btn"] = control(["?", "?", "?", "? Hint"], "#c88a12")
    s["bar_sound_btn"] = control(["♪ on", "♪ off"], "#55657f")
    s["bar_returnmain_btn"] = button((70, 56), "#8b2e2e", label="⌂", frames=8, text_size=28)

    # menu_game: frames 1 to 6 during play, 7 to 12 beside the between-levels screen, one per
    # aspect class. Each control is one instance on all twelve frames (it keeps its listeners),
    # moved to the right edge of the stage of the frame's class.
    def along(x_of_width):
        return {str(f): [x_of_width(STAGES[(f - 1) % 6][0]), 7] for f in range(1, 13)}

    children = []
    for f in range(1, 13):
        w = STAGES[(f - 1) % 6][0]
        children.append({"shape": [0, 0, w, BAR_H], "color": DARK_BAR, "alpha": 0.85,
                         "frames": f})
    children += [
        {"name": "lvl_show", "symbol": "game_lvl_txt2_1219", "at": [10, 8]},
        {"picture": [215, 17, 36, 36], "label": "key", "color": "#e0b000", "mouse": False},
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


def panel_button(label, color, size=(160, 70), frames=8):
    return button(size, color, label=label, frames=frames, text_size=26)


def table_symbols():
    s = {}
    s["promez_next_btn"] = panel_button("▶", "#2e8b57")
    s["promez_restart_btn"] = panel_button("↻", "#3b6fb6")
    s["promez_mainmenu_btn"] = panel_button("⌂", "#8b2e2e")
    s["promez_startgame_btn"] = {
        "frames": 1, "size": [160, 70], "box": [0, 0, 160, 70], "boxMouse": True,
        "color": "#2e8b57", "textSize": 26, "textColor": WHITE, "labels": ["1 ▶"]}
    s["promez_series_btn"] = panel_button("★ ★ ★", "#6a4c93", size=(170, 60))
    s["promez_rate_btn"] = {
        "frames": 1, "size": [150, 40], "box": [0, 0, 150, 40], "boxMouse": True,
        "color": "#c88a12", "textSize": 20, "textColor": WHITE, "labels": ["★ Rate"]}
    s["promez_logo1"] = {
        "frames": 2, "size": [40, 40], "stop": "all", "box": [0, 0, 40, 40],
        "color": "#3a6ea5", "textSize": 12, "textColor": WHITE, "mouse": False,
        "labels": ["GC", "PG"]}
    # Submit: frame 1 ready, 2 waiting for the service, 3 failed.
    s["promez_submit_btn"] = {
        "frames": 3, "size": [170, 60], "stop": "all", "box": [0, 0, 170, 60],
        "boxMouse": True, "color": "#3a6ea5", "textSize": 20, "textColor": WHITE,
        "labels": ["   ⇪ ♛", "   …", "   ✕ ♛"],
        "children": [{"name": "logo1", "symbol": "promez_logo1", "at": [10, 10]}]}
    # The level-score icon: frames 1 and 2 the iOS and Android forms without a score, 3 and 4
    # with it.
    s["btn_main_scores_icon_18"] = {
        "frames": 4, "size": [170, 110], "stop": "all", "actions": {"1": ["platform"],
                                                                   "3": ["platform"]},
        "box": [0, 0, 170, 110], "color": "#24406a", "textSize": 18, "textColor": WHITE,
        "mouse": False, "labels": ["♛", "♛", "♛", "♛"],
        "children": [{"text": [0, 60, 170, 40], "name": "levelscore", "content": "",
                      "size": 28, "align": "centre", "color": GOLD, "frames": [[3, 4]],
                      "mouse": False}]}
    for name, key in (("promez_won_txt", "won"), ("promez_complete_txt", "complete"),
                      ("promez_failed_txt", "failed"), ("promez_total_txt", "total")):
        s[name] = text_clip(TEXTS[key], (340 if key != "total" else 170, 36),
                            26 if key != "total" else 16, GOLD)

    backdrop = {"picture": [0, 0, PANEL[0], PANEL[1]], "label": "", "color": "#2a3a57"}
    bottom = {"mainmenu": [20, 265], "restart": [200, 265], "next": [380, 265]}

    def common_win(title):
        return [
            backdrop,
            {"name": "title_txt", "symbol": title, "at": [20, 5]},
            {"name": "kubok_icon", "symbol": "btn_main_scores_icon_18", "at": [20, 50]},
            {"name": "total_txt", "symbol": "promez_total_txt", "at": [200, 50]},
            {"text": [200, 85, 180, 40], "name": "totalscore", "content": "0", "size": 28,
             "color": WHITE, "mouse": False},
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
    last = [{"name": "but_rate", "symbol": "promez_rate_btn", "at": [395, 215], "frames": 2}]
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
            {"picture": [230, 120, 100, 100], "label": "✕", "color": "#8b2e2e",
             "mouse": False},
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
        "lvl_empty_hint": {
            "frames": 2, "size": [1000, 80], "stop": "all", "mouse": False,
            "children": [{"picture": [0, 0, 1000, 80], "frames": 2, "color": "#fff3a0",
                          "label": "Nothing to solve here yet: the menu button leaves"}]}}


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
