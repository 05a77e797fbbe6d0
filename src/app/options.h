#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/system.h"

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    rt::Persona platform = rt::Persona::Android;
    std::optional<std::string> lang;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::optional<rt::Date> date;
    std::optional<int> age;
    std::optional<std::string> privacy;  // accept, accept-basic, refuse
    std::optional<std::string> signin;   // accept, refuse
    std::optional<std::filesystem::path> remoteConfig;
    std::uint64_t seed = 0;
    bool seedGiven = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is sound
};

ParseResult parseOptions(const std::vector<std::string>& args);
// The usage lines, which a bad command line is answered with.
std::string usage();
// --help: the usage lines, then one line per option with its values and default, and where the
// headless commands are described.
std::string help();

struct OptionHelp {
    const char* option;  // with its value, as written on the command line
    const char* text;    // its values and default
};
// The options as --help lists them.
const std::vector<OptionHelp>& optionHelp();

}  // namespace app
