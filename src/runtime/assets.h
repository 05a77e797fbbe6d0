#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/frame_map.h"
#include "runtime/geometry.h"

namespace rt {

// A problem in the asset library; the message names the file.
class AssetError : public std::runtime_error {
  public:
    AssetError(const std::string& file, const std::string& message)
        : std::runtime_error(file + ": " + message), file_(file) {}
    const std::string& file() const { return file_; }

  private:
    std::string file_;
};

struct FrameSpan {
    int first = 1;
    int last = 1;
};

enum class ChildKind : std::uint8_t { Clip, Zone, Picture, Shape, Text };

// A child that a symbol declares on some of its frames. Fields are ordered so that the small ones
// share their padding: the library holds a couple of thousand of these.
struct ChildDecl {
    std::string name;               // empty: a generated name
    std::string symbol;             // for clips
    std::vector<FrameSpan> frames;  // empty: every frame of the parent
    FrameMap<Point> at;             // position from each key frame on
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    Rect rect;  // zones, pictures, shapes, texts
    double textSize = 24;
    std::string label;    // pictures
    std::string drawing;  // pictures: an SVG file drawn in place of the rectangle
    std::string text;     // texts
    std::uint32_t color = 0x808080;
    ChildKind kind = ChildKind::Clip;
    TextAlign align = TextAlign::Left;
    bool visible = true;
    std::optional<bool> mouse;  // takes presses; default by kind

    bool onFrame(int frame) const;
    Point positionAt(int frame) const;
};

struct Symbol {
    std::string name;
    std::string file;
    int frames = 1;
    double width = 0;
    double height = 0;
    std::set<int> stops;
    bool loop = false;
    FrameMap<std::vector<std::string>> actions;
    FrameMap<std::string> labels;    // words drawn on a frame (texts, hint words)
    FrameMap<std::string> drawings;  // SVG files drawn in the box from a frame on
    std::optional<Rect> box;         // the symbol's own drawing
    std::uint32_t color = 0xdddddd;
    std::uint32_t textColor = 0x000000;
    double textSize = 24;
    bool boxTakesPresses = false;
    bool mouse = true;  // instances take presses (false for fades, hints, labels)
    std::vector<ChildDecl> children;

    const std::string* labelAt(int frame) const;
    // The drawing shown on a frame: the one declared on it or on the nearest frame before.
    const std::string* drawingAt(int frame) const;
};

struct SoundAsset {
    std::string name;
    double duration = 1.0;  // seconds
};

// The editor-made clips, pictures, texts and sounds, described as data in JSON files.
class AssetLibrary {
  public:
    // Loads every .json file of the directory (sorted by name), then validates the whole.
    // Drawings are named relative to this directory.
    void loadDirectory(const std::filesystem::path& dir);
    void loadFile(const std::filesystem::path& file);
    // Adds one file's symbols and sounds; fileLabel names the source in error messages.
    void addText(std::string_view text, const std::string& fileLabel);
    void addJson(const nlohmann::json& document, const std::string& fileLabel);
    // Cross-checks every symbol: references, frame numbers, names on a frame.
    void validate() const;

    const Symbol* symbol(std::string_view name) const;
    const SoundAsset* sound(std::string_view name) const;
    std::vector<std::string> symbolNames() const;
    std::vector<std::string> soundNames() const;

  private:
    class Document;  // the values of one file while it is read
    void load(const std::filesystem::path& file, Document& document);
    void add(std::string_view text, const std::string& fileLabel, Document& document);
    // As validate(); a drawing among the present files is not looked for on the disk.
    void validate(const std::unordered_set<std::string>* present) const;

    std::filesystem::path root_;  // where drawings are found; empty: as named
    std::map<std::string, Symbol, std::less<>> symbols_;
    std::map<std::string, SoundAsset, std::less<>> sounds_;
};

// Parses "#rrggbb".
std::optional<std::uint32_t> parseColor(std::string_view text);

}  // namespace rt
