#include "runtime/assets.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "runtime/json_read.h"

namespace rt {

using nlohmann::json;

bool ChildDecl::onFrame(int frame) const {
    if (frames.empty()) return true;
    return std::any_of(frames.begin(), frames.end(), [&](const FrameSpan& span) {
        return frame >= span.first && frame <= span.last;
    });
}

Point ChildDecl::positionAt(int frame) const {
    if (at.empty()) return {};
    auto it = at.upper_bound(frame);
    if (it == at.begin()) return it->second;
    return std::prev(it)->second;
}

const std::string* Symbol::labelAt(int frame) const {
    auto it = labels.find(frame);
    return it == labels.end() ? nullptr : &it->second;
}

const std::string* Symbol::drawingAt(int frame) const {
    auto it = drawings.upper_bound(frame);
    if (it == drawings.begin()) return nullptr;
    return &std::prev(it)->second;
}

std::optional<std::uint32_t> parseColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text.substr(1)) {
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return value;
}

namespace {

// Far above any clip (the longest has 200 frames); a frame span is expanded frame by frame.
constexpr int MAX_FRAMES = 10000;

// Reads one JSON file's symbols; every complaint names the file and the place.
class Reader {
  public:
    explicit Reader(std::string file, std::filesystem::path root = {})
        : file_(std::move(file)), root_(std::move(root)) {}

    [[noreturn]] void fail(const std::string& where, const std::string& message) const {
        throw AssetError(file_, where.empty() ? message : where + ": " + message);
    }

    double number(const json& value, const std::string& where) const {
        if (!value.is_number()) fail(where, "expected a number");
        return value.get<double>();
    }

    int integer(const json& value, const std::string& where) const {
        auto n = value.is_number_integer() ? integerOf<int>(value) : std::nullopt;
        if (!n) fail(where, "expected a whole number");
        return *n;
    }

    int frame(const json& value, const std::string& where) const {
        int f = integer(value, where);
        if (f < 1 || f > MAX_FRAMES)
            fail(where,
                 "frame " + std::to_string(f) + " outside 1 to " + std::to_string(MAX_FRAMES));
        return f;
    }

    int frameKey(const std::string& key, const std::string& where) const {
        try {
            std::size_t used = 0;
            int frame = std::stoi(key, &used);
            if (used == key.size()) return frame;
        } catch (const std::exception&) {
        }
        fail(where, "\"" + key + "\" is not a frame number");
    }

    Rect rect(const json& value, const std::string& where) const {
        if (!value.is_array() || value.size() != 4) fail(where, "expected [x, y, width, height]");
        return {number(value[0], where), number(value[1], where), number(value[2], where),
                number(value[3], where)};
    }

    Point point(const json& value, const std::string& where) const {
        if (!value.is_array() || value.size() != 2) fail(where, "expected [x, y]");
        return {number(value[0], where), number(value[1], where)};
    }

    std::uint32_t color(const json& value, const std::string& where) const {
        if (!value.is_string()) fail(where, "expected a colour \"#rrggbb\"");
        auto parsed = parseColor(value.get<std::string>());
        if (!parsed) fail(where, "expected a colour \"#rrggbb\"");
        return *parsed;
    }

    std::string text(const json& value, const std::string& where) const {
        if (!value.is_string()) fail(where, "expected a text");
        return value.get<std::string>();
    }

    // A drawing is an SVG file inside the library, named by a relative path.
    std::string drawing(const json& value, const std::string& where) const {
        std::filesystem::path name(text(value, where));
        bool inside = name.is_relative() && !name.empty();
        for (const auto& part : name)
            if (part == "..") inside = false;
        if (!inside || name.extension() != ".svg")
            fail(where, "a drawing is a relative path to an .svg file inside the library");
        return root_.empty() ? name.string() : (root_ / name).string();
    }

    bool flag(const json& value, const std::string& where) const {
        if (!value.is_boolean()) fail(where, "expected true or false");
        return value.get<bool>();
    }

