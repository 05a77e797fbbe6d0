/*
 * Tests rt::LocalStore, a set of named JSON values kept in one file per store, and rt::Storage,
 * which opens stores by name and picks the data directory. Values set on a store stay in memory
 * until flush, which writes a temporary file and renames it over the old one; within a slot the
 * writing is held back until the slot ends. A file that cannot be read as a store is moved aside
 * and the store starts empty. The tests check this from outside, by reading the directory or by
 * loading a second store from the same path.
 */
#include "runtime/store.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/runtime_fixture.h"
#include "support/temp_files.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

using testing_support::readFile;
using testing_support::writeFile;

// Equal values of the same JSON type all the way down (json's own == takes 1 and 1.0 as equal).
bool sameTyped(const json& a, const json& b) {
    // The type check catches 1 against 1.0 at this level, and the checks below repeat it for the
    // children. Since the values already compare equal, lists are known to have the same length,
    // so b[i] stays within range.
    if (a.type() != b.type() || a != b) return false;
    if (a.is_array())
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameTyped(a[i], b[i])) return false;
    if (a.is_object())
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !sameTyped(it.value(), b.at(it.key()))) return false;
    return true;
}

// Bare file names, sorted because a directory is listed in no particular order.
std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

class StoreTest : public testing_support::RuntimeFixture {
  protected:
    fs::path dir() const { return context_->storage().dataDir(); }
    fs::path file(const std::string& name) const { return dir() / (name + ".json"); }
    // A store read afresh from disk, as at the next start.
    rt::LocalStore reopen(const std::string& name) const { return {file(name), name}; }
};

TEST_F(StoreTest, EveryPlainValueKeepsItsTypeThroughASaveAndALoad) {
    // The risky rows are those a careless writer would change: 1.0 must not come back as the
    // integer 1, an empty list must not turn into null, and the two ends of the int range must
    // stay whole.
    const std::vector<std::pair<std::string, json>> values = {
        {"zero", 0},
        {"int", 11},
        {"negative", -5},
        {"int max", 2147483647},
        {"int min", -2147483647 - 1},
        {"real", 0.1},
        {"whole real", 1.0},
        {"negative real", -2.25},
        {"tiny real", 1e-300},
        {"true", true},
        {"false", false},
        {"text", "ZQV"},
        {"empty text", ""},
        {"unicode text", "Привет, 世界"},
        {"null", nullptr},
        {"empty list", json::array()},
        {"info", json::array({1, 11, false, false, false, 5, false, true, false, 0})},
        {"nested", json::array({json::array({1, 2.5}), json::array(), nullptr, "x",
                                json::array({json::array({true})})})},
    };
    auto store = context().storage().open("types");
    for (const auto& [key, value] : values)
        store->set(key, value);
    ASSERT_TRUE(store->flush());

    rt::LocalStore loaded = reopen("types");
    for (const auto& [key, value] : values) {
        auto got = loaded.get(key);
        // Stops here if the key is absent, since the next line dereferences the optional.
        ASSERT_TRUE(got.has_value()) << key;
        EXPECT_TRUE(sameTyped(*got, value)) << key << ": " << got->dump() << " vs " << value.dump();
    }
    EXPECT_FALSE(loaded.get("absent").has_value());
    EXPECT_TRUE(loaded.get("null").has_value()) << "a stored null is a value, not an absent key";
}

TEST_F(StoreTest, NothingIsWrittenUntilFlushAndEachFlushTracesSave) {
    auto store = context().storage().open("ZQV_PXM2_002");
    store->set("info", json::array({1}));
    store->set("info", json::array({2}));
    EXPECT_FALSE(fs::exists(file("ZQV_PXM2_002")));
    // The file does not exist yet, and loading a store from an absent file gives an empty one
    // instead of an error.
    EXPECT_FALSE(reopen("ZQV_PXM2_002").has("info"));
    EXPECT_TRUE(takeTrace().empty());

    ASSERT_TRUE(store->flush());
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"save ZQV_PXM2_002"});
    EXPECT_EQ(reopen("ZQV_PXM2_002").get("info"), json::array({2}));

    // A later set without a flush changes memory alone, so the file still gives the 2 that was
    // flushed.
    store->set("info", json::array({3}));
    EXPECT_EQ(reopen("ZQV_PXM2_002").get("info"), json::array({2}));
}

