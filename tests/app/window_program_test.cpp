#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The program in a window on an X server of its own, on a fresh data directory, with its
// window made wider than the stage so that everything passes through the letterbox.
class GameWindowTest : public WindowProgramTest {
  protected:
    void SetUp() override {
        std::string why;
        display_ = VirtualDisplay::start(1920, 1080, why);
        if (!display_) {
            if (testing_support::virtualDisplayRequired()) FAIL() << why;
            GTEST_SKIP() << "no X server for the window test: " << why;
        }
        env_ = testing_support::windowTestEnvironment();
        env_.push_back("DISPLAY=" + display_->name());
    }

    // Starts the game and finds its window. Tests that start it again wait for the first to end.
    void launch(const std::vector<std::string>& extra) {
        game_ =
            std::make_unique<ChildProcess>(args(extra), env_, dir_ / "out.txt", dir_ / "err.txt");
        ASSERT_TRUE(game_->started());
        auto found = tool({"search", "--sync", "--name", "^pxm2$"});
        id_ = found.out.substr(0, found.out.find('\n'));
        ASSERT_FALSE(id_.empty()) << "no window; stderr: " << readFile(dir_ / "err.txt");
        ASSERT_EQ(tool({"windowsize", id_, "1600", "720"}).status, 0);
    }

    // The menus open with the first save of the game.
    void launchToTheMainScreen() {
        launch({"--age", "30", "--privacy", "accept"});
        ASSERT_TRUE(waitForOutput("save ZQV_PXM2_002", 60)) << readFile(dir_ / "err.txt");
    }

    testing_support::RunResult tool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return testing_support::runProgram(args, env_, 30);
    }

    bool waitForOutput(const std::string& text, double seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (readFile(dir_ / "out.txt").find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= deadline || !game_->running()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    // Captures the window until the test holds, for a while.
    std::optional<testing_support::Capture> captureUntil(
        const std::function<bool(const testing_support::Capture&)>& test) {
        std::optional<testing_support::Capture> capture;
        std::string why;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto file = dir_ / "window.xwd";
        while (std::chrono::steady_clock::now() < deadline) {
            if (testing_support::runProgram({"xwd", "-id", id_, "-silent", "-out", file.string()},
                                            env_, 10)
                    .status == 0)
                capture = testing_support::readXwd(file, why);
            if (capture && test(*capture)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return capture;
    }

    std::unique_ptr<VirtualDisplay> display_;
    std::vector<std::string> env_;
    std::unique_ptr<ChildProcess> game_;
    std::string id_;
};

TEST_F(GameWindowTest, ShowsTheMainScreenAndEscClosesTheApp) {
    launchToTheMainScreen();
    // 1280x720 in 1600x720: black bars of 160 on either side, the main screen between them.
    auto shown = [](const testing_support::Capture& c) {
        return c.width == 1600 && c.height == 720 && c.at(80, 360) == 0 && c.at(1520, 360) == 0 &&
               c.distinctColours() > 10;
    };
    auto capture = captureUntil(shown);
    ASSERT_TRUE(capture);
    EXPECT_TRUE(shown(*capture)) << "capture " << capture->width << "x" << capture->height
                                 << " with " << capture->distinctColours() << " colours";

    tool({"mousemove", "--window", id_, "800", "600"});
    tool({"windowfocus", id_});
    tool({"key", "Escape"});
    EXPECT_EQ(game_->wait(20), 0) << readFile(dir_ / "err.txt");
    EXPECT_NE(readFile(dir_ / "out.txt").find("system back"), std::string::npos);
}

TEST_F(GameWindowTest, AClickOnPlayStartsThePlayCountdown) {
    launchToTheMainScreen();
    // The play button's middle, (640, 196) on the stage, lies at (800, 196) in the window. The
    // button takes presses once the screen's arrival fade is over, so the click is repeated
    // until the countdown's end shows.
    bool left = false;
    for (int attempt = 0; attempt < 10 && !left; ++attempt) {
        tool({"mousemove", "--window", id_, "800", "196", "click", "1"});
        left = waitForOutput("event VyborUrovnia", 2);
    }
    EXPECT_TRUE(left) << readFile(dir_ / "out.txt");
}

// Without --age and --privacy the SDK's stand-in asks in the window; the answers given with the
// mouse are kept, so the next start goes straight to the menus. Esc does not pass the question
// by: it neither leaves the app nor answers.
TEST_F(GameWindowTest, TheConsentQuestionsAreAnsweredWithTheMouseAndKept) {
    launch({});
    // Three answers a question, 90 apart: the first at stage y 320, the last at 500.
    ASSERT_TRUE(waitForOutput("native ffiCheckAgeGate", 60)) << readFile(dir_ / "out.txt");
    tool({"mousemove", "--window", id_, "800", "600"});
    tool({"windowfocus", id_});
    tool({"key", "Escape"});
    tool({"mousemove", "--window", id_, "800", "500", "click", "1"});  // 16 or older
    ASSERT_TRUE(waitForOutput("native ffiCheckPrivacyPolicy", 20)) << readFile(dir_ / "out.txt");
    tool({"mousemove", "--window", id_, "800", "320", "click", "1"});  // accept
    ASSERT_TRUE(waitForOutput("save ZQV_PXM2_002", 20)) << readFile(dir_ / "out.txt");
    std::string first = readFile(dir_ / "out.txt");
    EXPECT_NE(first.find("\"passed\":true"), std::string::npos) << first;
    EXPECT_EQ(first.find("system back"), std::string::npos) << first;
    EXPECT_EQ(first.find("status AGE_GATE_STATUS"), first.rfind("status AGE_GATE_STATUS")) << first;
    game_.reset();
    std::string kept = readFile(dir_ / "data" / "sdk.json");
    EXPECT_NE(kept.find("\"privacy\": \"accept\""), std::string::npos) << kept;

    launch({});
    ASSERT_TRUE(waitForOutput("save ZQV_PXM2_002", 60)) << readFile(dir_ / "out.txt");
    game_.reset();
}

}  // namespace
