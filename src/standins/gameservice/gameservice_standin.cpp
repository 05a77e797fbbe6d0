/*
 * Plays the platform's game service from a local store, including the screens the real service
 * would draw over the game. An operation first passes refusedSignedOut, then reads or writes a
 * section of the store, and where it has a result to report, answer() posts a notice for a later
 * slot. Sign-in therefore has to come before anything that touches scores or achievements. One
 * screen shows at a time, held in screen_ with its buttons in buttons_, and closeScreen has to
 * detach their listeners before they are let go.
 */
#include "standins/gameservice/gameservice_standin.h"

#include <algorithm>

#include "runtime/context.h"
#include "runtime/input.h"
#include "runtime/json_read.h"
#include "standins/gameservice/gameservice_names.h"

namespace standins::gameservice {

using nlohmann::json;

namespace {

rt::Context& runtime() {
    return rt::Context::current();
}

bool onIos() {
    return runtime().system().persona() == rt::Persona::Ios;
}

constexpr std::uint32_t BACKDROP = 0x1b2330;
constexpr std::uint32_t BUTTON = 0x3d6b4f;
constexpr std::uint32_t TEXT = 0xffffff;
constexpr std::uint32_t DIM_TEXT = 0x9aa6b8;
constexpr std::uint32_t UNLOCKED_TEXT = 0x8fd694;
constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_HEIGHT = 56;
constexpr double MARGIN = 40;
constexpr double LINE_TOP = 76;    // the line under the title
constexpr double ROWS_TOP = 116;   // the achievements' first row
constexpr double ROW_HEIGHT = 30;  // at most; rows shrink to fit a small stage
constexpr double STATE_WIDTH = 110;
// The game's 18 achievements fit with room for 6 others.
constexpr int MAX_ROWS = 24;

// The field ignores the pointer, so a caption does not stand between a press and the button it
// labels.
std::shared_ptr<rt::TextField> text(rt::Rect rect, const std::string& content, double size,
                                    const char* name = "", std::uint32_t color = TEXT) {
    auto field = std::make_shared<rt::TextField>(rect, name);
    field->text = content;
    field->size = size;
    field->color = color;
    field->mouseEnabled = false;
    return field;
}

// A leaderboard's kept score, when the file holds a whole number that fits.
std::optional<long long> scoreOf(const json& kept) {
    // A fraction such as 120.0 counts as no score, and so does the null that callers pass for an
    // entry that is not there.
    return kept.is_number_integer() ? rt::integerOf<long long>(kept) : std::nullopt;
}

// An achievement's kept progress, held to 0..100 whatever number the file gives.
std::optional<int> stepsOf(const json& kept) {
    if (!kept.is_number()) return std::nullopt;
    const double steps = kept.get<double>();
    // The bounds are tested before the cast, because converting a double that does not fit an int
    // is undefined. 250 gives 100, 42.9 gives 42, -5 gives 0, and NaN fails both tests and gives
    // 0.
    return steps >= 100 ? 100 : steps > 0 ? static_cast<int>(steps) : 0;
}

// One row of the achievements screen: its name, what earns it and whether it is unlocked.
struct AchievementRow {
    std::string name;
    std::string earnedBy;
    std::string state;
    bool unlocked = false;
};

// A kept value of an achievement: true (unlocked), steps of 100, or anything else (locked).
AchievementRow rowFor(std::string name, std::string earnedBy, const json& kept) {
    AchievementRow row{std::move(name), std::move(earnedBy), "Locked", false};
    auto steps = stepsOf(kept);
    // The value true needs its own test since JSON does not count a boolean as a number, so
    // stepsOf gives nothing for it. True and 100 read "Unlocked", 40 reads "40%", and 0, 0.5,
    // false or null stay "Locked".
    if (kept == json(true) || (steps && *steps >= 100)) {
        row.state = "Unlocked";
        row.unlocked = true;
    } else if (steps && *steps > 0) {
        row.state = std::to_string(*steps) + "%";
    }
    return row;
}

}  // namespace

GameServiceStandIn::GameServiceStandIn(GameServiceOptions options)
    : options_(options), store_(runtime().storage().open(STORE_NAME)) {}

// The stage shares ownership of an open screen, which could outlive this object; closing it
// removes the listeners that point back here.
GameServiceStandIn::~GameServiceStandIn() {
    closeScreen();
}

bool GameServiceStandIn::isSupported() const {
    return runtime().system().persona() != rt::Persona::Other;
}

// True when both sides agree: Game Center on iOS, or another service on a supported persona that
// is not iOS. Asking for Game Center elsewhere compares true with false and is refused.
bool GameServiceStandIn::supports(rt::GameService service) const {
    if (!isSupported()) return false;
    return (service == rt::GameService::GameCenter) == onIos();
}

void GameServiceStandIn::trace(const std::string& what) const {
    runtime().trace().line("gameservice " + what);
}

// Queues the notice with a weak reference, so one still waiting when the package is destroyed is
// dropped. The object must be owned by a shared_ptr for this to work. The trace line is written on
// delivery, so it follows the lines of calls made in the meantime.
void GameServiceStandIn::answer(const char* type, std::string message) {
    std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
    auto event = std::make_shared<rt::GameServicesEvent>(type, std::move(message));
    runtime().post([self, event] {
        auto package = self.lock();
        if (!package) return;
        std::string line = "gameservice notice " + event->type();
        if (!event->message.empty()) line += " " + event->message;
        runtime().trace().line(line);
        package->dispatch(*event);
    });
}

// Traces the call in both cases, so callers do not trace it themselves. True means refused, and
// the caller has to return; whether a notice reports the refusal is left to the caller.
bool GameServiceStandIn::refusedSignedOut(const std::string& what) const {
    if (signedIn_) {
        trace(what);
        return false;
    }
    trace(what + " (" + NOT_SIGNED_IN + ")");
    return true;
}

// ---- Operations ----

void GameServiceStandIn::initialise(rt::GameService service) {
    trace(std::string("initialise ") + rt::gameServiceName(service));
    // A service of the other platform gets no notice at all, not even a failure.
    if (!supports(service)) return;
    answer(rt::GameServicesEvent::INITIALISED);
}

// The state changes at once and the notice comes later, so an operation called right after an
// accepted sign-in already works. A refusal also ends an earlier sign-in.
void GameServiceStandIn::signIn() {
    signedIn_ = options_.signInAccepted;
    trace(signedIn_ ? "signIn accepted" : "signIn refused");
    if (signedIn_)
        answer(rt::GameServicesEvent::SIGN_IN_SUCCESS);
    else
        answer(rt::GameServicesEvent::SIGN_IN_FAILED, "the player refused");
}

// The flag shows in the trace and changes nothing else; there is no cached board to reload.
void GameServiceStandIn::loadLeaderboards(bool forceReload) {
    if (refusedSignedOut(std::string("loadLeaderboards ") + (forceReload ? "true" : "false"))) {
        answer(rt::GameServicesEvent::LEADERBOARDS_ERROR, NOT_SIGNED_IN);
        return;
    }
    answer(rt::GameServicesEvent::LEADERBOARDS_LOADED);
}

void GameServiceStandIn::submitScore(const std::string& leaderboardId, int score) {
    if (refusedSignedOut("submitScore " + leaderboardId + " " + std::to_string(score))) {
        answer(rt::GameServicesEvent::PLAYER_SCORE_ERROR, NOT_SIGNED_IN);
        return;
    }
    // A leaderboard keeps the player's best.
    auto kept = scoreOf(section("scores").value(leaderboardId, json()));
    // With 500 kept, 300 or 500 writes nothing and 700 replaces it. A kept value that is not a
    // usable whole number counts as none and is overwritten. The notice follows in each case.
    if (!kept || *kept < score) store("scores", leaderboardId, score);
    // The board is reloaded with the new score.
    answer(rt::GameServicesEvent::LEADERBOARDS_LOADED);
}

// Signed out, this shows nothing and posts no notice; the trace is the sole sign of the refusal.
// An unknown leaderboard is still shown, titled with its identifier.
void GameServiceStandIn::showLeaderboard(const std::string& leaderboardId) {
    if (refusedSignedOut("showLeaderboard " + leaderboardId)) return;
    auto kept = scoreOf(section("scores").value(leaderboardId, json()));
    std::string line = kept ? "Your best: " + std::to_string(*kept) : std::string("No score yet");
    std::string title = leaderboardName(leaderboardId);
    if (title.empty()) title = "Leaderboard " + leaderboardId;
    rt::Container& screen = openScreen(LEADERBOARD_SCREEN, title);
    screen.addChild(
        text({MARGIN, LINE_TOP, screen.stage()->width() - 2 * MARGIN, 30}, line, 22, "line1"));
}

// An absent flag is traced as no flag, which keeps it apart from an explicit false.
void GameServiceStandIn::loadAchievements(std::optional<bool> forceReload) {
    std::string what = "loadAchievements";
    if (forceReload) what += *forceReload ? " true" : " false";
    if (refusedSignedOut(what)) {
        answer(rt::GameServicesEvent::ACHIEVEMENTS_ERROR, NOT_SIGNED_IN);
        return;
    }
    answer(rt::GameServicesEvent::ACHIEVEMENTS_LOADED);
}

void GameServiceStandIn::showAchievements() {
    if (refusedSignedOut("showAchievements")) return;
    // Kept in a named variable because items() in the loop below refers to it and does not own it.
    const json kept = section("achievements");
    // The game's own achievements of this service, then any other kept one by its identifier
    // (those of the other platform's service are not this one's).
    std::vector<AchievementRow> rows;
    // Each of the game's achievements gets a row even if nothing was ever stored for it; the null
    // default then makes it "Locked".
    for (const AchievementName& achievement : achievementNames(onIos()))
        rows.push_back(
            rowFor(achievement.name, achievement.earnedBy, kept.value(achievement.id, json())));
    // findAchievement knows the identifiers of both services, so this skips the rows already added
    // as well as the other platform's. Values that are neither boolean nor number are ignored.
    for (const auto& [id, value] : kept.items())
        if (findAchievement(id) == nullptr && (value.is_boolean() || value.is_number()))
            rows.push_back(rowFor(id, "", value));
    if (rows.size() > MAX_ROWS) rows.resize(MAX_ROWS);
    // Counted after the cut to MAX_ROWS, so both numbers in the summary line describe the rows on
    // the screen.
    const auto unlocked =
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.unlocked; });

    // openScreen has put the screen on the stage by the time it returns, which the calls to
    // stage() below rely on.
    rt::Container& screen = openScreen(ACHIEVEMENTS_SCREEN, "Achievements");
    const double width = screen.stage()->width();
    const double height = screen.stage()->height();
    screen.addChild(
        text({MARGIN, LINE_TOP, width - 2 * MARGIN, 30},
             std::to_string(unlocked) + " of " + std::to_string(rows.size()) + " unlocked", 20,
             "line1", DIM_TEXT));
    // Leaves a gap of 10 above the buttons, which start at height - BUTTON_HEIGHT - 30.
    const double rowsBottom = height - BUTTON_HEIGHT - 40;
    // On a stage 600 high rowsBottom is 504, so 18 rows get 388 / 18, about 21.6 each, and a text
    // size of about 14.7. At 800 high the share would be 32.7 and is held to 30. The game's own
    // rows keep the divisor above zero.
    const double rowHeight =
        std::min(ROW_HEIGHT, (rowsBottom - ROWS_TOP) / static_cast<double>(rows.size()));
    // Below a row height of about 14.7 the text stops shrinking at 10, so that it stays readable.
    const double size = std::max(10.0, std::min(20.0, rowHeight * 0.68));
    const double nameWidth = (width - 2 * MARGIN) * 0.28;
    const double earnedLeft = MARGIN + nameWidth + 16;
    // What is left between the name and the state column, with 16 on either side. At a width of
    // 960 the names take 246.4, this column runs from 302.4 to 794 and the state starts at 810.
    const double earnedWidth = width - MARGIN - STATE_WIDTH - 16 - earnedLeft;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AchievementRow& row = rows[i];
        auto line = std::make_shared<rt::Container>("row" + std::to_string(i + 1));
        // The container carries the vertical position, so the three fields inside it sit at y 0.
        line->y = ROWS_TOP + rowHeight * static_cast<double>(i);
        line->mouseEnabled = false;
        auto name = text({MARGIN, 0, nameWidth, rowHeight}, row.name, size, "name",
                         row.unlocked ? TEXT : DIM_TEXT);
        name->bold = true;
        line->addChild(name);
        line->addChild(text({earnedLeft, 0, earnedWidth, rowHeight}, row.earnedBy, size, "earnedBy",
                            row.unlocked ? TEXT : DIM_TEXT));
        auto state = text({width - MARGIN - STATE_WIDTH, 0, STATE_WIDTH, rowHeight}, row.state,
                          size, "state", row.unlocked ? UNLOCKED_TEXT : DIM_TEXT);
        state->align = rt::TextAlign::Right;
        line->addChild(state);
        screen.addChild(line);
    }
}

