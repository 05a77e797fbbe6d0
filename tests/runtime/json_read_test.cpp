/*
 * Exercises rt::readJson on texts, rt::integerOf and rt::integerOr on parsed numbers, and
 * rt::readJsonFile on real paths. Reading a text gives a JsonReading, which holds either a value
 * or an error that names the reason, so the tests look at both sides of that pair. Depth and
 * length limits depend on the JsonSource passed in, and the cases sit just inside and just outside
 * them. The file tests put their input in a temporary directory and add a third outcome, a file
 * that is not there.
 */
#include "runtime/json_read.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_files.h"

namespace {

using nlohmann::json;
using rt::JsonSource;
namespace fs = std::filesystem;

// Wraps a single 0 in the given number of levels, so nested(2) gives [[0]] and the innermost
// number is not itself a level. With levels at 0 the text is just "0".
std::string nested(int levels, const char* open = "[", const char* close = "]") {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += "0";
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

// Builds the same shape out of objects: nestedObjects(2) gives {"k":{"k":0}}. The depth limit has
// to count braces as well as brackets, and this text checks the braces.
std::string nestedObjects(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "{\"k\":";
    text += "0";
    text += std::string(static_cast<std::size_t>(levels), '}');
    return text;
}

// One row of the table below. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct Hostile {
    const char* name;
    std::string text;
    const char* error;  // words of the reason; empty: the text is read
};

class HostileTextTest : public ::testing::TestWithParam<Hostile> {};

// Each text is read or refused with a reason, and never throws.
TEST_P(HostileTextTest, IsReadOrRefusedWithAReason) {
    const Hostile& c = GetParam();
    rt::JsonReading reading;
    // The reading is declared before the macro because ASSERT_NO_THROW runs its statement in a
    // block of its own, and the result is needed after it.
    ASSERT_NO_THROW(reading = rt::readJson(c.text, JsonSource::SaveFile));
    // An empty error text marks a row that must be read. Such a row needs a value and an empty
    // reason; any other row needs no value and a reason containing the given words.
    if (*c.error == '\0') {
        EXPECT_TRUE(reading.value.has_value()) << reading.error;
        EXPECT_EQ(reading.error, "");
    } else {
        EXPECT_FALSE(reading.value.has_value());
        EXPECT_NE(reading.error.find(c.error), std::string::npos) << reading.error;
    }
}

// The depth rows come in pairs around the limit, 128 levels read and 129 refused, for lists and
// objects alike. The unclosed row must fail for its depth although its brackets never close, so
// the depth is judged before the text is found to be cut off. The NUL row passes its length, 7,
// because a plain C string would end at the NUL. The tooLong row has 1048576 spaces and two
// brackets, 1048578 bytes, so it is refused for its length although it is valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileTextTest,
    ::testing::Values(
        Hostile{"object", R"({"info": [1, 0.5, true, null, "x"]})", ""}, Hostile{"scalar", "5", ""},
        Hostile{"lists128Deep", nested(128), ""}, Hostile{"objects128Deep", nestedObjects(128), ""},
        Hostile{"lists129Deep", nested(129), "nests deeper than 128 levels"},
        Hostile{"objects129Deep", nestedObjects(129), "nests deeper than 128 levels"},
        Hostile{"lists60000Deep", nested(60000), "nests deeper than 128 levels"},
        Hostile{"deepInsideAnObject", "{\"friends\": [3, " + nested(200) + "]}", "nests deeper"},
        Hostile{"unclosedDeep", std::string(100000, '['), "nests deeper"},
        Hostile{"numberTooBig", R"({"a": 1e400})", "out_of_range"},
        Hostile{"numberTooSmall", "-1e400", "out_of_range"},
        Hostile{"notANumber", R"({"a": NaN})", "parse error"},
        Hostile{"infinity", "[Infinity]", "parse error"},
        Hostile{"notUtf8", "{\"a\": \"\xff\xfe\"}", "parse error"},
        Hostile{"loneSurrogate", R"(["\ud800"])", "parse error"},
        Hostile{"truncated", R"({"info": [1, 2)", "parse error"},
        Hostile{"empty", "", "parse error"}, Hostile{"trailingGarbage", "{} {}", "parse error"},
        Hostile{"nulBytes", std::string("{\"a\":\0}", 7), "parse error"},
        Hostile{"tooLong", "[" + std::string(1024 * 1024, ' ') + "]", "longer than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReadTest, EachSourceHasItsOwnLimits) {
    // A payload nests at most half as deep as a file, so one kept in a file reads back.
    EXPECT_TRUE(rt::readJson(nested(64), JsonSource::NativeText).value);
    // The limit for NativeText is 64 levels, half the 128 that StandInState takes on the next
    // line.
    EXPECT_FALSE(rt::readJson(nested(65), JsonSource::NativeText).value);
    EXPECT_TRUE(rt::readJson(nested(128), JsonSource::StandInState).value);
    // 2097154 bytes of valid JSON: too much for a SaveFile, which stops at 1048576, but accepted
    // for the other two sources checked here.
    const std::string big = "[" + std::string(2 * 1024 * 1024, ' ') + "]";
    EXPECT_FALSE(rt::readJson(big, JsonSource::SaveFile).value);
    EXPECT_TRUE(rt::readJson(big, JsonSource::StandInState).value);
    EXPECT_TRUE(rt::readJson(big, JsonSource::AssetFile).value);
}

// A value and what each integer type makes of it, where nullopt means that the value is no number
// or does not fit.
struct Conversion {
    json value;
    std::optional<int> asInt;
    std::optional<unsigned> asUnsigned;
};

TEST(JsonReadTest, NumbersBecomeIntegersOnlyWhenTheyFit) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // A real number is cut toward zero before its range is checked. So -0.5 becomes 0 and fits an
    // unsigned, 2147483647.5 still fits an int, and -2147483648.9 becomes the smallest int, while
    // -2147483649.0 is one too low. Text, booleans, null and lists are refused, not converted,
    // even "5" and true. The smallest int is spelled -2147483647 - 1 because 2147483648 by itself
    // is not an int literal.
    const Conversion cases[] = {
        {7, 7, 7u},
        {-7, -7, std::nullopt},
        {2147483647, 2147483647, 2147483647u},
        {2147483648LL, std::nullopt, 2147483648u},
        {-2147483648LL, -2147483647 - 1, std::nullopt},
        {4294967296LL, std::nullopt, std::nullopt},
        {18446744073709551615ull, std::nullopt, std::nullopt},
        {2.9, 2, 2u},
        {-2.9, -2, std::nullopt},  // cut toward zero first
        {-0.5, 0, 0u},
        {2147483647.5, 2147483647, 2147483647u},
        {2147483648.0, std::nullopt, 2147483648u},
        {-2147483648.9, -2147483647 - 1, std::nullopt},
        {-2147483649.0, std::nullopt, std::nullopt},
        {1e10, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {-1e300, std::nullopt, std::nullopt},
        {nan, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt},
        {"5", std::nullopt, std::nullopt},
        {true, std::nullopt, std::nullopt},
        {nullptr, std::nullopt, std::nullopt},
        {json::array({1}), std::nullopt, std::nullopt},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(rt::integerOf<int>(c.value), c.asInt) << c.value.dump();
        EXPECT_EQ(rt::integerOf<unsigned>(c.value), c.asUnsigned) << c.value.dump();
        // integerOr must agree with integerOf and differ just in giving the fallback in place of
        // nullopt. No row expects -99 as a real result, so the fallback cannot be mistaken for
        // one.
        EXPECT_EQ(rt::integerOr<int>(c.value, -99), c.asInt.value_or(-99)) << c.value.dump();
    }
    // The 64-bit limits are tried from both sides: the signed maximum is about 9.22e18, between
    // 9.2e18 and 9.3e18, and the unsigned one about 1.84e19, between 1.8e19 and 1.9e19.
    EXPECT_EQ(rt::integerOf<std::int64_t>(json(9.2e18)), std::int64_t{9200000000000000000});
    EXPECT_EQ(rt::integerOf<std::int64_t>(json(9.3e18)), std::nullopt);
    EXPECT_EQ(rt::integerOf<std::uint64_t>(json(1.8e19)), std::uint64_t{18000000000000000000u});
    EXPECT_EQ(rt::integerOf<std::uint64_t>(json(1.9e19)), std::nullopt);
}

class JsonFileTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so temp_ has to stand before dir_,
    // which is bound to its path.
    testing_support::TempDir temp_{"json-read"};
    const fs::path& dir_ = temp_.path();
};

TEST_F(JsonFileTest, AFileIsReadWholeOrRefusedWithAReason) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before anything reads them.
    std::ofstream(dir_ / "good.json") << R"({"a": [1]})";
    std::ofstream(dir_ / "bad.json") << R"({"a": [1)";
    fs::create_directory(dir_ / "dir.json");
    // Opening a pipe for reading normally blocks until a writer comes, so the kind of file has to
    // be found out without such a wait, or this test would hang.
    ASSERT_EQ(::mkfifo((dir_ / "pipe.json").c_str(), 0644), 0);
    {
        // The block closes the stream, and so flushes it, before the file is read.
        std::ofstream big(dir_ / "big.json");
        big << '[' << std::string(2 * 1024 * 1024, ' ') << ']';
    }

    auto good = rt::readJsonFile(dir_ / "good.json", JsonSource::SaveFile);
    EXPECT_EQ(good.value, json::parse(R"({"a": [1]})"));
    // The reading also hands back the text exactly as it was in the file, next to the parsed
    // value.
    EXPECT_EQ(good.text, R"({"a": [1]})");

    // An absent file is flagged by missing, which lets a caller tell a first start from a damaged
    // file. The refused files below must leave that flag false.
    auto missing = rt::readJsonFile(dir_ / "missing.json", JsonSource::SaveFile);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.value);

    const std::pair<const char*, const char*> refused[] = {
        {"bad.json", "parse error"},
        {"dir.json", "is not a file"},
        {"pipe.json", "is not a file"},  // and it does not wait for a writer
        {"big.json", "longer than 1048576 bytes"},
    };
    for (const auto& [name, words] : refused) {
        auto reading = rt::readJsonFile(dir_ / name, JsonSource::SaveFile);
        EXPECT_FALSE(reading.missing) << name;
        EXPECT_FALSE(reading.value) << name;
        EXPECT_NE(reading.error.find(words), std::string::npos) << name << ": " << reading.error;
    }
}

}  // namespace
