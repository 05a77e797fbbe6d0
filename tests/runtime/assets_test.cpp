/*
 * Tests how an asset library is read, looked up by frame, and refused when it is damaged. Input
 * goes in as parsed JSON, text, a single file or a whole directory; most tests then call validate,
 * because a fault may come to light in either step. Refusals are AssetError, and the tests pin
 * both the file it names and a part of its message. Good input is checked through the symbols,
 * with labels, positions and drawings asked for frame by frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/assets.h"
#include "support/temp_files.h"

namespace {

// A library text with one fault, and words the error must contain. They are searched for within
// the message, which may say more around them.
struct BadLibrary {
    const char* json;
    const char* message;
};

class BadLibraryTest : public ::testing::TestWithParam<BadLibrary> {};

// Each fault is refused with the file's name and words that point at it.
TEST_P(BadLibraryTest, IsRefusedNamingTheFile) {
    rt::AssetLibrary library;
    try {
        library.addJson(nlohmann::json::parse(GetParam().json), "scene.json");
        library.validate();
        // Reached only when neither reading nor validating threw.
        FAIL() << "accepted";
    } catch (const rt::AssetError& error) {
        std::string what = error.what();
        // The name is the one handed to addJson; no file is opened here.
        EXPECT_EQ(error.file(), "scene.json");
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

// Some rows need a closer look. The first child named "z" gives no frames and so is on all of
// them, while the second is on frame 2 only, which makes frame 2 the place where they clash. A
// drawing that climbs out with "..", starts at the root or does not end in .svg gets the same
// refusal. The last row has an acceptable name, but the library has no such drawing, so it is
// reported as missing.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLibraryTest,
    ::testing::Values(
        BadLibrary{R"({"symbols": {"a": {"children": [{"symbol": "nope"}]}}})",
                   "unknown symbol \"nope\""},
        BadLibrary{R"({"symbols": {"a": {"frames": 2, "stop": [3]}}})",
                   "stop frame 3 outside 1 to 2"},
        BadLibrary{R"({"symbols": {"a": {"frames": 2, "children": [
            {"name": "z", "zone": [0, 0, 1, 1]}, {"name": "z", "zone": [0, 0, 2, 2], "frames": 2}]}}})",
                   "two children named \"z\" on frame 2"},
        BadLibrary{R"({"symbols": {"a": {"children": [{"symbol": "a"}]}}})", "contains itself"},
        BadLibrary{R"({"symbols": {"a": {"framez": 2}}})", "unknown key \"framez\""},
        BadLibrary{
            R"({"symbols": {"a": {"children": [{"zone": [0, 0, 1, 1], "picture": [0, 0, 1, 1]}]}}})",
            "exactly one of"},
        BadLibrary{R"({"sounds": {"s": -1}})", "duration must be above 0"},
        BadLibrary{
            R"({"symbols": {"a": {"children": [{"picture": [0, 0, 1, 1], "drawing": "../up.svg"}]}}})",
            "inside the library"},
        BadLibrary{
            R"({"symbols": {"a": {"children": [{"picture": [0, 0, 1, 1], "drawing": "/etc/a.svg"}]}}})",
            "inside the library"},
        BadLibrary{R"({"symbols": {"a": {"drawing": "art/a.png"}}})", "inside the library"},
        BadLibrary{
            R"({"symbols": {"a": {"children": [{"zone": [0, 0, 1, 1], "drawing": "a.svg"}]}}})",
            "only a picture has a drawing"},
        BadLibrary{R"({"symbols": {"a": {"drawing": {"1": "art/none.svg"}}}})",
                   "art/none.svg is missing"}));

// A symbol's drawing shows from its frame until the next one that names another.
TEST(SymbolDrawingTest, ShowsFromItsFrameOn) {
    rt::Symbol symbol;
    // Each entry holds from its frame until the next one: frame 4 still finds the entry of 2, and
    // 9 that of 5. Frame 1 lies before the first entry and gets null, so a caller must test the
    // pointer before using it.
    symbol.drawings = {{2, "b.svg"}, {5, "c.svg"}};
    EXPECT_EQ(symbol.drawingAt(1), nullptr);
    EXPECT_EQ(*symbol.drawingAt(2), "b.svg");
    EXPECT_EQ(*symbol.drawingAt(4), "b.svg");
    EXPECT_EQ(*symbol.drawingAt(9), "c.svg");
}

// A hostile asset file is an error naming it, never a crash or a runaway.
TEST(AssetFileTest, AHostileFileIsAnErrorNamingIt) {
    const testing_support::TempDir dir("assets");
    // Each row goes beyond one limit. The nested lists are 60000 deep against a limit of 128,
    // 1e400 does not fit a double, and the byte ff is not valid UTF-8. The stop ranges must be
    // refused by their ends, since walking two billion frames would take far too long. 4294967297
    // is one more than 2 to the power 32: cut to 32 bits it would become 1 and pass as a good
    // frame.
    const std::pair<std::string, const char*> files[] = {
        {"{\"comment\": " + std::string(60000, '[') + std::string(60000, ']') + "}",
         "nests deeper than 128 levels"},
        {R"({"sounds": {"s": 1e400}})", "out_of_range"},
        {"{\"symbols\": {\"a\": {\"comment\": \"\xff\"}}}", "parse error"},
        {R"({"symbols": {"a": {"frames": 10, "stop": [[1, 2000000000]]}}})",
         "frame 2000000000 outside 1 to 10000"},
        {R"({"symbols": {"a": {"frames": 10, "stop": [[-2000000000, 1]]}}})",
         "frame -2000000000 outside 1 to 10000"},
        {R"({"symbols": {"a": {"frames": 10000000000}}})", "expected a whole number"},
        {R"({"symbols": {"a": {"frames": 20000}}})", "at most 10000 frames"},
        {R"({"symbols": {"a": {"children": [{"zone": [0, 0, 1, 1], "frames": 4294967297}]}}})",
         "expected a whole number"},
    };
    for (const auto& [content, words] : files) {
        const auto file = dir / "scene.json";
        testing_support::writeFile(file, content);
        // A new library for each content, so nothing read from one row can affect the next.
        rt::AssetLibrary library;
        try {
            library.loadFile(file);
            library.validate();
            // Unlike FAIL this lets the loop go on to the other contents. The excerpt is cut
            // because the first one is over 120000 characters long.
            ADD_FAILURE() << "accepted: " << content.substr(0, 80);
        } catch (const rt::AssetError& error) {
            // For a file on disk the error carries the whole path and not just the last part.
            EXPECT_EQ(error.file(), file.string());
            EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
        }
    }
}

// A file is read as its text says, whatever order its members come in; a name given twice keeps
// its last value.
TEST(AssetTextTest, MembersInAnyOrderAndTheLastOfANameCount) {
    // The second text gives stop and labels before the frame count they depend on. In the third,
    // stop frame 3 would be out of range for the first count of 1 and is right only for the later
    // 3. Stops and labels can therefore be checked only when the whole symbol is known.
    const char* texts[] = {
        R"({"symbols": {"a": {"frames": 3, "stop": [3], "labels": ["x", "y"]}}})",
        R"({"symbols": {"a": {"labels": ["x", "y"], "stop": [3], "frames": 3}}})",
        R"({"symbols": {"a": {"frames": 1, "labels": ["q"], "stop": [3], "frames": 3,
                              "labels": ["x", "y"]}}})",
    };
    for (const char* text : texts) {
        rt::AssetLibrary library;
        library.addText(text, "scene.json");
        library.validate();
        const rt::Symbol* a = library.symbol("a");
        ASSERT_NE(a, nullptr) << text;
        EXPECT_EQ(a->frames, 3) << text;
        EXPECT_EQ(a->stops, (std::set<int>{3})) << text;
        // A plain list of labels starts at frame 1, so "y" belongs to frame 2.
        ASSERT_NE(a->labelAt(2), nullptr) << text;
        EXPECT_EQ(*a->labelAt(2), "y") << text;
    }
}

// Tables keyed by frame may list their frames in any order; each frame finds its own entry.
TEST(AssetTextTest, FrameKeysInAnyOrder) {
    rt::AssetLibrary library;
    // Compared as text, "10" comes before "2", so the keys have to be ordered as numbers for the
    // lookups below to work.
    library.addText(R"({"symbols": {"a": {"frames": 12, "labels": {"10": "ten", "2": "two",
                                                               "7": "seven"},
                       "children": [{"zone": [0, 0, 1, 1],
                                     "at": {"9": [9, 0], "1": [1, 0], "4": [4, 0]}}]}}})",
                    "scene.json");
    library.validate();
    const rt::Symbol* a = library.symbol("a");
    ASSERT_NE(a, nullptr);
    const std::pair<int, const char*> labels[] = {{2, "two"}, {7, "seven"}, {10, "ten"}};
    for (const auto& [frame, label] : labels) {
        ASSERT_NE(a->labelAt(frame), nullptr) << frame;
        EXPECT_EQ(*a->labelAt(frame), label);
    }
    // A label counts for its own frame alone: frame 3 has none although frame 2 does.
    EXPECT_EQ(a->labelAt(3), nullptr);
    const rt::ChildDecl& zone = a->children.at(0);
    // Positions, unlike labels, hold until the next entry: frame 3 keeps that of 1, frame 8 that
    // of 4, and frame 12 that of 9.
    const std::pair<int, double> xs[] = {{1, 1}, {3, 1}, {4, 4}, {8, 4}, {9, 9}, {12, 9}};
    for (const auto& [frame, x] : xs)
        EXPECT_EQ(zone.positionAt(frame).x, x) << frame;
}

// Text that is no JSON object is refused naming the file, however it breaks.
TEST(AssetTextTest, DamagedTextIsRefusedNamingTheFile) {
    // Four kinds of damage: text cut short, nesting beyond the limit, a list where an object
    // belongs, and a value of the wrong type.
    const std::pair<std::string, const char*> texts[] = {
        {R"({"symbols": {"a": {"frames": 2)", "not valid JSON"},
        {std::string(200, '[') + std::string(200, ']'), "nests deeper than 128 levels"},
        {"[1, 2]", "the file holds one object"},
        {R"({"sounds": {"s": "loud"}})", "sound s: expected seconds"},
    };
    for (const auto& [text, words] : texts) {
        rt::AssetLibrary library;
        try {
            // No validate call follows, so addText itself must refuse each of these.
            library.addText(text, "scene.json");
            ADD_FAILURE() << "accepted: " << text.substr(0, 80);
        } catch (const rt::AssetError& error) {
            EXPECT_EQ(error.file(), "scene.json");
            EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
        }
    }
}

// A directory's drawings are looked for among its files, however they are named; one that is not
// there stops the load. Only its .json files outside native/ are read, in folders too.
TEST(AssetDirectoryTest, FindsItsDrawingsAndRefusesAMissingOne) {
    const testing_support::TempDir dir("assets");
    std::filesystem::create_directories(dir / "art");
    std::filesystem::create_directories(dir / "native");
    testing_support::writeFile(dir / "art" / "a.svg", "<svg/>");
    // Neither this text nor the one in the next file is JSON, so reading either would make every
    // load below fail. That the loads succeed proves both are passed over.
    testing_support::writeFile(dir / "native" / "data.json", "not a library file");
    testing_support::writeFile(dir / ".json", "a name with no extension");
    auto load = [&](const std::string& drawing) {
        // The same drawing is named by the symbol and by a picture inside it, so both places are
        // resolved in one load.
        testing_support::writeFile(dir / "scene.json",
                                   R"({"symbols": {"a": {"drawing": ")" + drawing +
                                       R"(", "children": [{"picture": [0, 0, 1, 1], "drawing": ")" +
                                       drawing + R"("}]}}})");
        rt::AssetLibrary library;
        // A missing drawing has to stop this call; the test never calls validate itself.
        library.loadDirectory(dir.path());
        return library;
    };
    std::filesystem::create_directories(dir / "art" / "deep");
    testing_support::writeFile(dir / "art" / "deep" / "b.svg", "<svg/>");
    std::filesystem::create_symlink(dir / "art" / "a.svg", dir / "art" / "linked.svg");
    std::filesystem::create_directories(dir / "more");
    testing_support::writeFile(dir / "more" / "extra.json", R"({"symbols": {"b": {}}})");
    // The names reach a file directly, with a leading dot, with a doubled slash, in a deeper
    // folder and through a symbolic link.
    for (const char* found :
         {"art/a.svg", "./art/a.svg", "art//a.svg", "art/deep/b.svg", "art/linked.svg"}) {
        const rt::AssetLibrary library = load(found);
        ASSERT_NE(library.symbol("a"), nullptr) << found;
        // The stored path is the directory joined with the name as written, so "./" and "//" stay
        // in it.
        EXPECT_EQ(*library.symbol("a")->drawingAt(1), (dir.path() / found).string());
        EXPECT_NE(library.symbol("b"), nullptr) << "a file in a folder of the library is read";
    }
    try {
        load("art/none.svg");
        ADD_FAILURE() << "accepted a missing drawing";
    } catch (const rt::AssetError& error) {
        // The error's file is the JSON that asks for the drawing; the path of the drawing itself
        // stands in the message.
        EXPECT_EQ(error.file(), (dir / "scene.json").string());
        EXPECT_NE(std::string(error.what())
                      .find("drawing " + (dir.path() / "art/none.svg").string() + " is missing"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
