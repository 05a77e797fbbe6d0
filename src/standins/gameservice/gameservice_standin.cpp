#include "standins/gameservice/gameservice_standin.h"

#include <algorithm>

#include "runtime/context.h"
#include "runtime/input.h"
#include "runtime/json_read.h"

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
constexpr double BUTTON_WIDTH = 200;
constexpr double BUTTON_HEIGHT = 56;
constexpr double LINE_HEIGHT = 26;
constexpr int MAX_LINES = 20;

std::shared_ptr<rt::TextField> text(rt::Rect rect, const std::string& content, double size,
                                    const char* name = "") {
    auto field = std::make_shared<rt::TextField>(rect, name);
    field->text = content;
    field->size = size;
    field->color = TEXT;
    field->mouseEnabled = false;
    return field;
}

// A leaderboard's kept score, when the file holds a whole number that fits.
std::optional<long long> scoreOf(const json& kept) {
    return kept.is_number_integer() ? rt::integerOf<long long>(kept) : std::nullopt;
}

// An achievement's kept progress, held to 0..100 whatever number the file gives.
std::optional<int> stepsOf(const json& kept) {
    if (!kept.is_number()) return std::nullopt;
    const double steps = kept.get<double>();
    return steps >= 100 ? 100 : steps > 0 ? static_cast<int>(steps) : 0;
}

}  // namespace

GameServiceStandIn::GameServiceStandIn(GameServiceOptions options)
    : options_(options), store_(runtime().storage().open(STORE_NAME)) {}

GameServiceStandIn::~GameServiceStandIn() {
    closeScreen();
}

bool GameServiceStandIn::isSupported() const {
    return runtime().system().persona() != rt::Persona::Other;
}

bool GameServiceStandIn::supports(rt::GameService service) const {
    if (!isSupported()) return false;
    return (service == rt::GameService::GameCenter) == onIos();
}

void GameServiceStandIn::trace(const std::string& what) const {
    runtime().trace().line("gameservice " + what);
}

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
    if (!supports(service)) return;
    answer(rt::GameServicesEvent::INITIALISED);
}

void GameServiceStandIn::signIn() {
    signedIn_ = options_.signInAccepted;
    trace(signedIn_ ? "signIn accepted" : "signIn refused");
    if (signedIn_)
        answer(rt::GameServicesEvent::SIGN_IN_SUCCESS);
    else
        answer(rt::GameServicesEvent::SIGN_IN_FAILED, "the player refused");
}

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
    if (!kept || *kept < score) store("scores", leaderboardId, score);
    // The board is reloaded with the new score.
    answer(rt::GameServicesEvent::LEADERBOARDS_LOADED);
}

void GameServiceStandIn::showLeaderboard(const std::string& leaderboardId) {
    if (refusedSignedOut("showLeaderboard " + leaderboardId)) return;
    auto kept = scoreOf(section("scores").value(leaderboardId, json()));
    std::string line = kept ? "Your best: " + std::to_string(*kept) : std::string("No score yet");
    show(LEADERBOARD_SCREEN, "Leaderboard " + leaderboardId, {line});
}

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
    std::vector<std::string> lines;
    const json achievements = section("achievements");
    for (const auto& [id, value] : achievements.items()) {
        if (value.is_boolean())
            lines.push_back(id + (value.get<bool>() ? "  unlocked" : "  locked"));
        else if (auto steps = stepsOf(value))
            lines.push_back(id + "  " + std::to_string(*steps) + "/100");
    }
    if (lines.empty()) lines.push_back("No achievements yet");
    show(ACHIEVEMENTS_SCREEN, "Achievements", lines);
}

void GameServiceStandIn::setAchievementSteps(const std::string& achievementId, int steps) {
    if (refusedSignedOut("setAchievementSteps " + achievementId + " " + std::to_string(steps)))
        return;
    auto kept = stepsOf(section("achievements").value(achievementId, json()));
    // Progress never goes back.
    if (kept && *kept >= steps) return;
    store("achievements", achievementId, std::clamp(steps, 0, 100));
}

void GameServiceStandIn::unlockAchievement(const std::string& achievementId) {
    if (refusedSignedOut("unlockAchievement " + achievementId)) return;
    if (section("achievements").value(achievementId, json()) == json(true)) return;
    store("achievements", achievementId, true);
}

// ---- The data file ----

json GameServiceStandIn::section(const char* key) const {
    auto value = store_->get(key);
    if (!value || !value->is_object()) return json::object();
    return *value;
}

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
    control->listen(rt::PointerEvent::DOWN, this, pressed);
    buttons_.push_back(control);
    return control;
}

void GameServiceStandIn::show(const char* name, const std::string& title,
                              const std::vector<std::string>& lines) {
    closeScreen();
    trace(std::string("screen ") + name);
    rt::Stage& stage = runtime().stage();
    const double width = stage.width();
    const double height = stage.height();

    screen_ = std::make_shared<rt::Container>(name);
    // The backdrop takes every press, so nothing beneath is reached while the screen shows.
    screen_->addChild(
        std::make_shared<rt::Shape>(rt::Rect{0, 0, width, height}, BACKDROP, 0.94, "backdrop"));
    auto heading = text({40, 30, width - 80, 40}, title, 30, "title");
    heading->bold = true;
    screen_->addChild(heading);
    const int shown = std::min(static_cast<int>(lines.size()), MAX_LINES);
    for (int i = 0; i < shown; ++i) {
        std::string lineName = "line" + std::to_string(i + 1);
        screen_->addChild(text({60, 90 + i * LINE_HEIGHT, width - 120, LINE_HEIGHT}, lines[i], 20,
                               lineName.c_str()));
    }
    const double row = height - BUTTON_HEIGHT - 30;
    screen_->addChild(button("close", "Close", width - BUTTON_WIDTH - 40, row,
                             &GameServiceStandIn::closePressed));
    // Game Center signs out in the system's settings, not on its own screens.
    if (!onIos())
        screen_->addChild(
            button("signout", "Sign out", 40, row, &GameServiceStandIn::signOutPressed));
    stage.addChild(screen_);
}

void GameServiceStandIn::closeScreen() {
    for (auto& control : buttons_)
        control->unlistenAll(this);
    buttons_.clear();
    if (screen_) screen_->removeFromParent();
    screen_.reset();
}

void GameServiceStandIn::closePressed(rt::Event&) {
    // The pressed button and its screen stay alive until this handler returns.
    auto screen = screen_;
    auto buttons = buttons_;
    trace("close");
    closeScreen();
}

void GameServiceStandIn::signOutPressed(rt::Event&) {
    auto screen = screen_;
    auto buttons = buttons_;
    trace("signOut");
    closeScreen();
    signedIn_ = false;
    answer(rt::GameServicesEvent::SIGN_OUT_SUCCESS);
}

std::shared_ptr<GameServiceStandIn> installGameServiceStandIn(GameServiceOptions options) {
    auto package = std::make_shared<GameServiceStandIn>(options);
    runtime().packages().setGameServices(package);
    return package;
}

}  // namespace standins::gameservice
