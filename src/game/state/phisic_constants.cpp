/*
 * Applies the game's rules to its shared static fields: scores, keys, losses, language, screen
 * class and the service made on demand. A finished level runs from LEVEL_TIME and LEVEL_CLICKS
 * through CALCULATE_LEVEL_SCORE into LEVEL_SCORE, which CHANGE_SUM_AFTER_LEVEL then weighs against
 * the stored best, so the calculation has to come first. Saved values enter through the methods
 * taking a list and an offset, which lets scores and keys share one list.
 */
#include "game/state/phisic_constants.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/state/all_constants.h"
#include "runtime/clip.h"
#include "runtime/context.h"

namespace game {

// Each number from 1 to 35 stands here exactly once, so reorder by swapping entries.
const std::array<int, PhisicConstants::ALL_LEVELS> PhisicConstants::LEVEL_ARRAY = {
    31, 7, 1,  20, 35, 3,  33, 14, 6,  32, 2,  11, 25, 13, 12, 30, 8, 4,
    34, 5, 22, 16, 18, 21, 17, 15, 19, 29, 26, 23, 28, 9,  27, 10, 24};

const std::array<int, PhisicConstants::ALL_LEVELS> PhisicConstants::MUSIC_ARRAY = {
    1, 2,   3,   4, 402, 403, 405, 406, 408, 2,   3, 409, 1, 410, 3,   4, 1, 2,
    3, 414, 415, 2, 3,   4,   416, 2,   3,   418, 1, 2,   3, 419, 420, 2, 3};

// The position is the language's number throughout: it is saved with the progress, picks the terms
// page and, plus one, the clip frame. Reordering would change the language of existing saves.
const std::array<std::string, PhisicConstants::LANGUAGES> PhisicConstants::LANG_ARR = {
    "en", "nl", "fr", "de", "es", "pt", "it",    "sv",
    "id", "pl", "tr", "ru", "ja", "ko", "zh-CN", "zh-TW"};

namespace {

// Test leaderboard identifiers, for a build that submits to the test boards.
const std::string TEST_GOOGLE_HI = "CgkIq7zL5pUMEAIQZZ";
const std::string TEST_APPLE_HI = "com.zqv.pxm2.testscore";

// Stands in while no service is plugged in: it starts nothing, so consent never comes.
class InertReklama : public ReklamaService {
  public:
    void INITIALISATION() override {}
    void OTHER_EVENTS(const std::string&) override {}
    void LEVEL_START(const std::string&) override {}
    void LEVEL_COMPLETE(const std::string&) override {}
    void LEVEL_FAILED(const std::string&) override {}
};

// Reads a missing element as 0, so a short list fills the remaining scores or keys with zeros.
int valueAt(const std::vector<int>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(index)];
}

// Both ends are inclusive. The bands do not overlap, so their order has no effect on the result.
struct AspectBand {
    int from;
    int to;
    int aspect;
};
// Ratios (longer side / shorter side, in hundredths) and their layout class; any other is 1.
constexpr AspectBand ASPECT_BANDS[] = {
    {142, 142, 6}, {148, 158, 2}, {159, 164, 3}, {165, 174, 4}, {175, 205, 5}};

// An unset identifier becomes JSON null, which keeps its key present in the state object.
nlohmann::json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

}  // namespace

// A maker that returns null also ends in the inert service, so the dereference below has an
// object. The reference is good only while allReklama_ holds that object; fetch it again after
// reset().
ReklamaService& PhisicConstants::getAllReklama() {
    if (!allReklama_) {
        if (makeAllReklama_) allReklama_ = makeAllReklama_();
        if (!allReklama_) allReklama_ = std::make_shared<InertReklama>();
    }
    return *allReklama_;
}

// Only stores the maker. Once getAllReklama() has made a service, a new maker has no effect until
// reset() drops that service, so plug it in before the first use.
void PhisicConstants::plugAllReklama(std::function<std::shared_ptr<ReklamaService>()> make) {
    makeAllReklama_ = std::move(make);
}

