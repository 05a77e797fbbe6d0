/*
 * Checks the file helpers that keep saved data from being lost: moving a damaged file aside,
 * replacing a file atomically and appending lines. Each test works in a temporary directory of its
 * own and compares contents, and often the directory listing, afterwards. Failures are provoked
 * with real obstacles such as file attributes, leftover temporary files and directories in the
 * way, and the old contents must survive them. Tests that depend on chattr are skipped where it
 * does not work.
 */
#include "runtime/files.h"

#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;

using testing_support::readFile;
using testing_support::writeFile;

// Sorted because directory_iterator gives entries in no fixed order, while the tests compare whole
// lists.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
  protected:
    // The body of a destructor runs before the members are destroyed, so the attributes are
    // cleared while temp_ still exists. A file left append-only or immutable could not be deleted.
    ~FilesTest() override {
        for (const auto& path : attributed_)
            std::system(("chattr -ai '" + path.string() + "' 2>/dev/null").c_str());
    }
    // Sets a file attribute (a: append only, i: immutable) where the file system allows it.
    bool attribute(const fs::path& path, char flag) {
        // Noted before the command runs, so the path is cleaned up whatever the result. The return
        // value is true only if chattr exits with 0, which it does not where the attribute is
        // unsupported or not permitted.
        attributed_.push_back(path);
        std::string command =
            "chattr +" + std::string(1, flag) + " '" + path.string() + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }
    // Must stay declared before dir_, which is bound to its path: members are initialised in order
    // of declaration.
    testing_support::TempDir temp_{"files"};
    const fs::path& dir_ = temp_.path();
    std::vector<fs::path> attributed_;
};

TEST_F(FilesTest, ADamagedFileMovesAsideAndNeverReplacesAnEarlierOne) {
    const fs::path file = dir_ / "s.json";
    std::vector<fs::path> kept;
    // Each round puts a new file under the same name, so three copies made in quick succession
    // compete for similar names.
    for (const char* damage : {"first", "second", "third"}) {
        writeFile(file, damage);
        rt::KeptAside aside = rt::moveAside(file);
        ASSERT_TRUE(aside.at) << aside.error;
        EXPECT_FALSE(aside.copied);
        EXPECT_FALSE(fs::exists(file));
        kept.push_back(*aside.at);
    }
    // Within one second the names go on -2, -3; every damaged copy is whole.
    EXPECT_EQ(readFile(kept[0]), "first");
    EXPECT_EQ(readFile(kept[1]), "second");
    EXPECT_EQ(readFile(kept[2]), "third");
    for (const auto& path : kept)
        EXPECT_EQ(path.filename().string().rfind("s.json.bad-", 0), 0u) << path;
}

TEST_F(FilesTest, ADirectoryInPlaceOfTheFileMovesAsideWithWhatItHolds) {
    fs::create_directory(dir_ / "s.json");
    writeFile(dir_ / "s.json" / "inside", "kept");
    rt::KeptAside aside = rt::moveAside(dir_ / "s.json");
    ASSERT_TRUE(aside.at) << aside.error;
    EXPECT_EQ(readFile(*aside.at / "inside"), "kept");
}

TEST_F(FilesTest, AFileThatCannotBeMovedIsCopied) {
    const fs::path file = dir_ / "s.json";
    writeFile(file, "damaged");
    // An append-only file cannot be renamed, but it can be read.
    if (!attribute(file, 'a')) GTEST_SKIP() << "no chattr here";
    rt::KeptAside aside = rt::moveAside(file);
    ASSERT_TRUE(aside.at) << aside.error;
    // A copy leaves the original in place, so copied tells the caller that the damaged file is
    // still under its old name.
    EXPECT_TRUE(aside.copied);
    EXPECT_EQ(readFile(*aside.at), "damaged");
    EXPECT_EQ(readFile(file), "damaged");
}

