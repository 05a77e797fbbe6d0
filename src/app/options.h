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
std::string usage();

}  // namespace app
