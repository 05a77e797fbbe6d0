#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

// The game's fixed settings.
class All_Constants {
  public:
    All_Constants() = delete;

    static inline const std::string FOR_INIT_GOOGLE_GAMES = "CgkIq7zL5pUMEAIQAQ";
    static inline const std::string FOR_INIT_GAME_CENTER = "com.zqv.pxm2.highscore";
    // Set from the remote configuration; null until then.
    static inline std::optional<std::string> FACEBOOK_LINK;
    static inline std::optional<std::string> TWITTER_LINK;
    static inline const std::string KEYS_SBOR_EVENT = "AllPansCollected";
    static inline const std::string TERMS_HOST = "https://zqv.example.com";

    // The terms-of-use link of the current language.
    static std::string RETURN_TERM_OF_USE();
    static std::string termsOfUseFor(int language);

    static void reset();
};

// The app's rating page.
class SocialThings {
  public:
    SocialThings() = delete;

    static inline const std::string PACKAGE_ID = "com.zqv.pxm2";

    // On Android opens the app's page in the store app; on iOS nothing.
    static void MAKE_RAITING();
    // The player is never taken to have rated.
    static bool RET_DID_RATING() { return false; }
};

}  // namespace game
