#!/usr/bin/env python3
"""Writes the main screen's symbols and the symbols every screen shares.

The editor drawings do not exist, so the screens are laid out here from what the code expects:
a frame of menu_main per aspect class, each the same 1024x768 design scaled into that class's
stage, and 17-frame text clips with one label per language. It also writes the confirmation
dialog (nag_screen.json), the series overlay (universe.json) and the drawings of these
screens' buttons (art/shell/). Run it after changing a text, a drawing or a position; the JSON
and SVG it writes are committed.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import cartoon as c  # noqa: E402
import parts_shell as ps  # noqa: E402
from shell_words import words  # noqa: E402

# The stage of each aspect class, 1 to 6.
STAGES = [(1024, 768), (960, 640), (1280, 800), (800, 480), (1280, 720), (1136, 800)]
DESIGN = (1024, 768)

# Texts of the localised clips, in the order of shell_words.LANGS.
TEXTS = {
    "title": ["Prank Puzzles", "Grappenpuzzels", "Puzzles farceurs", "Streich-Rätsel",
              "Puzles de bromas", "Enigmas de pegadinhas", "Enigmi di scherzi",
              "Busgåtor", "Teka-teki usil", "Psotne łamigłówki", "Şaka bulmacaları",
              "Головоломки-розыгрыши", "いたずらパズル", "장난 퍼즐", "恶作剧谜题", "惡作劇謎題"],
    "play": ["PLAY", "SPELEN", "JOUER", "SPIELEN", "JUGAR", "JOGAR", "GIOCA", "SPELA", "MAIN",
             "GRAJ", "OYNA", "ИГРАТЬ", "プレイ", "플레이", "开始", "開始"],
    "continue": ["CONTINUE", "DOORGAAN", "CONTINUER", "WEITER", "CONTINUAR", "CONTINUAR",
                 "CONTINUA", "FORTSÄTT", "LANJUTKAN", "KONTYNUUJ", "DEVAM", "ПРОДОЛЖИТЬ",
                 "つづける", "계속하기", "继续", "繼續"],
    "levels": ["LEVELS", "LEVELS", "NIVEAUX", "LEVEL", "NIVELES", "NÍVEIS", "LIVELLI", "NIVÅER",
               "LEVEL", "POZIOMY", "BÖLÜMLER", "УРОВНИ", "レベル", "레벨", "关卡", "關卡"],
    "credits": ["Credits", "Makers", "Crédits", "Credits", "Créditos", "Créditos", "Crediti",
                "Medverkande", "Kredit", "Autorzy", "Yapımcılar", "Авторы", "クレジット", "크레딧",
                "制作人员", "製作人員"],
    "privacy": ["Privacy settings", "Privacy", "Confidentialité", "Datenschutz", "Privacidad",
                "Privacidade", "Privacy", "Integritet", "Privasi", "Prywatność", "Gizlilik",
                "Приватность", "プライバシー", "개인정보", "隐私设置", "隱私設定"],
    "terms": ["Terms of use", "Voorwaarden", "Conditions", "Bedingungen",
              "Términos de uso", "Termos de uso", "Termini d'uso", "Användarvillkor",
              "Ketentuan", "Warunki", "Koşullar", "Условия", "利用規約", "이용약관", "使用条款",
              "使用條款"],
    "more": ["More games", "Meer spellen", "Plus de jeux", "Mehr Spiele", "Más juegos",
             "Mais jogos", "Altri giochi", "Fler spel", "Game lainnya", "Więcej gier",
             "Daha fazla oyun", "Другие игры", "その他のゲーム", "더 많은 게임", "更多游戏",
             "更多遊戲"],
}

# Each language in its own words: the language button, the table and the 16 choices.
LANGUAGE_NAMES = ["English", "Nederlands", "Français", "Deutsch", "Español", "Português",
                  "Italiano", "Svenska", "Bahasa Indonesia", "Polski", "Türkçe", "Русский",
                  "日本語 (ja)", "한국어 (ko)", "简体中文 (zh-CN)", "繁體中文 (zh-TW)"]

WHITE, GOLD, DARK = "#ffffff", "#ffd54a", "#1d2b45"


def stops(*frames):
    """Stop frames as single-frame spans: a bare pair of numbers would read as one span."""
    return [[f, f] for f in frames]


def text_clip(texts, size, text_size, color=WHITE, frame_actions=True):
    """A localised text clip: frames 1 to 16 in the language order, a spare frame 17, every
    frame a stop; frame 1 shows the current language."""
    symbol = {
        "frames": 17, "size": list(size), "stop": "all", "mouse": False,
        "labels": texts + [""], "textSize": text_size, "textColor": color,
    }
    if frame_actions:
        symbol["actions"] = {"1": ["lang"]}
    return symbol


def word_clip(key, size, text_size, color=WHITE):
    """A localised text clip of the words the screens add (shell_words.py)."""
    return text_clip(words(key), size, text_size, color)


def word(symbol, at, frames=None, name="word"):
    """A button's word: a text clip child that takes no presses of its own."""
    child = {"name": name, "symbol": symbol, "at": list(at), "mouse": False}
    if frames is not None:
        child["frames"] = frames
    return child


