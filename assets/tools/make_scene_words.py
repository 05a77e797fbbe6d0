#!/usr/bin/env python3
"""Writes the words shown inside the scenes: each hint frame's instruction and the few captions
a joke needs, as localised text clips.

A word clip is a 17-frame text clip like the screens' (frames 1 to 16 the languages in the
order of LANGUAGE_GAME, frame 17 spare, every frame a stop, frame 1 runs `lang`), laid over the
picture that carries the words: symbol `lvl_4NN_hint_wN` for hint frame N, child `words` of the
hint on that frame. The pictures and the hint's own frame labels keep no words. The scenes'
drawings come from tools/art/lvl_4NN.py, which leave the words to this script; run it from the
repository root after changing a text or a drawing's free space; the JSON it writes is committed.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cartoon as c  # noqa: E402
from shell_words import LANGS  # noqa: E402

BLACK, WHITE = "#000000", "#ffffff"

# The desktop form of a two-finger gesture, on a line of its own under the phone's words
# (the window reads the mouse wheel and Ctrl+drag as a pinch or a spread).
DESKTOP = {
    "pinch": {
        "en": "(mouse wheel down or Ctrl+drag down)",
        "nl": "(muiswiel omlaag of Ctrl+slepen omlaag)",
        "fr": "(molette vers le bas ou Ctrl+glisser vers le bas)",
        "de": "(Mausrad runter oder Strg+runterziehen)",
        "es": "(rueda del ratón abajo o Ctrl+arrastrar abajo)",
        "pt": "(role para baixo ou Ctrl+arraste para baixo)",
        "it": "(rotellina del mouse giù o Ctrl+trascina giù)",
        "sv": "(mushjulet nedåt eller Ctrl+dra nedåt)",
        "id": "(roda mouse ke bawah atau Ctrl+seret ke bawah)",
        "pl": "(kółko myszy w dół lub Ctrl+przeciągnij w dół)",
        "tr": "(fare tekerleği aşağı veya Ctrl+aşağı sürükle)",
        "ru": "(колёсико мыши вниз или Ctrl+тяни вниз)",
        "ja": "（マウスホイール下 / Ctrl+下へドラッグ）",
        "ko": "(마우스 휠 아래로 / Ctrl+아래로 드래그)",
        "zh-CN": "（鼠标滚轮向下 / Ctrl+向下拖动）",
        "zh-TW": "（滑鼠滾輪向下 / Ctrl+向下拖曳）",
    },
    "spread": {
        "en": "(mouse wheel up or Ctrl+drag up)",
        "nl": "(muiswiel omhoog of Ctrl+slepen omhoog)",
        "fr": "(molette vers le haut ou Ctrl+glisser vers le haut)",
        "de": "(Mausrad hoch oder Strg+hochziehen)",
        "es": "(rueda del ratón arriba o Ctrl+arrastrar arriba)",
        "pt": "(role para cima ou Ctrl+arraste para cima)",
        "it": "(rotellina del mouse su o Ctrl+trascina su)",
        "sv": "(mushjulet uppåt eller Ctrl+dra uppåt)",
        "id": "(roda mouse ke atas atau Ctrl+seret ke atas)",
        "pl": "(kółko myszy w górę lub Ctrl+przeciągnij w górę)",
        "tr": "(fare tekerleği yukarı veya Ctrl+yukarı sürükle)",
        "ru": "(колёсико мыши вверх или Ctrl+тяни вверх)",
        "ja": "（マウスホイール上 / Ctrl+上へドラッグ）",
        "ko": "(마우스 휠 위로 / Ctrl+위로 드래그)",
        "zh-CN": "（鼠标滚轮向上 / Ctrl+向上拖动）",
        "zh-TW": "（滑鼠滾輪向上 / Ctrl+向上拖曳）",
    },
}

# Every word clip: a header line names its symbol (and "pinch" or "spread" when the desktop
# gesture follows), then one line per language.
WORDS = """
lvl_401_hint_w2
en Hold the lady down for a second
nl Houd de dame een seconde omlaag
fr Maintiens la dame en bas pendant une seconde
de Halte die Dame eine Sekunde lang unten
es Mantén a la señora abajo un segundo
pt Segure a moça embaixo por um segundo
it Tieni giù la signora per un secondo
sv Håll ner damen en sekund
id Tahan wanita itu di bawah selama sedetik
pl Przytrzymaj panią na dole przez sekundę
tr Kadını bir saniye aşağıda tut
ru Придержи даму внизу секунду
ja 女の人を1秒間押さえておこう
ko 여자를 1초 동안 누르고 계세요
zh-CN 把这位女士按住一秒钟
zh-TW 把這位女士按住一秒鐘

lvl_401_hint_w3
en Now tap the pillow
nl Tik nu op het kussen
fr Touche maintenant l'oreiller
de Tippe jetzt auf das Kissen
es Ahora toca la almohada
pt Agora toque no travesseiro
it Ora tocca il cuscino
sv Tryck nu på kudden
id Sekarang ketuk bantalnya
pl Teraz stuknij poduszkę
tr Şimdi yastığa dokun
ru Теперь нажми на подушку
ja 次はまくらをタップ
ko 이제 베개를 탭하세요
zh-CN 现在点击枕头
zh-TW 現在點擊枕頭

lvl_402_hint_w2
en Tap the hat: the shark must wear it
nl Tik op de hoed: de haai moet hem dragen
fr Touche le chapeau : le requin doit le porter
de Tippe auf den Hut: Der Hai muss ihn tragen
es Toca el sombrero: el tiburón debe llevarlo
pt Toque no chapéu: o tubarão precisa usá-lo
it Tocca il cappello: lo squalo deve indossarlo
sv Tryck på hatten: hajen måste bära den
id Ketuk topinya: hiu harus memakainya
pl Stuknij kapelusz: rekin musi go nosić
tr Şapkaya dokun: köpekbalığı onu takmalı
ru Нажми на шляпу: акула должна её надеть
ja 帽子をタップ：サメにかぶらせよう
ko 모자를 탭하세요: 상어가 써야 해요
zh-CN 点击帽子：鲨鱼必须戴上它
zh-TW 點擊帽子：鯊魚必須戴上它

lvl_402_hint_w3
en Tap the tie: the shark must wear it
nl Tik op de stropdas: de haai moet hem dragen
fr Touche la cravate : le requin doit la porter
de Tippe auf die Krawatte: Der Hai muss sie tragen
es Toca la corbata: el tiburón debe llevarla
pt Toque na gravata: o tubarão precisa usá-la
it Tocca la cravatta: lo squalo deve indossarla
sv Tryck på slipsen: hajen måste bära den
id Ketuk dasinya: hiu harus memakainya
pl Stuknij krawat: rekin musi go nosić
tr Kravata dokun: köpekbalığı onu takmalı
ru Нажми на галстук: акула должна его надеть
ja ネクタイをタップ：サメに着けさせよう
ko 넥타이를 탭하세요: 상어가 매야 해요
zh-CN 点击领带：鲨鱼必须系上它
zh-TW 點擊領帶：鯊魚必須繫上它

lvl_402_hint_w4
en Tap the glasses: the shark must wear them
nl Tik op de bril: de haai moet hem dragen
fr Touche les lunettes : le requin doit les porter
de Tippe auf die Brille: Der Hai muss sie tragen
es Toca las gafas: el tiburón debe llevarlas
pt Toque nos óculos: o tubarão precisa usá-los
it Tocca gli occhiali: lo squalo deve indossarli
sv Tryck på glasögonen: hajen måste bära dem
id Ketuk kacamatanya: hiu harus memakainya
pl Stuknij okulary: rekin musi je nosić
tr Gözlüğe dokun: köpekbalığı onu takmalı
ru Нажми на очки: акула должна их надеть
ja メガネをタップ：サメにかけさせよう
ko 안경을 탭하세요: 상어가 써야 해요
zh-CN 点击眼镜：鲨鱼必须戴上它
zh-TW 點擊眼鏡：鯊魚必須戴上它

lvl_402_hint_w5
en Tap the watch: the shark must wear it
nl Tik op het horloge: de haai moet het dragen
fr Touche la montre : le requin doit la porter
de Tippe auf die Uhr: Der Hai muss sie tragen
es Toca el reloj: el tiburón debe llevarlo
pt Toque no relógio: o tubarão precisa usá-lo
it Tocca l'orologio: lo squalo deve indossarlo
sv Tryck på klockan: hajen måste bära den
id Ketuk jam tangannya: hiu harus memakainya
pl Stuknij zegarek: rekin musi go nosić
tr Saate dokun: köpekbalığı onu takmalı
ru Нажми на часы: акула должна их надеть
ja 腕時計をタップ：サメに着けさせよう
ko 시계를 탭하세요: 상어가 차야 해요
zh-CN 点击手表：鲨鱼必须戴上它
zh-TW 點擊手錶：鯊魚必須戴上它

lvl_402_hint_w6
en Tap the boots: the shark must wear them
nl Tik op de laarzen: de haai moet ze dragen
fr Touche les bottes : le requin doit les porter
de Tippe auf die Stiefel: Der Hai muss sie tragen
es Toca las botas: el tiburón debe llevarlas
pt Toque nas botas: o tubarão precisa usá-las
it Tocca gli stivali: lo squalo deve indossarli
sv Tryck på stövlarna: hajen måste bära dem
id Ketuk sepatu botnya: hiu harus memakainya
pl Stuknij kalosze: rekin musi je nosić
tr Botlara dokun: köpekbalığı onları giymeli
ru Нажми на сапоги: акула должна их надеть
ja ブーツをタップ：サメにはかせよう
ko 부츠를 탭하세요: 상어가 신어야 해요
zh-CN 点击靴子：鲨鱼必须穿上它
zh-TW 點擊靴子：鯊魚必須穿上它

lvl_402_hint_w7 pinch
en Pinch the shark small with two fingers
nl Knijp de haai klein met twee vingers
fr Rapetisse le requin en pinçant avec deux doigts
de Zieh den Hai mit zwei Fingern zusammen
es Encoge al tiburón juntando dos dedos
pt Encolha o tubarão juntando dois dedos
it Rimpicciolisci lo squalo avvicinando due dita
sv Krymp hajen: nyp ihop två fingrar
id Cubit hiu dengan dua jari sampai mengecil
pl Zmniejsz rekina, zsuwając dwa palce
tr İki parmağını birleştirerek köpekbalığını küçült
ru Сведи два пальца, чтобы уменьшить акулу
ja 2本の指でつまんでサメを小さくしよう
ko 두 손가락을 오므려 상어를 작게 만드세요
zh-CN 双指捏合，把鲨鱼缩小
zh-TW 雙指捏合，把鯊魚縮小