TEST_F(StoreTest, AFlushLeavesNoTemporaryFileBehind) {
    auto store = context().storage().open("s");
    store->set("a", 1);
    ASSERT_TRUE(store->flush());
    store->set("a", 2);
    ASSERT_TRUE(store->flush());
    // The second flush replaces an existing file, the first creates it; in neither case may the
    // .tmp file remain.
    EXPECT_EQ(filesIn(dir()), std::vector<fs::path>{"s.json"});
}

TEST_F(StoreTest, AFlushInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    auto store = context().storage().open("s");
    store->set("scores", json::array({3, 0, 0}));
    ASSERT_TRUE(store->flush());
    const std::string before = readFile(file("s"));

    store->set("scores", json::array({9, 9, 9}));
    // The hook runs once the new content is in the temporary file but before the rename. Throwing
    // there imitates a process that dies between the two steps.
    store->beforeRename = [](const fs::path&) { throw std::runtime_error("power cut"); };
    EXPECT_THROW(store->flush(), std::runtime_error);
    // The old file is compared byte by byte, because up to the rename a flush must not touch it.
    EXPECT_EQ(readFile(file("s")), before);
    EXPECT_EQ(reopen("s").get("scores"), json::array({3, 0, 0}));

    // The next flush goes through and clears what the broken one left.
    store->beforeRename = nullptr;
    ASSERT_TRUE(store->flush());
    // The failed flush did not lose the values: they are still in memory and the next flush saves
    // them.
    EXPECT_EQ(reopen("s").get("scores"), json::array({9, 9, 9}));
    EXPECT_EQ(filesIn(dir()), std::vector<fs::path>{"s.json"});
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideWholeAndTheStoreStartsEmpty) {
    // Some of these are not JSON at all, others are valid JSON whose top level is a list or a
    // text. A store needs an object at the top, so all are treated as damaged.
    const std::vector<std::string> damaged = {
        "{\"info\": [1, 2",  // cut off mid-write
        "not json at all",  "",
        "[1, 2, 3]",  // JSON, but no store
        "\"text\"",
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        // The loop variable refers into the vector, so the distance from its start is the index,
        // and the files are called bad0 to bad4.
        const std::string name = "bad" + std::to_string(&content - damaged.data());
        writeFile(file(name), content);

        auto store = context().storage().open(name);
        EXPECT_FALSE(store->has("info"));
        ASSERT_TRUE(store->movedAside().has_value());
        const fs::path aside = *store->movedAside();
        EXPECT_EQ(aside.parent_path(), dir());
        // rfind with position 0 tests for a prefix: the copy keeps the full old name and adds
        // ".bad-" and an ending. It stays in the same directory, as the line above checks.
        EXPECT_EQ(aside.filename().string().rfind(name + ".json.bad-", 0), 0u) << aside;
        EXPECT_EQ(readFile(aside), content);
        // The damaged file was moved, not copied, so its place is free for the next flush.
        EXPECT_FALSE(fs::exists(file(name)));

        store->set("info", json::array({1}));
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(reopen(name).get("info"), json::array({1}));
        EXPECT_EQ(readFile(aside), content) << "the flush must not touch the damaged copy";
    }
}

TEST_F(StoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
    writeFile(file("s"), "first damage");
    // The constructor loads at once and moves the first file away, so the next write creates a new
    // file under the old name. If the names of the copies were told apart by time alone, the
    // second move would replace the first copy.
    rt::LocalStore first(file("s"), "s");
    writeFile(file("s"), "second damage");
    rt::LocalStore second(file("s"), "s");
    ASSERT_TRUE(first.movedAside() && second.movedAside());
    EXPECT_NE(*first.movedAside(), *second.movedAside());
    EXPECT_EQ(readFile(*first.movedAside()), "first damage");
    EXPECT_EQ(readFile(*second.movedAside()), "second damage");
}