    std::vector<FrameSpan> frames(const json& value, const std::string& where) const {
        std::vector<FrameSpan> spans;
        if (value.is_number_integer()) {
            int f = frame(value, where);
            spans.push_back({f, f});
        } else if (value.is_array() && value.size() == 2 && value[0].is_number_integer()) {
            spans.push_back({frame(value[0], where), frame(value[1], where)});
        } else if (value.is_array()) {
            for (const auto& item : value) {
                if (item.is_number_integer()) {
                    int f = frame(item, where);
                    spans.push_back({f, f});
                } else if (item.is_array() && item.size() == 2) {
                    spans.push_back({frame(item[0], where), frame(item[1], where)});
                } else {
                    fail(where, "expected frames as n, [first, last] or a list of those");
                }
            }
        } else {
            fail(where, "expected frames as n, [first, last] or a list of those");
        }
        for (const auto& span : spans)
            if (span.first > span.last) fail(where, "frame span runs backwards");
        return spans;
    }

    ChildDecl child(const json& value, const std::string& where) const {
        if (!value.is_object()) fail(where, "a child is an object");
        ChildDecl decl;
        int kinds = 0;
        for (const auto& [key, item] : value.items()) {
            if (key == "name")
                decl.name = text(item, where);
            else if (key == "symbol")
                decl.kind = ChildKind::Clip, decl.symbol = text(item, where), ++kinds;
            else if (key == "zone")
                decl.kind = ChildKind::Zone, decl.rect = rect(item, where), ++kinds;
            else if (key == "picture")
                decl.kind = ChildKind::Picture, decl.rect = rect(item, where), ++kinds;
            else if (key == "shape")
                decl.kind = ChildKind::Shape, decl.rect = rect(item, where), ++kinds;
            else if (key == "text" && item.is_array())
                decl.kind = ChildKind::Text, decl.rect = rect(item, where), ++kinds;
            else if (key == "frames")
                decl.frames = frames(item, where + ": frames");
            else if (key == "at") {
                if (item.is_array()) {
                    decl.at[1] = point(item, where + ": at");
                } else if (item.is_object()) {
                    for (const auto& [frame, pos] : item.items())
                        decl.at[frameKey(frame, where + ": at")] = point(pos, where + ": at");
                } else {
                    fail(where, "\"at\" is [x, y] or {frame: [x, y]}");
                }
            } else if (key == "scale") {
                if (item.is_number())
                    decl.scaleX = decl.scaleY = item.get<double>();
                else {
                    Point s = point(item, where + ": scale");
                    decl.scaleX = s.x, decl.scaleY = s.y;
                }
            } else if (key == "alpha")
                decl.alpha = number(item, where);
            else if (key == "visible")
                decl.visible = flag(item, where);
            else if (key == "mouse")
                decl.mouse = flag(item, where);
            else if (key == "color")
                decl.color = color(item, where);
            else if (key == "label")
                decl.label = text(item, where);
            else if (key == "drawing")
                decl.drawing = drawing(item, where);
            else if (key == "content")
                decl.text = text(item, where);
            else if (key == "size")
                decl.textSize = number(item, where);
            else if (key == "align") {
                decl.align = text(item, where);
                if (decl.align != "left" && decl.align != "centre" && decl.align != "right")
                    fail(where, "align is left, centre or right");
            } else if (key == "comment") {
            } else
                fail(where, "unknown key \"" + key + "\"");
        }
        if (kinds != 1)
            fail(where, "a child has exactly one of symbol, zone, picture, shape, text");
        return decl;
    }

