// Player data, login, cloud data, game state and the daily bonus. The native half keeps all of
// it; these operations only ask, and the answers arrive as statuses.
#include <stdexcept>

#include "sdk/nativeextensions/sdk/data/playerdata/player_item_data.h"
#include "sdk/nativeextensions/sdk/hexarind.h"
#include "sdk/nativeextensions/sdk/hexarind_args.h"

namespace sdk {

using data::playerdata::UniquePlayerItemData;
using helpers::JSONHelper;
using namespace operation_args;

namespace {

// Turns the optional perk list into one argument. A present list, even an empty one, becomes a
// string holding JSON; an absent one becomes JSON null, so the native half can tell no list from
// an empty list.
Json perksArg(const Hexarind::PerkList& perkItems) {
    return perkItems ? Json(JSONHelper::Write(data::toJson(*perkItems))) : Json(nullptr);
}

}  // namespace

// ---- Player and game data ----

Text Hexarind::GetHexarindGameDataFromSdk() {
    if (!begin("GetHexarindGameDataFromSdk")) return std::nullopt;
    // The complete native name is given because it lacks the FromSdk ending of the method. The
    // wallet and inventory getters below follow the same pattern, and all three return unparsed
    // text.
    return asText(nativeFunction("ffiGetHexarindGameData"));
}

Text Hexarind::GetWalletFromSdk() {
    if (!begin("GetWalletFromSdk")) return std::nullopt;
    return asText(nativeFunction("ffiGetWallet"));
}

Text Hexarind::GetInventoryFromSdk() {
    if (!begin("GetInventoryFromSdk")) return std::nullopt;
    return asText(nativeFunction("ffiGetInventory"));
}

void Hexarind::AddCurrencyToWallet(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                                   const Text& location, const Text& reasonDetails,
                                   const Text& transactionId) {
    if (!begin("AddCurrencyToWallet")) return;
    // Both numbers go first and the four texts after them. The texts share one type, so swapping
    // reason and location, for example, would compile and be recorded under the wrong heading.
    native("AddCurrencyToWallet", {arg(currencyId), arg(amount), arg(reason), arg(location),
                                   arg(reasonDetails), arg(transactionId)});
}

void Hexarind::SubtractCurrencyFromWallet(std::int32_t currencyId, std::int32_t amount,
                                          const Text& reason, const Text& location,
                                          const Text& reasonDetails, const Text& transactionId) {
    if (!begin("SubtractCurrencyFromWallet")) return;
    // The amount is sent with its sign unchanged, and the direction lies in the native function's
    // name: to take away 50, pass 50 and not -50.
    native("SubtractCurrencyFromWallet", {arg(currencyId), arg(amount), arg(reason), arg(location),
                                          arg(reasonDetails), arg(transactionId)});
}

void Hexarind::AddItemToInventory(std::int32_t itemId, std::int32_t amount, const Text& reason,
                                  const Text& location, const Text& reasonDetails,
                                  const Text& transactionId) {
    if (!begin("AddItemToInventory")) return;
    // The argument order matches the wallet calls, with an item id in place of the currency id.
    // Both ids are plain integers, so the compiler will not catch one used for the other.
    native("AddItemToInventory", {arg(itemId), arg(amount), arg(reason), arg(location),
                                  arg(reasonDetails), arg(transactionId)});
}

void Hexarind::SubtractItemFromInventory(std::int32_t itemId, std::int32_t amount,
                                         const Text& reason, const Text& location,
                                         const Text& reasonDetails, const Text& transactionId) {
    if (!begin("SubtractItemFromInventory")) return;
    // As with currency, the amount is not negated, and no test is made here that the player holds
    // that many.
    native("SubtractItemFromInventory", {arg(itemId), arg(amount), arg(reason), arg(location),
                                         arg(reasonDetails), arg(transactionId)});
}

std::shared_ptr<helpers::playerdata::UniquePlayerItem> Hexarind::CreateUniqueItem(
    std::int32_t itemId, const Text& uniqueId) {
    // This is the one path that returns a null pointer. Past it, the caller gets an item or an
    // exception.
    if (!begin("CreateUniqueItem")) return nullptr;
    // The test runs after begin, so a refused call returns null even for a bad id, and before the
    // native call, so a rejected id never reaches the native half. "sword 1" throws, "sword_1"
    // passes, and an absent id also passes and is sent as null.
    if (uniqueId && uniqueId->find(' ') != std::string::npos)
        throw std::invalid_argument("UniqueId cannot contain whitespace, for uniqueId: " +
                                    *uniqueId);
    Text answer = asText(native("CreateUniqueItem", {arg(itemId), arg(uniqueId)}));
    // The answer is not tested first: if the native half gave no text, the parser receives the
    // empty optional.
    UniquePlayerItemData r = UniquePlayerItemData::FromJSONString(answer);
    // The constructor arguments are positional, and many neighbours have similar types, so a new
    // field must be added at the same place here and in the constructor.
    return std::make_shared<UniquePlayerItem>(r.id, r.name, r.type, r.amount, r.delta, r.imageUrl,
                                              r.reportingName, r.displayName, r.displayDescription,
                                              r.isGacha, r.content, r.properties, r.limit,
                                              r.isUnique, r.uniqueId, r.status, r.uniqueProperties);
}

void Hexarind::sendUniqueItem(const char* operation, const UniquePlayerItem* item,
                              const Text& reason, const Text& location, const Text& reasonDetails,
                              const Text& transactionId, bool withoutCatalogueItemSendsNothing) {
    // Shared by the three unique item operations below. The operation text serves both as the log
    // name and as the native function's name, so it must match the native name exactly.
    if (!begin(operation)) return;
    // The catalogue is consulted only when there is both an item and loaded GameData. Without
    // either, the pointer stays null, as it does when the lookup finds nothing, and the code below
    // treats these cases alike.
    std::shared_ptr<helpers::gamedata::Item> catalogueItem =
        item && GameData ? GameData->GetItemById(item->Id) : nullptr;
    // The record starts as JSON null and stays so if no item is given, or if the catalogue lacks
    // it and the last parameter is true. The native call is still made in these cases, with null
    // in first place.
    Json record(nullptr);
    if (item && (catalogueItem || !withoutCatalogueItemSendsNothing)) {
        // The catalogue entry supplies the general fields, such as those describing the item.
        // Without an entry, the record starts from the defaults of UniquePlayerItemData.
        UniquePlayerItemData written =
            catalogueItem ? UniquePlayerItemData(*catalogueItem) : UniquePlayerItemData();
        // These five values belong to the player's own copy and must be written after the
        // catalogue fields, or the catalogue's would win. With a catalogue amount of 1 and an item
        // amount of 3, the record says 3.
        written.status = item->Status;
        written.uniqueId = item->UniqueId;
        written.amount = item->Amount;
        written.delta = item->Delta;
        written.uniqueProperties = item->UniqueProperties;
        // The record is written to text first, so it crosses as a JSON string and not as a nested
        // object.
        record = JSONHelper::Write(written.toJson());
    }
    native(operation, {record, arg(reason), arg(location), arg(reasonDetails), arg(transactionId)});
}

void Hexarind::AddUniqueItemToInventory(const UniquePlayerItem& uniquePlayerItem,
                                        const Text& reason, const Text& location,
                                        const Text& reasonDetails, const Text& transactionId) {
    // The final false means that an item unknown to the catalogue is still sent, built on a
    // default record. Updating below does the same.
    sendUniqueItem("AddUniqueItemToInventory", &uniquePlayerItem, reason, location, reasonDetails,
                   transactionId, false);
}

void Hexarind::UpdateUniqueItemFromInventory(const UniquePlayerItem& uniquePlayerItem,
                                             const Text& reason, const Text& location,
                                             const Text& reasonDetails, const Text& transactionId) {
    sendUniqueItem("UpdateUniqueItemFromInventory", &uniquePlayerItem, reason, location,
                   reasonDetails, transactionId, false);
}

void Hexarind::RemoveUniqueItemFromInventory(const UniquePlayerItem* uniquePlayerItem,
                                             const Text& reason, const Text& location,
                                             const Text& reasonDetails, const Text& transactionId) {
    // Removal takes a pointer and passes it on untested, since sendUniqueItem accepts null. The
    // final true makes an item unknown to the catalogue go out as a null record, unlike adding and
    // updating.
    sendUniqueItem("RemoveUniqueItemFromInventory", uniquePlayerItem, reason, location,
                   reasonDetails, transactionId, true);
}

void Hexarind::BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                         const Text& reasonDetails, const Text& transactionId,
                         const PerkList& perkItems) {
    if (!begin("BuyBundle")) return;
    // The perks come last, after the transaction id, and keep their place as null when there are
    // none.
    native("BuyBundle", {arg(bundleId), arg(reason), arg(location), arg(reasonDetails),
                         arg(transactionId), perksArg(perkItems)});
}