// Files that the store cannot take: each is kept aside byte for byte, the store starts empty,
// and the next flush writes a sound file.
TEST_F(StoreTest, AHostileFileIsKeptAsideWholeAndTheStoreStartsAfresh) {
    // Lists 60000 deep inside an object that is otherwise a proper store; a reader that recursed
    // without a limit could run out of stack here.
    std::string deep = "{\"friends\": [1, ";
    deep += std::string(60000, '[') + std::string(60000, ']') + "]}";
    const std::pair<const char*, std::string> files[] = {
        {"deep", deep},
        {"huge number", R"({"info": [1e400]})"},
        {"negative huge number", R"({"scores": -1e400})"},
        {"not UTF-8", "{\"info\": [\"\xc3\x28\"]}"},
        {"NUL inside", std::string("{\"info\":\0[1]}", 13)},
        {"too long", "{\"friends\": [" + std::string(2 * 1024 * 1024, ' ') + "]}"},
    };
    for (const auto& [what, content] : files) {
        SCOPED_TRACE(what);
        const std::string name = "hostile" + std::to_string(&content - &files[0].second);
        writeFile(file(name), content);
        std::shared_ptr<rt::LocalStore> store;
        // Opening must not throw for any of these, since a program that cannot open its save file
        // could not start at all.
        ASSERT_NO_THROW(store = context().storage().open(name));
        EXPECT_FALSE(store->has("info"));
        ASSERT_TRUE(store->movedAside().has_value());
        // Compared with == inside EXPECT_TRUE, so a mismatch does not print the whole content,
        // which can be two megabytes long.
        EXPECT_TRUE(readFile(*store->movedAside()) == content) << "the damaged copy is whole";
        store->set("info", json::array({1}));
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(reopen(name).get("info"), json::array({1}));
    }
}

TEST_F(StoreTest, ADirectoryInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(file("s"));
    // The file inside shows that the directory is moved with all it holds, not emptied or
    // replaced.
    writeFile(file("s") / "inside", "x");
    auto store = context().storage().open("s");
    ASSERT_TRUE(store->movedAside().has_value());
    EXPECT_EQ(readFile(*store->movedAside() / "inside"), "x");
    store->set("a", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen("s").get("a"), json(1));
}

TEST_F(StoreTest, AStaleTemporaryFileNeitherHarmsTheLoadNorStaysAfterTheNextFlush) {
    writeFile(file("s"), R"({"a": 1})");
    // Imitates a crash in the middle of writing: a sound store next to a half-written temporary
    // file. The load must take the value 1 from the real file and ignore the 2.
    writeFile(dir() / "s.json.tmp", R"({"a": 2, "cut off)");
    auto store = context().storage().open("s");
    EXPECT_FALSE(store->movedAside().has_value());
    EXPECT_EQ(store->get("a"), json(1));
    store->set("a", 3);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen("s").get("a"), json(3));
    EXPECT_EQ(filesIn(dir()), std::vector<fs::path>{"s.json"});
}

TEST_F(StoreTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const fs::path locked = dir() / "locked";
    fs::create_directory(locked);
    writeFile(locked / "s.json", "damaged");
    // An immutable directory lets no entry in it be created, renamed or removed, so the damaged
    // file cannot be moved aside. Setting the flag needs privileges and a file system that
    // supports it; where the command fails, the test is skipped.
    if (std::system(("chattr +i '" + locked.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no chattr here";
    {
        // Checks made while the directory is locked use EXPECT, which carries on after a failure.
        // An ASSERT would leave the test early and skip the unlocking below, and the directory
        // could then not be deleted.
        rt::LocalStore store(locked / "s.json", "s");
        EXPECT_FALSE(store.movedAside().has_value());
        store.set("a", 1);
        // With the damaged content still in place the flush must report failure, since success
        // would mean that the player's only copy had been overwritten.
        EXPECT_FALSE(store.flush());
    }
    std::system(("chattr -i '" + locked.string() + "'").c_str());
    EXPECT_EQ(readFile(locked / "s.json"), "damaged");
}

TEST_F(StoreTest, ManySavePointsInOneSlotWriteTheFileOnce) {
    auto store = context().storage().open("s");
    auto other = context().storage().open("t");
    // Posted work runs inside the next slot. It captures the local stores by reference, which
    // holds because slots(1) runs it before the test returns.
    context().post([&] {
        for (int i = 1; i <= 3; ++i) {
            store->set("a", i);
            // Within a slot, true does not yet mean that the bytes are on disk; they are written
            // when the slot ends.
            EXPECT_TRUE(store->flush());
            // Still held back: the slot is not over.
            EXPECT_FALSE(fs::exists(file("s")));
        }
        other->set("b", 1);
        other->flush();
    });
    takeTrace();
    slots(1);
    // Each flush leaves its own trace line, four in all, while writes() counts real writes: one
    // per store. The file of "s" gets the last value, 3, and the 1 and 2 before it are never
    // written.
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"save s", "save s", "save s", "save t"}));
    EXPECT_EQ(store->writes(), 1u);
    EXPECT_EQ(other->writes(), 1u);
    EXPECT_EQ(reopen("s").get("a"), json(3));
    EXPECT_EQ(reopen("t").get("b"), json(1));
    // Outside a slot a flush writes at once.
    store->set("a", 4);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen("s").get("a"), json(4));
}

