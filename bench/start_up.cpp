// Cost of starting the headless program: from the start of the process to its first slot, and
// to the main screen. Each run is a new process, so loading the executable and its libraries
// counts; the time stops when the script's marker line arrives (the shutdown after it does not
// count). Every run starts from the same data directory, the one a first run of the script left
// (a returning player; a first start also waits for the disk to keep its first answers).
// peak_rss_kb is the whole run's peak, cpu_ms its processor time to the end (less noisy than
// the time on a busy machine). The asset library's load is also timed alone, in this process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/assets.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = -1;  // to the marker; negative when it never came
    long peakRssKb = 0;
    double cpuSeconds = 0;  // the whole run's, user and system
};

// Runs the program headless on the script and times it up to the first line equal to marker.
Run runOnce(const fs::path& script, const fs::path& dataDir, const std::string& marker) {
    fs::path program = app::executableDir().parent_path() / "pxm2";
    std::vector<std::string> args{program.string(), "--headless", "--data-dir", dataDir.string(),
                                  "--seed",         "1",          "--age",      "30",
                                  "--privacy",      "accept",     "--script",   script.string()};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = -1;
    auto start = std::chrono::steady_clock::now();
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Run run;
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    // Reads whole lines; the marker is the last line the script prints.
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(n));
        if (run.seconds < 0 && pending.find("\n" + marker + "\n") != std::string::npos) {
            run.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (auto last = pending.rfind('\n'); last != std::string::npos && last > 0)
            pending.erase(0, last);  // keeps the newline that may open the marker
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakRssKb = usage.ru_maxrss;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

void startUp(benchmark::State& state, const std::string& commands) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path dir = fs::temp_directory_path() / ("pxm2-bench-start-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "script.txt";
    std::ofstream(script) << commands << "\necho started\n";
    long peak = 0;
    double cpu = 0;
    if (runOnce(script, dir / "kept", "started").seconds < 0) {
        state.SkipWithError("the program did not reach the marker");
        fs::remove_all(dir);
        return;
    }
    for (auto _ : state) {
        fs::remove_all(dir / "data");
        fs::copy(dir / "kept", dir / "data", fs::copy_options::recursive);
        Run run = runOnce(script, dir / "data", "started");
        if (run.seconds < 0) {
            state.SkipWithError("the program did not reach the marker");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakRssKb);
        cpu += run.cpuSeconds;
    }
    state.counters["peak_rss_kb"] = static_cast<double>(peak);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    fs::remove_all(dir);
}

void BM_StartUpToFirstSlot(benchmark::State& state) {
    startUp(state, "tick");
}
BENCHMARK(BM_StartUpToFirstSlot)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartUpToMainScreen(benchmark::State& state) {
    startUp(state, "until menu_main.startgame");
}
BENCHMARK(BM_StartUpToMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

// The part of start-up that reads and checks the asset library, in this process.
void BM_LoadAssetLibrary(benchmark::State& state) {
    const fs::path dir = app::executableDir().parent_path() / "assets";
    for (auto _ : state) {
        rt::AssetLibrary library;
        library.loadDirectory(dir);
        benchmark::DoNotOptimize(library.symbol("fade_in"));
    }
}
BENCHMARK(BM_LoadAssetLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
