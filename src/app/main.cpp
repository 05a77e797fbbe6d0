/*
 * Turns the command line into a usage error, the help text, a windowed run or a headless run fed
 * with driver commands, and loads the media module here only for a window. Failures reported here
 * go to standard error with exit status 2; otherwise help gives 0 and the window or the driver
 * supplies the status.
 */
#include <fstream>
#include <iostream>

#include "app/driver.h"
#include "app/media_loader.h"
#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "pxm2: " << parsed.error << '\n' << app::usage();
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::cout << app::help();
        return 0;
    }
    if (!options.headless) {
        std::string why;
        const app::MediaModule* media = app::loadMediaModule(why);
        if (media == nullptr) {
            std::cerr << "pxm2: cannot open a window: " << why << '\n';
            return 2;
        }
        return media->runWindowed(options);
    }
    // Declared outside the if because the driver reads from it until run returns.
    std::ifstream scriptFile;
    if (options.script) {
        scriptFile.open(*options.script);
        if (!scriptFile) {
            std::cerr << "pxm2: cannot read the script " << options.script->string() << '\n';
            return 2;
        }
    }
    // Handlers are tried in order, so asset errors come before the general case to keep their own
    // prefix.
    try {
        app::Program program(options, &std::cout);
        app::Driver driver(program, std::cout);
        return driver.run(options.script ? static_cast<std::istream&>(scriptFile) : std::cin);
    } catch (const rt::AssetError& error) {
        std::cerr << "pxm2: asset library: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        // As in the window: whatever else stops the game ends it with a message, not an abort.
        std::cerr << "pxm2: " << error.what() << '\n';
        return 2;
    }
}