lvl_402_hint_w8
en Now tap the flush
nl Tik nu op de wc-spoeling
fr Touche maintenant la chasse d'eau
de Tippe jetzt auf die Spülung
es Ahora toca la cisterna
pt Agora toque na descarga
it Ora tocca lo sciacquone
sv Tryck nu på spolhandtaget
id Sekarang ketuk tuas siramnya
pl Teraz stuknij spłuczkę
tr Şimdi sifona dokun
ru Теперь нажми на слив
ja 次はトイレのレバーをタップ
ko 이제 변기 레버를 탭하세요
zh-CN 现在点击冲水拉杆
zh-TW 現在點擊沖水拉桿

lvl_403_hint_w2
en Drag him down, then kick while the gauge is up
nl Sleep hem omlaag en schop als de meter hoog staat
fr Fais-le glisser vers le bas, puis donne le coup de pied quand la jauge est haute
de Zieh ihn nach unten und tritt zu, solange die Anzeige oben ist
es Arrástralo hacia abajo y patea cuando el indicador esté arriba
pt Arraste-o para baixo e chute quando o medidor estiver no alto
it Trascinalo giù, poi calcia quando l'indicatore è in alto
sv Dra ner honom och sparka när mätaren står högt
id Seret dia ke bawah, lalu tendang saat meterannya naik
pl Przeciągnij go w dół i kopnij, gdy wskaźnik jest wysoko
tr Onu aşağı sürükle, gösterge yukarıdayken tekmele
ru Потяни его вниз и пни, пока шкала наверху
ja おじさんを下にドラッグして、ゲージが上がったらキック
ko 아저씨를 아래로 끌어내린 뒤 게이지가 높을 때 차세요
zh-CN 把他往下拖，趁量表升高时踢
zh-TW 把他往下拖，趁量表升高時踢

lvl_403_hint_w3
en Kick now, the gauge is up!
nl Schop nu, de meter staat hoog!
fr Coup de pied maintenant, la jauge est haute !
de Tritt jetzt zu, die Anzeige ist oben!
es ¡Patea ya, el indicador está arriba!
pt Chute agora, o medidor está no alto!
it Calcia ora, l'indicatore è in alto!
sv Sparka nu, mätaren står högt!
id Tendang sekarang, meterannya naik!
pl Kopnij teraz, wskaźnik jest wysoko!
tr Şimdi tekmele, gösterge yukarıda!
ru Пинай сейчас, шкала наверху!
ja 今だ、キック！ゲージが上がってる！
ko 지금 차세요, 게이지가 높아요!
zh-CN 现在踢，量表升高了！
zh-TW 現在踢，量表升高了！

lvl_403_hint_w4
en Wait for the gauge to rise, then kick
nl Wacht tot de meter stijgt en schop dan
fr Attends que la jauge monte, puis donne le coup de pied
de Warte, bis die Anzeige steigt, dann tritt zu
es Espera a que suba el indicador y patea
pt Espere o medidor subir e chute
it Aspetta che l'indicatore salga, poi calcia
sv Vänta tills mätaren stiger och sparka sedan
id Tunggu meterannya naik, lalu tendang
pl Poczekaj, aż wskaźnik wzrośnie, i kopnij
tr Göstergenin yükselmesini bekle, sonra tekmele
ru Дождись, пока шкала поднимется, и пни
ja ゲージが上がるのを待ってからキック
ko 게이지가 올라갈 때까지 기다렸다가 차세요
zh-CN 等量表升高再踢
zh-TW 等量表升高再踢

lvl_403_hint_w5
en Now tap him
nl Tik nu op hem
fr Touche-le maintenant
de Tippe ihn jetzt an
es Ahora tócalo
pt Agora toque nele
it Ora toccalo
sv Tryck nu på honom
id Sekarang ketuk dia
pl Teraz go stuknij
tr Şimdi ona dokun
ru Теперь нажми на него
ja 次はおじさんをタップ
ko 이제 아저씨를 탭하세요
zh-CN 现在点击他
zh-TW 現在點擊他

lvl_404_hint_w2
en Drag him down
nl Sleep hem omlaag
fr Fais-le glisser vers le bas
de Zieh ihn nach unten
es Arrástralo hacia abajo
pt Arraste-o para baixo
it Trascinalo giù
sv Dra ner honom
id Seret dia ke bawah
pl Przeciągnij go w dół
tr Onu aşağı sürükle
ru Потяни его вниз
ja お父さんを下にドラッグ
ko 아빠를 아래로 드래그하세요
zh-CN 把他往下拖
zh-TW 把他往下拖

lvl_405_hint_w2
en Drag the sleeper up or down
nl Sleep de slaper omhoog of omlaag
fr Fais glisser le dormeur vers le haut ou le bas
de Zieh den Schläfer nach oben oder unten
es Arrastra al dormilón hacia arriba o abajo
pt Arraste o dorminhoco para cima ou para baixo
it Trascina il dormiglione su o giù
sv Dra den sovande uppåt eller nedåt
id Seret orang yang tidur ke atas atau ke bawah
pl Przeciągnij śpiocha w górę lub w dół
tr Uyuyan adamı yukarı ya da aşağı sürükle
ru Потяни спящего вверх или вниз
ja 寝ている人を上か下にドラッグ
ko 자는 사람을 위나 아래로 드래그하세요
zh-CN 把睡觉的人往上或往下拖
zh-TW 把睡覺的人往上或往下拖

lvl_405_hint_w3 spread
en Spread the web with two fingers
nl Trek het web uit elkaar met twee vingers
fr Écarte deux doigts pour étendre la toile
de Zieh das Netz mit zwei Fingern auseinander
es Estira la telaraña separando dos dedos
pt Estique a teia afastando dois dedos
it Allarga la ragnatela con due dita
sv Dra isär nätet med två fingrar
id Regangkan jaringnya dengan dua jari
pl Rozciągnij pajęczynę, rozsuwając dwa palce
tr İki parmağını açarak ağı genişlet
ru Растяни паутину двумя пальцами
ja 2本の指でクモの巣を広げよう
ko 두 손가락을 벌려 거미줄을 펼치세요
zh-CN 双指张开，把蛛网撑大
zh-TW 雙指張開，把蜘蛛網撐大

lvl_405_hint_w4
en Now tap the spider
nl Tik nu op de spin
fr Touche maintenant l'araignée
de Tippe jetzt auf die Spinne
es Ahora toca la araña
pt Agora toque na aranha
it Ora tocca il ragno
sv Tryck nu på spindeln
id Sekarang ketuk laba-labanya
pl Teraz stuknij pająka
tr Şimdi örümceğe dokun
ru Теперь нажми на паука
ja 次はクモをタップ
ko 이제 거미를 탭하세요
zh-CN 现在点击蜘蛛
zh-TW 現在點擊蜘蛛

lvl_406_hint_w2
en Press and keep holding as the hamster comes to the top
nl Druk en blijf vasthouden als de hamster bovenaan komt
fr Appuie et maintiens quand le hamster arrive en haut
de Drück und halte gedrückt, wenn der Hamster oben ankommt
es Pulsa y mantén cuando el hámster llegue arriba
pt Pressione e segure quando o hamster chegar ao topo
it Premi e tieni premuto quando il criceto arriva in cima
sv Tryck och håll kvar när hamstern kommer upp till toppen
id Tekan dan tahan saat hamsternya sampai di atas
pl Naciśnij i trzymaj, gdy chomik dotrze na górę
tr Hamster tepeye gelince bas ve basılı tut
ru Нажми и держи, когда хомяк окажется наверху
ja ハムスターがてっぺんに来たら長押し
ko 햄스터가 꼭대기에 오면 누른 채로 계세요
zh-CN 仓鼠转到顶端时按住不放
zh-TW 倉鼠轉到頂端時按住不放

lvl_406_hint_w3
en Tap the scene to finish
nl Tik op de scène om af te ronden
fr Touche la scène pour terminer
de Tippe auf die Szene, um abzuschließen
es Toca la escena para terminar
pt Toque na cena para terminar
it Tocca la scena per finire
sv Tryck på scenen för att avsluta
id Ketuk adegan untuk menyelesaikan
pl Stuknij scenę, aby zakończyć
tr Bitirmek için sahneye dokun
ru Нажми на сцену, чтобы закончить
ja 画面をタップして終わり
ko 화면을 탭해서 마무리하세요
zh-CN 点击画面完成
zh-TW 點擊畫面完成

lvl_407_hint_w2
en Swipe up from the pool
nl Veeg omhoog vanaf het zwembad
fr Glisse vers le haut depuis la piscine
de Wische vom Becken aus nach oben
es Desliza hacia arriba desde la piscina
pt Deslize para cima a partir da piscina
it Scorri verso l'alto dalla piscina
sv Svep uppåt från poolen
id Usap ke atas dari kolam
pl Przesuń palcem w górę od basenu
tr Havuzdan yukarı kaydır
ru Проведи вверх от бассейна
ja プールから上にスワイプ
ko 수영장에서 위로 스와이프하세요
zh-CN 从泳池向上滑动
zh-TW 從泳池向上滑動

lvl_407_hint_w3
en Tap the slide
nl Tik op de glijbaan
fr Touche le toboggan
de Tippe auf die Rutsche
es Toca el tobogán
pt Toque no escorregador
it Tocca lo scivolo
sv Tryck på rutschkanan
id Ketuk perosotannya
pl Stuknij zjeżdżalnię
tr Kaydırağa dokun
ru Нажми на горку
ja すべり台をタップ
ko 미끄럼틀을 탭하세요
zh-CN 点击滑梯
zh-TW 點擊滑梯

lvl_407_hint_w4
en Tap the pool
nl Tik op het zwembad
fr Touche la piscine
de Tippe auf das Becken
es Toca la piscina
pt Toque na piscina
it Tocca la piscina
sv Tryck på poolen
id Ketuk kolamnya
pl Stuknij basen
tr Havuza dokun
ru Нажми на бассейн
ja プールをタップ
ko 수영장을 탭하세요
zh-CN 点击泳池
zh-TW 點擊泳池

lvl_408_hint_w2
en Pick one frog: tap it five times, quickly!
nl Kies een kikker: tik er snel vijf keer op!
fr Choisis une grenouille : touche-la vite cinq fois !
de Wähle einen Frosch: Tippe ihn schnell fünfmal an!
es Elige una rana: ¡tócala cinco veces, rápido!
pt Escolha um sapo: toque nele cinco vezes, rápido!
it Scegli una rana: toccala cinque volte, veloce!
sv Välj en groda: tryck på den fem gånger, snabbt!
id Pilih satu katak: ketuk lima kali, cepat!
pl Wybierz żabę: stuknij ją pięć razy, szybko!
tr Bir kurbağa seç: ona hızlıca beş kez dokun!
ru Выбери лягушку: быстро нажми на неё пять раз!
ja カエルを1匹選んで、すばやく5回タップ！
ko 개구리 한 마리를 골라 빠르게 다섯 번 탭하세요!
zh-CN 选一只青蛙：快速点击五次！
zh-TW 選一隻青蛙：快速點擊五次！

