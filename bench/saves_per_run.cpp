// How often a scripted run writes its save files: the save points the game passes (each traced
// as "save STORE") against the files really written. Each run starts from a fresh data directory
// (with the walkthrough's own starting files, where it has them).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/driver.h"
#include "app/program.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The walkthrough's own options, from a first line "#! --option value ...".
std::vector<std::string> scriptOptions(const std::string& script) {
    std::vector<std::string> args;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // Lines before the first one that starts with "#! " are skipped, and the break below ends
        // the search there. Words are split at white space with no quoting, so "#! --age 30" gives
        // "--age" and "30".
        if (line.rfind("#! ", 0) != 0) continue;
        std::istringstream words(line.substr(3));
        for (std::string word; words >> word;)
            args.push_back(word);
        break;
    }
    return args;
}

void BM_SavesPerRun(benchmark::State& state, const char* walkthrough) {
    setenv("PXM2_ASSETS", PXM2_BINARY_DIR "/assets", 0);
    const fs::path scripts = fs::path(PXM2_SOURCE_DIR) / "tests" / "scripts";
    const std::string script = readText(scripts / (std::string(walkthrough) + ".txt"));
    const fs::path fixture = scripts / (std::string(walkthrough) + ".data");
    const fs::path data =
        fs::temp_directory_path() / ("pxm2-bench-saves-" + std::to_string(::getpid()));
    std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--seed", "1"};
    for (const std::string& arg : scriptOptions(script))
        args.push_back(arg);
    // Parsed once for all runs: the directory's path stays the same, only its content is reset.
    const app::Options options = app::parseOptions(args).options;

    std::size_t savePoints = 0, writes = 0;
    for (auto _ : state) {
        // Files left by the run before could change what the game loads, so each run empties the
        // directory first. This and the trace count below are inside the timed loop.
        fs::remove_all(data);
        fs::create_directories(data);
        if (fs::is_directory(fixture)) fs::copy(fixture, data, fs::copy_options::recursive);
        std::ostringstream out;
        {
            // The inner block destroys the driver and then the program before the trace is read
            // and before the next run clears the directory. The write count has to be taken inside
            // it, through the live program.
            app::Program program(options, &out);
            app::Driver driver(program, out);
            std::istringstream in(script);
            driver.run(in);
            writes = program.context().storage().writes();
        }
        std::istringstream lines(out.str());
        // Reset in every run, as writes is overwritten, so the counters show the last run and not
        // a sum.
        savePoints = 0;
        for (std::string line; std::getline(lines, line);)
            savePoints += line.rfind("save ", 0) == 0;
    }
    fs::remove_all(data);
    state.counters["save_points"] = static_cast<double>(savePoints);
    state.counters["writes"] = static_cast<double>(writes);
}
BENCHMARK_CAPTURE(BM_SavesPerRun, level_road, "level_road")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SavesPerRun, back_key, "back_key")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SavesPerRun, gameservice_scores, "gameservice_scores")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SavesPerRun, series_overlay, "series_overlay")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SavesPerRun, cycle_from_select, "cycle_from_select")
    ->Unit(benchmark::kMillisecond);

}  // namespace