TEST_F(StoreTest, BytesTheFileAlreadyHoldsAreNotWrittenAgain) {
    // The spacing matters: a one-space indent and a closing newline, the layout with which the
    // flush below finds nothing to write.
    writeFile(file("s"), "{\n \"a\": 1\n}\n");
    auto store = context().storage().open("s");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->writes(), 0u) << "the file was read with these very bytes";
    // The save is traced even though nothing was written, so the trace tells how often flush was
    // called, not how often the disk was touched.
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"save s"});
    store->set("a", 2);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(store->flush());
    // One write for two flushes: the second finds the bytes of the first already in place.
    EXPECT_EQ(store->writes(), 1u);

    // Someone else changed or removed the file since: it is written again.
    writeFile(file("s"), R"({"a": "edited"})");
    // The store did not change, but the file did, so comparing with what was last written is not
    // enough; the file itself has to be looked at. The value in memory wins over the edit.
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen("s").get("a"), json(2));
    fs::remove(file("s"));
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen("s").get("a"), json(2));
    // One write for the changed value, one after the edit and one after the removal make 3.
    EXPECT_EQ(store->writes(), 3u);
}

TEST_F(StoreTest, AHealthyFileIsNotMovedAside) {
    writeFile(file("s"), R"({"info": [1, 0.5, true, null, "x"]})");
    rt::LocalStore store = reopen("s");
    EXPECT_FALSE(store.movedAside().has_value());
    EXPECT_TRUE(sameTyped(*store.get("info"), json::array({1, 0.5, true, nullptr, "x"})));
}

TEST_F(StoreTest, OneStoreObjectPerName) {
    auto a = context().storage().open("s");
    a->set("k", 1);
    // Two callers that open the same name share one object and see each other's unsaved values.
    // With separate objects, the later flush would undo the earlier one.
    EXPECT_EQ(context().storage().open("s"), a);
    EXPECT_NE(context().storage().open("t"), a);
}

// Works on Storage without the runtime fixture, because these tests change environment variables
// and need a directory that does not exist yet.
class StorageDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test's name keep runs that happen at the same time out of
        // each other's directories.
        root_ = fs::temp_directory_path() /
                ("pxm2-storage-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // Only variables that are set are remembered. getenv gives null for the others, and no
        // string can be built from that.
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    void TearDown() override {
        // Unset first, so the variable is gone again if it was not set before the test; if it was,
        // the loop puts its old value back.
        unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(root_);
    }
    fs::path root_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(StorageDirTest, TheDataDirectoryIsMadeWhenMissing) {
    // Neither "a" nor its parent exists, so the constructor has to create the whole chain of
    // directories.
    rt::Storage storage(root_ / "a" / "b");
    EXPECT_TRUE(fs::is_directory(root_ / "a" / "b"));
    EXPECT_TRUE(storage.dataDir().is_absolute());
}

TEST_F(StorageDirTest, TheDefaultDataDirectoryFollowsXdgDataHomeElseHome) {
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(rt::Storage::defaultDataDir(), fs::path("/xdg/data/pxm2"));
    // An empty XDG_DATA_HOME counts as not set. Taken literally it would give a relative path, and
    // the saves would land wherever the program was started.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(rt::Storage::defaultDataDir(), fs::path("/home/player/.local/share/pxm2"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(rt::Storage::defaultDataDir(), fs::path("/home/player/.local/share/pxm2"));
}

}  // namespace
