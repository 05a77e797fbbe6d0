/*
 * Reads one side of a merge conflict from decoded JSON and writes it back. MergeConflictData
 * passes each part it finds on to that part's own reader; in a new record, a part whose key is
 * missing or null stays absent and is written as null. The times and the list of game states are
 * set anew on each read, even when their key is missing, where the other fields keep the value
 * they had.
 */
#include "sdk/nativeextensions/sdk/data/userdata/merge_conflict_data.h"

namespace sdk::data::userdata {

using helpers::JSONHelper;

namespace {

// A time of the meta data: NaN when the key is missing, 0 for null, else the number read.
double readTime(const JsonFields& fields, const char* key) {
    // This asks has and not find, because find reports a null value as missing and the two need
    // different results here. The check also makes sure that the source is an object with the key
    // before at is called.
    if (!fields.has(key)) return std::numeric_limits<double>::quiet_NaN();
    return JSONHelper::AsReal(fields.source()->at(key));
}

}  // namespace

void ConflictedPlayerData::readFields(const JsonFields& fields) {
    // A value of the wrong kind does not count as missing: "wallet": 5 gives a present wallet with
    // offset 0 and no currencies.
    fields.readPart("wallet", wallet);
    fields.readPart("inventory", inventory);
}

Json ConflictedPlayerData::toJson() const {
    return Json{{"wallet", data::toJson(wallet)}, {"inventory", data::toJson(inventory)}};
}

void ConflictedGameStateObjectData::readFields(const JsonFields& fields) {
    fields.read("access", access);
    fields.read("data", data);
}

Json ConflictedGameStateObjectData::toJson() const {
    return Json{{"access", sdk::data::toJson(access)}, {"data", sdk::data::toJson(data)}};
}

void ConflictedGameStateData::readFields(const JsonFields& fields) {
    // Cleared first, so a missing key or a value that is not an array ends in an empty list;
    // JsonFields::read would keep the earlier one.
    gameStates.clear();
    const Json* list = fields.find("gameStates");
    if (list == nullptr || !list->is_array()) return;
    // An element that is not an object still adds a state, with access and data absent.
    for (const Json& element : *list)
        gameStates.push_back(ConflictedGameStateObjectData::FromJSONObject(element));
}

Json ConflictedGameStateData::toJson() const {
    return Json{{"gameStates", data::toJson(gameStates)}};
}

void MetaData::readFields(const JsonFields& fields) {
    clientTime = readTime(fields, "clientTime");
    timezoneOffset = readTime(fields, "timezoneOffset");
    fields.read("deviceModel", deviceModel);
    serverTime = readTime(fields, "serverTime");
    fields.read("appVersion", appVersion);
}

Json MetaData::toJson() const {
    // A missing time does not survive writing and reading again: NaN is written as null, and
    // readTime turns that null into 0.
    return Json{{"clientTime", data::toJson(clientTime)},
                {"timezoneOffset", data::toJson(timezoneOffset)},
                {"deviceModel", data::toJson(deviceModel)},
                {"serverTime", data::toJson(serverTime)},
                {"appVersion", data::toJson(appVersion)}};
}

void MergeConflictData::readFields(const JsonFields& fields) {
    fields.readPart("playerData", playerData);
    fields.readPart("gameState", gameState);
    fields.readPart("metaData", metaData);
}

Json MergeConflictData::toJson() const {
    return Json{{"playerData", data::toJson(playerData)},
                {"gameState", data::toJson(gameState)},
                {"metaData", data::toJson(metaData)}};
}

}  // namespace sdk::data::userdata