void Hexarind::OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                         const Text& reasonDetails, const PerkList& perkItems) {
    if (!begin("OpenGacha")) return;
    // There is no transaction id in this call, so the perks are the fifth argument here but the
    // sixth in BuyBundle.
    native("OpenGacha",
           {arg(gachaId), arg(reason), arg(location), arg(reasonDetails), perksArg(perkItems)});
}

void Hexarind::SetCurrencyLimit(std::int32_t currencyId, std::int32_t limit) {
    if (!begin("SetCurrencyLimit")) return;
    // The limit is not range checked here; zero and negative values are passed on unchanged.
    native("SetCurrencyLimit", {arg(currencyId), arg(limit)});
}

void Hexarind::SetItemLimit(std::int32_t itemId, std::int32_t limit) {
    if (!begin("SetItemLimit")) return;
    native("SetItemLimit", {arg(itemId), arg(limit)});
}

void Hexarind::ResetPlayerData() {
    if (!begin("ResetPlayerData")) return;
    // The three resets call separate native functions, and this one does not go through
    // ResetInventory or ResetWallet.
    native("ResetPlayerData");
}

void Hexarind::ResetInventory() {
    if (!begin("ResetInventory")) return;
    native("ResetInventory");
}

void Hexarind::ResetWallet() {
    if (!begin("ResetWallet")) return;
    native("ResetWallet");
}