void PhisicConstants::TEST_OR_FINAL(bool test) {
    GOOGLE_HI = test ? TEST_GOOGLE_HI : All_Constants::FOR_INIT_GOOGLE_GAMES;
    APPLE_HI = test ? TEST_APPLE_HI : All_Constants::FOR_INIT_GAME_CENTER;
}

// The sum is rebuilt from zero along with the scores, so loading a second list replaces the first
// total.
void PhisicConstants::CHANGE_ALL_LEVEL_SCORES(const std::vector<int>& list, int offset) {
    SUM_SCORES = 0;
    for (int i = 0; i < ALL_LEVELS; ++i) {
        HI_SCORES[static_cast<std::size_t>(i)] = valueAt(list, offset + i);
        SUM_SCORES += HI_SCORES[static_cast<std::size_t>(i)];
    }
}

void PhisicConstants::RESET_HI_SCORES() {
    HI_SCORES.fill(0);
    SUM_SCORES = 0;
}

// With r = 0.5, time 1200 and 5 clicks this gives 1150 + 5000 + 2200 = 8350. The top is 1299 +
// 6200 + 3200 = 10699 for non-negative inputs; MAX_LEVEL_SCORE must follow any change here,
// because the loader turns higher scores into 0.
int PhisicConstants::scoreFor(double r, int time, int clicks) {
    int base = 1000 + static_cast<int>(std::floor(300 * r));
    int timeBonus = std::max(0, 6200 - time);
    // Clicks are capped so a huge count cannot overflow the product.
    int pressBonus = std::max(0, 3200 - 200 * std::min(clicks, 16));
    return base + timeBonus + pressBonus;
}

void PhisicConstants::CALCULATE_LEVEL_SCORE() {
    LEVEL_SCORE = scoreFor(rt::Context::current().random(), LEVEL_TIME, LEVEL_CLICKS);
}

// Levels count from 1 and the array from 0. Level 0, the value after reset(), is ignored, and an
// equal or lower score leaves both the best and the sum alone.
void PhisicConstants::CHANGE_SUM_AFTER_LEVEL() {
    if (CURRENT_LEVEL < 1 || CURRENT_LEVEL > ALL_LEVELS) return;
    int& best = HI_SCORES[static_cast<std::size_t>(CURRENT_LEVEL - 1)];
    if (LEVEL_SCORE <= best) return;
    best = LEVEL_SCORE;
    REAL_CHANGE_SUM();
}

void PhisicConstants::REAL_CHANGE_SUM() {
    SUM_SCORES = 0;
    for (int score : HI_SCORES)
        SUM_SCORES += score;
}

void PhisicConstants::TAKE_KEY(int index) {
    if (index < 0 || index >= KEYS) return;
    KEYS_ARRAY[static_cast<std::size_t>(index)] = 1;
    KEYS_SUMMA += 1;
}

void PhisicConstants::CHANGE_KEY_PRESTART(const std::vector<int>& list, int offset) {
    for (int i = 0; i < KEYS; ++i) {
        KEYS_ARRAY[static_cast<std::size_t>(i)] = valueAt(list, offset + i);
        KEYS_SUMMA += KEYS_ARRAY[static_cast<std::size_t>(i)];
    }
}

// Needs all 32 flags to be exactly 1. It only ever raises LOOSE_EVERY_LEVEL; a failed test does
// not lower it.
void PhisicConstants::TEST_LOOSE_EVERYTHING() {
    if (!std::all_of(LOOSE_LEVEL.begin(), LOOSE_LEVEL.end(), [](int flag) { return flag == 1; }))
        return;
    LOOSE_EVERY_LEVEL = true;
    getAllReklama().OTHER_EVENTS("LoseEveryLevel");
}

// Applies the same test but sends nothing to the service.
void PhisicConstants::TEST_LOOSE_PRESTART() {
    if (std::all_of(LOOSE_LEVEL.begin(), LOOSE_LEVEL.end(), [](int flag) { return flag == 1; }))
        LOOSE_EVERY_LEVEL = true;
}

