#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// How a damaged file was kept.
struct KeptAside {
    std::optional<std::filesystem::path> at;  // where it is kept now; nothing: it stayed in place
    bool copied = false;  // the move failed and a copy was made: the original still stands
    std::string error;    // why it could be neither moved nor copied
};

// Keeps a damaged file for whoever wants to look at it: moves it to
// <file>.bad-<YYYYmmddTHHMMSS> (then -2, -3 ... while that name is taken), never replacing a
// file that is there, and copies it there when it cannot be moved. When neither works, nothing
// may ever be written over the file.
KeptAside moveAside(const std::filesystem::path& file);

// Replaces the file by the bytes: a temporary file beside it, written whole and synced, then
// renamed over it, and the directory synced so the rename lasts. A kill at any point leaves the
// old file or the new one, whole. False and why when it was not written; the old file stands.
// `beforeRename` (for crash tests) runs when the temporary file is whole on disk.
bool writeFileAtomically(
    const std::filesystem::path& file, std::string_view bytes, std::string& why,
    const std::function<void(const std::filesystem::path&)>& beforeRename = {});

// Adds one line to the end of a log file in a single write, so lines never interleave and a kill
// can cut off at most the last one. False when it was not written.
bool appendLine(const std::filesystem::path& file, std::string line);

}  // namespace rt