def press_flash(frames, rect):
    """The pressed look of a button: a light overlay on the frames of its press animation."""
    return {"picture": rect, "label": "", "color": "#ffffff", "alpha": 0.35,
            "frames": [[2, frames - 1]], "mouse": False}


def button(size, color, label=None, frames=8, extra=None, text_size=22, first_stops=(1,),
           drawing=None):
    """A button whose press animation plays from frame 2 and stops at its last frame."""
    w, h = size
    symbol = {
        "frames": frames, "size": [w, h], "stop": stops(*first_stops, frames),
        "box": [0, 0, w, h], "boxMouse": True, "color": color, "textSize": text_size,
        "textColor": WHITE, "children": [press_flash(frames, [0, 0, w, h])] + (extra or []),
    }
    if label is not None:
        symbol["labels"] = [label] * frames
    if drawing is not None:
        symbol["drawing"] = drawing
    return symbol


def animgg(w, h):
    return {"name": "animgg", "symbol": "animgg", "scale": [w / 100, h / 100]}


def shared_symbols():
    s = {}
    # The press animation that buttons hold as their child animgg: a flash from frame 2.
    s["animgg"] = {
        "frames": 8, "size": [100, 100], "stop": stops(1, 8), "mouse": False,
        "children": [{"picture": [0, 0, 100, 100], "label": "", "color": "#ffffff",
                      "alpha": 0.35, "frames": [[2, 7]], "mouse": False}],
    }
    # A platform icon: iOS form on frame 1, Android form on frame 2, each the emblem of its
    # game service.
    s["btn_main_scores_icon3_21"] = {
        "frames": 2, "size": [90, 90], "stop": "all", "actions": {"1": ["platform"]},
        "box": [0, 0, 90, 90], "color": "#3a6ea5", "textSize": 16, "textColor": WHITE,
        "drawing": service_logos(90),
    }
    # A promotion tile: a label clip and an icon container centred in its upper part; the
    # frame shows an empty picture until the link store's icon arrives.
    s["morezqv_txt"] = {
        "frames": 17, "size": [150, 40], "stop": "all", "mouse": False,
        "actions": {"1": ["lang"]},
        "children": [{"text": [0, 0, 150, 40], "name": "lbl_name", "content": "Loading...",
                      "size": 18, "align": "centre", "color": WHITE, "mouse": False}],
    }
    s["img_container"] = {"frames": 1, "size": [0, 0], "mouse": False}
    s["tile_promo"] = {
        "frames": 1, "size": [150, 200], "box": [0, 0, 150, 200], "boxMouse": True,
        "color": "#2f4f7f", "drawing": c.write("shell/tile.svg", 150, 200,
                                                [ps.card(150, 200, "#2f4f7f")]),
        "children": [
            {"picture": [11, 11, 128, 128], "label": "", "color": "#24406a", "mouse": False,
             "drawing": c.write("shell/tile_waiting.svg", 128, 128, tile_waiting(128))},
            {"name": "img_container", "symbol": "img_container", "at": [75, 75]},
            {"name": "morezqv_txt", "symbol": "morezqv_txt", "at": [0, 150]},
        ],
    }
    return s


