// The program's command line and the headless driver's command stream: the first line holds
// the arguments (separated by blanks), the other lines are commands to one running game. Every
// argument is accepted or refused with a message; every command runs or prints an error.
#include <cctype>
#include <sstream>

#include "app/driver.h"
#include "app/options.h"
#include "app/program.h"
#include "fuzz_support.h"

namespace {

struct Game {
    Game() : dir(fuzz::scratchDir("commands")) {
        setenv("PXM2_ASSETS", PXM2_BINARY_DIR "/assets", 0);
        app::Options options;
        options.headless = true;
        options.dataDir = dir;
        options.seedGiven = true;
        options.seed = 1;
        program = std::make_unique<app::Program>(options, &out);
        driver = std::make_unique<app::Driver>(*program, out);
    }

    fuzz::fs::path dir;
    std::ostringstream out;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<app::Driver> driver;
};

// Lines the fuzzer may not run: a screenshot writes wherever it is told, and a count of many
// thousands of slots only makes the run long.
bool runnable(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    if (words >> word && word == "screenshot") return false;
    for (; words >> word;) {
        std::size_t digits = 0;
        while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits])))
            ++digits;
        if (digits > 4 || (digits == 4 && word[0] > '2')) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = new Game();
    std::istringstream input(fuzz::bytesOf(data, size));
    std::string line;
    std::getline(input, line);
    std::vector<std::string> args;
    std::istringstream words(line);
    for (std::string word; words >> word;)
        args.push_back(word);
    // An accepted command line holds only values the program can use.
    const app::ParseResult parsed = app::parseOptions(args);
    const app::Options& o = parsed.options;
    if (parsed.error.empty() &&
        (o.screenWidth < 1 || o.screenWidth > 16384 || o.screenHeight < 1 ||
         o.screenHeight > 16384 || (o.age && (*o.age < 0 || *o.age > 150)) ||
         (o.privacy && *o.privacy != "accept" && *o.privacy != "accept-basic" &&
          *o.privacy != "refuse") ||
         (o.signin && *o.signin != "accept" && *o.signin != "refuse") ||
         (o.script && !o.headless) || (o.dataDir && o.dataDir->empty())))
        fuzz::broken("an unusable command line was accepted");
    for (int n = 0; n < 40 && std::getline(input, line); ++n)
        if (runnable(line)) game->driver->execute(line);
    game->out.str("");
    return 0;
}
