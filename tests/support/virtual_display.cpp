/*
 * Starts programs as child processes and decodes window captures, so that a test can run a window
 * on an X server of its own. A child is polled against a deadline and its exit status is kept once
 * it has been collected. The virtual display is such a child: its server reports the display
 * number through a pipe, and destroying the display object ends the server. Captures are decoded
 * separately, from a file into plain RGB values.
 */
#include "support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

extern char** environ;

namespace testing_support {

namespace {

// Changes are applied in order to a copy of this process's environment, so the last one for a name
// wins.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        env.emplace_back(*e);
    for (const auto& change : changes) {
        std::string name = change.substr(0, change.find('='));
        // The "=" is part of the comparison, so changing "CI" leaves an entry such as "CI_JOB=1"
        // alone.
        std::erase_if(env, [&](const std::string& entry) {
            return entry.compare(0, name.size() + 1, name + "=") == 0;
        });
        // "A=" has length 2, which is not above 1 + 1, so the variable is only removed. "A=x" has
        // length 3 and is added.
        if (change.size() > name.size() + 1) env.push_back(change);
    }
    return env;
}

// The pointers borrow the buffers of the strings, which must stay alive and unchanged while the
// result is used. The closing null marks the end of the list for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (auto& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

pid_t spawn(std::vector<std::string> argv, const std::vector<std::string>& envChanges,
            posix_spawn_file_actions_t* files) {
    auto env = environmentWith(envChanges);
    auto argvPointers = pointers(argv);
    auto envPointers = pointers(env);
    pid_t pid = -1;
    // posix_spawnp looks the program up in the PATH of the caller.
    if (posix_spawnp(&pid, argv[0].c_str(), files, nullptr, argvPointers.data(),
                     envPointers.data()) != 0)
        return -1;
    return pid;
}

// Nothing is returned for a signal, a waitpid error and a timeout alike; `reaped` tells the
// timeout apart. It is only ever set to true here, so the caller must start it at false. With 0
// seconds the child is checked once without sleeping.
std::optional<int> waitPid(pid_t pid, double seconds, bool& reaped) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            reaped = true;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return std::nullopt;
        }
        if (done < 0) {
            reaped = true;
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::filesystem::path& out,
                           const std::filesystem::path& err) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_ = spawn(argv, env, &files);
    posix_spawn_file_actions_destroy(&files);
}

ChildProcess::~ChildProcess() {
    // A collected pid may be reused by the system, so no signal is sent once a status is known.
    if (pid_ <= 0 || status_) return;
    kill(pid_, SIGTERM);
    bool reaped = false;
    waitPid(pid_, 5, reaped);
    if (!reaped) {
        kill(pid_, SIGKILL);
        waitPid(pid_, 5, reaped);
    }
}

std::optional<int> ChildProcess::wait(double seconds) {
    if (status_ || pid_ <= 0) return status_;
    bool reaped = false;
    status_ = waitPid(pid_, seconds, reaped);
    // -1 cannot be a real exit status (0 to 255). Storing it keeps later calls from waiting on a
    // pid that is already gone; a failed waitpid ends up here too.
    if (reaped && !status_) status_ = -1;  // ended by a signal
    return status_;
}

bool ChildProcess::running() {
    return pid_ > 0 && !wait(0);
}

RunResult runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     double seconds) {
    auto out =
        std::filesystem::temp_directory_path() /
        ("pxm2-run-" + std::to_string(getpid()) + "-" + std::to_string(std::rand()) + ".txt");
    RunResult result;
    {
        // The inner block ends the child before its file is read. After a timeout the status stays
        // empty, but the output written so far is still returned.
        ChildProcess child(argv, env, out);
        if (!child.started()) return result;
        result.status = child.wait(seconds);
    }
    std::ifstream in(out);
    result.out.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(out);
    return result;
}