    Symbol symbol(const std::string& name, const json& value) const {
        std::string where = "symbol " + name;
        if (!value.is_object()) fail(where, "a symbol is an object");
        Symbol s;
        s.name = name;
        s.file = file_;
        for (const auto& [key, item] : value.items()) {
            if (key == "frames") {
                s.frames = integer(item, where + ": frames");
                if (s.frames < 1) fail(where, "a symbol has at least one frame");
                if (s.frames > MAX_FRAMES)
                    fail(where, "a symbol has at most " + std::to_string(MAX_FRAMES) + " frames");
            } else if (key == "size") {
                Point size = point(item, where + ": size");
                s.width = size.x, s.height = size.y;
            } else if (key == "stop") {
                if (item.is_string() && item.get<std::string>() == "all")
                    s.stops.insert(0);
                else
                    for (const auto& span : frames(item, where + ": stop"))
                        for (int f = span.first; f <= span.last; ++f)
                            s.stops.insert(f);
            } else if (key == "loop")
                s.loop = flag(item, where);
            else if (key == "actions") {
                if (!item.is_object()) fail(where, "actions are {frame: [names]}");
                for (const auto& [frame, names] : item.items()) {
                    int f = frameKey(frame, where + ": actions");
                    if (names.is_string())
                        s.actions[f].push_back(names.get<std::string>());
                    else if (names.is_array())
                        for (const auto& n : names)
                            s.actions[f].push_back(text(n, where + ": actions"));
                    else
                        fail(where, "actions are {frame: [names]}");
                }
            } else if (key == "labels") {
                if (item.is_array()) {
                    int f = 1;
                    for (const auto& label : item)
                        s.labels[f++] = text(label, where + ": labels");
                } else if (item.is_object()) {
                    for (const auto& [frame, label] : item.items())
                        s.labels[frameKey(frame, where + ": labels")] =
                            text(label, where + ": labels");
                } else
                    fail(where, "labels are a list or {frame: text}");
            } else if (key == "drawing") {
                if (item.is_object())
                    for (const auto& [frame, file] : item.items())
                        s.drawings[frameKey(frame, where + ": drawing")] =
                            drawing(file, where + ": drawing");
                else
                    s.drawings[1] = drawing(item, where + ": drawing");
            } else if (key == "box")
                s.box = rect(item, where + ": box");
            else if (key == "color")
                s.color = color(item, where);
            else if (key == "textColor")
                s.textColor = color(item, where);
            else if (key == "textSize")
                s.textSize = number(item, where);
            else if (key == "boxMouse")
                s.boxTakesPresses = flag(item, where);
            else if (key == "mouse")
                s.mouse = flag(item, where);
            else if (key == "children") {
                if (!item.is_array()) fail(where, "children are a list");
                int index = 0;
                for (const auto& c : item) {
                    std::string childWhere = where + ": child " + std::to_string(index++);
                    if (c.is_object() && c.contains("name") && c["name"].is_string())
                        childWhere = where + ": child " + c["name"].get<std::string>();
                    s.children.push_back(child(c, childWhere));
                }
            } else if (key == "comment") {
            } else
                fail(where, "unknown key \"" + key + "\"");
        }
        if (s.stops.count(0) != 0) {
            s.stops.clear();
            for (int f = 1; f <= s.frames; ++f)
                s.stops.insert(f);
        }
        return s;
    }

  private:
    std::string file_;
    std::filesystem::path root_;
};

// A drawing that is named but missing stops the program at start rather than showing nothing.
void checkDrawing(const Reader& reader, const std::string& where, const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        reader.fail(where, "drawing " + file + " is missing");
}

}  // namespace

void AssetLibrary::loadDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw AssetError(dir.string(), "the asset library directory is missing");
    std::vector<std::filesystem::path> files;
    // The native halves' own data files ship in native/; they are not part of the library.
    for (auto it = std::filesystem::recursive_directory_iterator(dir);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it.depth() == 0 && it->is_directory() && it->path().filename() == "native") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    root_ = dir;
    for (const auto& file : files)
        loadFile(file);
    validate();
}

void AssetLibrary::loadFile(const std::filesystem::path& file) {
    JsonFileReading reading = readJsonFile(file, JsonSource::AssetFile);
    if (reading.missing) throw AssetError(file.string(), "cannot be read");
    if (!reading.value) throw AssetError(file.string(), "not valid JSON: " + reading.error);
    addJson(*reading.value, file.string());
}

