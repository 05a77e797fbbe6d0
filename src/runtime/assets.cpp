/*
 * Reads the asset library's JSON files into symbols and sounds, checks them and looks them up.
 * Each text goes through Document, which builds a tree of values from parser events; Reader then
 * turns the tree into Symbol objects, and complaints are thrown as an AssetError that names file
 * and place. loadDirectory() sets the root first, loads the files in sorted order and validates
 * last, because a symbol may name one from a later file. loadFile(), addText() and addJson() do
 * not validate, so the caller has to run validate() after them. What was added before a throw
 * stays in the library.
 */
#include "runtime/assets.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "runtime/json_read.h"

namespace rt {

using nlohmann::json;

// Spans include both ends: {3, 7} shows the child on frames 3 to 7. No spans at all means every
// frame.
bool ChildDecl::onFrame(int frame) const {
    if (frames.empty()) return true;
    return std::any_of(frames.begin(), frames.end(), [&](const FrameSpan& span) {
        return frame >= span.first && frame <= span.last;
    });
}

// A position holds until the next one given. With entries at 5 and 10, frame 7 gets the one at 5
// and frame 10 its own; frame 3, before the first entry, gets the first one all the same. Without
// entries the child sits at a default Point.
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

// A drawing stays until the next one named, as positions do, but a frame before the first entry
// has none: with entries at 4 and 9, frame 6 gets the one at 4 and frame 2 gets null.
const std::string* Symbol::drawingAt(int frame) const {
    auto it = drawings.upper_bound(frame);
    if (it == drawings.begin()) return nullptr;
    return &std::prev(it)->second;
}

// Accepts just the seven-character form, in either letter case; short forms such as "#fff" give
// nullopt. Each digit shifts the value by four bits, so "#ff8000" becomes 0xff8000, with red in
// the highest of the three bytes.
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

// One value of an asset file as the reader below walks it. An object's members are in the order
// of their names and a name given twice keeps its last value, as in a parsed document: what the
// reader sees does not depend on how a file orders its members.
struct Value {
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Real, String, List, Object };

    Type type = Type::Null;
    bool flag = false;
    std::uint32_t count = 0;  // a list's items, an object's members
    // The type tells which member is in use, so it has to be checked before one is read. For a
    // list or object, first holds an offset until Document::root() replaces it with the pointer.
    union {
        std::int64_t integer;  // below 0
        std::uint64_t whole;   // from 0 up
        double real = 0;
        std::size_t first;   // a list or object while the document is built: where its items are
        const Value* items;  // then the items themselves
    };
    std::string_view text;  // a string
    std::string_view name;  // a member of an object: its name

    bool isNumber() const {
        return type == Type::Integer || type == Type::Unsigned || type == Type::Real;
    }
    bool isWhole() const { return type == Type::Integer || type == Type::Unsigned; }
    bool isList() const { return type == Type::List; }
    bool isObject() const { return type == Type::Object; }
    bool isString() const { return type == Type::String; }
    bool isBoolean() const { return type == Type::Boolean; }
    bool isNull() const { return type == Type::Null; }

    double number() const {
        if (type == Type::Integer) return static_cast<double>(integer);
        if (type == Type::Unsigned) return static_cast<double>(whole);
        return real;
    }
    // A whole number that an int holds.
    std::optional<int> toInt() const {
        // A Real never passes, whatever its value. An unsigned value needs the upper limit alone;
        // 2147483648 is one too many and gives nullopt rather than wrapping round.
        constexpr auto low = std::numeric_limits<int>::min();
        constexpr auto high = std::numeric_limits<int>::max();
        if (type == Type::Unsigned && whole <= static_cast<std::uint64_t>(high))
            return static_cast<int>(whole);
        if (type == Type::Integer && integer >= low && integer <= high)
            return static_cast<int>(integer);
        return std::nullopt;
    }