lvl_408_hint_w3
en Wait, then tap frog 1 once more
nl Wacht en tik dan nog één keer op kikker 1
fr Attends, puis touche encore une fois la grenouille 1
de Warte, dann tippe Frosch 1 noch einmal an
es Espera y toca la rana 1 una vez más
pt Espere e toque no sapo 1 mais uma vez
it Aspetta, poi tocca la rana 1 ancora una volta
sv Vänta och tryck sedan på groda 1 en gång till
id Tunggu, lalu ketuk katak 1 sekali lagi
pl Poczekaj i stuknij żabę 1 jeszcze raz
tr Bekle, sonra 1. kurbağaya bir kez daha dokun
ru Подожди и нажми на лягушку 1 ещё раз
ja 待って、1番のカエルをもう1回タップ
ko 기다렸다가 1번 개구리를 한 번 더 탭하세요
zh-CN 等一下，再点击一次1号青蛙
zh-TW 等一下，再點擊一次1號青蛙

lvl_408_hint_w4
en Wait, then tap frog 2 once more
nl Wacht en tik dan nog één keer op kikker 2
fr Attends, puis touche encore une fois la grenouille 2
de Warte, dann tippe Frosch 2 noch einmal an
es Espera y toca la rana 2 una vez más
pt Espere e toque no sapo 2 mais uma vez
it Aspetta, poi tocca la rana 2 ancora una volta
sv Vänta och tryck sedan på groda 2 en gång till
id Tunggu, lalu ketuk katak 2 sekali lagi
pl Poczekaj i stuknij żabę 2 jeszcze raz
tr Bekle, sonra 2. kurbağaya bir kez daha dokun
ru Подожди и нажми на лягушку 2 ещё раз
ja 待って、2番のカエルをもう1回タップ
ko 기다렸다가 2번 개구리를 한 번 더 탭하세요
zh-CN 等一下，再点击一次2号青蛙
zh-TW 等一下，再點擊一次2號青蛙

lvl_408_hint_w5
en Wait, then tap frog 3 once more
nl Wacht en tik dan nog één keer op kikker 3
fr Attends, puis touche encore une fois la grenouille 3
de Warte, dann tippe Frosch 3 noch einmal an
es Espera y toca la rana 3 una vez más
pt Espere e toque no sapo 3 mais uma vez
it Aspetta, poi tocca la rana 3 ancora una volta
sv Vänta och tryck sedan på groda 3 en gång till
id Tunggu, lalu ketuk katak 3 sekali lagi
pl Poczekaj i stuknij żabę 3 jeszcze raz
tr Bekle, sonra 3. kurbağaya bir kez daha dokun
ru Подожди и нажми на лягушку 3 ещё раз
ja 待って、3番のカエルをもう1回タップ
ko 기다렸다가 3번 개구리를 한 번 더 탭하세요
zh-CN 等一下，再点击一次3号青蛙
zh-TW 等一下，再點擊一次3號青蛙

lvl_408_hint_w6
en Wait, then tap frog 4 once more
nl Wacht en tik dan nog één keer op kikker 4
fr Attends, puis touche encore une fois la grenouille 4
de Warte, dann tippe Frosch 4 noch einmal an
es Espera y toca la rana 4 una vez más
pt Espere e toque no sapo 4 mais uma vez
it Aspetta, poi tocca la rana 4 ancora una volta
sv Vänta och tryck sedan på groda 4 en gång till
id Tunggu, lalu ketuk katak 4 sekali lagi
pl Poczekaj i stuknij żabę 4 jeszcze raz
tr Bekle, sonra 4. kurbağaya bir kez daha dokun
ru Подожди и нажми на лягушку 4 ещё раз
ja 待って、4番のカエルをもう1回タップ
ko 기다렸다가 4번 개구리를 한 번 더 탭하세요
zh-CN 等一下，再点击一次4号青蛙
zh-TW 等一下，再點擊一次4號青蛙

lvl_408_hint_w7
en Now tap anywhere
nl Tik nu ergens
fr Touche maintenant n'importe où
de Tippe jetzt irgendwohin
es Ahora toca en cualquier sitio
pt Agora toque em qualquer lugar
it Ora tocca in un punto qualsiasi
sv Tryck nu var som helst
id Sekarang ketuk di mana saja
pl Teraz stuknij w dowolnym miejscu
tr Şimdi herhangi bir yere dokun
ru Теперь нажми в любом месте
ja 次はどこでもタップ
ko 이제 아무 곳이나 탭하세요
zh-CN 现在点击任意位置
zh-TW 現在點擊任意位置

lvl_409_hint_w2 pinch
en Pinch the man on the bench with two fingers
nl Knijp de man op het bankje met twee vingers
fr Pince l'homme sur le banc avec deux doigts
de Kneif den Mann auf der Bank mit zwei Fingern
es Pellizca al hombre del banco con dos dedos
pt Junte dois dedos sobre o homem do banco
it Pizzica l'uomo sulla panchina con due dita
sv Nyp ihop mannen på bänken med två fingrar
id Cubit pria di bangku dengan dua jari
pl Zsuń dwa palce na mężczyźnie na ławce
tr Banktaki adamı iki parmakla sıkıştır
ru Сожми мужчину на скамейке двумя пальцами
ja ベンチの男の人を2本の指でつまもう
ko 벤치의 남자 위에서 두 손가락을 오므리세요
zh-CN 用双指捏合长椅上的男人
zh-TW 用雙指捏合長椅上的男人

lvl_409_hint_w3
en Now tap him
nl Tik nu op hem
fr Touche-le maintenant
de Tippe ihn jetzt an
es Ahora tócalo
pt Agora toque nele
it Ora toccalo
sv Tryck nu på honom
id Sekarang ketuk dia
pl Teraz go stuknij
tr Şimdi ona dokun
ru Теперь нажми на него
ja 次は男の人をタップ
ko 이제 남자를 탭하세요
zh-CN 现在点击他
zh-TW 現在點擊他

lvl_410_hint_w2
en Swipe left or right
nl Veeg naar links of rechts
fr Glisse vers la gauche ou la droite
de Wische nach links oder rechts
es Desliza a la izquierda o a la derecha
pt Deslize para a esquerda ou para a direita
it Scorri a sinistra o a destra
sv Svep åt vänster eller höger
id Usap ke kiri atau ke kanan
pl Przesuń palcem w lewo lub w prawo
tr Sola ya da sağa kaydır
ru Проведи влево или вправо
ja 左か右にスワイプ
ko 왼쪽이나 오른쪽으로 스와이프하세요
zh-CN 向左或向右滑动
zh-TW 向左或向右滑動

lvl_410_hint_w3
en Swipe up or down
nl Veeg omhoog of omlaag
fr Glisse vers le haut ou le bas
de Wische nach oben oder unten
es Desliza hacia arriba o hacia abajo
pt Deslize para cima ou para baixo
it Scorri in alto o in basso
sv Svep uppåt eller nedåt
id Usap ke atas atau ke bawah
pl Przesuń palcem w górę lub w dół
tr Yukarı ya da aşağı kaydır
ru Проведи вверх или вниз
ja 上か下にスワイプ
ko 위나 아래로 스와이프하세요
zh-CN 向上或向下滑动
zh-TW 向上或向下滑動

lvl_410_hint_w4
en Tap five times quickly
nl Tik snel vijf keer
fr Touche vite cinq fois
de Tippe schnell fünfmal
es Toca cinco veces rápido
pt Toque cinco vezes rápido
it Tocca cinque volte, veloce
sv Tryck fem gånger snabbt
id Ketuk lima kali dengan cepat
pl Stuknij szybko pięć razy
tr Hızlıca beş kez dokun
ru Быстро нажми пять раз
ja すばやく5回タップ
ko 빠르게 다섯 번 탭하세요
zh-CN 快速点击五次
zh-TW 快速點擊五次

lvl_410_hint_w5
en Tap
nl Tik op het scherm
fr Touche l'écran
de Tippe auf den Bildschirm
es Toca la pantalla
pt Toque na tela
it Tocca lo schermo
sv Tryck på skärmen
id Ketuk layar
pl Stuknij ekran
tr Ekrana dokun
ru Нажми на экран
ja タップ
ko 탭하세요
zh-CN 点击屏幕
zh-TW 點擊螢幕

lvl_411_hint_w2
en Swipe right from the guy, four times
nl Veeg vier keer naar rechts vanaf de jongen
fr Glisse vers la droite depuis le gars, quatre fois
de Wische viermal vom Typen aus nach rechts
es Desliza a la derecha desde el chico, cuatro veces
pt Deslize para a direita a partir do cara, quatro vezes
it Scorri a destra dal ragazzo, quattro volte
sv Svep åt höger från killen, fyra gånger
id Usap ke kanan dari cowok itu, empat kali
pl Przesuń w prawo od chłopaka, cztery razy
tr Adamdan sağa doğru dört kez kaydır
ru Четыре раза проведи вправо от парня
ja 男の人から右へ4回スワイプ
ko 남자에게서 오른쪽으로 네 번 스와이프하세요
zh-CN 从那个家伙开始向右滑动四次
zh-TW 從那個傢伙開始向右滑動四次

lvl_411_hint_w3
en Tap the guy
nl Tik op de jongen
fr Touche le gars
de Tippe auf den Typen
es Toca al chico
pt Toque no cara
it Tocca il ragazzo
sv Tryck på killen
id Ketuk cowok itu
pl Stuknij chłopaka
tr Adama dokun
ru Нажми на парня
ja 男の人をタップ
ko 남자를 탭하세요
zh-CN 点击那个家伙
zh-TW 點擊那個傢伙

lvl_411_hint_w4
en Tap the policeman
nl Tik op de agent
fr Touche le policier
de Tippe auf den Polizisten
es Toca al policía
pt Toque no policial
it Tocca il poliziotto
sv Tryck på polisen
id Ketuk polisinya
pl Stuknij policjanta
tr Polise dokun
ru Нажми на полицейского
ja おまわりさんをタップ
ko 경찰관을 탭하세요
zh-CN 点击警察
zh-TW 點擊警察

lvl_411_hint_w5
en Tap the gate
nl Tik op het hek
fr Touche le portail
de Tippe auf das Tor
es Toca el portón
pt Toque no portão
it Tocca il cancello
sv Tryck på grinden
id Ketuk gerbangnya
pl Stuknij bramę
tr Kapıya dokun
ru Нажми на ворота
ja 門をタップ
ko 문을 탭하세요
zh-CN 点击大门
zh-TW 點擊大門

lvl_412_hint_w2
en Tap
nl Tik op het scherm
fr Touche l'écran
de Tippe auf den Bildschirm
es Toca la pantalla
pt Toque na tela
it Tocca lo schermo
sv Tryck på skärmen
id Ketuk layar
pl Stuknij ekran
tr Ekrana dokun
ru Нажми на экран
ja タップ
ko 탭하세요
zh-CN 点击屏幕
zh-TW 點擊螢幕

