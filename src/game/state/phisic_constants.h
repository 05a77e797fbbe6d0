#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/plugs.h"

namespace rt {
class Clip;
}

namespace game {

// The back-key code. Screens write the code of what they show; while the series overlay is
// open the code reads 100 more, but the overlay keeps its own flag, so a screen beneath that
// writes its code while the overlay is open neither loses the overlay nor its own code.
class BackKeyCode {
  public:
    // The codes, by what the back key then does.
    static constexpr int NONE = -1;      // nothing, until the next screen sets its code
    static constexpr int SYSTEM = 0;     // left to the system (the main screen)
    static constexpr int SELECT = 1;     // the level selection closes towards the main screen
    static constexpr int LANGUAGE = 2;   // the language panel closes
    static constexpr int CREDITS = 3;    // the credits close
    static constexpr int DIALOG = 5;     // the confirmation dialog's "no"
    static constexpr int IN_LEVEL = 10;  // the level or the between-levels screen goes to the menus
    static constexpr int OVERLAY = 100;  // added while the series overlay is open

    BackKeyCode& operator=(int code) {
        beneath_ = code;
        return *this;
    }
    operator int() const { return overlayOpen_ ? beneath_ + OVERLAY : beneath_; }

    int beneath() const { return beneath_; }
    bool overlayOpen() const { return overlayOpen_; }
    void openOverlay() { overlayOpen_ = true; }
    void closeOverlay() { overlayOpen_ = false; }
    void reset() {
        beneath_ = SYSTEM;
        overlayOpen_ = false;
    }

  private:
    int beneath_ = SYSTEM;
    bool overlayOpen_ = false;
};

// The global game state and the rules on it. Every screen, scene and service reads and writes
// these fields directly; only the shell saves the lasting part.
class PhisicConstants {
  public:
    PhisicConstants() = delete;

    static constexpr int MAIN_LEVELS = 32;
    static constexpr int ALL_LEVELS = 35;
    static constexpr int KEYS = 10;
    static constexpr int LANGUAGES = 16;
    // The highest score the score rule can give.
    static constexpr int MAX_LEVEL_SCORE = 10699;

    // Progress and play order
    static inline int OPENED_LEVELS = 1;
    static inline int CURRENT_LEVEL = 0;
    static const std::array<int, ALL_LEVELS> LEVEL_ARRAY;
    static const std::array<int, ALL_LEVELS> MUSIC_ARRAY;
    static inline bool GOTOMAIN = false;

    // Scores
    static inline std::array<int, ALL_LEVELS> HI_SCORES{};
    static inline int SUM_SCORES = 0;
    static inline int LEVEL_TIME = 0;
    static inline int LEVEL_CLICKS = 0;
    static inline int LEVEL_SCORE = 0;
    static constexpr int SUPER_SCORE = 300000;

    // Keys and losses
    static inline std::array<int, KEYS> KEYS_ARRAY{};
    static inline int KEYS_SUMMA = 0;
    static inline std::array<int, MAIN_LEVELS> LOOSE_LEVEL{};
    static inline bool LOOSE_EVERY_LEVEL = false;
    static inline int LOST10Times = 0;
    static inline int LEVEL_16_ACH = 0;

    // Hints, language, screen, input
    static inline bool HINTS_BOO = false;
    static inline int LANGUAGE_GAME = 0;
    static inline bool IS_IOS = false;
    static inline int RAZRESHENIE_EKRANA = 1;
    static inline BackKeyCode ANDROID_BACK;
    static inline bool SOUND = true;
    static inline bool ZVUK_KLIKA = true;
    static constexpr int FADES_TIME = 10;

    // Services
    static inline bool STATUS_FOR_ALL_LIBRARIES = false;
    static inline bool SET_CONSENT = false;
    static inline bool GOOGLE_START_GAME_POKAZ = true;
    static inline bool APPLE_SUB_ALLOW = true;
    static inline std::optional<std::string> GOOGLE_HI;
    static inline std::optional<std::string> APPLE_HI;
    static inline bool DEBUG_MODE = false;
    static inline int FIRST_ZAPUSK_IGRY = 0;
    static inline std::vector<nlohmann::json> AR_FRIENDS;

    // Ad-network settings (build-time).
    static inline const std::string ADMOB_APP_KEY_ANDROID =
        "ca-app-pub-4827301956482730/1938475620";
    static inline const std::string ADMOB_APP_KEY_IOS = "";
    static inline const std::string ANDROID_INTERSTITIAL_PLACEMENT_NAME_ADMOB =
        "ca-app-pub-4827301956482730/5061728394";
    static inline const std::string IOS_INTERSTITIAL_PLACEMENT_NAME_ADMOB = "";
    static inline const std::string ANDROID_VIDEO_PLACEMENT_NAME_ADMOB =
        "ca-app-pub-4827301956482730/7294051836";
    static inline const std::string IOS_VIDEO_PLACEMENT_NAME_ADMOB = "";
    static inline const std::string IRONSOURCE_APP_KEY_ANDROID = "1c7e9a4f";
    static inline const std::string IRONSOURCE_APP_KEY_IOS = "b35d08e2";

    // The one consent, analytics and ad service: made on the first call by the maker plugged
    // in. Without one, an inert service that never grants consent.
    static ReklamaService& getAllReklama();
    static void plugAllReklama(std::function<std::shared_ptr<ReklamaService>()> make);

    static void TEST_OR_FINAL(bool test);
    static void CHANGE_ALL_LEVEL_SCORES(const std::vector<int>& list, int offset);
    static void RESET_HI_SCORES();
    static void CALCULATE_LEVEL_SCORE();
    static void CHANGE_SUM_AFTER_LEVEL();
    static void REAL_CHANGE_SUM();
    static void TAKE_KEY(int index);
    static void CHANGE_KEY_PRESTART(const std::vector<int>& list, int offset);
    static void TEST_LOOSE_EVERYTHING();
    static void TEST_LOOSE_PRESTART();
    static void LANG_PRESTART(std::string_view code);
    static void CHANGE_DIMENSIONS_IN_GAME(double width, double height);
    static void CHANGE_LANG(rt::Clip& clip);
    static void CHANGE_IF_ANDROID(rt::Clip& clip);
    static void goTOOOO(rt::Clip& clip, int frame);
    static void CLICK_FACEBOOK();
    static void CLICK_TWITTER();
    static int PRESTART_TEST_IN_MAIN();

    // The score rule with the random part given, r in [0, 1).
    static int scoreFor(double r, int time, int clicks);
    // The language code of an index, "en" outside 0 to 15.
    static const std::string& languageCode(int index);
    // The game's language for a system language code ("zh" is simplified Chinese), or none:
    // the start-up then falls back to English.
    static std::optional<int> languageIndex(std::string_view code);

    // Everything above as one JSON object, keys named as the fields.
    static nlohmann::json state();
    // Every field back to its initial value; the service and its maker are dropped.
    static void reset();

  private:
    static const std::array<std::string, LANGUAGES> LANG_ARR;
    static inline std::shared_ptr<ReklamaService> allReklama_;
    static inline std::function<std::shared_ptr<ReklamaService>()> makeAllReklama_;
};

}  // namespace game
