// The series overlay over the screens beneath it, on every screen shape: while it is up no
// press reaches a control beneath, wherever on the control it lands, and a tap on each does
// nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/options.h"
#include "app/program.h"
#include "runtime/input.h"
#include "support/temp_files.h"

namespace {

constexpr int kGrid = 12;  // points a side searched over each control

struct Shape {
    const char* screen;
    double width, height;  // its stage
};

class SeriesOverlayRun : public ::testing::TestWithParam<Shape> {
  protected:
    SeriesOverlayRun() {
        app::ParseResult parsed =
            app::parseOptions({"--headless", "--data-dir", data.path().string(), "--seed", "1",
                               "--platform", "android", "--screen", GetParam().screen});
        EXPECT_EQ(parsed.error, "");
        program = std::make_unique<app::Program>(parsed.options, &out);
        driver = std::make_unique<app::Driver>(*program, out);
    }
    rt::Stage& stage() { return program->context().stage(); }
    rt::Container& layer(const char* name) {
        auto* found = dynamic_cast<rt::Container*>(driver->resolve(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Runs the lines and gives what the driver printed meanwhile.
    std::vector<std::string> run(const std::string& script) {
        out.str("");
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            driver->execute(line);
        std::vector<std::string> printed;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            printed.push_back(line);
        out.str("");
        return printed;
    }
    void expectOk(const std::string& script) {
        for (const std::string& line : run(script))
            EXPECT_FALSE(line.starts_with("error") || line.starts_with("timeout"))
                << line << " in " << script;
    }
    int backCode() {
        auto lines = run("state ANDROID_BACK");
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? 0 : std::stoi(lines[0].substr(lines[0].find(':') + 1));
    }

    // Every wired control of the layers beneath the overlay that shows on the stage.
    std::vector<rt::DisplayObject*> controlsBeneath() {
        std::vector<rt::DisplayObject*> found;
        for (const char* name : {"_camera", "_camera2"}) {
            std::vector<rt::DisplayObject*> todo;
            for (const auto& child : layer(name).children())
                todo.push_back(child.get());
            while (!todo.empty()) {
                rt::DisplayObject* node = todo.back();
                todo.pop_back();
                if (!node->visibleOnStage()) continue;
                if (node->hasListener(rt::PointerEvent::DOWN)) found.push_back(node);
                if (auto* container = dynamic_cast<rt::Container*>(node))
                    for (const auto& child : container->children())
                        todo.push_back(child.get());
            }
        }
        return found;
    }

    // The layer beneath the overlay that holds the control.
    static rt::Container& layerOf(rt::DisplayObject& control) {
        rt::Container* up = control.parent();
        while (up->name() != "_camera" && up->name() != "_camera2")
            up = up->parent();
        return *up;
    }

    // The points of the stage where a press would reach the control if nothing lay above its
    // layer.
    std::vector<rt::Point> pointsOf(rt::DisplayObject& control) {
        rt::Container& below = layerOf(control);
        std::vector<rt::Point> points;
        auto bounds = control.stageBounds();
        if (!bounds) return points;
        double left = std::max(0.0, bounds->x), top = std::max(0.0, bounds->y);
        double right = std::min(stage().width(), bounds->x + bounds->width);
        double bottom = std::min(stage().height(), bounds->y + bounds->height);
        for (int row = 0; row < kGrid; ++row) {
            for (int column = 0; column < kGrid; ++column) {
                rt::Point p{left + (right - left) * (column + 0.5) / kGrid,
                            top + (bottom - top) * (row + 0.5) / kGrid};
                rt::DisplayObject* hit = rt::hitTarget(below, p);
                auto* asContainer = dynamic_cast<rt::Container*>(&control);
                if (hit == &control || (asContainer != nullptr && asContainer->contains(hit)))
                    points.push_back(p);
            }
        }
        return points;
    }

    // No press on any control beneath reaches it; each lands on the overlay.
    void expectEveryControlCovered(const std::string& when) {
        rt::Container& top = layer("_camera3");
        int reachable = 0;  // controls that a press could reach without the overlay
        for (rt::DisplayObject* control : controlsBeneath()) {
            auto points = pointsOf(*control);
            if (!points.empty()) ++reachable;
            for (rt::Point p : points) {
                rt::DisplayObject& hit = rt::pressTarget(stage(), p);
                EXPECT_TRUE(top.contains(&hit))
                    << when << ": a press at " << p.x << "," << p.y << " reaches "
                    << control->name() << " (hit " << hit.name() << ")";
            }
        }
        EXPECT_GE(reachable, 3) << when;
    }

    // A tap on each control beneath, where the overlay has no control of its own, makes nothing
    // happen: no trace line, the same back-key code, the overlay still up.
    void expectTapsDoNothing(int code) {
        rt::Container& top = layer("_camera3");
        int tapped = 0;
        for (rt::DisplayObject* control : controlsBeneath()) {
            auto points = pointsOf(*control);
            // Aimed at the overlay's backdrop or its blocking zone, never at a tile.
            auto passive = std::find_if(points.begin(), points.end(), [&](rt::Point p) {
                rt::DisplayObject* hit = &rt::pressTarget(stage(), p);
                for (; hit != nullptr && hit != &top; hit = hit->parent())
                    if (hit->hasListener(rt::PointerEvent::DOWN)) return false;
                return true;
            });
            if (passive == points.end()) continue;  // none, or all under the overlay's controls
            ++tapped;
            std::ostringstream tap;
            tap << "tap " << passive->x << " " << passive->y << "\ntick";
            EXPECT_EQ(run(tap.str()), std::vector<std::string>{}) << control->name();
            EXPECT_EQ(backCode(), code) << control->name();
            EXPECT_NE(driver->resolve("zqv_universe"), nullptr) << control->name();
        }
        EXPECT_GE(tapped, 3);
    }

    testing_support::TempDir data{"overlay"};
    std::ostringstream out;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<app::Driver> driver;
};

TEST_P(SeriesOverlayRun, ItsBackdropCoversTheWholeStage) {
    expectOk(
        "live menu_main.startgame 400\ntap menu_main.selectlevel\nlive levels1.lev1 40\n"
        "tap menu_selectlevel.zqvuests\nlive zqv_universe.returnmain 40");
    auto bounds = driver->resolve("zqv_universe.zqv_back")->stageBounds();
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, (rt::Rect{0, 0, GetParam().width, GetParam().height}));
    // Every tile lies on the stage.
    for (int n = 1; n <= 10; ++n) {
        auto tile = driver->resolve("zqv_all.bt_zqv_" + std::to_string(n))->stageBounds();
        ASSERT_TRUE(tile);
        EXPECT_GE(tile->x, 0) << n;
        EXPECT_GE(tile->y, 0) << n;
        EXPECT_LE(tile->x + tile->width, GetParam().width) << n;
        EXPECT_LE(tile->y + tile->height, GetParam().height) << n;
    }
}

TEST_P(SeriesOverlayRun, NoControlOfTheLevelSelectionTakesAPressWhileItIsUp) {
    expectOk("live menu_main.startgame 400\ntap menu_main.selectlevel\nlive levels1.lev1 40");
    const int code = backCode();
    expectOk("tap menu_selectlevel.zqvuests\ntick");
    expectEveryControlCovered("opening");  // the overlay is still hidden behind its fade
    expectOk("live zqv_universe.returnmain 40");
    expectEveryControlCovered("open");
    expectTapsDoNothing(code + 100);

    // Once it is gone the selection takes presses again.
    expectOk(
        "tap zqv_universe.returnmain\nwait event SmenaGrafiki 30\nlive menu_selectlevel.clear 5");
    EXPECT_EQ(backCode(), code);
}

TEST_P(SeriesOverlayRun, NoControlBesideTheBetweenLevelsScreenTakesAPressWhileItIsUp) {
    expectOk(
        "live menu_main.startgame 400\ntap menu_main.startgame\nwait event VyborUrovnia\n"
        "live lvl_431.z_all 40");
    for (int i = 0; i < 5; ++i)
        expectOk("tap lvl_431.z_all");
    expectOk("wait event Win 2000\nlive between_win.between_fly.zqvuests 40");
    const int code = backCode();
    // The bar's controls beside the screen, the screen's own and the scene's untaken key.
    expectOk("tap between_win.between_fly.zqvuests\ntick");
    expectEveryControlCovered("opening");
    expectOk("live zqv_universe.returnmain 40");
    expectEveryControlCovered("open");
    expectTapsDoNothing(code + 100);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, SeriesOverlayRun,
                         ::testing::Values(Shape{"1024x768", 1024, 768}, Shape{"960x640", 960, 640},
                                           Shape{"1280x800", 1280, 800}, Shape{"800x480", 800, 480},
                                           Shape{"1280x720", 1280, 720},
                                           Shape{"1136x800", 1136, 800}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.screen;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "Screen" + name;
                         });

}  // namespace