lvl_412_hint_w3
en Swipe up
nl Veeg omhoog
fr Glisse vers le haut
de Wische nach oben
es Desliza hacia arriba
pt Deslize para cima
it Scorri verso l'alto
sv Svep uppåt
id Usap ke atas
pl Przesuń palcem w górę
tr Yukarı kaydır
ru Проведи вверх
ja 上にスワイプ
ko 위로 스와이프하세요
zh-CN 向上滑动
zh-TW 向上滑動

lvl_413_hint_w2
en Swipe up on the garden
nl Veeg omhoog over de tuin
fr Glisse vers le haut sur le jardin
de Wische im Garten nach oben
es Desliza hacia arriba en el jardín
pt Deslize para cima no jardim
it Scorri verso l'alto sul giardino
sv Svep uppåt i trädgården
id Usap ke atas di kebun
pl Przesuń palcem w górę na ogrodzie
tr Bahçede yukarı kaydır
ru Проведи вверх по саду
ja 庭の上で上にスワイプ
ko 정원에서 위로 스와이프하세요
zh-CN 在花园里向上滑动
zh-TW 在花園裡向上滑動

lvl_413_hint_w3
en Swipe left from the snake's tail
nl Veeg naar links vanaf de staart van de slang
fr Glisse vers la gauche depuis la queue du serpent
de Wische vom Schwanz der Schlange nach links
es Desliza a la izquierda desde la cola de la serpiente
pt Deslize para a esquerda a partir do rabo da cobra
it Scorri a sinistra dalla coda del serpente
sv Svep åt vänster från ormens svans
id Usap ke kiri dari ekor ular
pl Przesuń w lewo od ogona węża
tr Yılanın kuyruğundan sola kaydır
ru Проведи влево от хвоста змеи
ja ヘビのしっぽから左にスワイプ
ko 뱀 꼬리에서 왼쪽으로 스와이프하세요
zh-CN 从蛇尾向左滑动
zh-TW 從蛇尾向左滑動

lvl_414_hint_w2
en Tap
nl Tik op het scherm
fr Touche l'écran
de Tippe auf den Bildschirm
es Toca la pantalla
pt Toque na tela
it Tocca lo schermo
sv Tryck på skärmen
id Ketuk layar
pl Stuknij ekran
tr Ekrana dokun
ru Нажми на экран
ja タップ
ko 탭하세요
zh-CN 点击屏幕
zh-TW 點擊螢幕

lvl_414_hint_w3
en Swipe up, quickly!
nl Veeg snel omhoog!
fr Glisse vite vers le haut !
de Wische schnell nach oben!
es ¡Desliza hacia arriba, rápido!
pt Deslize para cima, rápido!
it Scorri in alto, veloce!
sv Svep uppåt, snabbt!
id Usap ke atas, cepat!
pl Przesuń w górę, szybko!
tr Hızlıca yukarı kaydır!
ru Быстро проведи вверх!
ja すばやく上にスワイプ！
ko 빠르게 위로 스와이프하세요!
zh-CN 快速向上滑动！
zh-TW 快速向上滑動！

lvl_414_hint_w4
en Tap to finish
nl Tik om af te ronden
fr Touche pour terminer
de Tippe, um abzuschließen
es Toca para terminar
pt Toque para terminar
it Tocca per finire
sv Tryck för att avsluta
id Ketuk untuk menyelesaikan
pl Stuknij, aby zakończyć
tr Bitirmek için dokun
ru Нажми, чтобы закончить
ja タップして終わり
ko 탭해서 마무리하세요
zh-CN 点击完成
zh-TW 點擊完成

lvl_414_wasted_w
en Wasted!
nl Mislukt!
fr Raté !
de Voll daneben!
es ¡Fracaso!
pt Já era!
it Fallito!
sv Misslyckat!
id Gagal total!
pl Porażka!
tr Battın!
ru Провал!
ja 失敗！
ko 망했다!
zh-CN 完蛋了！
zh-TW 完蛋了！

lvl_415_hint_w2
en Drag her down
nl Sleep haar omlaag
fr Fais-la glisser vers le bas
de Zieh sie nach unten
es Arrástrala hacia abajo
pt Arraste-a para baixo
it Trascinala giù
sv Dra ner henne
id Seret dia ke bawah
pl Przeciągnij ją w dół
tr Onu aşağı sürükle
ru Потяни её вниз
ja 体操選手を下にドラッグ
ko 체조 선수를 아래로 드래그하세요
zh-CN 把她往下拖
zh-TW 把她往下拖

lvl_415_hint_w3
en Tap her quickly, seven times
nl Tik snel zeven keer op haar
fr Touche-la vite, sept fois
de Tippe sie schnell siebenmal an
es Tócala rápido, siete veces
pt Toque nela rápido, sete vezes
it Toccala veloce, sette volte
sv Tryck på henne snabbt, sju gånger
id Ketuk dia dengan cepat, tujuh kali
pl Stuknij ją szybko siedem razy
tr Ona hızlıca yedi kez dokun
ru Быстро нажми на неё семь раз
ja 体操選手をすばやく7回タップ
ko 체조 선수를 빠르게 일곱 번 탭하세요
zh-CN 快速点击她七次
zh-TW 快速點擊她七次

lvl_416_hint_w2
en Press on a beat and hold for a second
nl Druk op de maat en houd een seconde vast
fr Appuie en rythme et maintiens une seconde
de Drück im Takt und halte eine Sekunde lang gedrückt
es Pulsa al ritmo y mantén un segundo
pt Pressione no ritmo e segure por um segundo
it Premi a tempo e tieni premuto per un secondo
sv Tryck i takt och håll kvar en sekund
id Tekan tepat di ketukan dan tahan sedetik
pl Naciśnij w rytm i przytrzymaj przez sekundę
tr Ritimde bas ve bir saniye basılı tut
ru Нажми в такт и удерживай секунду
ja リズムに合わせて押し、1秒間そのまま
ko 박자에 맞춰 누르고 1초 동안 유지하세요
zh-CN 踩着节拍按下，按住一秒
zh-TW 跟著節拍按下，按住一秒

lvl_417_hint_w2 spread
en Spread the sun with two fingers
nl Trek de zon uit elkaar met twee vingers
fr Écarte deux doigts pour agrandir le soleil
de Zieh die Sonne mit zwei Fingern auseinander
es Agranda el sol separando dos dedos
pt Aumente o sol afastando dois dedos
it Allarga il sole con due dita
sv Dra isär solen med två fingrar
id Regangkan mataharinya dengan dua jari
pl Powiększ słońce, rozsuwając dwa palce
tr İki parmağını açarak güneşi büyüt
ru Разведи два пальца, чтобы увеличить солнце
ja 2本の指で太陽を広げよう
ko 두 손가락을 벌려 해를 키우세요
zh-CN 双指张开，把太阳放大
zh-TW 雙指張開，把太陽放大

lvl_417_hint_w3
en Tap the scene
nl Tik op de scène
fr Touche la scène
de Tippe auf die Szene
es Toca la escena
pt Toque na cena
it Tocca la scena
sv Tryck på scenen
id Ketuk adegannya
pl Stuknij scenę
tr Sahneye dokun
ru Нажми на сцену
ja 画面をタップ
ko 화면을 탭하세요
zh-CN 点击画面
zh-TW 點擊畫面

lvl_418_hint_w2
en Tap grandpa
nl Tik op opa
fr Touche papi
de Tippe auf Opa
es Toca al abuelo
pt Toque no vovô
it Tocca il nonno
sv Tryck på farfar
id Ketuk kakek
pl Stuknij dziadka
tr Dedeye dokun
ru Нажми на дедушку
ja おじいちゃんをタップ
ko 할아버지를 탭하세요
zh-CN 点击爷爷
zh-TW 點擊爺爺

lvl_418_hint_w3
en Swipe right on the room, away from grandpa
nl Veeg naar rechts over de kamer, weg van opa
fr Glisse vers la droite dans la pièce, loin de papi
de Wische im Zimmer nach rechts, weg von Opa
es Desliza a la derecha en la habitación, lejos del abuelo
pt Deslize para a direita na sala, longe do vovô
it Scorri a destra nella stanza, lontano dal nonno
sv Svep åt höger i rummet, bort från farfar
id Usap ke kanan di ruangan, jauh dari kakek
pl Przesuń w prawo po pokoju, z dala od dziadka
tr Odada, dededen uzakta sağa kaydır
ru Проведи вправо по комнате, подальше от дедушки
ja おじいちゃんから離れた所で右にスワイプ
ko 할아버지 말고 방에서 오른쪽으로 스와이프하세요
zh-CN 在房间里避开爷爷，向右滑动
zh-TW 在房間裡避開爺爺，向右滑動

lvl_418_hint_w4
en Now swipe left on the room
nl Veeg nu naar links over de kamer
fr Glisse maintenant vers la gauche dans la pièce
de Wische jetzt im Zimmer nach links
es Ahora desliza a la izquierda en la habitación
pt Agora deslize para a esquerda na sala
it Ora scorri a sinistra nella stanza
sv Svep nu åt vänster i rummet
id Sekarang usap ke kiri di ruangan
pl Teraz przesuń w lewo po pokoju
tr Şimdi odada sola kaydır
ru Теперь проведи влево по комнате
ja 次は部屋で左にスワイプ
ko 이제 방에서 왼쪽으로 스와이프하세요
zh-CN 现在在房间里向左滑动
zh-TW 現在在房間裡向左滑動

lvl_418_hint_w5
en Tap the room, then tap again
nl Tik op de kamer en tik dan nog een keer
fr Touche la pièce, puis touche encore
de Tippe auf das Zimmer und dann noch einmal
es Toca la habitación y luego otra vez
pt Toque na sala e depois toque de novo
it Tocca la stanza, poi tocca di nuovo
sv Tryck på rummet och tryck sedan igen
id Ketuk ruangan, lalu ketuk lagi
pl Stuknij pokój, a potem jeszcze raz
tr Odaya dokun, sonra bir daha dokun
ru Нажми на комнату, потом ещё раз
ja 部屋をタップして、もう一度タップ
ko 방을 탭한 다음 한 번 더 탭하세요
zh-CN 点击房间，然后再点一次
zh-TW 點擊房間，然後再點一次

lvl_418_oret_w
en AAARGH! Let me sleep!
nl AAARGH! Laat me slapen!
fr AAARGH ! Laisse-moi dormir !
de AAARGH! Lass mich schlafen!
es ¡AAARGH! ¡Déjame dormir!
pt AAARGH! Me deixa dormir!
it AAARGH! Lasciami dormire!
sv AAARGH! Låt mig sova!
id AAARGH! Biarkan aku tidur!
pl AAARGH! Daj mi spać!
tr AAARGH! Bırak da uyuyayım!
ru А-А-А-А! Дай поспать!
ja うがー！寝かせろ！
ko 으아악! 잠 좀 자자!
zh-CN 啊啊啊！让我睡觉！
zh-TW 啊啊啊！讓我睡覺！