TEST_F(FilesTest, AFileThatCanBeNeitherMovedNorCopiedSaysSo) {
    const fs::path inner = dir_ / "locked";
    fs::create_directory(inner);
    writeFile(inner / "s.json", "damaged");
    // The directory is made immutable, not the file: no entry in it can then be renamed or
    // created, so both the move and a copy beside the file fail, though the file stays readable.
    if (!attribute(inner, 'i')) GTEST_SKIP() << "no chattr here";
    rt::KeptAside aside = rt::moveAside(inner / "s.json");
    EXPECT_FALSE(aside.at);
    EXPECT_NE(aside.error.find("cannot be moved"), std::string::npos) << aside.error;
    EXPECT_EQ(readFile(inner / "s.json"), "damaged");
}

TEST_F(FilesTest, AnAtomicWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    const fs::path file = dir_ / "s.json";
    std::string why;
    ASSERT_TRUE(rt::writeFileAtomically(file, "one", why)) << why;
    ASSERT_TRUE(rt::writeFileAtomically(file, "two", why)) << why;
    EXPECT_EQ(readFile(file), "two");
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"s.json"});
}

TEST_F(FilesTest, AStaleTemporaryFileDoesNotStopTheWrite) {
    const fs::path file = dir_ / "s.json";
    writeFile(file, "old");
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*make)(const fs::path& temp);
    };
    const Case cases[] = {
        {"a file", [](const fs::path& temp) { writeFile(temp, "half a save"); }},
        {"a read-only file",
         [](const fs::path& temp) {
             writeFile(temp, "x");
             fs::permissions(temp, fs::perms::owner_read);
         }},
        {"a link elsewhere",
         [](const fs::path& temp) { fs::create_symlink("/tmp/pxm2-nowhere", temp); }},
        {"a directory", [](const fs::path& temp) { fs::create_directory(temp); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The obstacle has to sit at the very name writeFileAtomically() uses for its temporary
        // file, so this path must follow any change of that name.
        const fs::path temp = dir_ / "s.json.tmp";
        c.make(temp);
        std::string why;
        // The text written differs in each round, so the read below cannot be satisfied by what an
        // earlier round left.
        ASSERT_TRUE(rt::writeFileAtomically(file, c.what, why)) << why;
        EXPECT_EQ(readFile(file), c.what);
        // Had the write followed the dangling link, it would have created the file the link points
        // to.
        EXPECT_FALSE(fs::exists("/tmp/pxm2-nowhere"));
        // Clears the way for the next case. remove_all() copes with a directory and does nothing
        // if the path is gone; a link is removed itself, not what it points to.
        fs::remove_all(temp);
    }
    EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"s.json"});
}

TEST_F(FilesTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    const fs::path file = dir_ / "s.json";
    writeFile(file, "old");
    std::string why;
    // The last argument is called with the temporary file once it is written and before it is
    // renamed. Throwing there stands for a process that dies between the two steps, and the
    // exception passes through to the caller.
    EXPECT_THROW(rt::writeFileAtomically(file, "new", why,
                                         [](const fs::path& temp) {
                                             EXPECT_EQ(readFile(temp), "new");
                                             throw std::runtime_error("killed");
                                         }),
                 std::runtime_error);
    EXPECT_EQ(readFile(file), "old");
}

TEST_F(FilesTest, AWriteThatCannotHappenSaysWhyAndKeepsTheOldFile) {
    const fs::path file = dir_ / "s.json";
    writeFile(file, "old");
    fs::create_directory(dir_ / "in-the-way.json");
    std::string why;
    // Renaming a file over a directory fails.
    EXPECT_FALSE(rt::writeFileAtomically(dir_ / "in-the-way.json", "new", why));
    EXPECT_NE(why, "");
    EXPECT_TRUE(fs::is_directory(dir_ / "in-the-way.json"));
    // The listing holds no third name, so the temporary file is removed when the rename fails.
    EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"in-the-way.json", "s.json"}));
}

TEST_F(FilesTest, LinesAreAppendedWhole) {
    const fs::path file = dir_ / "log.jsonl";
    // The first call creates the file, and each call adds the newline itself. A missing directory
    // is not created: the last call returns false.
    ASSERT_TRUE(rt::appendLine(file, "{\"a\":1}"));
    ASSERT_TRUE(rt::appendLine(file, "{\"b\":2}"));
    EXPECT_EQ(readFile(file), "{\"a\":1}\n{\"b\":2}\n");
    EXPECT_FALSE(rt::appendLine(dir_ / "missing" / "log.jsonl", "x"));
}

}  // namespace
