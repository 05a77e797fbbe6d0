#pragma once

// What the fuzz targets share: a scratch directory, files in and out, and the promise about
// damaged files that every target checks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace fuzz {

namespace fs = std::filesystem;

inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A directory beside the fuzz target, emptied by clear(). libFuzzer ends without running
// destructors, so the directory is not under /tmp, where each run would leave one behind; the
// next run of the target takes it over.
inline fs::path scratchDir(const char* name) {
    std::error_code ec;
    fs::path dir =
        fs::read_symlink("/proc/self/exe", ec).parent_path() / ("scratch-" + std::string(name));
    if (ec) std::abort();
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    if (ec) std::abort();
    return dir;
}

inline void clear(const fs::path& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        fs::remove_all(entry.path(), ec);
}

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Ends the run as a crash would, naming the promise that broke.
[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what.c_str());
    std::abort();
}

// A file that held `bytes` and was refused must be kept aside byte for byte.
inline void checkKeptWhole(const fs::path& file, const std::string& bytes) {
    const std::string prefix = file.filename().string() + ".bad-";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        if (!entry.is_regular_file() || readFile(entry.path()) != bytes)
            broken(entry.path().string() + " does not hold the damaged file whole");
    }
}

}  // namespace fuzz