void Hexarind::UpdatePlayerData() {
    if (!begin("UpdatePlayerData")) return;
    native("UpdatePlayerData");
}

void Hexarind::processUserDataTransactions(const Text& transactions, const Text& reason,
                                           const Text& location, const Text& reasonDetails,
                                           const Text& transactionId) {
    if (!begin("processUserDataTransactions")) return;
    // The transactions are one text, forwarded without being parsed, so malformed input is not
    // noticed on this side.
    native("processUserDataTransactions",
           {arg(transactions), arg(reason), arg(location), arg(reasonDetails), arg(transactionId)});
}

// ---- Login and cloud data ----

void Hexarind::UserLogin(const Text& socialId, const Text& socialProvider, const Text& socialToken,
                         const JsonValue& socialValidationData) {
    // An absent id, provider or token goes out as JSON null, while the validation data below is a
    // string in every case.
    if (!begin("UserLogin")) return;
    // The validation data always goes as JSON text, "null" when there is none.
    native("UserLogin", {arg(socialId), arg(socialProvider), arg(socialToken),
                         Json(JSONHelper::Write(socialValidationData))});
}

void Hexarind::UserLogout(bool global) {
    if (!begin("UserLogout")) return;
    native("UserLogout", {arg(global)});
}

void Hexarind::UserPlayAsGuest() {
    if (!begin("UserPlayAsGuest")) return;
    native("UserPlayAsGuest");
}

void Hexarind::ShowUnauthorizedDialog(const Text& title, const Text& message, const Text& loginText,
                                      const Text& playAsGuestText) {
    if (!begin("ShowUnauthorizedDialog")) return;
    native("ShowUnauthorizedDialog",
           {arg(title), arg(message), arg(loginText), arg(playAsGuestText)});
}

bool Hexarind::IsLoggedIn() {
    if (!begin("IsLoggedIn")) return false;
    // A JSON boolean is not text, so it would count as no answer and give false.
    Text answer = asText(native("IsLoggedIn"));
    // The raw answer is logged before its case is folded, so the log shows exactly what the native
    // half sent.
    Log("IsLoggedIn1: " + answer.value_or("null"));
    if (!answer) return false;
    std::string lower;
    // Characters outside A to Z are copied unchanged and nothing is trimmed: "True" becomes
    // "true", but a text with a leading space would not match.
    for (char c : *answer)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The native half writes a logged-in player as "0" here.
    return lower == "true" || *answer == "0";
}

void Hexarind::RequestUserData() {
    if (!begin("RequestUserData")) return;
    native("RequestUserData");
}

void Hexarind::MergeUserData(const Text& mergeData, const Text& mergeType) {
    if (!begin("MergeUserData")) return;
    native("MergeUserData", {arg(mergeData), arg(mergeType)});
}