    // Items can be reached only after Document::root() has linked them, and only until the next
    // reset(). The index is not checked; callers test size() first.
    std::size_t size() const { return count; }
    const Value& operator[](std::size_t index) const { return items[index]; }
    const Value* begin() const { return items; }
    const Value* end() const { return items + count; }
    // An object's member of that name, if it has one.
    const Value* find(std::string_view key) const {
        // A binary search, which works because close() leaves an object's members sorted by name
        // with no name twice. It is not meant for a list, whose items have no names.
        const Value* found = std::lower_bound(
            begin(), end(), key,
            [](const Value& member, std::string_view k) { return member.name < k; });
        return found != end() && found->name == key ? found : nullptr;
    }
};

}  // namespace

// The values of one text, built from its reader's events. The items of each list or object wait
// on a stack until it closes, then move to their final place side by side. One document serves
// file after file, so that its room is taken once.
class AssetLibrary::Document : public JsonEvents {
  public:
    using Type = Value::Type;

    // Drops the last text but keeps the vectors' room for the next. Every Value and view taken
    // from the document before is dead after this call, so whatever must last has to be copied out
    // by then.
    void reset(std::size_t textSize) {
        waiting_.clear();
        placed_.clear();
        opened_.clear();
        spare_.clear();
        words_.clear();
        name_ = {};
        // Every string and name of a text together never takes more room than the text, so
        // they all fit in one block and never move.
        words_.reserve(textSize);
        // Asset files have a value every 18 bytes or so.
        placed_.reserve(textSize / 16);
    }

    void null() override { add(Type::Null); }
    void boolean(bool value) override { add(Type::Boolean).flag = value; }
    void integer(std::int64_t value) override { add(Type::Integer).integer = value; }
    void unsignedInteger(std::uint64_t value) override { add(Type::Unsigned).whole = value; }
    void real(double value) override { add(Type::Real).real = value; }
    void string(std::string_view value) override { add(Type::String).text = keep(value); }
    void startObject() override { open(Type::Object); }
    // The name waits in name_ until add() gives it to the value that follows and clears it, so
    // list items get an empty name.
    void key(std::string_view name) override { name_ = keep(name); }
    void endObject() override { close(true); }
    void startArray() override { open(Type::List); }
    void endArray() override { close(false); }

    // The whole document, once the whole text has been read.
    const Value& root() {
        // Replaces each offset with a pointer, once placed_ will grow no more. The offset is
        // overwritten, so this works only once after a reset(). The reading must have succeeded,
        // for only then is the front of waiting_ the finished root.
        auto link = [this](Value& value) {
            if (value.isList() || value.isObject()) value.items = placed_.data() + value.first;
        };
        for (Value& value : placed_)
            link(value);
        link(waiting_.front());
        return waiting_.front();
    }

  private:
    Value& add(Type type) {
        Value& value = waiting_.emplace_back();
        value.type = type;
        value.name = name_;
        name_ = {};
        return value;
    }

    void open(Type type) {
        add(type);
        // Taken after the container itself was added, so the container sits just before this
        // place.
        opened_.push_back(waiting_.size());
    }

    // Moves a finished container's items to placed_. For {"a": [1, 2]} the list closes first: from
    // is 2, so 1 and 2 go to placed_ at offset 0 and leave waiting_. The object then closes with
    // from 1, and the list, carrying offset 0 and count 2, lands at offset 2. Only the root is
    // left waiting.
    void close(bool object) {
        const std::size_t from = opened_.back();
        opened_.pop_back();
        const std::size_t count = waiting_.size() - from;
        Value& container = waiting_[from - 1];
        const std::size_t first = placed_.size();
        // An offset and not a pointer, because placed_ may still grow and move its items.
        container.first = first;
        auto items = waiting_.begin() + static_cast<std::ptrdiff_t>(from);
        bool inOrder = true;
        // The test is strict, so a repeated name also counts as out of order and goes through the
        // sort below. A list skips the loop and keeps its order.
        for (std::size_t i = from + 1; object && inOrder && i < waiting_.size(); ++i)
            inOrder = waiting_[i - 1].name < waiting_[i].name;
        if (inOrder) {
            placed_.insert(placed_.end(), items, waiting_.end());
        } else {
            // By name, then by place in the text, so that the last of a name is the one kept.
            order_.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                order_[i] = i;
            std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
                const std::string_view x = items[a].name, y = items[b].name;
                return x < y || (x == y && a < b);
            });
            // For members b=1, a=2, b=3 the order is a=2, b=1, b=3. The first b is passed over
            // because its neighbour has the same name, leaving a=2 and b=3.
            for (std::size_t i = 0; i < count; ++i)
                if (i + 1 == count || items[order_[i]].name != items[order_[i + 1]].name)
                    placed_.push_back(items[order_[i]]);
        }
        container.count = static_cast<std::uint32_t>(placed_.size() - first);
        waiting_.resize(from);
    }

    std::string_view keep(std::string_view text) {
        if (words_.size() + text.size() > words_.capacity())  // never: see reset()
            return spare_.emplace_back(text);
        const std::size_t at = words_.size();
        words_.append(text);
        return {words_.data() + at, text.size()};
    }

    std::vector<Value> waiting_;       // values whose list or object is still open, and the root
    std::vector<Value> placed_;        // the items of closed lists and objects
    std::vector<std::size_t> opened_;  // where each open list's or object's items begin
    std::vector<std::size_t> order_;
    std::string_view name_;  // the name of the member whose value comes next
    // The block that the text and name views point into; a reallocation would leave them all
    // dangling.
    std::string words_;
    // A deque, because adding to it leaves the strings already there in place, so views of them
    // stay valid.
    std::deque<std::string> spare_;
};