def service_logos(size):
    """The game service's emblem, one per platform form: frame 1 (iOS) a trophy on blue,
    frame 2 (Android) a game pad on green. Our own drawings, not any service's mark."""
    forms = {1: (f"shell/service_ios_{size}.svg", c.CLOTH["blue"], "trophy"),
             2: (f"shell/service_android_{size}.svg", c.CLOTH["green"], "gamepad")}
    out = {}
    for frame, (name, color, glyph) in forms.items():
        parts = [c.rect(2, 2, size - 4, size - 4, size * 0.24, **c.ink(color, c.THIN + 0.5)),
                 ps.icon(glyph, size * 0.14, size * 0.14, size * 0.72)]
        out[str(frame)] = c.write(name, size, size, parts)
    return out


def tile_waiting(size):
    """The place of a promotion icon that has not arrived: an empty picture frame."""
    return [c.rect(4, 4, size - 8, size - 8, 12, **c.ink("#24406a", c.THIN)),
            c.path(f"M16 {size - 22} L48 {size * 0.5} L70 {size * 0.68} L88 {size * 0.56} "
                   f"L{size - 16} {size - 22} Z", **c.flat("#ffffff", 0.18)),
            c.circle(size * 0.7, size * 0.3, size * 0.08, **c.flat("#ffffff", 0.18))]


def scaled(design_at, frame):
    """Where a point of the 1024x768 design lies on the stage of aspect class `frame`."""
    w, h = STAGES[frame - 1]
    k = min(w / DESIGN[0], h / DESIGN[1])
    ox, oy = (w - DESIGN[0] * k) / 2, (h - DESIGN[1] * k) / 2
    return [round(ox + design_at[0] * k, 2), round(oy + design_at[1] * k, 2)], k


def face(name, size, color, icon=None, icon_box=None, icon_color=None):
    """A button face drawing of these screens (art/shell/NAME.svg)."""
    return ps.button_drawing(name, size[0], size[1], color, icon, icon_box, icon_color)


