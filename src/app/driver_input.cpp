#include <memory>
#include <optional>

#include "app/driver.h"
#include "runtime/input.h"

namespace app {

namespace {

// The player's finger: where it last went, and the way into the runtime.
struct Pointer {
    explicit Pointer(rt::Context& context) : feed(context) {}
    rt::InputFeed feed;
    rt::Point at;
};
using PointerRef = std::shared_ptr<Pointer>;

constexpr int kGrid = 32;  // points a side of the grid searched when a node's centre is covered

bool isNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        std::stod(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool isCount(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool reaches(const rt::DisplayObject& hit, const rt::DisplayObject& node) {
    if (&hit == &node) return true;
    auto* container = node.asContainer();
    return container != nullptr && container->contains(&hit);
}

bool onStage(const rt::Stage& stage, rt::Point p) {
    return rt::Rect{0, 0, stage.width(), stage.height()}.contains(p);
}

// Where a press lands on the node or one of its children: its centre, else the first point of a
// grid over it, row by row from the top; a finger cannot touch outside the screen, so a point
// on the stage comes first. `offStage` says the only such points lie off the stage; none when
// every point is covered or the node is hidden.
struct PressPoint {
    std::optional<rt::Point> at;
    bool offStage = false;
};

PressPoint pressPoint(rt::Stage& stage, const rt::DisplayObject& node) {
    if (!node.visibleOnStage()) return {};
    auto bounds = node.stageBounds();
    if (!bounds) return {};
    std::optional<rt::Point> outside;
    auto lands = [&](rt::Point p) {
        if (!reaches(rt::pressTarget(stage, p), node)) return false;
        if (onStage(stage, p)) return true;
        if (!outside) outside = p;
        return false;
    };
    rt::Point centre = bounds->centre();
    if (lands(centre)) return {centre};
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            rt::Point p{bounds->x + bounds->width * (column + 0.5) / kGrid,
                        bounds->y + bounds->height * (row + 0.5) / kGrid};
            if (lands(p)) return {p};
        }
    }
    return {outside, outside.has_value()};
}

// Whether a place must lie on the stage: the start of a press, a tap or a drag must.
enum class Reach { Anywhere, Stage };

// A place given as PATH or as X Y at args[from]; reports what is wrong and gives none.
// `used` tells how many words it took.
std::optional<rt::Point> place(Driver& driver, const Driver::Args& args, std::size_t from,
                               std::size_t& used, Reach reach) {
    rt::Stage& stage = driver.context().stage();
    if (from + 1 < args.size() && isNumber(args[from])) {
        used = 2;
        auto x = driver.number(args[from]);
        auto y = driver.number(args[from + 1]);
        if (!x || !y) return std::nullopt;
        if (reach == Reach::Stage && !onStage(stage, {*x, *y})) {
            driver.error("off-stage " + args[from] + " " + args[from + 1]);
            return std::nullopt;
        }
        return rt::Point{*x, *y};
    }
    used = 1;
    const std::string& path = args[from];
    rt::DisplayObject* node = driver.resolve(path);
    if (node == nullptr) {
        driver.error("no node at " + path);
        return std::nullopt;
    }
    PressPoint point = pressPoint(stage, *node);
    if (point.offStage && reach == Reach::Stage) {
        driver.error("off-stage " + path);
        return std::nullopt;
    }
    if (!point.at) driver.error("covered " + path);
    return point.at;
}

// A place that must be all of the remaining words from args[from].
std::optional<rt::Point> placeOnly(Driver& driver, const Driver::Args& args, std::size_t from,
                                   const std::string& usage, Reach reach = Reach::Anywhere) {
    std::size_t used = 0;
    if (args.size() <= from || args.size() > from + 2) {
        driver.error("usage: " + usage);
        return std::nullopt;
    }
    auto point = place(driver, args, from, used, reach);
    if (point && from + used != args.size()) {
        driver.error("usage: " + usage);
        return std::nullopt;
    }
    return point;
}

std::optional<long> maxSlots(Driver& driver, const Driver::Args& args, std::size_t at) {
    if (args.size() <= at) return 1000;
    return driver.count(args[at]);
}

void press(Driver& driver, Pointer& pointer, const Driver::Args& args) {
    auto at = placeOnly(driver, args, 0, "press PATH | press X Y", Reach::Stage);
    if (!at) return;
    pointer.at = *at;
    pointer.feed.press(*at);
}

void release(Driver& driver, Pointer& pointer, const Driver::Args& args) {
    if (!args.empty()) {
        auto at = placeOnly(driver, args, 0, "release [PATH | X Y]");
        if (!at) return;
        pointer.at = *at;
    }
    pointer.feed.release(pointer.at);
}

void move(Driver& driver, Pointer& pointer, const Driver::Args& args) {
    if (args.size() != 2) return driver.error("usage: move X Y");
    auto x = driver.number(args[0]);
    auto y = driver.number(args[1]);
    if (!x || !y) return;
    pointer.at = {*x, *y};
    pointer.feed.move(pointer.at);
}

void tap(Driver& driver, Pointer& pointer, const Driver::Args& args) {
    auto at = placeOnly(driver, args, 0, "tap PATH | tap X Y", Reach::Stage);
    if (!at) return;
    pointer.at = *at;
    pointer.feed.press(*at);
    driver.slot();
    pointer.feed.release(*at);
}

void drag(Driver& driver, Pointer& pointer, const Driver::Args& args) {
    const char* usage = "usage: drag PATH DX DY [STEPS] | drag X Y DX DY [STEPS]";
    if (args.empty()) return driver.error(usage);
    std::size_t first = isNumber(args[0]) ? 2 : 1;  // words of the start
    if (args.size() < first + 2 || args.size() > first + 3) return driver.error(usage);
    std::size_t used = 0;
    auto start = place(driver, args, 0, used, Reach::Stage);
    if (!start) return;
    auto dx = driver.number(args[first]);
    auto dy = driver.number(args[first + 1]);
    if (!dx || !dy) return;
    long steps = 5;
    if (args.size() > first + 2) {
        auto given = driver.count(args[first + 2]);
        if (!given) return;
        if (*given < 1) return driver.error("a drag needs at least one step");
        steps = *given;
    }
    pointer.at = *start;
    pointer.feed.press(*start);
    for (long i = 1; i <= steps; ++i) {
        driver.slot();
        pointer.at = {start->x + *dx * static_cast<double>(i) / static_cast<double>(steps),
                      start->y + *dy * static_cast<double>(i) / static_cast<double>(steps)};
        pointer.feed.move(pointer.at);
    }
    driver.slot();
    pointer.feed.release(pointer.at);
}

void zoom(Driver& driver, Pointer& pointer, const Driver::Args& args) {
    const char* usage = "zoom SX SY [PATH | X Y]";
    if (args.size() < 2) return driver.error(std::string("usage: ") + usage);
    auto sx = driver.number(args[0]);
    auto sy = driver.number(args[1]);
    if (!sx || !sy) return;
    rt::Point at = pointer.at;  // a gesture does not move the pointer
    if (args.size() > 2) {
        auto there = placeOnly(driver, args, 2, usage);
        if (!there) return;
        at = *there;
    }
    pointer.feed.zoom(*sx, *sy, at);
}

// Whether a press on the node now would reach a press listener on the way from the node it
// hits up to the node itself. Where the press lands is worked out again only when the layout
// changed; the listeners on the way are looked at every time.
class Wired {
  public:
    Wired(Driver& driver, const std::string& path) : driver_(driver), path_(driver, path) {}