namespace {

// Where a value sits in its file, put into words only when there is something to say about it.
class Where {
  public:
    Where() = default;  // the file as a whole
    explicit Where(std::string_view text, std::string_view name = {}) : text_(text), name_(name) {}
    // Links to the place around it without copying, so the parent and the texts must outlive this
    // object. Chained places read like "symbol door: child 2: at".
    Where(const Where& parent, std::string_view text, std::string_view name = {})
        : parent_(&parent), text_(text), name_(name) {}
    Where(const Where& parent, std::string_view text, std::size_t index)
        : parent_(&parent), text_(text), index_(index), numbered_(true) {}

    std::string words() const {
        std::string words = parent_ != nullptr ? parent_->words() : std::string();
        words += text_;
        if (numbered_)
            words += std::to_string(index_);
        else
            words += name_;
        return words;
    }

  private:
    const Where* parent_ = nullptr;
    std::string_view text_;
    std::string_view name_;
    std::size_t index_ = 0;
    bool numbered_ = false;
};

// Never returns, which lets the readers below end in a failure without a return value. For the
// file as a whole the words are empty and the message stands alone.
[[noreturn]] void failIn(const std::string& file, const Where& where, const std::string& message) {
    std::string words = where.words();
    throw AssetError(file, words.empty() ? message : words + ": " + message);
}

// Reads one JSON file's symbols; every complaint names the file and the place.
class Reader {
  public:
    // Keeps a reference to the file label, which must outlive the reader. The root gets its
    // closing '/' once here, so drawing() can simply put a name behind it.
    Reader(const std::string& file, const std::filesystem::path& root) : file_(file) {
        if (!root.empty()) {
            root_ = root.string();
            if (root_.back() != '/') root_ += '/';
        }
    }

    [[noreturn]] void fail(const Where& where, const std::string& message) const {
        failIn(file_, where, message);
    }

    double number(const Value& value, const Where& where) const {
        if (!value.isNumber()) fail(where, "expected a number");
        return value.number();
    }

    int integer(const Value& value, const Where& where) const {
        auto n = value.toInt();
        if (!n) fail(where, "expected a whole number");
        return *n;
    }

    // The limit refuses a span such as [1, 2000000000] before anything loops over it. Whether the
    // frame exists in its symbol is checked later, in validate().
    int frame(const Value& value, const Where& where) const {
        int f = integer(value, where);
        if (f < 1 || f > MAX_FRAMES)
            fail(where,
                 "frame " + std::to_string(f) + " outside 1 to " + std::to_string(MAX_FRAMES));
        return f;
    }

    // JSON member names are texts, so frame numbers arrive as "12". std::stoi stops at the first
    // odd character, and the count it reports must cover the whole text: "12x" uses 2 of 3 and is
    // refused. The range is left to validate().
    int frameKey(std::string_view name, const Where& where) const {
        const std::string key(name);
        try {
            std::size_t used = 0;
            int frame = std::stoi(key, &used);
            if (used == key.size()) return frame;
        } catch (const std::exception&) {
        }
        fail(where, "\"" + key + "\" is not a frame number");
    }

