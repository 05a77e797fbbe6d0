#include <cmath>
#include <limits>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using sdk::helpers::JSONHelper;

struct IntCase {
    const char* json;
    std::int32_t expected;
};

TEST(JSONHelperTest, IntegersAreCutTowardZeroAndWrapAt32Bits) {
    const IntCase cases[] = {
        {"3.9", 3},
        {"-3.9", -3},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},
        {"4294967297", 1},
        {"-4294967297", -1},
        {"1e20", 1661992960},
        {"18446744073709551617", 0},
        {"\"12\"", 12},
        {"\" 7 \"", 7},
        {"\"0x1F\"", 31},
        {"\"\"", 0},
        {"\"abc\"", 0},
        {"\"12abc\"", 0},
        {"\"1e3\"", 1000},
        {"true", 1},
        {"false", 0},
        {"[1]", 0},
        {"{}", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JSONHelper::AsInt32(json::parse(c.json)), c.expected) << c.json;
}

TEST(JSONHelperTest, RealsReadNumericTextsAndOtherTextAsNaN) {
    EXPECT_DOUBLE_EQ(JSONHelper::AsReal(json::parse("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(JSONHelper::AsReal(json("-2.25")), -2.25);
    EXPECT_DOUBLE_EQ(JSONHelper::AsReal(json("")), 0);
    EXPECT_TRUE(std::isnan(JSONHelper::AsReal(json("abc"))));
    EXPECT_TRUE(std::isnan(JSONHelper::AsReal(json::object())));
    EXPECT_TRUE(std::isinf(JSONHelper::AsReal(json("Infinity"))));
}

TEST(JSONHelperTest, FlagsFollowTruthinessAndAnyNonEmptyTextIsTrue) {
    const std::pair<const char*, bool> cases[] = {
        {"true", true},  {"false", false}, {"0", false},        {"0.0", false},
        {"2", true},     {"-0.5", true},   {"\"false\"", true}, {"\"0\"", true},
        {"\"\"", false}, {"{}", true},     {"[]", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(JSONHelper::AsFlag(json::parse(text)), expected) << text;
}

TEST(JSONHelperTest, TextFieldsTakeTheValuesTextForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"x\"", "x"},     {"5", "5"},       {"12.0", "12"},    {"1.5", "1.5"},
        {"-0.25", "-0.25"}, {"true", "true"}, {"1e21", "1e+21"}, {"{\"a\":1}", "{\"a\":1}"},
        {"[1,2]", "[1,2]"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(JSONHelper::AsText(json::parse(text)), expected) << text;
}

class DecodeTest : public SdkFixture {};

TEST_F(DecodeTest, AbsentEmptyNullAndUnreadableTextAreToldApart) {
    installRecorder();
    bridge();
    takeTrace();
    EXPECT_EQ(JSONHelper::JsonDecodeString(std::nullopt), json::object());
    EXPECT_EQ(JSONHelper::JsonDecodeString(""), json::object());
    EXPECT_EQ(JSONHelper::JsonDecodeString("null"), std::nullopt);
    EXPECT_EQ(JSONHelper::JsonDecodeString("[1,2]"), json::parse("[1,2]"));
    EXPECT_EQ(JSONHelper::JsonDecodeString("5"), json(5));
    EXPECT_EQ(JSONHelper::JsonDecodeString("\"t\""), json("t"));
    EXPECT_TRUE(traceOf({"trace "}).empty());

    EXPECT_EQ(JSONHelper::JsonDecodeString("{\"a\":"), json::object());
    std::vector<std::string> lines = traceOf({"trace "});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("trace [HexarindClientSDK] Json parse error: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" with input string: {\"a\":"), std::string::npos) << lines[0];
}

TEST_F(DecodeTest, AnUnreadablePayloadNeverLogsASecretInTheClear) {
    installRecorder();
    bridge();
    takeTrace();
    JSONHelper::JsonDecodeString(R"({"token": "abc123", "name": "x")");
    std::vector<std::string> lines = traceOf({"trace ", "nativelog "});
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("abc123"), std::string::npos) << line;
        EXPECT_NE(line.find("\"name\": \"x\""), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace sdk_tests