def main_symbols():
    s = {}
    s["title_mm2_txt"] = text_clip(TEXTS["title"], (700, 90), 46, GOLD)
    s["loc_play_txt"] = text_clip(TEXTS["play"], (300, 100), 48)
    s["loc_continue_txt"] = text_clip(TEXTS["continue"], (300, 100), 38)
    s["selectlevel_txt"] = text_clip(TEXTS["levels"], (260, 70), 32)
    s["credits_txt"] = text_clip(TEXTS["credits"], (106, 44), 15)
    s["termsofuse_txt"] = dict(text_clip(TEXTS["terms"], (150, 44), 15), **{
        "box": [0, 0, 150, 44], "boxMouse": True, "color": "#4b5d7a", "mouse": True,
        "drawing": face("link_button", (150, 44), "#4b5d7a"), "children": [animgg(150, 44)]})
    s["b_privacypolicy_1285"] = dict(text_clip(TEXTS["privacy"], (150, 44), 15), **{
        "box": [0, 0, 150, 44], "boxMouse": True, "color": "#4b5d7a", "mouse": True,
        "drawing": face("link_button", (150, 44), "#4b5d7a"), "children": [animgg(150, 44)]})
    s["more_txt"] = text_clip(TEXTS["more"], (660, 40), 26, GOLD)
    s["word_settings"] = word_clip("settings", (100, 60), 13)
    s["word_sound_on"] = word_clip("sound_on", (100, 60), 14)
    s["word_sound_off"] = word_clip("sound_off", (100, 60), 14)
    s["word_community"] = word_clip("community", (106, 30), 13)
    s["word_news"] = word_clip("news", (106, 30), 13)
    s["word_user_id"] = word_clip("user_id", (176, 34), 16, GOLD)
    s["word_device_id"] = word_clip("device_id", (176, 34), 16, GOLD)
    s["word_credits_body"] = word_clip("credits_body", (440, 340), 22)

    s["startgame_btn"] = {
        "frames": 2, "size": [320, 120], "stop": "all", "box": [0, 0, 320, 120],
        "boxMouse": True, "color": "#2e8b57", "drawing": face("play", (320, 120), ps.GO),
        "children": [
            {"name": "loc_text", "symbol": "loc_play_txt", "at": [10, 10], "frames": 1},
            {"name": "loc_text", "symbol": "loc_play_txt", "at": [10, 10], "frames": 2,
             "visible": False},
            {"name": "loc_text2", "symbol": "loc_continue_txt", "at": [10, 10], "frames": 1,
             "visible": False},
            {"name": "loc_text2", "symbol": "loc_continue_txt", "at": [10, 10], "frames": 2},
            animgg(320, 120),
        ],
    }
    s["selectlevel_btn"] = button(
        (280, 80), "#3b6fb6", drawing=face("levels", (280, 80), ps.BLUE),
        extra=[{"name": "selectlevel_txt", "symbol": "selectlevel_txt", "at": [10, 5]}])
    icon_left = (8, 10, 40)
    s["btn_activate_btn"] = button(
        (150, 60), "#55657f", drawing=face("settings", (150, 60), ps.PLAIN, "gear", icon_left),
        extra=[word("word_settings", (48, 0))])
    s["lang_btn"] = {
        "frames": 16, "size": [150, 60], "stop": "all", "box": [0, 0, 150, 60],
        "boxMouse": True, "color": "#6a4c93", "textSize": 17, "textColor": WHITE,
        "drawing": face("language", (150, 60), ps.PURPLE),
        "labels": LANGUAGE_NAMES, "children": [animgg(150, 60)],
    }
    s["sound1_btn"] = {
        "frames": 2, "size": [150, 60], "stop": "all", "box": [0, 0, 150, 60],
        "boxMouse": True, "color": "#55657f", "textSize": 20, "textColor": WHITE,
        "drawing": {"1": face("sound_on", (150, 60), ps.PLAIN, "speaker", icon_left),
                    "2": face("sound_off", (150, 60), ps.PLAIN, "mute", icon_left)},
        "children": [word("word_sound_on", (48, 0), frames=1),
                     word("word_sound_off", (48, 0), frames=2), animgg(150, 60)],
    }
    s["credits_btn"] = button(
        (150, 44), "#4b5d7a", drawing=face("credits", (150, 44), "#4b5d7a", "scroll",
                                            (8, 6, 32)),
        extra=[{"name": "credits_txt", "symbol": "credits_txt", "at": [42, 0]}])

    # The identifiers show to the left of the column, between the level button and the tiles.
    ids = [
        {"picture": [-634, 345, 620, 90], "label": "", "color": "#24344f", "frames": 2,
         "mouse": False, "drawing": c.write("shell/ids.svg", 620, 90,
                                             [ps.panel(620, 90, "#24344f", 14)])},
        word("word_user_id", (-626, 352), frames=2, name="user_id_txt"),
        {"text": [-444, 358, 424, 34], "name": "userid", "content": "", "size": 18,
         "color": WHITE, "frames": 2, "mouse": False},
        word("word_device_id", (-626, 392), frames=2, name="device_id_txt"),
        {"text": [-444, 398, 424, 34], "name": "deviceid", "content": "", "size": 18,
         "color": WHITE, "frames": 2, "mouse": False},
    ]
    s["btn_setngs_panel"] = {
        "frames": 2, "size": [170, 420], "stop": "all", "box": [0, 0, 170, 420],
        "color": "#2a3a57", "drawing": c.write("shell/settings_panel.svg", 170, 420,
                                                [ps.panel(170, 420)]),
        "children": ids + [
            {"name": "btn_activate", "symbol": "btn_activate_btn", "at": [10, 10]},
            {"name": "lang", "symbol": "lang_btn", "at": [10, 80]},
            {"name": "sound1", "symbol": "sound1_btn", "at": [10, 150]},
            {"name": "credits", "symbol": "credits_btn", "at": [10, 220]},
            {"name": "privacypolicy", "symbol": "b_privacypolicy_1285", "at": [10, 284]},
            {"name": "termsofuse", "symbol": "termsofuse_txt", "at": [10, 348]},
        ],
    }

    # The two social pages: a community page and a news page, a picture and a word each.
    social = {"but_fb": (ps.BLUE, "people", "word_community"),
              "but_tw": (c.CLOTH["teal"], "megaphone", "word_news")}
    for name, (color, glyph, label) in social.items():
        s[name + "_btn"] = button((110, 90), color, frames=12, first_stops=(1,),
                                  drawing=face(name, (110, 90), color, glyph, (31, 6, 48)),
                                  extra=[word(label, (2, 54))])

    # The panels: closed on frame 1, opening from 2 (open at 15), closing from 16 to 30.
    backdrop = {"shape": [-400, -200, 1824, 1168], "name": "black", "color": "#000000",
                "alpha": 0.7, "frames": [[2, 29]]}
    s["lang_table_pic"] = {
        "frames": 16, "size": [600, 60], "stop": "all", "box": [0, 0, 600, 60],
        "color": "#6a4c93", "textSize": 26, "textColor": WHITE, "mouse": False,
        "drawing": c.write("shell/language_table.svg", 600, 60,
                           [ps.panel(600, 60, ps.PURPLE, 16)]),
        "labels": ["✓ " + n for n in LANGUAGE_NAMES],
    }
    lang_children = [backdrop,
                     {"name": "lang_table", "symbol": "lang_table_pic", "at": [212, 60],
                      "frames": [[2, 29]]}]
    item_face = face("language_item", (180, 70), "#3f5f8f")
    for k in range(1, 17):
        s["lang_item%d" % k] = {
            "frames": 1, "size": [180, 70], "box": [0, 0, 180, 70], "boxMouse": True,
            "color": "#3f5f8f", "textSize": 18, "textColor": WHITE, "drawing": item_face,
            "labels": [LANGUAGE_NAMES[k - 1]],
        }
        col, row = (k - 1) % 4, (k - 1) // 4
        lang_children.append({"name": "lang%d" % k, "symbol": "lang_item%d" % k,
                              "at": [137 + col * 190, 150 + row * 85], "frames": [[2, 29]]})
    s["langpanel_clip"] = {"frames": 30, "size": [1024, 768], "stop": stops(1, 15, 30),
                           "children": lang_children}
    s["credpanel_clip"] = {
        "frames": 30, "size": [1024, 768], "stop": stops(1, 15, 30),
        "children": [backdrop, {
            "picture": [262, 184, 500, 400], "color": "#2a3a57", "frames": [[2, 29]],
            "mouse": False, "label": "",
            "drawing": c.write("shell/credits_panel.svg", 500, 400, [ps.panel(500, 400)])},
            word("word_credits_body", (292, 214), frames=[[2, 29]], name="credits_body")],
    }
    s["mgpanel_clip"] = {
        "frames": 1, "size": [680, 250],
        "children": [{"name": "more_txt", "symbol": "more_txt", "at": [10, 0]}] + [
            {"name": "but_moreapps%d" % n, "symbol": "tile_promo", "at": [10 + (n - 1) * 170, 45]}
            for n in range(1, 5)],
    }

    # menu_main: one frame per aspect class, each the design scaled into that class's stage.
    layout = [
        ("title_mm2", "title_mm2_txt", (162, 24)),
        ("startgame", "startgame_btn", (352, 150)),
        ("selectlevel", "selectlevel_btn", (372, 300)),
        ("but_fb", "but_fb_btn", (40, 160)),
        ("but_tw", "but_tw_btn", (40, 270)),
        ("mgpanel", "mgpanel_clip", (172, 480)),
        ("btn_setngs", "btn_setngs_panel", (834, 40)),
        ("credpanel", "credpanel_clip", (0, 0)),
        ("langpanel", "langpanel_clip", (0, 0)),
    ]
    children = []
    for frame, (w, h) in enumerate(STAGES, start=1):
        children.append({"shape": [0, 0, w, h], "color": DARK, "frames": frame})
    for name, symbol, at in layout:
        for frame in range(1, 7):
            pos, k = scaled(at, frame)
            children.append({"name": name, "symbol": symbol, "at": pos, "scale": round(k, 4),
                             "frames": frame})
    s["menu_main"] = {"frames": 6, "size": [1024, 768], "stop": "all", "children": children}
    return s


