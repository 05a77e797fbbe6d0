#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/virtual_display.h"

namespace {

using testing_support::ChildProcess;
using testing_support::VirtualDisplay;

const std::string program = PXM2_BINARY_DIR "/pxm2";

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WindowProgramTest : public ::testing::Test {
  protected:
    WindowProgramTest() {
        dir_ = std::filesystem::temp_directory_path() / ("pxm2-window-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~WindowProgramTest() override { std::filesystem::remove_all(dir_); }

    std::vector<std::string> args(std::vector<std::string> extra = {}) const {
        std::vector<std::string> all{program, "--data-dir", (dir_ / "data").string(), "--seed",
                                     "1"};
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    }

    std::filesystem::path dir_;
};

TEST_F(WindowProgramTest, WithoutADisplayItSaysSoAndNamesHeadless) {
    ChildProcess run(args(), {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, dir_ / "out.txt",
                     dir_ / "err.txt");
    ASSERT_TRUE(run.started());
    EXPECT_EQ(run.wait(30), 2);
    std::string err = readFile(dir_ / "err.txt");
    EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST_F(WindowProgramTest, ABadScreenSizeIsAUsageError) {
    auto result = testing_support::runProgram(args({"--screen", "12x"}), {}, 30);
    EXPECT_EQ(result.status, 2);
}

// The program in a window on an X server of its own: it shows the stage letterboxed into the
// window after a resize, and Esc (the back key, which the game leaves alone here) closes it.
TEST_F(WindowProgramTest, ShowsTheStageAndEscClosesIt) {
    std::string why;
    auto display = VirtualDisplay::start(1920, 1080, why);
    if (!display) {
        if (testing_support::virtualDisplayRequired()) FAIL() << why;
        GTEST_SKIP() << "no X server for the window test: " << why;
    }
    std::vector<std::string> env = testing_support::windowTestEnvironment();
    env.push_back("DISPLAY=" + display->name());
    ChildProcess game(args({"--age", "30", "--privacy", "accept"}), env, dir_ / "out.txt",
                      dir_ / "err.txt");
    ASSERT_TRUE(game.started());
    auto found =
        testing_support::runProgram({"xdotool", "search", "--sync", "--name", "^pxm2$"}, env, 30);
    std::string id = found.out.substr(0, found.out.find('\n'));
    ASSERT_FALSE(id.empty()) << "no window; stderr: " << readFile(dir_ / "err.txt");
    ASSERT_EQ(
        testing_support::runProgram({"xdotool", "windowsize", id, "1600", "720"}, env, 10).status,
        0);

    // 1280x720 in 1600x720: bars of 160 on either side, the stage between them.
    std::optional<testing_support::Capture> capture;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto letterboxed = [&] {
        return capture && capture->width == 1600 && capture->height == 720 &&
               capture->at(80, 360) == 0 && capture->at(1520, 360) == 0 &&
               capture->distinctColours() > 1;
    };
    while (!letterboxed() && std::chrono::steady_clock::now() < deadline) {
        auto file = dir_ / "window.xwd";
        if (testing_support::runProgram({"xwd", "-id", id, "-silent", "-out", file.string()}, env,
                                        10)
                .status == 0)
            capture = testing_support::readXwd(file, why);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(capture) << why;
    EXPECT_TRUE(letterboxed()) << "capture " << capture->width << "x" << capture->height << " with "
                               << capture->distinctColours() << " colours";

    testing_support::runProgram({"xdotool", "mousemove", "--window", id, "800", "360"}, env, 10);
    testing_support::runProgram({"xdotool", "windowfocus", id}, env, 10);
    testing_support::runProgram({"xdotool", "key", "Escape"}, env, 10);
    EXPECT_EQ(game.wait(20), 0) << readFile(dir_ / "err.txt");
    EXPECT_NE(readFile(dir_ / "out.txt").find("system back"), std::string::npos)
        << readFile(dir_ / "out.txt");
}

}  // namespace