// Steps are a position out of 100, not an amount to add. Neither this nor unlockAchievement posts
// a notice.
void GameServiceStandIn::setAchievementSteps(const std::string& achievementId, int steps) {
    if (refusedSignedOut("setAchievementSteps " + achievementId + " " + std::to_string(steps)))
        return;
    auto kept = stepsOf(section("achievements").value(achievementId, json()));
    // Progress never goes back.
    if (kept && *kept >= steps) return;
    // Held to the range here as well: 150 is stored as 100, and -5 with nothing kept is stored as
    // 0.
    store("achievements", achievementId, std::clamp(steps, 0, 100));
}

// Stores true in place of any step count. A repeated unlock finds true and skips the write.
void GameServiceStandIn::unlockAchievement(const std::string& achievementId) {
    if (refusedSignedOut("unlockAchievement " + achievementId)) return;
    if (section("achievements").value(achievementId, json()) == json(true)) return;
    store("achievements", achievementId, true);
}

// ---- The data file ----

json GameServiceStandIn::section(const char* key) const {
    // Returns a copy, so changes have to go back through store(). A missing or malformed section
    // becomes an empty object, because value() on anything but an object throws.
    auto value = store_->get(key);
    if (!value || !value->is_object()) return json::object();
    return *value;
}

// Rewrites the whole section with one entry changed, leaving the other identifiers as they were.
// The flush after each change means none waits for a later save.
void GameServiceStandIn::store(const char* key, const std::string& id, json value) {
    json kept = section(key);
    kept[id] = std::move(value);
    store_->set(key, std::move(kept));
    store_->flush();
}

