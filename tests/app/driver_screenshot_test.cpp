/*
 * Runs the driver's screenshot command on a headless program and looks at what it leaves: a
 * picture on disk, or an error line and a count in the trace. The fixture supplies the options, a
 * directory named after the process and one stream that the program and the driver both print to.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "app/program.h"

namespace {

class ScreenshotCommandTest : public ::testing::Test {
  protected:
    ScreenshotCommandTest() {
        dir_ =
            std::filesystem::temp_directory_path() / ("pxm2-shotcmd-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        options_.headless = true;
        options_.dataDir = dir_ / "data";
        options_.seedGiven = true;
        options_.seed = 1;
    }
    ~ScreenshotCommandTest() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    app::Options options_;
    std::ostringstream out_;
};

TEST_F(ScreenshotCommandTest, WritesTheStageAsAPngWithoutADisplay) {
    // With neither variable set SDL has no X11 or Wayland display to find, so the picture must be
    // made without a window.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    app::Program program(options_, &out_);
    app::Driver driver(program, out_);
    program.context().stage().addChild(
        std::make_shared<rt::Picture>(rt::Rect{300, 200, 100, 50}, 0x228844, "tree"));
    auto file = dir_ / "shot.png";
    out_.str("");  // what the start-up printed
    driver.execute("screenshot " + file.string());
    EXPECT_EQ(out_.str(), "");
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    // The pitch counts bytes, so it is added before the cast to 32-bit pixels; the mask then drops
    // the alpha.
    auto at = [&](int x, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                y * picture->pitch)[x] &
               0xffffff;
    };
    // This point lies inside the picture's rectangle, 300..400 by 200..250; (10, 10) below is bare
    // stage.
    EXPECT_EQ(at(305, 205), 0x228844u);
    EXPECT_EQ(at(10, 10), 0xffffffu);
    SDL_FreeSurface(picture);
}

TEST_F(ScreenshotCommandTest, ReportsAMissingFileNameAndAnUnwritablePlace) {
    app::Program program(options_, &out_);
    app::Driver driver(program, out_);
    driver.execute("screenshot");
    // The fixture made dir_ but not the directory below it, so the file cannot be created there.
    driver.execute("screenshot " + (dir_ / "no-such-dir" / "shot.png").string());
    std::string printed = out_.str();
    EXPECT_NE(printed.find("error screenshot needs a FILE"), std::string::npos) << printed;
    EXPECT_NE(printed.find("error cannot write " + (dir_ / "no-such-dir" / "shot.png").string()),
              std::string::npos)
        << printed;
    EXPECT_EQ(program.context().trace().errors(), 2);
}

}  // namespace