lvl_419_hint_w2
en Take the feather
nl Pak de veer
fr Prends la plume
de Nimm die Feder
es Toma la pluma
pt Pegue a pena
it Prendi la piuma
sv Ta fjädern
id Ambil bulu itu
pl Weź piórko
tr Tüyü al
ru Возьми перо
ja 羽根を取ろう
ko 깃털을 집으세요
zh-CN 拿起羽毛
zh-TW 拿起羽毛

lvl_419_hint_w3
en Now hold it on him for a second
nl Houd de veer nu een seconde tegen hem aan
fr Maintenant, garde-la sur lui une seconde
de Halte sie jetzt eine Sekunde lang an ihn
es Ahora mantenla sobre él un segundo
pt Agora segure a pena nele por um segundo
it Ora tienila su di lui per un secondo
sv Håll den nu mot honom en sekund
id Sekarang tahan bulu itu padanya selama sedetik
pl Teraz przytrzymaj je przy nim przez sekundę
tr Şimdi tüyü bir saniye onun üstünde tut
ru Теперь подержи перо у него секунду
ja 羽根をおじさんに1秒間当てよう
ko 이제 깃털을 아저씨에게 1초 동안 대세요
zh-CN 现在把羽毛放在他身上一秒
zh-TW 現在把羽毛放在他身上一秒

lvl_420_w2
en Question 1: Is your character real?
nl Vraag 1: Is je personage echt?
fr Question 1 : ton personnage est-il réel ?
de Frage 1: Ist deine Figur echt?
es Pregunta 1: ¿Tu personaje es real?
pt Pergunta 1: Seu personagem é real?
it Domanda 1: Il tuo personaggio è reale?
sv Fråga 1: Är din figur verklig?
id Pertanyaan 1: Apakah tokohmu nyata?
pl Pytanie 1: Czy twoja postać jest prawdziwa?
tr Soru 1: Karakterin gerçek mi?
ru Вопрос 1: Твой персонаж настоящий?
ja 質問1：実在するキャラクター？
ko 질문 1: 당신의 캐릭터는 실존하나요?
zh-CN 问题1：你的角色是真实存在的吗？
zh-TW 問題1：你的角色是真實存在的嗎？

lvl_420_w3
en Question 2: Does your character wear a hat?
nl Vraag 2: Draagt je personage een hoed?
fr Question 2 : ton personnage porte-t-il un chapeau ?
de Frage 2: Trägt deine Figur einen Hut?
es Pregunta 2: ¿Tu personaje lleva sombrero?
pt Pergunta 2: Seu personagem usa chapéu?
it Domanda 2: Il tuo personaggio porta un cappello?
sv Fråga 2: Bär din figur hatt?
id Pertanyaan 2: Apakah tokohmu memakai topi?
pl Pytanie 2: Czy twoja postać nosi kapelusz?
tr Soru 2: Karakterin şapka takıyor mu?
ru Вопрос 2: Твой персонаж носит шляпу?
ja 質問2：帽子をかぶっている？
ko 질문 2: 당신의 캐릭터는 모자를 쓰나요?
zh-CN 问题2：你的角色戴帽子吗？
zh-TW 問題2：你的角色戴帽子嗎？

lvl_420_w4
en Question 3: Is your character... you?
nl Vraag 3: Is je personage... jijzelf?
fr Question 3 : ton personnage, c'est… toi ?
de Frage 3: Ist deine Figur … du selbst?
es Pregunta 3: ¿Tu personaje eres... tú?
pt Pergunta 3: Seu personagem é... você?
it Domanda 3: Il tuo personaggio sei... tu?
sv Fråga 3: Är din figur... du själv?
id Pertanyaan 3: Apakah tokohmu... kamu sendiri?
pl Pytanie 3: Czy twoja postać to... ty?
tr Soru 3: Karakterin... sen misin?
ru Вопрос 3: Твой персонаж — это... ты?
ja 質問3：そのキャラクターは…あなた？
ko 질문 3: 당신의 캐릭터는... 당신인가요?
zh-CN 问题3：你的角色……就是你吗？
zh-TW 問題3：你的角色……就是你嗎？

lvl_420_hint_w2
en Don't answer him: tap the guesser five times, quickly!
nl Geef geen antwoord: tik snel vijf keer op de waarzegger!
fr Ne lui réponds pas : touche vite le devin cinq fois !
de Antworte ihm nicht: Tippe den Wahrsager schnell fünfmal an!
es No le respondas: ¡toca al adivino cinco veces, rápido!
pt Não responda: toque no adivinho cinco vezes, rápido!
it Non rispondergli: tocca l'indovino cinque volte, veloce!
sv Svara inte: tryck på spåmannen fem gånger, snabbt!
id Jangan dijawab: ketuk si peramal lima kali, cepat!
pl Nie odpowiadaj: stuknij wróżbitę pięć razy, szybko!
tr Cevap verme: falcıya hızlıca beş kez dokun!
ru Не отвечай: быстро нажми на гадателя пять раз!
ja 答えないで、占い師をすばやく5回タップ！
ko 대답하지 말고 점쟁이를 빠르게 다섯 번 탭하세요!
zh-CN 别回答他：快速点击算命先生五次！
zh-TW 別回答他：快速點擊算命師五次！

lvl_421_hint_w2
en Hold the cushion for two seconds
nl Houd het kussen twee seconden ingedrukt
fr Appuie deux secondes sur le coussin
de Halte das Kissen zwei Sekunden lang gedrückt
es Mantén pulsado el cojín dos segundos
pt Segure a almofada por dois segundos
it Tieni premuto il cuscino per due secondi
sv Håll på kudden i två sekunder
id Tahan bantalnya selama dua detik
pl Przytrzymaj poduszkę przez dwie sekundy
tr Mindere iki saniye basılı tut
ru Удерживай подушку две секунды
ja クッションを2秒間長押し
ko 쿠션을 2초 동안 누르고 계세요
zh-CN 按住坐垫两秒
zh-TW 按住坐墊兩秒

lvl_421_hint_w3
en Tap the cushion once more
nl Tik nog één keer op het kussen
fr Touche encore une fois le coussin
de Tippe noch einmal auf das Kissen
es Toca el cojín una vez más
pt Toque na almofada mais uma vez
it Tocca il cuscino ancora una volta
sv Tryck på kudden en gång till
id Ketuk bantalnya sekali lagi
pl Stuknij poduszkę jeszcze raz
tr Mindere bir kez daha dokun
ru Нажми на подушку ещё раз
ja もう一度クッションをタップ
ko 쿠션을 한 번 더 탭하세요
zh-CN 再点击一次坐垫
zh-TW 再點擊一次坐墊

lvl_422_kingsmeh_w
en Ha! Ha! Ha!
nl Ha! Ha! Ha!
fr Ha ! Ha ! Ha !
de Ha! Ha! Ha!
es ¡Ja! ¡Ja! ¡Ja!
pt Rá! Rá! Rá!
it Ah! Ah! Ah!
sv Ha! Ha! Ha!
id Ha! Ha! Ha!
pl Ha! Ha! Ha!
tr Ha! Ha! Ha!
ru Ха! Ха! Ха!
ja ハッハッハ！
ko 하! 하! 하!
zh-CN 哈！哈！哈！
zh-TW 哈！哈！哈！

lvl_422_hint_w2
en Tap anywhere five times, quickly!
nl Tik snel vijf keer, waar je maar wilt!
fr Touche vite cinq fois n'importe où !
de Tippe schnell fünfmal irgendwohin!
es ¡Toca cinco veces donde sea, rápido!
pt Toque em qualquer lugar cinco vezes, rápido!
it Tocca ovunque cinque volte, veloce!
sv Tryck var som helst fem gånger, snabbt!
id Ketuk di mana saja lima kali, cepat!
pl Stuknij gdziekolwiek pięć razy, szybko!
tr Herhangi bir yere hızlıca beş kez dokun!
ru Быстро нажми пять раз в любом месте!
ja どこでもいいから、すばやく5回タップ！
ko 아무 곳이나 빠르게 다섯 번 탭하세요!
zh-CN 随便点哪里，快速点五次！
zh-TW 隨便點哪裡，快速點五次！

lvl_423_hint_w2 pinch
en Pinch the rocket with two fingers first
nl Knijp eerst de raket met twee vingers
fr Pince d'abord la fusée avec deux doigts
de Zieh zuerst die Rakete mit zwei Fingern zusammen
es Primero pellizca el cohete con dos dedos
pt Primeiro junte dois dedos sobre o foguete
it Prima pizzica il razzo con due dita
sv Nyp först ihop raketen med två fingrar
id Cubit dulu roketnya dengan dua jari
pl Najpierw zsuń dwa palce na rakiecie
tr Önce roketi iki parmakla sıkıştır
ru Сначала сожми ракету двумя пальцами
ja まずロケットを2本の指でつまもう
ko 먼저 로켓 위에서 두 손가락을 오므리세요
zh-CN 先用双指捏合火箭
zh-TW 先用雙指捏合火箭

lvl_423_hint_w3
en Now hold the button down for a second
nl Houd nu de knop een seconde ingedrukt
fr Maintenant, appuie une seconde sur le bouton
de Halte jetzt den Knopf eine Sekunde lang gedrückt
es Ahora mantén pulsado el botón un segundo
pt Agora segure o botão por um segundo
it Ora tieni premuto il pulsante per un secondo
sv Håll nu in knappen en sekund
id Sekarang tahan tombolnya selama sedetik
pl Teraz przytrzymaj przycisk przez sekundę
tr Şimdi düğmeye bir saniye basılı tut
ru Теперь удерживай кнопку секунду
ja 次はボタンを1秒間長押し
ko 이제 버튼을 1초 동안 누르고 계세요
zh-CN 现在按住按钮一秒
zh-TW 現在按住按鈕一秒

lvl_424_hint_w2
en Swipe right from the birthday boy
nl Veeg naar rechts vanaf de jarige
fr Glisse vers la droite depuis le héros du jour
de Wische vom Geburtstagskind aus nach rechts
es Desliza a la derecha desde el cumpleañero
pt Deslize para a direita a partir do aniversariante
it Scorri a destra dal festeggiato
sv Svep åt höger från födelsedagsbarnet
id Usap ke kanan dari anak yang berulang tahun
pl Przesuń w prawo od solenizanta
tr Doğum günü çocuğundan sağa kaydır
ru Проведи вправо от именинника
ja 誕生日の男の子から右にスワイプ
ko 생일인 아이에게서 오른쪽으로 스와이프하세요
zh-CN 从过生日的男孩开始向右滑动
zh-TW 從過生日的男孩開始向右滑動