    Rect rect(const Value& value, const Where& where) const {
        if (!value.isList() || value.size() != 4) fail(where, "expected [x, y, width, height]");
        return {number(value[0], where), number(value[1], where), number(value[2], where),
                number(value[3], where)};
    }

    Point point(const Value& value, const Where& where) const {
        if (!value.isList() || value.size() != 2) fail(where, "expected [x, y]");
        return {number(value[0], where), number(value[1], where)};
    }

    std::uint32_t color(const Value& value, const Where& where) const {
        if (!value.isString()) fail(where, "expected a colour \"#rrggbb\"");
        auto parsed = parseColor(value.text);
        if (!parsed) fail(where, "expected a colour \"#rrggbb\"");
        return *parsed;
    }

    std::string_view text(const Value& value, const Where& where) const {
        if (!value.isString()) fail(where, "expected a text");
        return value.text;
    }

    // A drawing is an SVG file inside the library, named by a relative path.
    std::string drawing(const Value& value, const Where& where) const {
        std::string_view name = text(value, where);
        bool inside = !name.empty() && name.front() != '/';
        // Goes through the parts between slashes and refuses one that is exactly ".."; "a..b.svg"
        // passes. Without a further slash, end is the text's length, and at then steps past it and
        // ends the loop.
        for (std::size_t at = 0; inside && at <= name.size();) {
            std::size_t end = std::min(name.find('/', at), name.size());
            if (name.substr(at, end - at) == "..") inside = false;
            at = end + 1;
        }
        // As a path's extension: the last dot of the file's name, unless the name starts there.
        std::string_view file = name.substr(std::min(name.rfind('/') + 1, name.size()));
        // For "art/door.svg" the file is "door.svg" and the dot is at 4. A dot at 0, as in
        // "art/.svg", means a name without an extension and is refused, and so is "door.SVG", as
        // the case must match.
        std::size_t dot = file == "." || file == ".." ? std::string_view::npos : file.rfind('.');
        if (!inside || dot == std::string_view::npos || dot == 0 || file.substr(dot) != ".svg")
            fail(where, "a drawing is a relative path to an .svg file inside the library");
        std::string path;
        path.reserve(root_.size() + name.size());
        // Plain joining, spelled just as listFiles() spells its paths, so that validate() can find
        // the drawing in the set of files by text.
        return path.append(root_).append(name);
    }

    bool flag(const Value& value, const Where& where) const {
        if (!value.isBoolean()) fail(where, "expected true or false");
        return value.flag;
    }