def nag_symbols():
    """The confirmation dialog: frames 2 to 16 open it, 17 to 26 close it; between_fly shows
    the question on frame 6 (clearing the progress) or 7 (a new game)."""
    s = {}
    s["nag_screen"] = {
        "frames": 26, "size": [800, 480], "stop": [1, 16, 26],
        "children": [
            {"shape": [-3000, -3000, 7000, 7000], "name": "backdrop", "color": "#000000",
             "alpha": 0.6},
            {"name": "between_fly", "symbol": "nag_between_fly",
             "at": {"1": [100, -420], "2": [100, -420], "4": [100, -300], "6": [100, -180],
                    "8": [100, -60], "10": [100, 30], "12": [100, 70], "14": [100, 60],
                    "17": [100, 60], "19": [100, 80], "21": [100, 20], "23": [100, -120],
                    "25": [100, -320], "26": [100, -420]}},
        ],
    }
    s["nag_ask_clear"] = word_clip("ask_clear", (540, 200), 26)
    s["nag_ask_new_game"] = word_clip("ask_new_game", (540, 200), 28)
    s["nag_between_fly"] = {
        "frames": 7, "size": [600, 360], "stop": "all", "box": [0, 0, 600, 360],
        "color": "#2b3550", "textColor": WHITE, "textSize": 28,
        "drawing": c.write("shell/dialog.svg", 600, 360, [ps.panel(600, 360, "#2b3550")]),
        "children": [
            word("nag_ask_clear", (30, 30), frames=6, name="question"),
            word("nag_ask_new_game", (30, 30), frames=7, name="question"),
            {"name": "but_yes2", "symbol": "nag_but_yes", "at": [70, 250]},
            {"name": "but_no", "symbol": "nag_but_no", "at": [330, 250]},
        ],
    }
    s["nag_yes_txt"] = word_clip("yes", (130, 80), 28)
    s["nag_no_txt"] = word_clip("no", (130, 80), 28)
    for name, color, glyph, label in (("nag_but_yes", ps.GO, "check", "nag_yes_txt"),
                                      ("nag_but_no", ps.HOME, "cross", "nag_no_txt")):
        s[name] = {
            "frames": 8, "size": [200, 80], "stop": stops(1, 8), "box": [0, 0, 200, 80],
            "boxMouse": True, "color": color, "textSize": 30, "textColor": WHITE,
            "drawing": face(name.replace("nag_but_", "dialog_"), (200, 80), color, glyph,
                            (16, 16, 46)),
            "children": [
                {"picture": [0, 0, 200, 80], "name": "flash", "label": "", "color": "#ffffff",
                 "alpha": 0.35, "frames": [[2, 7]], "mouse": False},
                word(label, (66, 0)),
            ],
        }
    return s