void Hexarind::ShowMergeConflictDialog(const Text& title, const Text& message,
                                       const Text& localButtonText, const Text& remoteButtonText,
                                       const Text& mergeButtonText) {
    if (!begin("ShowMergeConflictDialog")) return;
    // The button texts go in the order local, remote, merge. All five arguments have the same
    // type, so a swap would put a label on the wrong choice without a compile error.
    native("ShowMergeConflictDialog", {arg(title), arg(message), arg(localButtonText),
                                       arg(remoteButtonText), arg(mergeButtonText)});
}

void Hexarind::ShowSyncErrorDialog(const Text& title, const Text& message,
                                   const Text& startMergeButtonText) {
    if (!begin("ShowSyncErrorDialog")) return;
    native("ShowSyncErrorDialog", {arg(title), arg(message), arg(startMergeButtonText)});
}

void Hexarind::ShowMergeFailedDialog(const Text& title, const Text& message,
                                     const Text& retryButtonText, const Text& mergeData,
                                     const Text& mergeType) {
    if (!begin("ShowMergeFailedDialog")) return;
    // The merge data and type, the same pair that MergeUserData takes, follow the retry button's
    // text.
    native("ShowMergeFailedDialog",
           {arg(title), arg(message), arg(retryButtonText), arg(mergeData), arg(mergeType)});
}

void Hexarind::ResetData() {
    if (!begin("ResetData")) return;
    native("ResetData");
}

// ---- Game state ----

void Hexarind::SetPrivateGameState(const Text& gameState) {
    if (!begin("SetPrivateGameState")) return;
    // Unlike the public state below, the private state is left out of the log text.
    native("SetPrivateGameState", {arg(gameState)});
}

Text Hexarind::GetPrivateGameState() {
    if (!begin("GetPrivateGameState")) return std::nullopt;
    return asText(native("GetPrivateGameState"));
}

void Hexarind::SetPublicGameState(const Text& gameState) {
    // The whole state is part of the log text, so a large state makes an equally large log line.
    // An absent one is logged as null.
    if (!begin("SetPublicGameState " + gameState.value_or("null"))) return;
    native("SetPublicGameState", {arg(gameState)});
}

Text Hexarind::GetPublicGameState() {
    if (!begin("GetPublicGameState")) return std::nullopt;
    return asText(native("GetPublicGameState"));
}

void Hexarind::GetOtherUsersGameState(const Text& provider, const Text& userIdsList) {
    if (!begin("GetOtherUsersGameState provider: " + provider.value_or("null") +
               " userIdsList: " + userIdsList.value_or("null")))
        return;
    // The user ids form a single text that is not split here. The method has no result, so the
    // states cannot be read from this call.
    native("GetOtherUsersGameState", {arg(provider), arg(userIdsList)});
}

// ---- Daily bonus ----

void Hexarind::RequestDailyBonus() {
    if (!begin("RequestDailyBonus")) return;
    native("RequestDailyBonus");
}

void Hexarind::ShowDailyBonus() {
    if (!begin("ShowDailyBonus")) return;
    // The test and the log belong to this method; the native step is separate and has neither.
    ShowDailyBonusNative();
}

// Calls the native half without asking begin, so whoever calls it directly must have made the
// platform test already, as ShowDailyBonus does.
void Hexarind::ShowDailyBonusNative() {
    nativeFunction("ffiShowDailyBonus");
}

// No value means only that begin refused. Once the call goes through, the optional is filled, even
// if the native half answered without text, unless the conversion throws.
std::optional<helpers::dailybonus::DailyBonus> Hexarind::GetDailyBonusConfig() {
    if (!begin("GetDailyBonusConfig")) return std::nullopt;
    // asText passes on an empty optional when the answer is not a string, so the parser has to
    // cope with that case itself.
    auto record =
        data::dailybonus::HexarindDailyBonus::FromJSONString(asText(native("GetDailyBonusConfig")));
    // The parsed record is only a step in between; callers receive the helper type built from its
    // three fields.
    return helpers::dailybonus::DailyBonus(record.url, record.type, record.days);
}

void Hexarind::CollectDailyBonus() {
    if (!begin("CollectDailyBonus")) return;
    native("CollectDailyBonus");
}

}  // namespace sdk
