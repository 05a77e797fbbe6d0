// Masking secrets in texts that are not JSON: damaged, cut off or hostile payloads.
#include "sdk/nativeextensions/sdk/helpers/log_redaction.h"

#include <gtest/gtest.h>

namespace {

using sdk::helpers::RedactSecretsInText;

// Runs RedactSecretsInText over damaged JSON and compares exact results, then over huge inputs
// where finishing without an exception matters most. A secret key counts only when a colon and a
// value follow it, so "token" inside a list or an escaped text stays. A masked value becomes "***"
// with both quotes, even if it was bare or cut off.
TEST(LogRedactionTest, SecretsInABrokenTextAreMaskedAndTheRestKept) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"token": "abc123", "name": "x")", R"({"token": "***", "name": "x")"},
        {R"({"a": {"apiKey": "k-1", "b": [1,)", R"({"a": {"apiKey": "***", "b": [1,)"},
        {R"({"password":hunter2,"n":1)", R"({"password":"***","n":1)"},
        {R"({"authToken": "cut off)", R"({"authToken": "***")"},
        {R"({"secret": {"x": "y", "z": [1]}, "n": 2)", R"({"secret": "***", "n": 2)"},
        {R"({"secret": [1, {"a": "]"}, "n")", R"({"secret": "***")"},  // the list never closes
        {R"({"note": "a \"token\": inside a text", "id": 3)",
         R"({"note": "a \"token\": inside a text", "id": 3)"},
        {R"(["token", "x")", R"(["token", "x")"},
        {"no quotes at all", "no quotes at all"},
        {R"("unterminated)", R"("unterminated)"},
        {R"({"token":)", R"({"token":)"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(RedactSecretsInText(text), masked) << text;
}

TEST(LogRedactionTest, HostileTextsAreMaskedWithoutExhaustingAnything) {
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    const std::string longText(4 * 1024 * 1024 + 1, '"');
    // One opening quote and a million backslashes: a text that never ends and consists of escapes.
    const std::string escapes = "\"" + std::string(1024 * 1024, '\\');
    const std::string manyKeys = [] {
        std::string text = "{";
        for (int i = 0; i < 20000; ++i)
            text += "\"token\":\"s\",";
        return text;
    }();
    for (const std::string* text : {&deep, &longText, &escapes, &manyKeys}) {
        std::string masked;
        ASSERT_NO_THROW(masked = RedactSecretsInText(*text));
        // Only manyKeys contains "s", so for the other three the missing exception is the real
        // check.
        EXPECT_EQ(masked.find("\"s\""), std::string::npos);
    }
    // A secret standing before a very deep value must still be masked.
    EXPECT_EQ(RedactSecretsInText(R"({"token":"s3", "deep": )" + deep + "}").find("s3"),
              std::string::npos);
}

}  // namespace