def universe_symbols():
    """The series overlay: ten promotion tiles laid out for 1024x768, and a title, in a tile
    container that is scaled to fit each aspect class's stage (never above its own size) and
    centred on it, over a backdrop that covers that whole stage."""
    s = {}
    s["zqv_title_series_txt"] = word_clip("series_title", (DESIGN[0], 50), 32, GOLD)
    s["zqv_title_games_txt"] = word_clip("other_games", (DESIGN[0], 50), 32, GOLD)
    tiles = [{"name": f"bt_zqv_{n}", "symbol": "tile_promo",
              "at": [62 + (n - 1) % 5 * 185, 180 if n <= 5 else 420]} for n in range(1, 11)]
    # Frames 1 and 2 of the tile container are Android's and iOS's with the date flag set,
    # frame 3 iOS's without it.
    titles = [word("zqv_title_series_txt", (0, 100), [[1, 2]], "zqv_title"),
              word("zqv_title_games_txt", (0, 100), 3, "zqv_title")]
    s["zqv_all"] = {"frames": 3, "size": list(DESIGN), "stop": "all",
                    "children": tiles + titles}
    backs, containers = [], []
    for frame, (w, h) in enumerate(STAGES, start=1):
        backs.append({"shape": [0, 0, w, h], "name": "zqv_back", "color": "#10192a",
                      "alpha": 0.92, "frames": frame})
        k = round(min(1, w / DESIGN[0], h / DESIGN[1]), 4)
        container = {"name": "zqv_all", "symbol": "zqv_all",
                     "at": [int((w - DESIGN[0] * k) / 2), int((h - DESIGN[1] * k) / 2)],
                     "frames": frame}
        if k != 1:
            container["scale"] = k
        containers.append(container)
    s["zqv_universe"] = {
        "frames": 6, "size": list(DESIGN), "stop": "all",
        "children": backs + containers + [
            {"name": "returnmain", "symbol": "returnmain_btn", "at": [10, 10]}]}
    return s