    bool operator()() {
        rt::DisplayObject* node = path_.node();
        if (node == nullptr) return false;
        if (node != node_ || layout_ != rt::layoutVersion()) {
            node_ = node;
            layout_ = rt::layoutVersion();
            rt::Stage& stage = driver_.context().stage();
            // Only a point on the stage counts: a control still flying in from off the stage
            // is not live yet.
            PressPoint point = pressPoint(stage, *node);
            hit_ = point.at && !point.offStage ? &rt::pressTarget(stage, *point.at) : nullptr;
        }
        for (rt::DisplayObject* up = hit_; up != nullptr; up = up->parent()) {
            if (up->hasListener(rt::PointerEvent::DOWN)) return true;
            if (up == node) break;
        }
        return false;
    }

  private:
    Driver& driver_;
    ResolvedPath path_;
    rt::DisplayObject* node_ = nullptr;
    std::optional<std::uint64_t> layout_;
    rt::DisplayObject* hit_ = nullptr;  // where a press on the node lands; null: nowhere on it
};

void live(Driver& driver, const Driver::Args& args) {
    if (args.empty() || args.size() > 2) return driver.error("usage: live PATH [MAX]");
    auto max = maxSlots(driver, args, 1);
    if (!max) return;
    Wired wired(driver, args[0]);
    driver.runUntil([&] { return wired(); }, *max, args[0]);
}

void wait(Driver& driver, const Driver::Args& args) {
    if (args.empty()) return driver.error("usage: wait TEXT [MAX]");
    // A last number is the limit, so a text that ends in a number needs one after it.
    std::size_t words = args.size();
    long max = 1000;
    if (words > 1 && isCount(args.back())) {
        auto given = driver.count(args.back());
        if (!given) return;
        max = *given;
        --words;
    }
    std::string text;
    for (std::size_t i = 0; i < words; ++i)
        text += (i ? " " : "") + args[i];
    bool seen = false;
    rt::Trace& trace = driver.context().trace();
    trace.setWatcher([&](const std::string& line) {
        if (line.starts_with(text)) seen = true;
    });
    driver.runUntil([&] { return seen; }, max, text);
    trace.setWatcher(nullptr);
}

void invoke(Driver& driver, Pointer& pointer, const Driver::Args& args) {
    if (args.empty()) return driver.error("usage: invoke REASON [ARG...]");
    pointer.feed.invoke(args[0], Driver::Args(args.begin() + 1, args.end()));
}

// An app event without words.
Driver::Command appEvent(PointerRef pointer, const std::string& name,
                         void (rt::InputFeed::*send)()) {
    return [pointer, name, send](Driver& driver, const Driver::Args& args) {
        if (!args.empty()) return driver.error("usage: " + name);
        (pointer->feed.*send)();
    };
}

Driver::Command withPointer(PointerRef pointer,
                            void (*command)(Driver&, Pointer&, const Driver::Args&)) {
    return [pointer, command](Driver& driver, const Driver::Args& args) {
        command(driver, *pointer, args);
    };
}

}  // namespace

void addInputCommands(Driver& driver) {
    auto pointer = std::make_shared<Pointer>(driver.context());
    driver.addCommand("press", withPointer(pointer, press));
    driver.addCommand("release", withPointer(pointer, release));
    driver.addCommand("move", withPointer(pointer, move));
    driver.addCommand("tap", withPointer(pointer, tap));
    driver.addCommand("drag", withPointer(pointer, drag));
    driver.addCommand("zoom", withPointer(pointer, zoom));
    driver.addCommand("invoke", withPointer(pointer, invoke));
    driver.addCommand("back", [pointer](Driver& d, const Driver::Args& args) {
        if (!args.empty()) return d.error("usage: back");
        pointer->feed.keyDown(rt::KeyEvent::BACK);
    });
    driver.addCommand("activate", appEvent(pointer, "activate", &rt::InputFeed::activate));
    driver.addCommand("deactivate", appEvent(pointer, "deactivate", &rt::InputFeed::deactivate));
    driver.addCommand("live", live);
    driver.addCommand("wait", wait);
}

}  // namespace app
