/*
 * Reads and writes whole files byte for byte, finds the copies set aside beside a file, and
 * manages a temporary directory.
 */
#include "support/temp_files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::filesystem::path> keptAside(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".bad-";
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) kept.push_back(entry.path());
    return kept;
}

TempDir::TempDir(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("pxm2-" + name + "-XXXXXX")).string();
    // mkdtemp puts the real name into the string itself, so path_ is set only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