lvl_424_hint_w3
en Tap him
nl Tik op hem
fr Touche-le
de Tippe ihn an
es Tócalo
pt Toque nele
it Toccalo
sv Tryck på honom
id Ketuk dia
pl Stuknij go
tr Ona dokun
ru Нажми на него
ja 男の子をタップ
ko 아이를 탭하세요
zh-CN 点击他
zh-TW 點擊他

lvl_424_hint_w4
en Tap him quickly, at least five times
nl Tik snel op hem, minstens vijf keer
fr Touche-le vite, au moins cinq fois
de Tippe ihn schnell an, mindestens fünfmal
es Tócalo rápido, al menos cinco veces
pt Toque nele rápido, pelo menos cinco vezes
it Toccalo veloce, almeno cinque volte
sv Tryck på honom snabbt, minst fem gånger
id Ketuk dia dengan cepat, minimal lima kali
pl Stuknij go szybko, co najmniej pięć razy
tr Ona hızlıca en az beş kez dokun
ru Быстро нажми на него, не меньше пяти раз
ja 男の子をすばやく5回以上タップ
ko 아이를 빠르게 다섯 번 이상 탭하세요
zh-CN 快速点击他，至少五次
zh-TW 快速點擊他，至少五次

lvl_425_hint_w2 spread
en Spread the muscle man with two fingers
nl Trek de krachtpatser uit elkaar met twee vingers
fr Agrandis le costaud en écartant deux doigts
de Zieh den Muskelprotz mit zwei Fingern auseinander
es Agranda al musculoso separando dos dedos
pt Aumente o marombeiro afastando dois dedos
it Allarga il muscoloso con due dita
sv Dra isär muskelknutten med två fingrar
id Regangkan si pria berotot dengan dua jari
pl Powiększ osiłka, rozsuwając dwa palce
tr İki parmağını açarak kaslı adamı büyüt
ru Разведи два пальца, чтобы увеличить качка
ja 2本の指でマッチョを広げよう
ko 두 손가락을 벌려 근육맨을 키우세요
zh-CN 双指张开，把肌肉男放大
zh-TW 雙指張開，把肌肉男放大

lvl_425_hint_w3
en Tap him
nl Tik op hem
fr Touche-le
de Tippe ihn an
es Tócalo
pt Toque nele
it Toccalo
sv Tryck på honom
id Ketuk dia
pl Stuknij go
tr Ona dokun
ru Нажми на него
ja マッチョをタップ
ko 근육맨을 탭하세요
zh-CN 点击他
zh-TW 點擊他

lvl_425_hint_w4
en Tap to finish
nl Tik om af te ronden
fr Touche pour terminer
de Tippe, um abzuschließen
es Toca para terminar
pt Toque para terminar
it Tocca per finire
sv Tryck för att avsluta
id Ketuk untuk menyelesaikan
pl Stuknij, aby zakończyć
tr Bitirmek için dokun
ru Нажми, чтобы закончить
ja タップして終わり
ko 탭해서 마무리하세요
zh-CN 点击完成
zh-TW 點擊完成

lvl_426_hint_w2 spread
en Spread the bully with two fingers
nl Trek de pestkop uit elkaar met twee vingers
fr Étire la brute en écartant deux doigts
de Zieh den Rüpel mit zwei Fingern auseinander
es Estira al abusón separando dos dedos
pt Estique o valentão afastando dois dedos
it Allarga il bullo con due dita
sv Dra isär översittaren med två fingrar
id Regangkan si perundung dengan dua jari
pl Rozciągnij łobuza, rozsuwając dwa palce
tr İki parmağını açarak zorbayı uzat
ru Разведи два пальца, чтобы растянуть задиру
ja 2本の指でいじめっ子を広げよう
ko 두 손가락을 벌려 불량배를 늘리세요
zh-CN 双指张开，把恶霸拉长
zh-TW 雙指張開，把惡霸拉長

lvl_426_hint_w3
en Poke him five times, quickly
nl Por hem snel vijf keer
fr Tapote-le vite, cinq fois
de Stups ihn schnell fünfmal an
es Dale cinco toques, rápido
pt Cutuque-o cinco vezes, rápido
it Punzecchialo cinque volte, veloce
sv Peta på honom fem gånger, snabbt
id Colek dia lima kali, cepat
pl Szturchnij go szybko pięć razy
tr Onu hızlıca beş kez dürt
ru Быстро ткни его пять раз
ja いじめっ子をすばやく5回つつこう
ko 불량배를 빠르게 다섯 번 쿡 찌르세요
zh-CN 快速戳他五次
zh-TW 快速戳他五次

lvl_426_hint_w4 pinch
en Now pinch him with two fingers
nl Knijp hem nu met twee vingers
fr Maintenant, pince-le avec deux doigts
de Zieh ihn jetzt mit zwei Fingern zusammen
es Ahora pellízcalo con dos dedos
pt Agora junte dois dedos sobre ele
it Ora pizzicalo con due dita
sv Nyp nu ihop honom med två fingrar
id Sekarang cubit dia dengan dua jari
pl Teraz zsuń na nim dwa palce
tr Şimdi onu iki parmakla sıkıştır
ru Теперь сожми его двумя пальцами
ja 次は2本の指でいじめっ子をつまもう
ko 이제 불량배 위에서 두 손가락을 오므리세요
zh-CN 现在用双指捏合他
zh-TW 現在用雙指捏合他

lvl_426_hint_w5
en Tap him
nl Tik op hem
fr Touche-le
de Tippe ihn an
es Tócalo
pt Toque nele
it Toccalo
sv Tryck på honom
id Ketuk dia
pl Stuknij go
tr Ona dokun
ru Нажми на него
ja いじめっ子をタップ
ko 불량배를 탭하세요
zh-CN 点击他
zh-TW 點擊他

lvl_426_hint_w6
en Tap him once more
nl Tik nog één keer op hem
fr Touche-le encore une fois
de Tippe ihn noch einmal an
es Tócalo una vez más
pt Toque nele mais uma vez
it Toccalo ancora una volta
sv Tryck på honom en gång till
id Ketuk dia sekali lagi
pl Stuknij go jeszcze raz
tr Ona bir kez daha dokun
ru Нажми на него ещё раз
ja もう一度いじめっ子をタップ
ko 불량배를 한 번 더 탭하세요
zh-CN 再点击他一次
zh-TW 再點擊他一次

lvl_427_hint_w2
en Tap the frying pan five times, quickly!
nl Tik snel vijf keer op de koekenpan!
fr Touche vite la poêle cinq fois !
de Tippe schnell fünfmal auf die Pfanne!
es ¡Toca la sartén cinco veces, rápido!
pt Toque na frigideira cinco vezes, rápido!
it Tocca la padella cinque volte, veloce!
sv Tryck på stekpannan fem gånger, snabbt!
id Ketuk wajannya lima kali, cepat!
pl Stuknij patelnię pięć razy, szybko!
tr Tavaya hızlıca beş kez dokun!
ru Быстро нажми на сковородку пять раз!
ja フライパンをすばやく5回タップ！
ko 프라이팬을 빠르게 다섯 번 탭하세요!
zh-CN 快速点击平底锅五次！
zh-TW 快速點擊平底鍋五次！

lvl_428_hint_w2
en Hold room 1 until the cat sleeps
nl Houd kamer 1 ingedrukt tot de kat slaapt
fr Appuie sur la pièce 1 jusqu'à ce que le chat dorme
de Halte Zimmer 1 gedrückt, bis die Katze schläft
es Mantén pulsada la habitación 1 hasta que el gato duerma
pt Segure o quarto 1 até o gato dormir
it Tieni premuta la stanza 1 finché il gatto non dorme
sv Håll på rum 1 tills katten sover
id Tahan kamar 1 sampai kucingnya tidur
pl Przytrzymaj pokój 1, aż kot zaśnie
tr Kedi uyuyana kadar 1. odaya basılı tut
ru Удерживай комнату 1, пока кот не уснёт
ja ネコが眠るまで部屋1を長押し
ko 고양이가 잠들 때까지 1번 방을 누르세요
zh-CN 按住1号房间，直到猫睡着
zh-TW 按住1號房間，直到貓睡著

lvl_428_hint_w3
en Hold room 2 until the dog naps
nl Houd kamer 2 ingedrukt tot de hond dut
fr Appuie sur la pièce 2 jusqu'à ce que le chien s'assoupisse
de Halte Zimmer 2 gedrückt, bis der Hund döst
es Mantén pulsada la habitación 2 hasta que el perro se duerma
pt Segure o quarto 2 até o cachorro cochilar
it Tieni premuta la stanza 2 finché il cane non si appisola
sv Håll på rum 2 tills hunden slumrar
id Tahan kamar 2 sampai anjingnya tertidur
pl Przytrzymaj pokój 2, aż pies się zdrzemnie
tr Köpek uyuklayana kadar 2. odaya basılı tut
ru Удерживай комнату 2, пока пёс не задремлет
ja イヌがうたた寝するまで部屋2を長押し
ko 강아지가 졸 때까지 2번 방을 누르세요
zh-CN 按住2号房间，直到狗打盹
zh-TW 按住2號房間，直到狗打盹

lvl_428_hint_w4
en Hold room 3 until the balloon is tied
nl Houd kamer 3 ingedrukt tot de ballon vastzit
fr Appuie sur la pièce 3 jusqu'à ce que le ballon soit attaché
de Halte Zimmer 3 gedrückt, bis der Ballon festgebunden ist
es Mantén pulsada la habitación 3 hasta que el globo esté atado
pt Segure o quarto 3 até o balão ficar amarrado
it Tieni premuta la stanza 3 finché il palloncino non è legato
sv Håll på rum 3 tills ballongen är fastknuten
id Tahan kamar 3 sampai balonnya terikat
pl Przytrzymaj pokój 3, aż balon będzie przywiązany
tr Balon bağlanana kadar 3. odaya basılı tut
ru Удерживай комнату 3, пока шарик не привяжут
ja 風船が結ばれるまで部屋3を長押し
ko 풍선이 묶일 때까지 3번 방을 누르세요
zh-CN 按住3号房间，直到气球系好
zh-TW 按住3號房間，直到氣球綁好

