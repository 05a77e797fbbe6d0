/*
 * Pins down how JSON becomes a record and back, using a sample record with many kinds of field and
 * two real ones, ErrorData and ImageContextData. Text or a parsed object goes in through the
 * FromJSON functions, which start from a record's defaults and let readFields overwrite those
 * fields whose keys hold a usable value. Input of the wrong shape therefore ends in default values
 * rather than an exception. The last test needs the fixture, because it checks the trace line
 * written for unreadable text.
 */
#include <cmath>

#include "sdk/nativeextensions/sdk/data/error_data.h"
#include "sdk/nativeextensions/sdk/data/image_context_data.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using sdk::JsonValue;
using sdk::Text;
using sdk::data::ErrorData;
using sdk::data::ImageContextData;

// A record with one field of every kind, to show the reading rule on each.
struct Sample : sdk::data::Record<Sample> {
    std::int32_t count = 0;
    // NaN marks a ratio that was never read, which a default of 0 would hide.
    double ratio = std::nan("");
    bool on = false;
    Text label;
    JsonValue extra;
    std::optional<std::vector<ErrorData>> errors;
    // This list starts with an entry, so a test can tell a list that was left alone from one
    // replaced by an empty list.
    std::optional<std::vector<ErrorData>> kept = std::vector<ErrorData>{ErrorData(9, "k", "kept")};

    // The base record is given this type as its template argument, so it can call this method
    // without a virtual function. Each key is paired here with the field it fills.
    void readFields(const sdk::data::JsonFields& fields) {
        fields.read("count", count);
        fields.read("ratio", ratio);
        fields.read("on", on);
        fields.read("label", label);
        fields.read("extra", extra);
        fields.read("errors", errors);
        fields.read("kept", kept);
    }
};

TEST(RecordsTest, ANewRecordHoldsTheDefaults) {
    Sample sample = Sample::FromJSONString(std::nullopt);
    EXPECT_EQ(sample.count, 0);
    EXPECT_TRUE(std::isnan(sample.ratio));
    EXPECT_FALSE(sample.on);
    EXPECT_EQ(sample.label, std::nullopt);
    EXPECT_EQ(sample.extra, std::nullopt);
    EXPECT_EQ(sample.errors, std::nullopt);
    ASSERT_TRUE(sample.kept.has_value());
    EXPECT_EQ(sample.kept->size(), 1u);
}

TEST(RecordsTest, NullKeepsTheDefaultWhileZeroAndEmptyOverwriteIt) {
    // Null counts as no value for every kind of field, so the default entry in kept survives.
    Sample nulls = Sample::FromJSONString(
        R"({"count":null,"ratio":null,"on":null,"label":null,"extra":null,"errors":null,"kept":null})");
    EXPECT_EQ(nulls.count, 0);
    EXPECT_TRUE(std::isnan(nulls.ratio));
    EXPECT_EQ(nulls.label, std::nullopt);
    EXPECT_EQ(nulls.extra, std::nullopt);
    EXPECT_EQ(nulls.errors, std::nullopt);
    EXPECT_EQ(nulls.kept->size(), 1u);

    // Zero, empty text and empty lists are real values: the ratio changes from NaN to 0, and kept
    // loses its default entry.
    Sample set = Sample::FromJSONString(
        R"({"count":0,"ratio":0,"label":"","extra":[],"errors":[],"kept":[]})");
    EXPECT_DOUBLE_EQ(set.ratio, 0);
    EXPECT_EQ(set.label, std::string());
    EXPECT_EQ(set.extra, json::array());
    ASSERT_TRUE(set.errors.has_value());
    EXPECT_TRUE(set.errors->empty());
    EXPECT_TRUE(set.kept->empty());
}