void PhisicConstants::LANG_PRESTART(std::string_view code) {
    LANGUAGE_GAME = languageIndex(code).value_or(0);
}

// The match is exact, case and region included: "zh-TW" gives 15, while "en-US" gives none. Bare
// "zh" is not in the table and takes the index of "zh-CN".
std::optional<int> PhisicConstants::languageIndex(std::string_view code) {
    auto it = std::find(LANG_ARR.begin(), LANG_ARR.end(), code);
    if (it != LANG_ARR.end()) return static_cast<int>(it - LANG_ARR.begin());
    if (code == "zh") return 14;
    return std::nullopt;
}

void PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(double width, double height) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes; the previous class then stays.
    if (!(width > 0) || !(height > 0)) return;
    double longer = std::max(width, height), shorter = std::min(width, height);
    // Longer over shorter makes the class independent of orientation. 1920 by 1080 gives 177 and
    // class 5; 1024 by 768 gives 133, which no band holds, and stays at 1.
    int r = static_cast<int>(std::floor(100 * longer / shorter));
    RAZRESHENIE_EKRANA = 1;
    for (const AspectBand& band : ASPECT_BANDS)
        if (r >= band.from && r <= band.to) RAZRESHENIE_EKRANA = band.aspect;
}

void PhisicConstants::CHANGE_LANG(rt::Clip& clip) {
    // Frames start at 1 and languages at 0, so the clip's frames must follow the order of
    // LANG_ARR.
    clip.gotoAndStop(LANGUAGE_GAME + 1);
}

void PhisicConstants::CHANGE_IF_ANDROID(rt::Clip& clip) {
    if (!IS_IOS) clip.gotoAndStop(2);
}

void PhisicConstants::goTOOOO(rt::Clip& clip, int frame) {
    clip.gotoAndPlay(frame);
}

void PhisicConstants::CLICK_FACEBOOK() {
    if (All_Constants::FACEBOOK_LINK)
        rt::Context::current().system().openLink(*All_Constants::FACEBOOK_LINK);
}

void PhisicConstants::CLICK_TWITTER() {
    if (All_Constants::TWITTER_LINK)
        rt::Context::current().system().openLink(*All_Constants::TWITTER_LINK);
}

int PhisicConstants::PRESTART_TEST_IN_MAIN() {
    // Caps only the returned value; OPENED_LEVELS itself is not changed.
    return std::min(OPENED_LEVELS, MAIN_LEVELS);
}

const std::string& PhisicConstants::languageCode(int index) {
    if (index < 0 || index >= LANGUAGES) return LANG_ARR[0];
    return LANG_ARR[static_cast<std::size_t>(index)];
}

