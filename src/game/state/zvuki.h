#pragma once

#include <memory>
#include <string>

namespace rt {
class SoundChannel;
}

namespace game {

// The game's sound service. Interface sounds and scene effects play once on a fresh channel
// and only while the sound switch is on; the music, loop and once channels hold what must be
// stopped or repeated and share one volume that follows the switch.
class Zvuki {
  public:
    Zvuki() = delete;

    // Repeat count of music and loops: outlasts any scene.
    static constexpr int REPEAT = 1000;

    static inline std::shared_ptr<rt::SoundChannel> soundCh;   // music
    static inline std::shared_ptr<rt::SoundChannel> soundCh2;  // loop
    static inline std::shared_ptr<rt::SoundChannel> soundCh3;  // once
    static inline double MELTF_ = 1;                           // the shared volume
    static inline int nomer = -3;                              // the music number now playing

    static void PLAY_PROMO(int n);
    static void PLAY_PXM2(int n);
    static void GAME_DOP_CH(int n);
    static void STOP_GAME_DOP_CH();
    static void DOP_CH_3(int n);
    static void STOP_3();
    static void CHANGE_FON_MUSIC(int n);
    static void GAME_MUSIC();
    static void MAIN_MENU_MUSIC();
    static void STOP_MUSIC();
    static void CHANGE_SOUND();
    static void STOP_M();

    // The asset name of a sound by table and number; empty when the number is not in it.
    static std::string promoName(int n);
    static std::string effectName(int n);
    static std::string loopName(int n);
    static std::string onceName(int n);
    static std::string musicName(int n);

    static void reset();

  private:
    static void MUSIC_FUNCTION(int n);
    static void applyVolume();
};

}  // namespace game