TEST(RecordsTest, ListsAreRebuiltElementByElementAndOtherKindsLeaveThem) {
    // A null element still takes its place as a default ErrorData, so the list keeps its length of
    // 3 and the later positions don't shift. An object sent for kept isn't a list, so its default
    // stays.
    Sample sample =
        Sample::FromJSONString(R"({"errors":[{"id":1},null,{"id":"2","name":5}],"kept":{"id":1}})");
    ASSERT_TRUE(sample.errors.has_value());
    ASSERT_EQ(sample.errors->size(), 3u);
    EXPECT_EQ((*sample.errors)[0].id, 1);
    EXPECT_EQ((*sample.errors)[1].id, 0);
    EXPECT_EQ((*sample.errors)[1].name, std::nullopt);
    EXPECT_EQ((*sample.errors)[2].id, 2);
    EXPECT_EQ((*sample.errors)[2].name, "5");
    EXPECT_EQ(sample.kept->front().message, "kept");
}

TEST(RecordsTest, WrongTypesAreConvertedAndUnknownKeysIgnored) {
    Sample sample = Sample::FromJSONString(
        R"({"count":"42","ratio":"x","on":"false","label":12.0,"extra":{"deep":{"deeper":[1,{"a":null}]}},"other":1})");
    EXPECT_EQ(sample.count, 42);
    EXPECT_TRUE(std::isnan(sample.ratio));
    // The text "false" turns the flag on, because any non-empty text counts as true. Likewise "42"
    // becomes 42, 12.0 becomes "12" without a fraction, and "x" gives NaN.
    EXPECT_TRUE(sample.on);
    EXPECT_EQ(sample.label, "12");
    EXPECT_EQ(sample.extra, json::parse(R"({"deep":{"deeper":[1,{"a":null}]}})"));
}

TEST(RecordsTest, ErrorDataReadsItsThreeKeys) {
    ErrorData partial = ErrorData::FromJSONObject(json{{"id", 3}, {"message", "m"}});
    EXPECT_EQ(partial.id, 3);
    EXPECT_EQ(partial.name, std::nullopt);
    EXPECT_EQ(partial.message, "m");
    ErrorData empty = ErrorData::FromJSONObject(json::object());
    EXPECT_EQ(empty.id, 0);
    EXPECT_EQ(empty.name, std::nullopt);
    EXPECT_EQ(empty.message, std::nullopt);
    // JSON that parses but isn't an object, such as a bare text or an array, has no keys to read
    // and gives the defaults.
    EXPECT_EQ(ErrorData::FromJSONObject(json("text")).id, 0);
    EXPECT_EQ(ErrorData::FromJSONString("[1,2]").id, 0);
}

TEST(RecordsTest, ImageContextDataReadsAndWritesItsKeys) {
    ImageContextData context = ImageContextData::FromJSONString(
        R"({"id":"12","imageType":"Custom","imageUrl":"https://x/y.png"})");
    EXPECT_EQ(context.id, 12);
    EXPECT_EQ(context.imageType, "Custom");
    EXPECT_EQ(context.imageUrl, "https://x/y.png");
    // Absent texts are written as null, so the output has the same keys whether or not they are
    // set.
    EXPECT_EQ(ImageContextData().toJson(),
              json::parse(R"({"id":0,"imageType":null,"imageUrl":null})"));
}

class RecordLogTest : public SdkFixture {};

TEST_F(RecordLogTest, OnlyUnreadableTextWritesTheParseErrorLine) {
    installRecorder();
    bridge();
    // Lines written while the bridge was being set up are dropped, so the trace checks count only
    // what the reads below write.
    takeTrace();
    for (const Text& text : {Text(), Text(""), Text("null")}) {
        ErrorData error = ErrorData::FromJSONString(text);
        EXPECT_EQ(error.id, 0);
    }
    EXPECT_TRUE(traceOf({"trace "}).empty());
    // The text breaks off after the 4, and nothing of it is kept: the id is 0, just as for absent
    // text. Only the single trace line tells the two cases apart.
    ErrorData broken = ErrorData::FromJSONString("{\"id\": 4");
    EXPECT_EQ(broken.id, 0);
    EXPECT_EQ(traceOf({"trace "}).size(), 1u);
}

}  // namespace
}  // namespace sdk_tests
