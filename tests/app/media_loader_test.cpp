// The program loads its media module, and with it SDL and its libraries, only when it needs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_files.h"
#include "support/virtual_display.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::readFile;

// Runs the real executable as a child process and judges what it loaded by the dynamic loader's
// own report. run() must come first, since it fills the out.txt and err.txt that the tests read
// afterwards.
class MediaLoadingTest : public ::testing::Test {
  protected:
    // Runs the program headless on the script; the dynamic loader names every library it
    // loads on standard error.
    int run(const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program starts.
        std::ofstream(dir_ / "script.txt") << script;
        ChildProcess program({PXM2_BINARY_DIR "/pxm2", "--headless", "--data-dir",
                              (dir_ / "data").string(), "--seed", "1", "--age", "30", "--privacy",
                              "accept", "--script", (dir_ / "script.txt").string()},
                             {"LD_DEBUG=files", "DISPLAY=", "WAYLAND_DISPLAY="}, dir_ / "out.txt",
                             dir_ / "err.txt");
        EXPECT_TRUE(program.started());
        // No exit status within 60 seconds becomes -1, which fails the tests' check for 0.
        return program.wait(60).value_or(-1);
    }
    std::string loaded() const { return readFile(dir_ / "err.txt"); }

    testing_support::TempDir dir_{"media"};
};

// Matched as parts of names, so libSDL2-2.0 also finds libSDL2-2.0.so.0.
const char* const mediaLibraries[] = {
    "libpxm2_media.so", "libSDL2-2.0", "libSDL2_ttf", "libSDL2_mixer",
    "libfreetype",      "libasound",   "libX11"};

TEST_F(MediaLoadingTest, AHeadlessRunToTheMainScreenLoadsNoWindowSoundOrFontLibrary) {
    ASSERT_EQ(run("until menu_main.startgame\n"), 0) << readFile(dir_ / "out.txt");
    EXPECT_NE(readFile(dir_ / "out.txt").find("ok "), std::string::npos);
    // Without this check an empty report would pass the loop below.
    ASSERT_NE(loaded().find("libstdc++"), std::string::npos) << "the loader said nothing";
    for (const char* library : mediaLibraries)
        EXPECT_EQ(loaded().find(library), std::string::npos) << library << " was loaded";
}

TEST_F(MediaLoadingTest, AScreenshotLoadsTheModuleBesideTheExecutable) {
    fs::path shot = dir_ / "shot.png";
    ASSERT_EQ(run("tick\nscreenshot " + shot.string() + "\n"), 0) << readFile(dir_ / "out.txt");
    EXPECT_TRUE(fs::is_regular_file(shot));
    // The full path is sought, so a copy loaded from another folder does not count.
    EXPECT_NE(loaded().find(PXM2_BINARY_DIR "/libpxm2_media.so"), std::string::npos) << loaded();
}

}  // namespace
