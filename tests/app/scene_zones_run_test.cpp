// Every zone of every scene on every screen shape, pressed through the driver as a finger
// would: the driver refuses a start off the stage, so each zone must take a press on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/options.h"
#include "app/program.h"
#include "game/levels/scene_factory.h"
#include "support/temp_files.h"

namespace {

class SceneZonesRun : public ::testing::TestWithParam<const char*> {
  protected:
    SceneZonesRun() {
        app::ParseResult parsed =
            app::parseOptions({"--headless", "--data-dir", data.path().string(), "--seed", "1",
                               "--platform", "android", "--screen", GetParam()});
        EXPECT_EQ(parsed.error, "");
        program = std::make_unique<app::Program>(parsed.options, &out);
        driver = std::make_unique<app::Driver>(*program, out);
    }

    // The driver's answers to the lines: its error lines.
    std::vector<std::string> errors(const std::string& script) {
        out.str("");
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            driver->execute(line);
        std::vector<std::string> found;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("error")) found.push_back(line);
        out.str("");
        return found;
    }

    static void zonesOf(const rt::DisplayObject& node, const std::string& path,
                        std::vector<std::string>& zones) {
        if (!node.visible) return;
        if (node.kind() == rt::NodeKind::Zone && node.name().starts_with("z_"))
            zones.push_back(path);
        if (auto* container = dynamic_cast<const rt::Container*>(&node))
            for (const auto& child : container->children())
                zonesOf(*child, path + "." + child->name(), zones);
    }

    testing_support::TempDir data{"zones"};
    std::ostringstream out;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<app::Driver> driver;
};

TEST_P(SceneZonesRun, EveryZoneOfEverySceneTakesAPressOnTheStage) {
    ASSERT_EQ(errors("live menu_main.startgame 400"), std::vector<std::string>{});
    // The scenes go on a level container of their own above the game.
    auto layer = std::make_shared<rt::Container>("scene_layer");
    program->context().stage().addChild(layer);
    int pressed = 0;
    for (int number = 1; number <= 35; ++number) {
        auto scene = game::makeLevel(number, *layer);
        ASSERT_NE(scene, nullptr) << number;
        rt::DisplayObject* clip = layer->childAt(0);
        std::vector<std::string> zones;
        zonesOf(*clip, clip->name(), zones);
        for (const std::string& zone : zones) {
            // A zone under others everywhere is the scene's own business; off the stage it is not.
            for (const std::string& line : errors("press " + zone + "\nrelease\ntick"))
                EXPECT_FALSE(line.starts_with("error off-stage")) << line;
            ++pressed;
        }
        scene->destroy();
    }
    EXPECT_GT(pressed, 35);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, SceneZonesRun,
                         ::testing::Values("1024x768", "960x640", "1280x800", "800x480", "1280x720",
                                           "1136x800"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = std::string("Screen") + info.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

}  // namespace