lvl_428_hint_w5
en Poke room 4 five times quickly, never hold
nl Por snel vijf keer in kamer 4, nooit vasthouden
fr Tapote vite la pièce 4 cinq fois, sans jamais maintenir
de Stups Zimmer 4 schnell fünfmal an, nie gedrückt halten
es Toca la habitación 4 cinco veces rápido, sin mantener
pt Cutuque o quarto 4 cinco vezes rápido, sem segurar
it Punzecchia la stanza 4 cinque volte, veloce, senza tenere premuto
sv Peta snabbt på rum 4 fem gånger, håll aldrig kvar
id Colek kamar 4 lima kali dengan cepat, jangan ditahan
pl Szturchnij szybko pokój 4 pięć razy, nie przytrzymuj
tr 4. odayı hızlıca beş kez dürt, asla basılı tutma
ru Быстро ткни комнату 4 пять раз, не удерживая
ja 部屋4をすばやく5回つつこう、長押しはダメ
ko 4번 방을 빠르게 다섯 번 찌르세요, 누르고 있지 말고요
zh-CN 快速戳4号房间五次，不要按住
zh-TW 快速戳4號房間五次，不要按住

lvl_429_hint_w2
en Hold anywhere for two seconds
nl Houd ergens twee seconden ingedrukt
fr Appuie n'importe où pendant deux secondes
de Halte irgendwo zwei Sekunden lang gedrückt
es Mantén pulsado en cualquier sitio dos segundos
pt Segure em qualquer lugar por dois segundos
it Tieni premuto in un punto qualsiasi per due secondi
sv Håll var som helst i två sekunder
id Tahan di mana saja selama dua detik
pl Przytrzymaj w dowolnym miejscu przez dwie sekundy
tr Herhangi bir yere iki saniye basılı tut
ru Удерживай палец в любом месте две секунды
ja どこでもいいので2秒間長押し
ko 아무 곳이나 2초 동안 누르고 계세요
zh-CN 在任意位置按住两秒
zh-TW 在任意位置按住兩秒

lvl_429_hint_w3
en Wait... then tap five times
nl Wacht... en tik dan vijf keer
fr Attends… puis touche cinq fois
de Warte … dann tippe fünfmal
es Espera... y luego toca cinco veces
pt Espere... e depois toque cinco vezes
it Aspetta... poi tocca cinque volte
sv Vänta... och tryck sedan fem gånger
id Tunggu... lalu ketuk lima kali
pl Poczekaj... a potem stuknij pięć razy
tr Bekle... sonra beş kez dokun
ru Подожди... а потом нажми пять раз
ja 待って…それから5回タップ
ko 기다렸다가... 다섯 번 탭하세요
zh-CN 等一等……然后点击五次
zh-TW 等一等……然後點擊五次

lvl_429_hint_w4
en Tap five times, now!
nl Tik vijf keer, nu!
fr Touche cinq fois, maintenant !
de Jetzt fünfmal tippen!
es ¡Toca cinco veces, ya!
pt Toque cinco vezes, agora!
it Tocca cinque volte, ora!
sv Tryck fem gånger, nu!
id Ketuk lima kali, sekarang!
pl Stuknij pięć razy, teraz!
tr Beş kez dokun, hemen!
ru Сейчас же нажми пять раз!
ja 今だ、5回タップ！
ko 지금 다섯 번 탭하세요!
zh-CN 现在点击五次！
zh-TW 現在點擊五次！

lvl_430_hint_w2
en Drag the wardrobe down
nl Sleep de kast omlaag
fr Fais glisser l'armoire vers le bas
de Zieh den Schrank nach unten
es Arrastra el armario hacia abajo
pt Arraste o guarda-roupa para baixo
it Trascina giù l'armadio
sv Dra ner garderoben
id Seret lemarinya ke bawah
pl Przeciągnij szafę w dół
tr Dolabı aşağı sürükle
ru Потяни шкаф вниз
ja タンスを下にドラッグ
ko 옷장을 아래로 드래그하세요
zh-CN 把衣柜往下拖
zh-TW 把衣櫃往下拖

lvl_430_hint_w3
en Drag the iron down
nl Sleep het strijkijzer omlaag
fr Fais glisser le fer à repasser vers le bas
de Zieh das Bügeleisen nach unten
es Arrastra la plancha hacia abajo
pt Arraste o ferro para baixo
it Trascina giù il ferro da stiro
sv Dra ner strykjärnet
id Seret setrikanya ke bawah
pl Przeciągnij żelazko w dół
tr Ütüyü aşağı sürükle
ru Потяни утюг вниз
ja アイロンを下にドラッグ
ko 다리미를 아래로 드래그하세요
zh-CN 把熨斗往下拖
zh-TW 把熨斗往下拖

lvl_430_hint_w4
en Tap to finish
nl Tik om af te ronden
fr Touche pour terminer
de Tippe, um abzuschließen
es Toca para terminar
pt Toque para terminar
it Tocca per finire
sv Tryck för att avsluta
id Ketuk untuk menyelesaikan
pl Stuknij, aby zakończyć
tr Bitirmek için dokun
ru Нажми, чтобы закончить
ja タップして終わり
ko 탭해서 마무리하세요
zh-CN 点击完成
zh-TW 點擊完成

lvl_431_hint_w2
en Tap the sleeper five times, quickly!
nl Tik snel vijf keer op de slaper!
fr Touche vite le dormeur cinq fois !
de Tippe den Schläfer schnell fünfmal an!
es ¡Toca al dormilón cinco veces, rápido!
pt Toque no dorminhoco cinco vezes, rápido!
it Tocca il dormiglione cinque volte, veloce!
sv Tryck på den sovande fem gånger, snabbt!
id Ketuk orang yang tidur lima kali, cepat!
pl Stuknij śpiocha pięć razy, szybko!
tr Uyuyan adama hızlıca beş kez dokun!
ru Быстро нажми на спящего пять раз!
ja 寝ている人をすばやく5回タップ！
ko 자는 사람을 빠르게 다섯 번 탭하세요!
zh-CN 快速点击睡觉的人五次！
zh-TW 快速點擊睡覺的人五次！

lvl_432_hint_w2
en Tap the crow first
nl Tik eerst op de kraai
fr Touche d'abord le corbeau
de Tippe zuerst auf die Krähe
es Primero toca el cuervo
pt Primeiro toque no corvo
it Prima tocca il corvo
sv Tryck först på kråkan
id Ketuk gagaknya dulu
pl Najpierw stuknij wronę
tr Önce kargaya dokun
ru Сначала нажми на ворону
ja まずカラスをタップ
ko 먼저 까마귀를 탭하세요
zh-CN 先点击乌鸦
zh-TW 先點擊烏鴉

lvl_432_hint_w3
en Tap him just after the crow caws
nl Tik op hem vlak nadat de kraai krast
fr Touche-le juste après le cri du corbeau
de Tippe ihn an, gleich nachdem die Krähe krächzt
es Tócalo justo después de que grazne el cuervo
pt Toque nele logo depois que o corvo grasnar
it Toccalo subito dopo che il corvo gracchia
sv Tryck på honom precis efter att kråkan kraxat
id Ketuk dia tepat setelah gagaknya berkoak
pl Stuknij go tuż po tym, jak wrona zakracze
tr Karga öter ötmez ona dokun
ru Нажми на него сразу после карканья вороны
ja カラスが鳴いた直後に男の人をタップ
ko 까마귀가 울자마자 남자를 탭하세요
zh-CN 乌鸦一叫就点击他
zh-TW 烏鴉一叫就點擊他

lvl_432_hint_w4
en Tap him twice more
nl Tik nog twee keer op hem
fr Touche-le encore deux fois
de Tippe ihn noch zweimal an
es Tócalo dos veces más
pt Toque nele mais duas vezes
it Toccalo altre due volte
sv Tryck på honom två gånger till
id Ketuk dia dua kali lagi
pl Stuknij go jeszcze dwa razy
tr Ona iki kez daha dokun
ru Нажми на него ещё два раза
ja 男の人をあと2回タップ
ko 남자를 두 번 더 탭하세요
zh-CN 再点击他两次
zh-TW 再點擊他兩次

lvl_433_hint_w2
en Tap the cook
nl Tik op de kok
fr Touche le cuisinier
de Tippe auf den Koch
es Toca al cocinero
pt Toque no cozinheiro
it Tocca il cuoco
sv Tryck på kocken
id Ketuk kokinya
pl Stuknij kucharza
tr Aşçıya dokun
ru Нажми на повара
ja コックさんをタップ
ko 요리사를 탭하세요
zh-CN 点击厨师
zh-TW 點擊廚師

lvl_433_hint_w3
en Leave the boss alone: tap the cook five times, quickly!
nl Laat de baas met rust: tik snel vijf keer op de kok!
fr Laisse le patron tranquille : touche vite le cuisinier cinq fois !
de Lass den Chef in Ruhe: Tippe den Koch schnell fünfmal an!
es Deja en paz al jefe: ¡toca al cocinero cinco veces, rápido!
pt Deixe o chefe em paz: toque no cozinheiro cinco vezes, rápido!
it Lascia stare il capo: tocca il cuoco cinque volte, veloce!
sv Låt chefen vara: tryck på kocken fem gånger, snabbt!
id Jangan ganggu bosnya: ketuk koki lima kali, cepat!
pl Zostaw szefa w spokoju: stuknij kucharza pięć razy, szybko!
tr Patronu rahat bırak: aşçıya hızlıca beş kez dokun!
ru Не трогай начальника: быстро нажми на повара пять раз!
ja ボスはほっといて、コックさんをすばやく5回タップ！
ko 사장은 내버려 두고 요리사를 빠르게 다섯 번 탭하세요!
zh-CN 别理老板：快速点击厨师五次！
zh-TW 別理老闆：快速點擊廚師五次！

lvl_434_hint_w2
en Take the remote from the pocket
nl Pak de afstandsbediening uit de zak
fr Prends la télécommande dans la poche
de Nimm die Fernbedienung aus der Tasche
es Saca el control remoto del bolsillo
pt Pegue o controle remoto no bolso
it Prendi il telecomando dalla tasca
sv Ta fjärrkontrollen ur fickan
id Ambil remot dari sakunya
pl Wyjmij pilota z kieszeni
tr Kumandayı cepten al
ru Достань пульт из кармана
ja ポケットからリモコンを取ろう
ko 주머니에서 리모컨을 꺼내세요
zh-CN 从口袋里拿出遥控器
zh-TW 從口袋裡拿出遙控器

lvl_434_hint_w3
en Tap the TV, each time once it settles
nl Tik op de tv, telkens als hij tot rust is gekomen
fr Touche la télé chaque fois qu'elle s'est calmée
de Tippe jedes Mal auf den Fernseher, sobald er ruhig ist
es Toca la tele cada vez que se calme
pt Toque na TV cada vez que ela se acalmar
it Tocca la TV ogni volta che si calma
sv Tryck på tv:n varje gång den har lugnat sig
id Ketuk TV setiap kali sudah tenang
pl Stuknij telewizor za każdym razem, gdy się uspokoi
tr Televizyon her sakinleştiğinde ona dokun
ru Нажимай на телевизор каждый раз, как он успокоится
ja テレビが落ち着くたびにタップ
ko TV가 잠잠해질 때마다 탭하세요
zh-CN 每次电视平静下来后点击它
zh-TW 每次電視平靜下來後點擊它