def write(path, comment, symbols):
    with open(path, "w", encoding="utf-8") as out:
        json.dump({"comment": comment, "symbols": symbols}, out, ensure_ascii=False, indent=1)
        out.write("\n")


def write_series_icons(root):
    """The link store's pictures of the series' ten titles, which the SDK stand-in serves from
    its picture cache: drawn like the rest of the game, rasterised at the store's 128 x 128."""
    import raster
    for n in range(1, 11):
        drawing = c.write(f"shell/series_{n:02d}.svg", 128, 128, ps.series_cover(n))
        raster.svg_to_png(os.path.join(root, drawing),
                          os.path.join(root, "native", "sdk", "image-cache", f"icon{n:02d}.png"),
                          128, 128)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    write(os.path.join(root, "screens_shared.json"),
          "Symbols every screen uses: the press animation, a platform icon, the promotion "
          "tile (the fades are the shell's). Written by tools/make_screens.py.", shared_symbols())
    write(os.path.join(root, "main_screen.json"),
          "The main screen. Written by tools/make_screens.py.", main_symbols())
    write(os.path.join(root, "nag_screen.json"),
          "The confirmation dialog. Its backdrop covers the whole stage and takes every press, "
          "so nothing beneath is reached while it shows. Written by tools/make_screens.py.",
          nag_symbols())
    write(os.path.join(root, "universe.json"),
          "The series overlay: ten promotion tiles over the screen beneath, one frame per aspect "
          "class; on each frame the backdrop covers that class's whole stage and the tile "
          "container, laid out for 1024x768, is scaled to fit it and centred; the tile container "
          "has a frame for Android and two for iOS (date flag set, clear). Written by "
          "tools/make_screens.py.", universe_symbols())
    write_series_icons(root)
