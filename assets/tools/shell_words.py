"""The words that the screens around the scenes add, in the 16 languages of the game.

Each entry lists its text in the order of LANGS (the order of LANGUAGE_GAME). A text clip made
from an entry shows frame LANGUAGE_GAME + 1, so every screen speaks the language of the game.
"{n}" stands for a number that the screen writes itself (a page number).
"""

LANGS = ["en", "nl", "fr", "de", "es", "pt", "it", "sv", "id", "pl", "tr", "ru", "ja", "ko",
         "zh-CN", "zh-TW"]

WORDS = {
    # The main screen's settings panel.
    "settings": ["Settings", "Instellingen", "Réglages", "Einstellungen", "Ajustes",
                 "Configurações", "Impostazioni", "Inställningar", "Pengaturan", "Ustawienia",
                 "Ayarlar", "Настройки", "設定", "설정", "设置", "設定"],
    "sound_on": ["Sound on", "Geluid aan", "Son activé", "Ton an", "Sonido: sí", "Som ligado",
                 "Audio: sì", "Ljud på", "Suara aktif", "Dźwięk: wł.", "Ses açık",
                 "Звук вкл.", "サウンド：オン", "소리 켜짐", "声音：开", "聲音：開"],
    "sound_off": ["Sound off", "Geluid uit", "Son coupé", "Ton aus", "Sonido: no",
                  "Som desligado", "Audio: no", "Ljud av", "Suara mati", "Dźwięk: wył.",
                  "Ses kapalı", "Звук выкл.", "サウンド：オフ", "소리 꺼짐", "声音：关", "聲音：關"],
    "user_id": ["User ID", "Gebruikers-ID", "ID utilisateur", "Nutzer-ID", "ID de usuario",
                "ID do usuário", "ID utente", "Användar-ID", "ID pengguna", "ID użytkownika",
                "Kullanıcı kimliği", "ID пользователя", "ユーザーID", "사용자 ID", "用户 ID",
                "使用者 ID"],
    "device_id": ["Device ID", "Apparaat-ID", "ID appareil", "Geräte-ID", "ID del dispositivo",
                  "ID do dispositivo", "ID dispositivo", "Enhets-ID", "ID perangkat",
                  "ID urządzenia", "Cihaz kimliği", "ID устройства", "デバイスID", "기기 ID",
                  "设备 ID", "裝置 ID"],
    # The two social pages: the first a community page, the second a news page.
    "community": ["Community", "Community", "Communauté", "Community", "Comunidad",
                  "Comunidade", "Community", "Gemenskap", "Komunitas", "Społeczność",
                  "Topluluk", "Сообщество", "コミュニティ", "커뮤니티", "社区", "社群"],
    "news": ["News", "Nieuws", "Actus", "Neuigkeiten", "Noticias", "Novidades", "Novità",
             "Nyheter", "Berita", "Aktualności", "Haberler", "Новости", "ニュース", "소식",
             "动态", "動態"],
    "credits_body": [
        "Game design, art, code and sound: the studio team.\n\nPress anywhere to close.",
        "Spelontwerp, tekeningen, code en geluid: het studioteam.\n\n"
        "Tik ergens om te sluiten.",
        "Conception, dessins, code et son : l'équipe du studio.\n\n"
        "Touche n'importe où pour fermer.",
        "Spieldesign, Grafik, Code und Ton: das Studioteam.\n\n"
        "Tippe irgendwo, um zu schließen.",
        "Diseño, dibujos, código y sonido: el equipo del estudio.\n\n"
        "Toca en cualquier parte para cerrar.",
        "Design, desenhos, código e som: a equipe do estúdio.\n\n"
        "Toque em qualquer lugar para fechar.",
        "Game design, disegni, codice e audio: il team dello studio.\n\n"
        "Tocca ovunque per chiudere.",
        "Speldesign, grafik, kod och ljud: studions team.\n\n"
        "Tryck var som helst för att stänga.",
        "Desain game, gambar, kode, dan suara: tim studio.\n\n"
        "Ketuk di mana saja untuk menutup.",
        "Projekt gry, grafika, kod i dźwięk: zespół studia.\n\n"
        "Dotknij w dowolnym miejscu, aby zamknąć.",
        "Oyun tasarımı, çizimler, kod ve ses: stüdyo ekibi.\n\n"
        "Kapatmak için herhangi bir yere dokun.",
        "Дизайн игры, рисунки, код и звук: команда студии.\n\n"
        "Нажми в любом месте, чтобы закрыть.",
        "ゲームデザイン・イラスト・プログラム・サウンド：スタジオのチーム\n\n"
        "どこかをタップすると閉じます。",
        "게임 디자인, 그림, 코드, 사운드: 스튜디오 팀\n\n아무 곳이나 누르면 닫힙니다.",
        "游戏设计、美术、程序与音效：工作室团队\n\n点按任意位置即可关闭。",
        "遊戲設計、美術、程式與音效：工作室團隊\n\n點按任意位置即可關閉。"],

    # The level selection.
    "back": ["Back", "Terug", "Retour", "Zurück", "Atrás", "Voltar", "Indietro", "Tillbaka",
             "Kembali", "Wstecz", "Geri", "Назад", "もどる", "뒤로", "返回", "返回"],
    "scores": ["Scores", "Scores", "Classement", "Bestenliste", "Ranking", "Ranking",
               "Classifica", "Topplista", "Peringkat", "Ranking", "Sıralama", "Рекорды",
               "ランキング", "순위", "排行榜", "排行榜"],
    "awards": ["Awards", "Prestaties", "Succès", "Erfolge", "Logros", "Conquistas", "Obiettivi",
               "Troféer", "Pencapaian", "Osiągnięcia", "Başarılar", "Награды", "実績",
               "업적", "成就", "成就"],
    "series": ["Series", "Serie", "La série", "Serie", "La serie", "A série", "La serie",
               "Serien", "Seri", "Seria", "Seri", "Серия", "シリーズ", "시리즈", "系列", "系列"],
    "reset": ["Reset", "Wissen", "Effacer", "Löschen", "Borrar", "Apagar", "Azzera", "Rensa",
              "Hapus", "Wyczyść", "Sıfırla", "Сброс", "リセット", "초기화", "重置", "重設"],
    "page": ["Page {n} / 4", "Pagina {n} / 4", "Page {n} / 4", "Seite {n} / 4",
             "Página {n} / 4", "Página {n} / 4", "Pagina {n} / 4", "Sida {n} / 4",
             "Halaman {n} / 4", "Strona {n} / 4", "Sayfa {n} / 4", "Страница {n} / 4",
             "ページ {n} / 4", "{n} / 4 페이지", "第 {n} / 4 页", "第 {n} / 4 頁"],
    "total_score": ["Total score", "Totale score", "Score total", "Gesamtpunkte",
                    "Puntos totales", "Pontos totais", "Punteggio totale", "Totalpoäng",
                    "Total skor", "Łączny wynik", "Toplam puan", "Всего очков", "合計スコア",
                    "총점", "总分", "總分"],
    # What opens the three extra positions.
    "all_keys": ["Find all keys", "Vind alle sleutels", "Trouve toutes les clés",
                 "Finde alle Schlüssel", "Encuentra todas las llaves",
                 "Encontre todas as chaves", "Trova tutte le chiavi", "Hitta alla nycklar",
                 "Temukan semua kunci", "Znajdź wszystkie klucze", "Tüm anahtarları bul",
                 "Найди все ключи", "カギをぜんぶ集めよう", "열쇠 모두 찾기", "找到所有钥匙",
                 "找到所有鑰匙"],
    "lose_all": ["Lose every level once", "Verlies elk level één keer",
                 "Perds chaque niveau une fois", "Verliere jedes Level einmal",
                 "Pierde cada nivel una vez", "Perca cada nível uma vez",
                 "Perdi ogni livello una volta", "Förlora varje nivå en gång",
                 "Kalah sekali di tiap level", "Przegraj każdy poziom raz",
                 "Her bölümü bir kez kaybet", "Проиграй каждый уровень",
                 "全レベルで一度負けよう", "모든 레벨에서 한 번씩 지기", "每关都输一次", "每關都輸一次"],
    "super_score": ["300000 points", "300000 punten", "300000 points", "300000 Punkte",
                    "300000 puntos", "300000 pontos", "300000 punti", "300000 poäng",
                    "300000 poin", "300000 punktów", "300000 puan", "300000 очков", "300000点",
                    "300000점", "300000分", "300000分"],

    # The in-level bar.
    "hint": ["Hint", "Hint", "Indice", "Tipp", "Pista", "Dica", "Indizio", "Ledtråd",
             "Petunjuk", "Wskazówka", "İpucu", "Подсказка", "ヒント", "힌트", "提示", "提示"],

    # The between-levels screen.
    "next": ["Next", "Verder", "Suivant", "Weiter", "Siguiente", "Próximo", "Avanti", "Nästa",
             "Lanjut", "Dalej", "İleri", "Дальше", "つぎへ", "다음", "下一关", "下一關"],
    "replay": ["Replay", "Opnieuw", "Rejouer", "Nochmal", "Repetir", "Repetir", "Rigioca",
               "Spela igen", "Ulangi", "Jeszcze raz", "Tekrar", "Заново", "もう一度", "다시 하기",
               "重玩", "重玩"],
    "menu": ["Menu", "Menu", "Menu", "Menü", "Menú", "Menu", "Menu", "Meny", "Menu", "Menu",
             "Menü", "Меню", "メニュー", "메뉴", "菜单", "選單"],
    "start_over": ["Start over", "Opnieuw beginnen", "Recommencer", "Neu starten",
                   "Empezar de nuevo", "Recomeçar", "Ricomincia", "Börja om", "Mulai lagi",
                   "Od nowa", "Baştan başla", "Сначала", "最初から", "처음부터", "从头开始",
                   "從頭開始"],
    "send_score": ["Send score", "Score insturen", "Envoyer le score", "Punkte senden",
                   "Enviar puntos", "Enviar pontos", "Invia punteggio", "Skicka poäng",
                   "Kirim skor", "Wyślij wynik", "Puanı gönder", "Отправить очки",
                   "スコア送信", "점수 보내기", "提交分数", "提交分數"],
    "sending": ["Sending…", "Versturen…", "Envoi…", "Senden…", "Enviando…", "Enviando…",
                "Invio…", "Skickar…", "Mengirim…", "Wysyłanie…", "Gönderiliyor…", "Отправка…",
                "送信中…", "보내는 중…", "提交中…", "提交中…"],
    "send_again": ["Try again", "Opnieuw proberen", "Réessayer", "Erneut senden",
                   "Reintentar", "Tentar de novo", "Riprova", "Försök igen", "Coba lagi",
                   "Spróbuj ponownie", "Tekrar dene", "Повторить", "もう一度送る", "다시 보내기",
                   "重新提交", "重新提交"],
    "rate": ["Rate", "Beoordelen", "Noter", "Bewerten", "Valorar", "Avaliar", "Valuta",
             "Betygsätt", "Beri nilai", "Oceń", "Puan ver", "Оценить", "評価する", "평가하기",
             "评分", "評分"],

    # The series overlay's title: the series on Android and on iOS with the date flag set,
    # the studio's other games on iOS without it.
    "series_title": ["More of the series", "Meer uit de serie", "D'autres jeux de la série",
                     "Mehr aus der Serie", "Más de la serie", "Mais da série",
                     "Altri giochi della serie", "Mer ur serien", "Lainnya dari seri ini",
                     "Więcej z serii", "Serinin diğer oyunları", "Ещё из этой серии",
                     "シリーズのほかの作品", "시리즈의 다른 게임", "更多系列作品", "更多系列作品"],
    "other_games": ["Our other games", "Onze andere spellen", "Nos autres jeux",
                    "Unsere anderen Spiele", "Nuestros otros juegos", "Nossos outros jogos",
                    "I nostri altri giochi", "Våra andra spel", "Game kami lainnya",
                    "Nasze inne gry", "Diğer oyunlarımız", "Другие наши игры",
                    "わたしたちのほかのゲーム", "저희의 다른 게임", "我们的其他游戏", "我們的其他遊戲"],

    # The empty scene, where a scene is not built yet.
    "empty_scene": ["Nothing to solve here yet: the menu button leaves",
                    "Hier valt nog niets op te lossen: de menuknop brengt je terug",
                    "Rien à résoudre ici pour l'instant : le bouton menu permet de sortir",
                    "Hier gibt es noch nichts zu lösen: Mit der Menütaste geht es zurück",
                    "Aquí aún no hay nada que resolver: el botón de menú te lleva de vuelta",
                    "Ainda não há nada para resolver aqui: o botão de menu leva você de volta",
                    "Qui non c'è ancora niente da risolvere: il pulsante menu ti fa uscire",
                    "Här finns inget att lösa än: menyknappen tar dig ut",
                    "Belum ada yang perlu dipecahkan di sini: tombol menu untuk keluar",
                    "Tu nie ma jeszcze nic do rozwiązania: przycisk menu pozwala wyjść",
                    "Burada henüz çözülecek bir şey yok: menü düğmesiyle çıkabilirsin",
                    "Здесь пока нечего решать: кнопка меню вернёт назад",
                    "ここはまだ解くものがありません。メニューボタンで戻れます",
                    "아직 여기에는 풀 것이 없어요. 메뉴 버튼으로 나갈 수 있어요",
                    "这里还没有可解的谜题：按菜单按钮离开",
                    "這裡還沒有可解的謎題：按選單按鈕離開"],

    # The confirmation dialog.
    "ask_clear": [
        "Clear all progress?\nKeys and lost levels stay.",
        "Alle voortgang wissen?\nSleutels en verloren levels blijven.",
        "Effacer toute la progression\u00a0?\nLes clés et les niveaux perdus restent.",
        "Gesamten Fortschritt löschen?\nSchlüssel und verlorene Level bleiben.",
        "¿Borrar todo el progreso?\nLas llaves y los niveles perdidos se conservan.",
        "Apagar todo o progresso?\nAs chaves e os níveis perdidos continuam.",
        "Cancellare tutti i progressi?\nChiavi e livelli persi restano.",
        "Radera alla framsteg?\nNycklar och förlorade nivåer finns kvar.",
        "Hapus semua kemajuan?\nKunci dan level yang pernah kalah tetap ada.",
        "Wyczyścić cały postęp?\nKlucze i przegrane poziomy zostaną.",
        "Tüm ilerleme silinsin mi?\nAnahtarlar ve kaybedilen bölümler kalır.",
        "Стереть весь прогресс?\nКлючи и проигранные уровни останутся.",
        "進行状況をすべて消しますか？\nカギと負けたレベルは残ります。",
        "모든 진행 상황을 지울까요?\n열쇠와 진 레벨은 남아요.",
        "清除所有进度？\n钥匙和输过的关卡会保留。",
        "清除所有進度？\n鑰匙和輸過的關卡會保留。"],
    "ask_new_game": [
        "Start a new game from level 1?",
        "Een nieuw spel starten vanaf level 1?",
        "Commencer une nouvelle partie au niveau 1\u00a0?",
        "Neues Spiel ab Level 1 starten?",
        "¿Empezar una partida nueva desde el nivel 1?",
        "Começar um novo jogo a partir do nível 1?",
        "Iniziare una nuova partita dal livello 1?",
        "Starta ett nytt spel från nivå 1?",
        "Mulai permainan baru dari level 1?",
        "Zacząć nową grę od poziomu 1?",
        "1. bölümden yeni bir oyun başlatılsın mı?",
        "Начать новую игру с уровня 1?",
        "レベル1から新しく始めますか？",
        "레벨 1부터 새 게임을 시작할까요?",
        "从第1关开始新游戏？",
        "從第1關開始新遊戲？"],
    "yes": ["Yes", "Ja", "Oui", "Ja", "Sí", "Sim", "Sì", "Ja", "Ya", "Tak", "Evet", "Да",
            "はい", "예", "是", "是"],
    "no": ["No", "Nee", "Non", "Nein", "No", "Não", "No", "Nej", "Tidak", "Nie", "Hayır",
           "Нет", "いいえ", "아니요", "否", "否"],
}

for _key, _texts in WORDS.items():
    assert len(_texts) == len(LANGS), _key


def words(key, n=None):
    """The 16 texts of an entry, with the number n written where the entry has "{n}"."""
    texts = WORDS[key]
    return [t.replace("{n}", str(n)) for t in texts] if n is not None else list(texts)