nlohmann::json PhisicConstants::state() {
    nlohmann::json s;
    s["OPENED_LEVELS"] = OPENED_LEVELS;
    s["CURRENT_LEVEL"] = CURRENT_LEVEL;
    s["LEVEL_ARRAY"] = LEVEL_ARRAY;
    s["MUSIC_ARRAY"] = MUSIC_ARRAY;
    s["GOTOMAIN"] = GOTOMAIN;
    s["HI_SCORES"] = HI_SCORES;
    s["SUM_SCORES"] = SUM_SCORES;
    s["LEVEL_TIME"] = LEVEL_TIME;
    s["LEVEL_CLICKS"] = LEVEL_CLICKS;
    s["LEVEL_SCORE"] = LEVEL_SCORE;
    s["SUPER_SCORE"] = SUPER_SCORE;
    s["KEYS_ARRAY"] = KEYS_ARRAY;
    s["KEYS_SUMMA"] = KEYS_SUMMA;
    s["LOOSE_LEVEL"] = LOOSE_LEVEL;
    s["LOOSE_EVERY_LEVEL"] = LOOSE_EVERY_LEVEL;
    s["LOST10Times"] = LOST10Times;
    s["LEVEL_16_ACH"] = LEVEL_16_ACH;
    s["HINTS_BOO"] = HINTS_BOO;
    s["LANG_ARR"] = LANG_ARR;
    s["LANGUAGE_GAME"] = LANGUAGE_GAME;
    s["IS_IOS"] = IS_IOS;
    s["RAZRESHENIE_EKRANA"] = RAZRESHENIE_EKRANA;
    // The cast takes the combined code, so SELECT beneath an open overlay is written as 101.
    s["ANDROID_BACK"] = static_cast<int>(ANDROID_BACK);
    s["SOUND"] = SOUND;
    s["ZVUK_KLIKA"] = ZVUK_KLIKA;
    s["FADES_TIME"] = FADES_TIME;
    s["STATUS_FOR_ALL_LIBRARIES"] = STATUS_FOR_ALL_LIBRARIES;
    s["SET_CONSENT"] = SET_CONSENT;
    s["GOOGLE_START_GAME_POKAZ"] = GOOGLE_START_GAME_POKAZ;
    s["APPLE_SUB_ALLOW"] = APPLE_SUB_ALLOW;
    s["GOOGLE_HI"] = optionalText(GOOGLE_HI);
    s["APPLE_HI"] = optionalText(APPLE_HI);
    s["DEBUG_MODE"] = DEBUG_MODE;
    s["FIRST_ZAPUSK_IGRY"] = FIRST_ZAPUSK_IGRY;
    s["AR_FRIENDS"] = AR_FRIENDS;
    s["ADMOB_APP_KEY_ANDROID"] = ADMOB_APP_KEY_ANDROID;
    s["ADMOB_APP_KEY_IOS"] = ADMOB_APP_KEY_IOS;
    s["ANDROID_INTERSTITIAL_PLACEMENT_NAME_ADMOB"] = ANDROID_INTERSTITIAL_PLACEMENT_NAME_ADMOB;
    s["IOS_INTERSTITIAL_PLACEMENT_NAME_ADMOB"] = IOS_INTERSTITIAL_PLACEMENT_NAME_ADMOB;
    s["ANDROID_VIDEO_PLACEMENT_NAME_ADMOB"] = ANDROID_VIDEO_PLACEMENT_NAME_ADMOB;
    s["IOS_VIDEO_PLACEMENT_NAME_ADMOB"] = IOS_VIDEO_PLACEMENT_NAME_ADMOB;
    s["IRONSOURCE_APP_KEY_ANDROID"] = IRONSOURCE_APP_KEY_ANDROID;
    s["IRONSOURCE_APP_KEY_IOS"] = IRONSOURCE_APP_KEY_IOS;
    return s;
}

void PhisicConstants::reset() {
    OPENED_LEVELS = 1;
    CURRENT_LEVEL = 0;
    GOTOMAIN = false;
    HI_SCORES.fill(0);
    SUM_SCORES = 0;
    LEVEL_TIME = 0;
    LEVEL_CLICKS = 0;
    LEVEL_SCORE = 0;
    KEYS_ARRAY.fill(0);
    KEYS_SUMMA = 0;
    LOOSE_LEVEL.fill(0);
    LOOSE_EVERY_LEVEL = false;
    LOST10Times = 0;
    LEVEL_16_ACH = 0;
    HINTS_BOO = false;
    LANGUAGE_GAME = 0;
    IS_IOS = false;
    RAZRESHENIE_EKRANA = 1;
    // Assigning 0 would change only the code beneath and leave an open overlay flagged, hence the
    // full reset.
    ANDROID_BACK.reset();
    SOUND = true;
    ZVUK_KLIKA = true;
    STATUS_FOR_ALL_LIBRARIES = false;
    SET_CONSENT = false;
    GOOGLE_START_GAME_POKAZ = true;
    APPLE_SUB_ALLOW = true;
    GOOGLE_HI.reset();
    APPLE_HI.reset();
    DEBUG_MODE = false;
    FIRST_ZAPUSK_IGRY = 0;
    AR_FRIENDS.clear();
    // The maker goes too, so without a new plugAllReklama() call the next getAllReklama() yields
    // the inert service.
    allReklama_.reset();
    makeAllReklama_ = nullptr;
}

}  // namespace game
