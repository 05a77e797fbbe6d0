#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A program started for a test, with its output going to files. Killed when it goes out of
// scope unless it has been waited for.
class ChildProcess {
  public:
    // argv[0] is looked up in PATH; env entries "NAME=VALUE" are set, "NAME=" are removed.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const std::filesystem::path& out = "/dev/null",
                 const std::filesystem::path& err = "/dev/null");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The exit status, or nothing when it is still running after that long (or was killed).
    std::optional<int> wait(double seconds);
    bool running();

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end (at most `seconds`) and gives its exit status and standard output.
struct RunResult {
    std::optional<int> status;
    std::string out;
};
RunResult runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     double seconds);

// An X server of its own (Xvfb) for window tests.
class VirtualDisplay {
  public:
    // Null, with the reason, when no X server can be started or the tools that drive and
    // capture its windows (xdotool, xwd) are missing.
    static std::unique_ptr<VirtualDisplay> start(int width, int height, std::string& why);
    ~VirtualDisplay();
    // Such as ":42", for DISPLAY.
    const std::string& name() const { return name_; }

  private:
    VirtualDisplay() = default;
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

// What a window under test runs with: X11 only, the software renderer with no graphics driver
// behind it (the same picture everywhere), and no message bus of the desktop.
std::vector<std::string> windowTestEnvironment();

// Outside CI a test without an X server is skipped; with CI set it fails.
bool virtualDisplayRequired();

// A window capture written by xwd, as 0xRRGGBB pixels.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::size_t distinctColours() const;
};
std::optional<Capture> readXwd(const std::filesystem::path& file, std::string& why);

}  // namespace testing_support