lvl_435_hint_w2
en Hold the birthday man for two seconds
nl Houd de jarige twee seconden ingedrukt
fr Appuie deux secondes sur le héros du jour
de Halte das Geburtstagskind zwei Sekunden lang gedrückt
es Mantén pulsado al cumpleañero dos segundos
pt Segure o aniversariante por dois segundos
it Tieni premuto il festeggiato per due secondi
sv Håll på födelsedagsbarnet i två sekunder
id Tahan pria yang berulang tahun selama dua detik
pl Przytrzymaj solenizanta przez dwie sekundy
tr Doğum günü olan adama iki saniye basılı tut
ru Удерживай именинника две секунды
ja 誕生日の男の人を2秒間長押し
ko 생일인 남자를 2초 동안 누르고 계세요
zh-CN 按住过生日的人两秒
zh-TW 按住過生日的人兩秒

lvl_435_hint_w3
en Tap the birthday man
nl Tik op de jarige
fr Touche le héros du jour
de Tippe auf das Geburtstagskind
es Toca al cumpleañero
pt Toque no aniversariante
it Tocca il festeggiato
sv Tryck på födelsedagsbarnet
id Ketuk pria yang berulang tahun
pl Stuknij solenizanta
tr Doğum günü olan adama dokun
ru Нажми на именинника
ja 誕生日の男の人をタップ
ko 생일인 남자를 탭하세요
zh-CN 点击过生日的人
zh-TW 點擊過生日的人
"""

# The columns of each hint drawing that its pictures leave free, from its left to its right
# gesture or icon (or the strip's edge): the words are centred there. Measured on the drawings;
# measure again when a hint's drawing changes.
HINT_FREE = {
    "lvl_401_hint": {2: (99, 649), 3: (82, 649)},
    "lvl_402_hint": {2: (135, 889), 3: (128, 889), 4: (141, 889), 5: (131, 889), 6: (141, 889),
                     7: (180, 889), 8: (163, 889)},
    "lvl_403_hint": {2: (103, 889), 3: (124, 889), 4: (103, 889), 5: (92, 889)},
    "lvl_404_hint": {2: (92, 817)},
    "lvl_405_hint": {2: (92, 889), 3: (142, 889), 4: (166, 889)},
    "lvl_406_hint": {2: (91, 889), 3: (92, 889)},
    "lvl_407_hint": {2: (112, 778), 3: (92, 795), 4: (92, 778)},
    "lvl_408_hint": {2: (82, 800), 3: (142, 657), 4: (142, 657), 5: (142, 657), 6: (142, 657),
                     7: (82, 832)},
    "lvl_409_hint": {2: (132, 889), 3: (92, 889)},
    "lvl_410_hint": {2: (122, 778), 3: (98, 817), 4: (166, 822), 5: (102, 812)},
    "lvl_411_hint": {2: (222, 810), 3: (92, 810), 4: (92, 817), 5: (92, 807)},
    "lvl_412_hint": {2: (102, 812), 3: (102, 817)},
    "lvl_413_hint": {2: (112, 889), 3: (182, 780)},
    "lvl_414_hint": {2: (102, 889), 3: (102, 817), 4: (102, 812)},
    "lvl_415_hint": {2: (92, 817), 3: (189, 822)},
    "lvl_416_hint": {2: (138, 889)},
    "lvl_417_hint": {2: (142, 889), 3: (92, 889)},
    "lvl_418_hint": {2: (92, 800), 3: (152, 889), 4: (182, 889), 5: (125, 889)},
    "lvl_419_hint": {2: (176, 889), 3: (176, 889)},
    "lvl_420_hint": {2: (82, 800)},
    "lvl_421_hint": {2: (99, 649), 3: (82, 649)},
    "lvl_422_hint": {2: (82, 800)},
    "lvl_423_hint": {2: (153, 889), 3: (151, 889)},
    "lvl_424_hint": {2: (152, 819), 3: (92, 819), 4: (175, 819)},
    "lvl_425_hint": {2: (142, 889), 3: (92, 889), 4: (92, 889)},
    "lvl_426_hint": {2: (142, 889), 3: (138, 889), 4: (146, 889), 5: (92, 889), 6: (92, 889)},
    "lvl_427_hint": {2: (82, 800)},
    "lvl_428_hint": {2: (99, 649), 3: (99, 649), 4: (99, 649), 5: (56, 649)},
    "lvl_429_hint": {2: (99, 649), 3: (110, 649), 4: (128, 649)},
    "lvl_430_hint": {2: (132, 817), 3: (132, 817), 4: (102, 812)},
    "lvl_431_hint": {2: (92, 649)},
    "lvl_432_hint": {2: (144, 889), 3: (182, 889), 4: (102, 889)},
    "lvl_433_hint": {2: (82, 889), 3: (82, 800)},
    "lvl_434_hint": {2: (122, 822), 3: (60, 771)},
    "lvl_435_hint": {2: (99, 649), 3: (82, 649)},
}
HINT_PAD = 8       # between the words and a picture beside them
HINT_TOP = 6       # the field's top and bottom margin inside the strip's border

# The captions: where their words lie inside the shape that is drawn for them, in the parent's
# coordinates, at the size and colour that a picture's label had there. The pictures they
# cover are matched by their frames.
CAPTIONS = {
    "lvl_414_wasted_w": dict(parent="lvl_414_wasted", pictures=[[[2, 19]], [[20, 40]]],
                             frames=[[2, 40]], field=(28, 8, 344, 44), size=18, color=WHITE),
    "lvl_418_oret_w": dict(parent="lvl_418_oret", pictures=[[[2, 29]]], frames=[[2, 29]],
                           field=(12, 6, 276, 58), size=20, color=BLACK),
    "lvl_420_w2": dict(parent="lvl_420", pictures=[2], frames=2, field=(644, 150, 512, 100),
                       size=28, color=BLACK),
    "lvl_420_w3": dict(parent="lvl_420", pictures=[3], frames=3, field=(644, 150, 512, 100),
                       size=28, color=BLACK),
    "lvl_420_w4": dict(parent="lvl_420", pictures=[4], frames=4, field=(644, 150, 512, 100),
                       size=28, color=BLACK),
    "lvl_422_kingsmeh_w": dict(parent="lvl_422_kingsmeh", pictures=[[[2, 39]]],
                               frames=[[2, 39]], field=(30, 3, 380, 44), size=18, color=BLACK),
}

FRENCH_SPACE = re.compile(r" ([!?:;»])|(«) ")


def read_words(text):
    """{symbol: [16 texts]} from the table, every language present."""
    words = {}
    for block in text.strip().split("\n\n"):
        lines = block.strip().split("\n")
        head = lines[0].split()
        symbol, gesture = head[0], (head[1] if len(head) > 1 else None)
        by_lang = dict(line.split(" ", 1) for line in lines[1:])
        if list(by_lang) != LANGS:
            raise ValueError(f"{symbol}: the languages are not {LANGS}")
        if gesture is not None and gesture not in DESKTOP:
            raise ValueError(f"{symbol}: unknown gesture {gesture}")
        if symbol in words:
            raise ValueError(f"{symbol}: written twice")
        texts = []
        for lang in LANGS:
            t = by_lang[lang].strip()
            if gesture:
                t += "\n" + DESKTOP[gesture][lang]
            if lang == "fr":  # French keeps its punctuation off the line's start
                t = FRENCH_SPACE.sub(lambda m: "\u00a0" + m.group(1) if m.group(1)
                                     else m.group(2) + "\u00a0", t)
            texts.append(t)
        words[symbol] = texts
    return words


def word_clip(texts, size, text_size, color):
    return {"frames": 17, "size": list(size), "stop": "all", "mouse": False,
            "actions": {"1": ["lang"]}, "textSize": text_size, "textColor": color,
            "labels": texts + [""]}


def place(symbol, clip):
    """Where the word clip goes: its parent, the pictures it covers, its frames and field."""
    if symbol in CAPTIONS:
        return CAPTIONS[symbol]
    m = re.fullmatch(r"(lvl_4\d\d_hint)_w(\d+)", symbol)
    if not m:
        raise ValueError(f"{symbol}: neither a hint frame's words nor a caption")
    parent, frame = m.group(1), int(m.group(2))
    x0, x1 = HINT_FREE[parent][frame]
    hint = clip.symbol(parent)
    field = (x0 + HINT_PAD, HINT_TOP, x1 - x0 - 2 * HINT_PAD, hint["size"][1] - 2 * HINT_TOP)
    return dict(parent=parent, pictures=[frame], frames=frame, size=hint["textSize"],
                color=BLACK, field=field)


def insert_after(mapping, after, key, value):
    """The mapping with key set to value: in place when present, else just after `after`."""
    if key in mapping:
        mapping[key] = value
        return mapping
    out = {}
    for k, v in mapping.items():
        out[k] = v
        if k == after:
            out[key] = value
    return out


def apply(clip, symbol, texts, after):
    """Lays the word clip over its pictures, which lose their words; the clip's symbol goes
    just after the last one placed for the same parent (`after`, by parent) or the parent."""
    p = place(symbol, clip)
    parent = clip.symbol(p["parent"])
    covered = []
    for f in p["pictures"]:
        found = clip.pictures(p["parent"], frames=f)
        if len(found) != 1:
            raise ValueError(f"{symbol}: {len(found)} pictures on frames {f} of {p['parent']}")
        covered += found
    x, y, w, h = p["field"]
    for pic in covered:
        px, py, pw, ph = pic["picture"]
        if not (px <= x and py <= y and x + w <= px + pw and y + h <= py + ph):
            raise ValueError(f"{symbol}: the field {p['field']} leaves {pic['picture']}")
        pic["label"] = ""
    labels = parent.get("labels")
    if isinstance(labels, dict):  # a hint's frame labels stay, empty
        for f in p["pictures"]:
            if str(f) in labels:
                labels[str(f)] = ""
    child = {"name": "words", "symbol": symbol, "at": [x, y], "frames": p["frames"]}
    children = parent["children"]
    old = next((i for i, ch in enumerate(children) if ch.get("symbol") == symbol), None)
    if old is not None:
        children[old] = child
    else:
        children.insert(children.index(covered[-1]) + 1, child)
    clip.data["symbols"] = insert_after(clip.data["symbols"], after.get(p["parent"], p["parent"]),
                                        symbol, word_clip(texts, (w, h), p["size"], p["color"]))
    after[p["parent"]] = symbol


def main():
    words = read_words(WORDS)
    by_file = {}
    for symbol in words:
        by_file.setdefault(symbol[:7], []).append(symbol)
    for scene, symbols in sorted(by_file.items()):
        clip = c.ClipFile(f"{scene}.json")
        after = {}  # each parent's word clips follow it in the file, in the table's order
        for symbol in symbols:
            apply(clip, symbol, words[symbol], after)
        clip.save()


if __name__ == "__main__":
    main()