namespace {

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    // With "/usr/bin:/bin" (13 characters) `begin` goes 0, 9, 14 and the loop stops. The `<=` also
    // admits an empty last entry, which means the current directory.
    for (std::size_t begin = 0; begin <= dirs.size();) {
        std::size_t end = dirs.find(':', begin);
        if (end == std::string::npos) end = dirs.size();
        std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(begin, end - begin)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        begin = end + 1;
    }
    return false;
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::start(int width, int height, std::string& why) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
        if (!onPath(tool)) {
            why = std::string(tool) + " is not installed (packages xvfb, xdotool, x11-apps)";
            return nullptr;
        }
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        why = "no pipe";
        return nullptr;
    }
    // The server inherits only the write end; the read end closes when it is executed.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    // The server picks a free display and writes its number to the pipe it inherits.
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::unique_ptr<VirtualDisplay> display(new VirtualDisplay);
    display->server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                 screen, "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{});
    // With this copy closed, a server that exits without writing ends the read below at once
    // instead of using up the timeout.
    close(pipeFds[1]);
    if (!display->server_->started()) {
        close(pipeFds[0]);
        why = "Xvfb could not be started (is the xvfb package installed?)";
        return nullptr;
    }
    std::string number;
    pollfd wait{pipeFds[0], POLLIN, 0};
    // The number may arrive in pieces, so reading goes on until the newline. The 15 seconds apply
    // to each wait, not to the whole loop.
    while (number.find('\n') == std::string::npos && poll(&wait, 1, 15000) > 0) {
        char buffer[32];
        ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r'))
        number.pop_back();
    if (number.empty() || !display->server_->running()) {
        why = "Xvfb did not start";
        return nullptr;
    }
    display->name_ = ":" + number;
    return display;
}

VirtualDisplay::~VirtualDisplay() = default;

std::vector<std::string> windowTestEnvironment() {
    return {"WAYLAND_DISPLAY=",
            "SDL_VIDEODRIVER=x11",
            "SDL_RENDER_DRIVER=software",
            "SDL_FRAMEBUFFER_ACCELERATION=0",
            "DBUS_SESSION_BUS_ADDRESS=disabled:",
            "DBUS_SYSTEM_BUS_ADDRESS=disabled:"};
}

bool virtualDisplayRequired() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

// An image of a single colour gives 1, an empty one 0.
std::size_t Capture::distinctColours() const {
    return std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

namespace {

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// 0xff0000 gives 16. A zero mask gives 0, and testing for it keeps the loop from running forever.
int lowestBit(std::uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

std::optional<Capture> readXwd(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that cannot be opened reads as empty and ends here as well. The last field used,
    // index 19, ends at byte 80.
    if (bytes.size() < 100) {
        why = "capture too short";
        return std::nullopt;
    }
    auto field = [&](int index) { return bigEndian(bytes.data() + 4 * index); };
    std::uint32_t headerSize = field(0), version = field(1), format = field(2),
                  byteOrder = field(7);
    std::uint32_t bitsPerPixel = field(11), bytesPerLine = field(12);
    std::uint32_t masks[3] = {field(14), field(15), field(16)};
    std::uint32_t colours = field(19);
    Capture capture;
    capture.width = static_cast<int>(field(4));
    capture.height = static_cast<int>(field(5));
    if (version != 7 || format != 2 || bitsPerPixel != 32) {
        why = "unexpected capture format";
        return std::nullopt;
    }
    // Pixels follow the header and a colour table of 12 bytes per entry: a 107-byte header with
    // 256 colours puts them at 107 + 3072 = 3179.
    std::size_t data = headerSize + static_cast<std::size_t>(colours) * 12;
    if (bytes.size() < data + static_cast<std::size_t>(bytesPerLine) * capture.height) {
        why = "capture truncated";
        return std::nullopt;
    }
    capture.pixels.reserve(static_cast<std::size_t>(capture.width) * capture.height);
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            // Rows are `bytesPerLine` apart, which may include padding beyond the visible width.
            const unsigned char* p =
                bytes.data() + data + static_cast<std::size_t>(y) * bytesPerLine + 4 * x;
            // Header fields are big-endian throughout, whereas pixels follow the byte order named
            // in the header.
            std::uint32_t value = byteOrder == 0
                                      ? (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) |
                                            (std::uint32_t{p[1]} << 8) | p[0]
                                      : bigEndian(p);
            // Channels are added in mask order: with masks 0xff0000, 0xff00 and 0xff, the value
            // 0x336699 builds up as 0x33, 0x3366, 0x336699.
            std::uint32_t rgb = 0;
            for (int c = 0; c < 3; ++c)
                rgb = (rgb << 8) | ((value & masks[c]) >> lowestBit(masks[c]) & 0xff);
            capture.pixels.push_back(rgb);
        }
    }
    return capture;
}

}  // namespace testing_support
