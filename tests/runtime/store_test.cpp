#include "runtime/store.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/runtime_fixture.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Equal values of the same JSON type all the way down (json's own == takes 1 and 1.0 as equal).
bool sameTyped(const json& a, const json& b) {
    if (a.type() != b.type() || a != b) return false;
    if (a.is_array())
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameTyped(a[i], b[i])) return false;
    if (a.is_object())
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !sameTyped(it.value(), b.at(it.key()))) return false;
    return true;
}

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
    EXPECT_FALSE(reopen("ZQV_PXM2_002").has("info"));
    EXPECT_TRUE(takeTrace().empty());

    ASSERT_TRUE(store->flush());
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"save ZQV_PXM2_002"});
    EXPECT_EQ(reopen("ZQV_PXM2_002").get("info"), json::array({2}));

    store->set("info", json::array({3}));
    EXPECT_EQ(reopen("ZQV_PXM2_002").get("info"), json::array({2}));
}

TEST_F(StoreTest, AFlushLeavesNoTemporaryFileBehind) {
    auto store = context().storage().open("s");
    store->set("a", 1);
    ASSERT_TRUE(store->flush());
    store->set("a", 2);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(filesIn(dir()), std::vector<fs::path>{"s.json"});
}

TEST_F(StoreTest, AFlushInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    auto store = context().storage().open("s");
    store->set("scores", json::array({3, 0, 0}));
    ASSERT_TRUE(store->flush());
    const std::string before = readFile(file("s"));

    store->set("scores", json::array({9, 9, 9}));
    store->beforeRename = [](const fs::path&) { throw std::runtime_error("power cut"); };
    EXPECT_THROW(store->flush(), std::runtime_error);
    EXPECT_EQ(readFile(file("s")), before);
    EXPECT_EQ(reopen("s").get("scores"), json::array({3, 0, 0}));

    // The next flush goes through and clears what the broken one left.
    store->beforeRename = nullptr;
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(reopen("s").get("scores"), json::array({9, 9, 9}));
    EXPECT_EQ(filesIn(dir()), std::vector<fs::path>{"s.json"});
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideWholeAndTheStoreStartsEmpty) {
    const std::vector<std::string> damaged = {
        "{\"info\": [1, 2",  // cut off mid-write
        "not json at all",  "",
        "[1, 2, 3]",  // JSON, but no store
        "\"text\"",
    };
    for (const auto& content : damaged) {
        SCOPED_TRACE(content);
        const std::string name = "bad" + std::to_string(&content - damaged.data());
        writeFile(file(name), content);

        auto store = context().storage().open(name);
        EXPECT_FALSE(store->has("info"));
        ASSERT_TRUE(store->movedAside().has_value());
        const fs::path aside = *store->movedAside();
        EXPECT_EQ(aside.parent_path(), dir());
        EXPECT_EQ(aside.filename().string().rfind(name + ".json.bad-", 0), 0u) << aside;
        EXPECT_EQ(readFile(aside), content);
        EXPECT_FALSE(fs::exists(file(name)));

        store->set("info", json::array({1}));
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(reopen(name).get("info"), json::array({1}));
        EXPECT_EQ(readFile(aside), content) << "the flush must not touch the damaged copy";
    }
}

TEST_F(StoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
    writeFile(file("s"), "first damage");
    rt::LocalStore first(file("s"), "s");
    writeFile(file("s"), "second damage");
    rt::LocalStore second(file("s"), "s");
    ASSERT_TRUE(first.movedAside() && second.movedAside());
    EXPECT_NE(*first.movedAside(), *second.movedAside());
    EXPECT_EQ(readFile(*first.movedAside()), "first damage");
    EXPECT_EQ(readFile(*second.movedAside()), "second damage");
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
    EXPECT_EQ(context().storage().open("s"), a);
    EXPECT_NE(context().storage().open("t"), a);
}

class StorageDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("pxm2-storage-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(root_);
    }
    fs::path root_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(StorageDirTest, TheDataDirectoryIsMadeWhenMissing) {
    rt::Storage storage(root_ / "a" / "b");
    EXPECT_TRUE(fs::is_directory(root_ / "a" / "b"));
    EXPECT_TRUE(storage.dataDir().is_absolute());
}

TEST_F(StorageDirTest, TheDefaultDataDirectoryFollowsXdgDataHomeElseHome) {
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(rt::Storage::defaultDataDir(), fs::path("/xdg/data/pxm2"));
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(rt::Storage::defaultDataDir(), fs::path("/home/player/.local/share/pxm2"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(rt::Storage::defaultDataDir(), fs::path("/home/player/.local/share/pxm2"));
}

}  // namespace
