#pragma once

#include <string>
#include <utility>
#include <vector>

namespace standins_tests {

// A JSON object whose key holds lists nested `levels` deep.
inline std::string deeplyNested(const std::string& key, int levels) {
    return "{\"" + key + "\": " + std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']') + "}";
}

// What a stand-in's file may hold that is no sound JSON object; each must be kept aside byte for
// byte and the stand-in start afresh.
inline const std::vector<std::pair<std::string, std::string>>& damagedFiles() {
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"nested 60000 deep", deeplyNested("playerData", 60000)},
        {"a number too big", R"({"age": 1e400})"},
        {"not UTF-8", "{\"userId\": \"\xc0\xaf\"}"},
        {"empty", ""},
        {"cut off", R"({"age": 30, "privacy": "acc)"},
        {"a list", "[1, 2]"},
        {"too long", "{\"userId\": \"" + std::string(5 * 1024 * 1024, 'x') + "\"}"},
    };
    return files;
}

}  // namespace standins_tests