void AssetLibrary::addJson(const json& document, const std::string& fileLabel) {
    Reader reader(fileLabel, root_);
    if (!document.is_object()) reader.fail("", "the file holds one object");
    for (const auto& [key, value] : document.items()) {
        if (key == "symbols") {
            if (!value.is_object()) reader.fail("symbols", "expected {name: symbol}");
            for (const auto& [name, body] : value.items()) {
                if (symbols_.count(name) != 0)
                    reader.fail("symbol " + name,
                                "already defined in " + symbols_.find(name)->second.file);
                symbols_.emplace(name, reader.symbol(name, body));
            }
        } else if (key == "sounds") {
            if (!value.is_object()) reader.fail("sounds", "expected {name: seconds}");
            for (const auto& [name, body] : value.items()) {
                SoundAsset sound{name, 1.0};
                if (body.is_number())
                    sound.duration = body.get<double>();
                else if (body.is_object() && body.contains("duration"))
                    sound.duration = reader.number(body["duration"], "sound " + name);
                else if (!body.is_null() && !body.is_object())
                    reader.fail("sound " + name, "expected seconds or {\"duration\": seconds}");
                if (sound.duration <= 0) reader.fail("sound " + name, "duration must be above 0");
                sounds_[name] = sound;
            }
        } else if (key == "comment") {
        } else {
            reader.fail("", "unknown key \"" + key + "\"");
        }
    }
}

void AssetLibrary::validate() const {
    for (const auto& entry : symbols_) {
        // Named, not bound: a lambda below uses them.
        const std::string& name = entry.first;
        const Symbol& symbol = entry.second;
        Reader reader(symbol.file);
        std::string where = "symbol " + name;
        auto checkFrame = [&](int f, const std::string& what) {
            if (f < 1 || f > symbol.frames)
                reader.fail(where, what + " frame " + std::to_string(f) + " outside 1 to " +
                                       std::to_string(symbol.frames));
        };
        for (int f : symbol.stops)
            checkFrame(f, "stop");
        for (const auto& [f, _] : symbol.actions)
            checkFrame(f, "action");
        for (const auto& [f, _] : symbol.labels)
            checkFrame(f, "label");
        for (const auto& [f, file] : symbol.drawings) {
            checkFrame(f, "drawing");
            checkDrawing(reader, where, file);
        }
        for (const auto& child : symbol.children) {
            std::string what =
                "child " + (child.name.empty() ? std::string("(unnamed)") : child.name);
            for (const auto& span : child.frames) {
                checkFrame(span.first, what);
                checkFrame(span.last, what);
            }
            for (const auto& [f, _] : child.at)
                checkFrame(f, what + " position");
            if (!child.drawing.empty()) {
                if (child.kind != ChildKind::Picture)
                    reader.fail(where, what + ": only a picture has a drawing");
                checkDrawing(reader, where + ": " + what, child.drawing);
            }
            if (child.kind == ChildKind::Clip && symbols_.find(child.symbol) == symbols_.end())
                reader.fail(where, what + ": unknown symbol \"" + child.symbol + "\"");
        }
        for (int f = 1; f <= symbol.frames; ++f) {
            std::set<std::string> names;
            for (const auto& child : symbol.children) {
                if (child.name.empty() || !child.onFrame(f)) continue;
                if (!names.insert(child.name).second)
                    reader.fail(where, "two children named \"" + child.name + "\" on frame " +
                                           std::to_string(f));
            }
        }
    }
    // A symbol may not contain itself, however deep.
    std::map<std::string, int, std::less<>> state;  // 1 visiting, 2 done
    std::function<void(const Symbol&)> visit = [&](const Symbol& symbol) {
        state[symbol.name] = 1;
        for (const auto& child : symbol.children) {
            if (child.kind != ChildKind::Clip) continue;
            auto found = state.find(child.symbol);
            if (found != state.end() && found->second == 1)
                throw AssetError(symbol.file, "symbol " + symbol.name +
                                                  " contains itself through " + child.symbol);
            if (found == state.end()) visit(symbols_.find(child.symbol)->second);
        }
        state[symbol.name] = 2;
    };
    for (const auto& [name, symbol] : symbols_)
        if (state.find(name) == state.end()) visit(symbol);
}

const Symbol* AssetLibrary::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const SoundAsset* AssetLibrary::sound(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetLibrary::symbolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : symbols_)
        names.push_back(name);
    return names;
}

std::vector<std::string> AssetLibrary::soundNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : sounds_)
        names.push_back(name);
    return names;
}

}  // namespace rt