// ---- The service's own screens ----

std::shared_ptr<rt::Container> GameServiceStandIn::button(
    const char* name, const char* label, double x, double y,
    void (GameServiceStandIn::*pressed)(rt::Event&)) {
    auto control = std::make_shared<rt::Container>(name);
    control->x = x;
    control->y = y;
    control->buttonMode = true;
    control->addChild(std::make_shared<rt::Shape>(rt::Rect{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT},
                                                  BUTTON, 1, "face"));
    auto caption = text({0, 14, BUTTON_WIDTH, 30}, label, 22, "label");
    caption->align = rt::TextAlign::Centre;
    control->addChild(caption);
    // Reacts when the pointer goes down, not on release.
    control->listen(rt::PointerEvent::DOWN, this, pressed);
    // Remembered so that closeScreen can take this object's listener off again.
    buttons_.push_back(control);
    return control;
}

// Closes any earlier screen first, so buttons_ holds the controls of the new screen alone. The
// layout uses the stage size at this moment and is not redone later. The returned reference is
// valid until the next closeScreen.
rt::Container& GameServiceStandIn::openScreen(const char* name, const std::string& title) {
    closeScreen();
    trace(std::string("screen ") + name);
    rt::Stage& stage = runtime().stage();
    const double width = stage.width();
    const double height = stage.height();

    screen_ = std::make_shared<rt::Container>(name);
    // The backdrop takes every press, and the screen every key, so nothing beneath is reached
    // while the screen shows.
    screen_->addChild(
        std::make_shared<rt::Shape>(rt::Rect{0, 0, width, height}, BACKDROP, 1, "backdrop"));
    screen_->listen(rt::KeyEvent::KEY_DOWN, this, &GameServiceStandIn::keyPressed);
    auto heading = text({MARGIN, 24, width - 2 * MARGIN, 44}, title, 30, "title");
    heading->bold = true;
    screen_->addChild(heading);
    // On a stage of 960 by 600 the buttons sit at y 514, with "Close" at x 720 and "Sign out" at x
    // 40.
    const double row = height - BUTTON_HEIGHT - 30;
    screen_->addChild(button("close", "Close", width - BUTTON_WIDTH - 40, row,
                             &GameServiceStandIn::closePressed));
    // Game Center signs out in the system's settings, not on its own screens.
    if (!onIos())
        screen_->addChild(
            button("signout", "Sign out", 40, row, &GameServiceStandIn::signOutPressed));
    stage.addChild(screen_);
    return *screen_;
}

