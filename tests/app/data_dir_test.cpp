/*
 * Starts a headless program with no data directory given, checks that it makes and uses pxm2 under
 * XDG_DATA_HOME, and puts the variable back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/program.h"

namespace {

namespace fs = std::filesystem;

TEST(DataDir, WithoutTheOptionTheProgramKeepsItsDataUnderXdgDataHomeMadeWhenMissing) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    fs::path xdg = fs::path(::testing::TempDir()) / "pxm2-xdg-data" / "nested";
    fs::remove_all(xdg.parent_path());
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    {
        app::Options options;
        options.headless = true;
        options.lang = "en";
        options.seedGiven = true;
        std::ostringstream out;
        app::Program program(options, &out);
        EXPECT_EQ(program.context().storage().dataDir(), xdg / "pxm2");
        EXPECT_TRUE(fs::is_directory(xdg / "pxm2"));
    }
    // A variable that was unset before is removed again rather than left empty.
    if (before)
        setenv("XDG_DATA_HOME", before->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    fs::remove_all(xdg.parent_path());
}

}  // namespace