    // Two whole numbers in a list are a span: [3, 7] means frames 3 to 7. For frames 3 and 7 alone
    // the first item must itself be a list, as in [[3, 3], 7]. An empty list gives no spans, which
    // for a child means every frame.
    std::vector<FrameSpan> frames(const Value& value, const Where& where) const {
        std::vector<FrameSpan> spans;
        if (value.isWhole()) {
            int f = frame(value, where);
            spans.push_back({f, f});
        } else if (value.isList() && value.size() == 2 && value[0].isWhole()) {
            spans.push_back({frame(value[0], where), frame(value[1], where)});
        } else if (value.isList()) {
            spans.reserve(value.size());
            for (const Value& item : value) {
                if (item.isWhole()) {
                    int f = frame(item, where);
                    spans.push_back({f, f});
                } else if (item.isList() && item.size() == 2) {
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

    // Fills a child made in its place in the symbol.
    void child(const Value& value, const Where& where, ChildDecl& decl) const {
        if (!value.isObject()) fail(where, "a child is an object");
        // Counts the keys that make the child one kind or another. Repeated names were merged by
        // Document, so 2 means two different kinds and 0 means none; both are refused at the end.
        int kinds = 0;
        // Members come sorted by name, not as written, so no branch may count on another key
        // having been read first. "text" is a kind only as a list giving its rectangle; the words
        // themselves come under "content", and a "text" of another form ends as an unknown key.
        for (const Value& item : value) {
            const std::string_view key = item.name;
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
            else if (key == "text" && item.isList())
                decl.kind = ChildKind::Text, decl.rect = rect(item, where), ++kinds;
            else if (key == "frames")
                decl.frames = frames(item, Where(where, ": frames"));
            else if (key == "at") {
                const Where at(where, ": at");
                if (item.isList()) {
                    // One position is stored for frame 1, and positionAt() holds it for all later
                    // frames.
                    decl.at[1] = point(item, at);
                } else if (item.isObject()) {
                    for (const Value& pos : item)
                        decl.at[frameKey(pos.name, at)] = point(pos, at);
                } else {
                    fail(where, "\"at\" is [x, y] or {frame: [x, y]}");
                }
            } else if (key == "scale") {
                if (item.isNumber())
                    decl.scaleX = decl.scaleY = item.number();
                else {
                    Point s = point(item, Where(where, ": scale"));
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
                const std::string_view align = text(item, where);
                if (align == "left")
                    decl.align = TextAlign::Left;
                else if (align == "centre")
                    decl.align = TextAlign::Centre;
                else if (align == "right")
                    decl.align = TextAlign::Right;
                else
                    fail(where, "align is left, centre or right");
            } else if (key == "comment") {
            } else
                fail(where, "unknown key \"" + std::string(key) + "\"");
        }
        if (kinds != 1)
            fail(where, "a child has exactly one of symbol, zone, picture, shape, text");
    }

    Symbol symbol(std::string_view name, const Value& value) const {
        const Where where("symbol ", name);
        if (!value.isObject()) fail(where, "a symbol is an object");
        Symbol s;
        s.name = name;
        s.file = file_;
        for (const Value& item : value) {
            const std::string_view key = item.name;
            if (key == "frames") {
                s.frames = integer(item, Where(where, ": frames"));
                if (s.frames < 1) fail(where, "a symbol has at least one frame");
                if (s.frames > MAX_FRAMES)
                    fail(where, "a symbol has at most " + std::to_string(MAX_FRAMES) + " frames");
            } else if (key == "size") {
                Point size = point(item, Where(where, ": size"));
                s.width = size.x, s.height = size.y;
            } else if (key == "stop") {
                // 0 stands for every frame until all keys are read. It cannot come from the file,
                // because frame() refuses anything below 1.
                if (item.isString() && item.text == "all")
                    s.stops.insert(0);
                else
                    for (const auto& span : frames(item, Where(where, ": stop")))
                        for (int f = span.first; f <= span.last; ++f)
                            s.stops.insert(f);
            } else if (key == "loop")
                s.loop = flag(item, where);
            else if (key == "actions") {
                if (!item.isObject()) fail(where, "actions are {frame: [names]}");
                const Where actions(where, ": actions");
                for (const Value& names : item) {
                    int f = frameKey(names.name, actions);
                    if (names.isString())
                        s.actions[f].emplace_back(names.text);
                    else if (names.isList())
                        for (const Value& n : names)
                            s.actions[f].emplace_back(text(n, actions));
                    else
                        fail(where, "actions are {frame: [names]}");
                }
            } else if (key == "labels") {
                const Where labels(where, ": labels");
                if (item.isList()) {
                    int f = 1;
                    for (const Value& label : item)
                        s.labels[f++] = text(label, labels);
                } else if (item.isObject()) {
                    for (const Value& label : item)
                        s.labels[frameKey(label.name, labels)] = text(label, labels);
                } else
                    fail(where, "labels are a list or {frame: text}");
            } else if (key == "drawing") {
                // This local hides the method of the same name, hence this->drawing below. A
                // single file is stored for frame 1 and drawingAt() holds it for the rest.
                const Where drawing(where, ": drawing");
                if (item.isObject())
                    for (const Value& file : item)
                        s.drawings[frameKey(file.name, drawing)] = this->drawing(file, drawing);
                else
                    s.drawings[1] = this->drawing(item, drawing);
            } else if (key == "box")
                s.box = rect(item, Where(where, ": box"));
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
                if (!item.isList()) fail(where, "children are a list");
                // Room for exactly the children, unless the list holds something that is no
                // child: then it is refused at that item, and its length claims nothing.
                if (std::all_of(item.begin(), item.end(),
                                [](const Value& child) { return child.isObject(); }))
                    s.children.reserve(item.size());
                std::size_t index = 0;
                for (const Value& c : item) {
                    const Value* named = c.isObject() ? c.find("name") : nullptr;
                    child(c,
                          named != nullptr && named->isString()
                              ? Where(where, ": child ", named->text)
                              : Where(where, ": child ", index),
                          s.children.emplace_back());
                    ++index;
                }
            } else if (key == "comment") {
            } else
                fail(where, "unknown key \"" + std::string(key) + "\"");
        }
        // With 3 frames the marker becomes stops 1, 2 and 3. It has to go, as validate() would
        // refuse frame 0. Frames come in rising order, so the end is the right hint for each
        // insert.
        if (s.stops.count(0) != 0) {
            s.stops.clear();
            for (int f = 1; f <= s.frames; ++f)
                s.stops.insert(s.stops.end(), f);
        }
        s.actions.shrinkToFit();
        s.labels.shrinkToFit();
        s.drawings.shrinkToFit();
        for (ChildDecl& c : s.children)
            c.at.shrinkToFit();
        return s;
    }

  private:
    const std::string& file_;
    std::string root_;  // drawings are named from here, with its separator; empty: as named
};

// Every regular file under dir (named with its closing '/'), a link to one included; links to
// directories are not followed. The native halves' own data files ship in native/ at the top;
// they are not part of the library.
void listFiles(const std::string& dir, bool top, std::vector<std::string>& files) {
    // Closes the folder on every way out, the throws below included. It stays open while its
    // subfolders are listed, so each level of depth holds one folder open.
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.c_str()), ::closedir);
    if (!listing) throw AssetError(dir, std::string("cannot be listed: ") + std::strerror(errno));
    for (;;) {
        // readdir returns null both at the end and on an error; only errno tells them apart, and
        // it has to be cleared first because readdir leaves it alone at the end.
        errno = 0;
        const dirent* entry = ::readdir(listing.get());
        if (entry == nullptr) {
            // The end of the listing, or a folder that stopped answering: files would be missing.
            if (errno != 0)
                throw AssetError(dir, std::string("cannot be listed: ") + std::strerror(errno));
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string path = dir;
        path += name;
        unsigned char type = entry->d_type;
        struct stat info {};
        // Some file systems do not report the type. lstat is asked and not stat, so that a link is
        // still seen as a link and one to a folder is not followed; this also keeps a loop of
        // links from being walked for ever.
        if (type == DT_UNKNOWN && ::lstat(path.c_str(), &info) == 0)
            type = S_ISDIR(info.st_mode)   ? DT_DIR
                   : S_ISREG(info.st_mode) ? DT_REG
                   : S_ISLNK(info.st_mode) ? DT_LNK
                                           : DT_UNKNOWN;
        if (type == DT_DIR) {
            if (top && name == "native") continue;
            path += '/';
            listFiles(path, false, files);
        } else if (type == DT_REG ||
                   (type == DT_LNK && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))) {
            files.push_back(std::move(path));
        }
    }
}

}  // namespace

void AssetLibrary::loadDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw AssetError(dir.string(), "the asset library directory is missing");
    std::string top = dir.string();
    if (top.back() != '/') top += '/';
    std::vector<std::string> found;
    listFiles(top, true, found);
    std::vector<std::filesystem::path> files;
    for (const std::string& name : found) {
        // The extension ".json", told from the text: a name that is only ".json" has none.
        constexpr std::string_view JSON = ".json";
        // For "art/doors.json" the name starts at 4 and has 10 characters, more than the 5 of the
        // extension, so the file is taken; "art/.json" has just those 5 and is not.
        const std::size_t nameStart = name.rfind('/') + 1;  // 0 when there is no '/'
        if (name.size() - nameStart > JSON.size() && std::string_view(name).ends_with(JSON))
            files.emplace_back(name);
    }
    // Every file found, so that the drawings need not be looked for one by one.
    std::unordered_set<std::string> present(std::make_move_iterator(found.begin()),
                                            std::make_move_iterator(found.end()));
    // The order of a folder listing is not fixed. Once sorted, the same file is blamed for a
    // duplicate symbol on every run, and the same file's sound wins when two give one name.
    std::sort(files.begin(), files.end());
    // Must be set before loading, since add() hands it to the reader that builds the drawing
    // paths.
    root_ = dir;
    Document document;
    for (const auto& file : files)
        load(file, document);
    validate(&present);
}

// Drawings are joined to the root left by an earlier loadDirectory(), or taken as named if there
// is none.
void AssetLibrary::loadFile(const std::filesystem::path& file) {
    Document document;
    load(file, document);
}

void AssetLibrary::load(const std::filesystem::path& file, Document& document) {
    FileText reading = readSourceFile(file, JsonSource::AssetFile);
    if (reading.missing) throw AssetError(file.string(), "cannot be read");
    if (!reading.error.empty()) throw AssetError(file.string(), "not valid JSON: " + reading.error);
    add(reading.text, file.string(), document);
}

// Bytes that are not valid UTF-8 are replaced in the writing instead of making dump throw.
void AssetLibrary::addJson(const json& document, const std::string& fileLabel) {
    // Written out and read again, it is read as a file would be.
    addText(document.dump(-1, ' ', false, json::error_handler_t::replace), fileLabel);
}

void AssetLibrary::addText(std::string_view text, const std::string& fileLabel) {
    Document document;
    add(text, fileLabel, document);
}

void AssetLibrary::add(std::string_view text, const std::string& fileLabel, Document& values) {
    values.reset(text.size());
    // A text refused here has added nothing yet. Later failures can come after some of its symbols
    // are already in.
    if (auto refused = readJsonEvents(text, JsonSource::AssetFile, values))
        throw AssetError(fileLabel, "not valid JSON: " + *refused);
    const Value& document = values.root();
    Reader reader(fileLabel, root_);
    if (!document.isObject()) reader.fail(Where(), "the file holds one object");
    for (const Value& value : document) {
        const std::string_view key = value.name;
        if (key == "symbols") {
            if (!value.isObject()) reader.fail(Where("symbols"), "expected {name: symbol}");
            for (const Value& body : value) {
                const std::string_view name = body.name;
                // Finds only names from earlier texts: within one text Document has already merged
                // repeats, keeping the last. Sounds differ, as a later text's sound replaces an
                // earlier one of the same name.
                if (auto found = symbols_.find(name); found != symbols_.end())
                    reader.fail(Where("symbol ", name), "already defined in " + found->second.file);
                symbols_.emplace(std::string(name), reader.symbol(name, body));
            }
        } else if (key == "sounds") {
            if (!value.isObject()) reader.fail(Where("sounds"), "expected {name: seconds}");
            for (const Value& body : value) {
                const std::string_view name = body.name;
                const Where where("sound ", name);
                // One second stands when the file gives null or an object without a duration. 2.5
                // and {"duration": 2.5} mean the same; 0 and below are refused.
                SoundAsset sound{std::string(name), 1.0};
                const Value* duration = body.isObject() ? body.find("duration") : nullptr;
                if (body.isNumber())
                    sound.duration = body.number();
                else if (duration != nullptr)
                    sound.duration = reader.number(*duration, where);
                else if (!body.isNull() && !body.isObject())
                    reader.fail(where, "expected seconds or {\"duration\": seconds}");
                if (sound.duration <= 0) reader.fail(where, "duration must be above 0");
                sounds_.insert_or_assign(sound.name, sound);
            }
        } else if (key == "comment") {
        } else {
            reader.fail(Where(), "unknown key \"" + std::string(key) + "\"");
        }
    }
}

void AssetLibrary::validate() const {
    validate(nullptr);
}

void AssetLibrary::validate(const std::unordered_set<std::string>* present) const {
    // A drawing that is named but missing stops the program at start rather than showing nothing.
    auto checkDrawing = [present](const Symbol& symbol, const Where& where,
                                  const std::string& file) {
        // The set is searched by the path's text, so a drawing spelled another way, such as
        // "./door.svg", misses it and is then looked for on disk. Without the set, each drawing is
        // looked for there.
        if (present != nullptr && present->count(file) != 0) return;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            failIn(symbol.file, where, "drawing " + file + " is missing");
    };
    std::vector<std::string_view> names;
    std::vector<const ChildDecl*> namesakes;
    for (const auto& entry : symbols_) {
        // Named, not bound: a lambda below uses them.
        const std::string& name = entry.first;
        const Symbol& symbol = entry.second;
        const Where where("symbol ", name);
        auto fail = [&](const std::string& message) { failIn(symbol.file, where, message); };
        auto checkFrame = [&](int f, auto&& what) {
            if (f < 1 || f > symbol.frames)
                fail(what() + " frame " + std::to_string(f) + " outside 1 to " +
                     std::to_string(symbol.frames));
        };
        auto word = [](const char* w) { return [w] { return std::string(w); }; };
        for (int f : symbol.stops)
            checkFrame(f, word("stop"));
        for (const auto& [f, _] : symbol.actions)
            checkFrame(f, word("action"));
        for (const auto& [f, _] : symbol.labels)
            checkFrame(f, word("label"));
        for (const auto& [f, file] : symbol.drawings) {
            checkFrame(f, word("drawing"));
            checkDrawing(symbol, where, file);
        }
        for (const auto& child : symbol.children) {
            auto what = [&child] {
                return "child " + (child.name.empty() ? std::string("(unnamed)") : child.name);
            };
            for (const auto& span : child.frames) {
                checkFrame(span.first, what);
                checkFrame(span.last, what);
            }
            for (const auto& [f, _] : child.at)
                checkFrame(f, [&] { return what() + " position"; });
            if (!child.drawing.empty()) {
                if (child.kind != ChildKind::Picture)
                    fail(what() + ": only a picture has a drawing");
                const std::string childWhat = what();
                checkDrawing(symbol, Where(where, ": ", childWhat), child.drawing);
            }
            // The walk for cycles below looks a child's symbol up without a check of its own and
            // relies on this one.
            if (child.kind == ChildKind::Clip && symbols_.find(child.symbol) == symbols_.end())
                fail(what() + ": unknown symbol \"" + child.symbol + "\"");
        }
        // Two children of one name clash only on a frame that shows both: only children whose
        // name another child shares are looked at frame by frame.
        names.clear();
        for (const auto& child : symbol.children)
            if (!child.name.empty()) names.push_back(child.name);
        std::sort(names.begin(), names.end());
        // Ends the turn of a symbol without shared names, so a check added further down would be
        // skipped for it; new checks belong above.
        if (std::adjacent_find(names.begin(), names.end()) == names.end()) continue;
        namesakes.clear();
        for (const auto& child : symbol.children) {
            // The run of equal names is longer than 1 just when another child shares this one.
            // This needs names still sorted and whole; the loop below reuses the vector for the
            // names met on one frame.
            auto [low, high] = std::equal_range(names.begin(), names.end(), child.name);
            if (!child.name.empty() && high - low > 1) namesakes.push_back(&child);
        }
        // A "door" on frames 1 to 5 and another on 6 to 10 pass; if the second starts at 5, frame
        // 5 finds the name twice and fails.
        for (int f = 1; f <= symbol.frames; ++f) {
            names.clear();
            for (const ChildDecl* child : namesakes) {
                if (!child->onFrame(f)) continue;
                if (std::find(names.begin(), names.end(), child->name) != names.end())
                    fail("two children named \"" + child->name + "\" on frame " +
                         std::to_string(f));
                names.push_back(child->name);
            }
        }
    }
    // A symbol may not contain itself, however deep.
    std::map<std::string_view, int> state;  // 1 visiting, 2 done
    // Goes depth first; a child still marked 1 is on the path that led here, so it would hold
    // itself. If A holds B and B holds A, the walk marks A, then B, and B's child A stops it. A
    // symbol marked 2 is not walked again, so one used in several places is accepted and costs one
    // visit.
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

// Null for an unknown name, so the caller has to test it. The pointer leads to the library's own
// symbol, not to a copy; sound() works the same way.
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