// Can be called with no screen open, as the destructor and openScreen may do. Listeners go first,
// so a control that someone else still holds can no longer call into this object.
void GameServiceStandIn::closeScreen() {
    for (auto& control : buttons_)
        control->unlistenAll(this);
    buttons_.clear();
    if (screen_) {
        screen_->unlistenAll(this);
        screen_->removeFromParent();
    }
    screen_.reset();
}

void GameServiceStandIn::keyPressed(rt::KeyEvent& event) {
    // The game beneath gets no key while the screen shows; the back key closes it.
    event.preventDefault();
    if (event.keyCode != rt::KeyEvent::BACK) return;
    // The screen itself is delivering this key, and closeScreen drops the member references to it;
    // the local copies keep it alive until the handler ends.
    auto screen = screen_;
    auto buttons = buttons_;
    trace("close");
    closeScreen();
}

void GameServiceStandIn::closePressed(rt::Event&) {
    // The pressed button and its screen stay alive until this handler returns.
    auto screen = screen_;
    auto buttons = buttons_;
    trace("close");
    closeScreen();
}

void GameServiceStandIn::signOutPressed(rt::Event&) {
    // Held for the same reason as in closePressed: the pressed button is still delivering the
    // event.
    auto screen = screen_;
    auto buttons = buttons_;
    trace("signOut");
    closeScreen();
    // Signed out at once, before the notice is delivered. The stored scores and achievements stay
    // and are used again after the next sign-in.
    signedIn_ = false;
    answer(rt::GameServicesEvent::SIGN_OUT_SUCCESS);
}

// The caller gets the same object that the runtime uses, so it can inspect or drive the installed
// service directly.
std::shared_ptr<GameServiceStandIn> installGameServiceStandIn(GameServiceOptions options) {
    auto package = std::make_shared<GameServiceStandIn>(options);
    runtime().packages().setGameServices(package);
    return package;
}

}  // namespace standins::gameservice
