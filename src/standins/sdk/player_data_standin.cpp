/*
 * Answers the bridge's calls on player data, login, game states and the daily bonus, through a
 * table from function names to handlers. The handlers that add, spend or limit holdings share one
 * path: playerData() gives a repaired copy, the handler edits it, and updated() stores it and
 * raises the event. A refusal returns before the store, so a half-edited copy is simply dropped.
 * What must last sits in the SdkState under a few keys, while the defaults and the catalogue are
 * read from their files at each use. Results go back as the return value or as a raised event, and
 * a null return means there is nothing to hand back.
 */
#include "standins/sdk/player_data_standin.h"

#include <chrono>
#include <iostream>
#include <limits>

#include "standins/sdk/bridge_values.h"

namespace standins::sdk {

using nlohmann::json;

namespace {

// An absent argument and one that is not a usable whole number both read as 0, so the handlers
// cannot tell them from a real 0.
std::int64_t intAt(const std::vector<json>& args, std::size_t index) {
    return wholeNumber(argAt(args, index));
}

// A JSON text from the bridge, or nothing when it is absent or not JSON.
std::optional<json> parsed(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return rt::readJson(*text, rt::JsonSource::NativeText).value;
}

std::int64_t number(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() ? wholeNumber(*it) : 0;
}

// The entry of the id in a list of the player data, or null.
json* findId(json& list, std::int64_t id) {
    // The first match wins. The pointer leads into the list itself, so edits through it change the
    // list, and it must not be used after the list grows.
    for (json& entry : list)
        if (entry.is_object() && number(entry, "id") == id) return &entry;
    return nullptr;
}

// Returns a reference into the object, creating the list when it is missing and replacing a value
// of another type with an empty one. The object must be a JSON object or null, since the lookup by
// key throws on other types.
json& listOf(json& object, const char* key) {
    json& list = object[key];
    if (!list.is_array()) list = json::array();
    return list;
}

std::optional<json> readDataFile(const std::filesystem::path& file) {
    rt::JsonFileReading reading = readObjectFile(file);
    // A missing file is an ordinary case and passes silently; one that is there but cannot be used
    // is reported, and the caller goes on without it.
    if (!reading.value && !reading.missing)
        std::cerr << "pxm2: " << file.string() << " " << reading.error << "; ignored\n";
    return std::move(reading.value);
}

// Days counted from 1 January 1970, which is 0. Neighbouring dates differ by exactly 1 even across
// the end of a month or year, which the daily bonus relies on.
std::int64_t dayNumber(const rt::Date& date) {
    auto days = std::chrono::sys_days(std::chrono::year{date.year} /
                                      std::chrono::month{static_cast<unsigned>(date.month)} /
                                      std::chrono::day{static_cast<unsigned>(date.day)});
    return days.time_since_epoch().count();
}

// A sum that stops at the largest number rather than overflowing.
std::int64_t addHeld(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Two numbers overflow only when they have the same sign, so the sign of b alone tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return sum;
}

// A balance moved by a change and held within its limit (0: no limit); what the limit cuts
// off is the overflow.
void applyLimited(json& entry, const char* balanceKey, std::int64_t change) {
    // With a balance of 90, a change of 25 and a limit of 100, the sum 115 is cut to 100 and the
    // overflow is 15. There is no floor at 0, so a caller that spends must check the balance
    // first.
    std::int64_t balance = addHeld(number(entry, balanceKey), change);
    std::int64_t limit = number(entry, "limit");
    std::int64_t overflow = 0;
    if (limit > 0 && balance > limit) {
        overflow = balance - limit;
        balance = limit;
    }
    entry[balanceKey] = balance;
    // The delta is the change asked for, not the part that fitted: 25 in a case where only 10 of
    // it went into the balance.
    entry["delta"] = change;
    entry["overflow"] = overflow;
}

}  // namespace

PlayerDataStandIn::PlayerDataStandIn(SdkState& state, std::filesystem::path dataFiles, Raise raise,
                                     std::function<rt::Date()> today, std::mt19937_64& random)
    : state_(state),
      dataFiles_(std::move(dataFiles)),
      raise_(std::move(raise)),
      today_(std::move(today)),
      random_(random) {}

const std::map<std::string, PlayerDataStandIn::Handler, std::less<>>&
PlayerDataStandIn::handlers() {
    using P = PlayerDataStandIn;
    // Built once, on the first call. The dialog functions that map to none are known to the bridge
    // but do nothing here.
    static const std::map<std::string, Handler, std::less<>> table = {
        {"ffiGetHexarindGameData", &P::getGameData},
        {"ffiGetWallet", &P::getWallet},
        {"ffiGetInventory", &P::getInventory},
        {"ffiAddCurrencyToWallet", &P::addCurrency},
        {"ffiSubtractCurrencyFromWallet", &P::subtractCurrency},
        {"ffiAddItemToInventory", &P::addItem},
        {"ffiSubtractItemFromInventory", &P::subtractItem},
        {"ffiCreateUniqueItem", &P::createUniqueItem},
        {"ffiAddUniqueItemToInventory", &P::addUniqueItem},
        {"ffiUpdateUniqueItemFromInventory", &P::updateUniqueItem},
        {"ffiRemoveUniqueItemFromInventory", &P::removeUniqueItem},
        {"ffiBuyBundle", &P::buyBundle},
        {"ffiOpenGacha", &P::openGacha},
        {"ffiSetCurrencyLimit", &P::setCurrencyLimit},
        {"ffiSetItemLimit", &P::setItemLimit},
        {"ffiResetPlayerData", &P::resetPlayerData},
        {"ffiResetInventory", &P::resetInventory},
        {"ffiResetWallet", &P::resetWallet},
        {"ffiUpdatePlayerData", &P::sendPlayerData},
        {"ffiProcessUserDataTransactions", &P::processTransactions},
        {"ffiUserLogin", &P::userLogin},
        {"ffiUserLogout", &P::userLogout},
        {"ffiUserPlayAsGuest", &P::playAsGuest},
        {"ffiShowUnauthorizedDialog", &P::none},
        {"ffiIsLoggedIn", &P::isLoggedIn},
        {"ffiRequestUserData", &P::requestUserData},
        {"ffiMergeUserData", &P::mergeUserData},
        {"ffiShowMergeConflictDialog", &P::none},
        {"ffiShowSyncErrorDialog", &P::none},
        {"ffiShowMergeFailedDialog", &P::none},
        {"ffiResetData", &P::resetData},
        {"ffiSetPrivateGameState", &P::setPrivateGameState},
        {"ffiGetPrivateGameState", &P::getPrivateGameState},
        {"ffiSetPublicGameState", &P::setPublicGameState},
        {"ffiGetPublicGameState", &P::getPublicGameState},
        {"ffiGetOtherUsersGameState", &P::getOtherUsersGameState},
        {"ffiRequestDailyBonus", &P::requestDailyBonus},
        {"ffiShowDailyBonus", &P::showDailyBonus},
        {"ffiGetDailyBonusConfig", &P::getDailyBonusConfig},
        {"ffiCollectDailyBonus", &P::collectDailyBonus},
    };
    return table;
}

// No value means that the name is unknown. A known function with nothing to return gives a JSON
// null instead, so the caller can tell the two apart.
std::optional<json> PlayerDataStandIn::call(const std::string& function, const Args& args) {
    auto it = handlers().find(function);
    if (it == handlers().end()) return std::nullopt;
    return (this->*(it->second))(args);
}

// ---- The kept player data ----

json PlayerDataStandIn::defaults() const {
    // Without a usable file the player starts from an empty object, which the lines below fill
    // with an empty wallet and inventory. Callers may therefore count on both parts and their
    // three lists.
    json data = readDataFile(dataFiles_ / "defaultPlayerData.json").value_or(json::object());
    for (const char* part : {"wallet", "inventory"})
        if (!data[part].is_object()) data[part] = {{"logic", "CLIENT"}, {"offset", 0}};
    listOf(data["wallet"], "currencies");
    listOf(data["inventory"], "items");
    listOf(data["inventory"], "uniqueItems");
    return data;
}

// Returns a copy with both parts and all three lists in place, whatever the state held. Edits to
// it count only once it is passed to store() or updated().
json PlayerDataStandIn::playerData() const {
    std::optional<json> kept = state_.value("playerData");
    if (!kept || !kept->is_object()) return defaults();
    json data = *kept;
    // Only a missing or malformed part is taken from the defaults; the other part keeps what the
    // player has.
    json fresh = defaults();
    for (const char* part : {"wallet", "inventory"})
        if (!data[part].is_object()) data[part] = fresh[part];
    listOf(data["wallet"], "currencies");
    listOf(data["inventory"], "items");
    listOf(data["inventory"], "uniqueItems");
    return data;
}

// Read from disk on each call, so a handler that needs the catalogue more than once should hold on
// to its copy.
json PlayerDataStandIn::gameData() const {
    return readDataFile(dataFiles_ / "defaultGameData.json").value_or(json::object());
}

void PlayerDataStandIn::store(const json& data) {
    state_.setValue("playerData", data);
}

// The data must hold both a wallet and an inventory, because looking up a missing key in a
// constant JSON object is undefined. The details name just the entries that changed, while the
// event also carries both parts whole.
void PlayerDataStandIn::updated(const json& data, const json& reason, json details) {
    // Stored before the event is raised, so a listener that asks for the wallet in reply gets the
    // new one.
    store(data);
    details["reason"] = reason;
    // The wallet and inventory go as JSON texts inside the payload.
    raise_("PLAYER_DATA_UPDATED", json{{"reason", reason},
                                       {"wallet", compact(data["wallet"])},
                                       {"inventory", compact(data["inventory"])},
                                       {"updatedData", details}});
}

void PlayerDataStandIn::refuse(const char* code, int id, const char* name,
                               const std::string& message) {
    // The code is the name of the event, while the id and name inside the payload tell one refusal
    // from another.
    raise_(code, json{{"id", id}, {"name", name}, {"message", message}});
}

// ---- Player and game data ----

json PlayerDataStandIn::getGameData(const Args&) {
    return compact(gameData());
}

// The bridge gets JSON text rather than an object, as it does from the other getters that use
// compact().
json PlayerDataStandIn::getWallet(const Args&) {
    return compact(playerData()["wallet"]);
}

json PlayerDataStandIn::getInventory(const Args&) {
    return compact(playerData()["inventory"]);
}

// What differs between a change of the wallet and one of the inventory.
struct Holding {
    const char* section;  // "wallet" or "inventory"
    const char* list;     // its list, and the catalogue's
    const char* field;    // the count that changes
    // The name in the refusal when less is held than is to be taken.
    const char* shortage;
    // The start of that refusal's message; the id is appended to it.
    const char* words;
    json fresh;  // an entry the player did not have yet, before the catalogue's values
};

namespace {

// The wallet's side of changeHolding(). The word list names both the player's list and the
// catalogue's, so the two must stay alike.
const Holding& currencies() {
    static const Holding holding{"wallet",
                                 "currencies",
                                 "currentBalance",
                                 "InsufficientBalance",
                                 "the wallet holds less of currency ",
                                 json{{"currentBalance", 0}, {"delta", 0}, {"overflow", 0}}};
    return holding;
}

const Holding& items() {
    static const Holding holding{"inventory",
                                 "items",
                                 "amount",
                                 "InsufficientAmount",
                                 "the inventory holds less of item ",
                                 json{{"amount", 0}, {"delta", 0}, {"value", 0}, {"overflow", 0}}};
    return holding;
}

}  // namespace

// The sign carries the direction: a negative one spends, and only then is the balance checked.
json PlayerDataStandIn::changeCurrency(const Args& args, int sign) {
    return changeHolding(currencies(), args, sign);
}

json PlayerDataStandIn::changeItem(const Args& args, int sign) {
    return changeHolding(items(), args, sign);
}

// The shared path for adding and subtracting, with the id, the amount and the reason as the first
// three arguments. It finds or creates the entry, checks for a shortage, applies the change and
// announces that one entry.
json PlayerDataStandIn::changeHolding(const Holding& holding, const Args& args, int sign) {
    std::int64_t id = intAt(args, 0);
    std::int64_t amount = intAt(args, 1);
    // The direction comes from the sign alone. A subtraction of -5 would otherwise pass the
    // shortage check and add 5.
    if (amount < 0) {
        refuse("USER_DATA_ERROR", 400, "InvalidAmount", "an amount cannot be negative");
        return json();
    }
    json data = playerData();
    json& entries = listOf(data[holding.section], holding.list);
    json* entry = findId(entries, id);
    if (entry == nullptr) {
        json fresh = holding.fresh;
        fresh["id"] = id;
        json catalogue = gameData();
        if (catalogue.contains(holding.list) && catalogue[holding.list].is_array())
            if (const json* known = findId(catalogue[holding.list], id)) {
                // The catalogue's fields, such as a limit or a gacha's content, are copied into
                // the player's entry here and stay with it from then on.
                fresh.update(*known);
                // The count starts at the catalogue's initial value, or 0 without one. Adding 3 of
                // an unheld item whose initial value is 5 therefore ends at 8.
                fresh[holding.field] = number(*known, "initialValue");
            }
        entries.push_back(fresh);
        // Taken after the push, because growing the list may move its entries.
        entry = &entries.back();
    }
    // Must come before applyLimited(), which would let the balance go below 0. The entry that may
    // just have been added is lost with the copy on a refusal.
    if (sign < 0 && number(*entry, holding.field) < amount) {
        refuse("USER_DATA_ERROR", 402, holding.shortage, holding.words + std::to_string(id));
        return json();
    }
    applyLimited(*entry, holding.field, sign * amount);
    json changed = json::array({*entry});
    updated(data, argAt(args, 2), {{holding.list, changed}});
    return json();
}

// Only makes the item and returns it as text; nothing is stored until the game passes it back to
// be added.
json PlayerDataStandIn::createUniqueItem(const Args& args) {
    std::int64_t id = intAt(args, 0);
    json item{{"id", id}, {"amount", 1}, {"delta", 0}, {"status", "CREATED"}};
    json catalogue = gameData();
    if (catalogue.contains("items") && catalogue["items"].is_array())
        if (const json* entry = findId(catalogue["items"], id)) item.update(*entry);
    // The caller may name the item itself. Otherwise the id is "u-" and 12 hexadecimal digits, one
    // for each random draw.
    std::optional<std::string> uniqueId = textAt(args, 1);
    if (!uniqueId) {
        static constexpr char hex[] = "0123456789abcdef";
        std::string made = "u-";
        for (int i = 0; i < 12; ++i)
            made += hex[random_() % 16];
        uniqueId = made;
    }
    // Set after the catalogue's values were merged in, so that those cannot replace the item's own
    // identity.
    item["uniqueId"] = *uniqueId;
    item["isUnique"] = true;
    return compact(item);
}

// Add, update and remove in one, chosen by the word in how; a word other than "add" or "update"
// removes. The first argument is the item as JSON text and the second is the reason.
json PlayerDataStandIn::uniqueChange(const Args& args, const char* how) {
    std::optional<json> item = parsed(textAt(args, 0));
    const std::string change = how;
    if (!item || !item->is_object() || !(*item)["uniqueId"].is_string()) {
        refuse("USER_DATA_ERROR", 400, "InvalidUniqueItem", "no unique item to " + change);
        return json();
    }
    std::string uniqueId = (*item)["uniqueId"].get<std::string>();
    json data = playerData();
    json& uniques = listOf(data["inventory"], "uniqueItems");
    auto held = uniques.end();
    for (auto it = uniques.begin(); it != uniques.end(); ++it)
        if (it->is_object() && it->value("uniqueId", json()) == uniqueId) held = it;
    // Adding needs the id to be free, while updating and removing need it to be held. The two
    // sides are equal exactly in the wrong cases: add with a match, or another change without one.
    // Past this point held is valid for the update and the erase.
    if ((change == "add") == (held != uniques.end())) {
        refuse("USER_DATA_ERROR", 409, change == "add" ? "UniqueItemExists" : "UniqueItemMissing",
               "unique item " + uniqueId + (change == "add" ? " is already held" : " is not held"));
        return json();
    }
    if (change == "add") {
        uniques.push_back(*item);
    } else if (change == "update") {
        *held = *item;
    } else {
        uniques.erase(held);
    }
    // The event carries the item as the caller sent it, for a removal too, not the entry that was
    // held.
    updated(data, argAt(args, 1), {{"uniqueItems", json::array({*item})}});
    if (change == "add") raise_("PLAYER_DATA_NEW_UNIQUE_ITEM", json{{"uniqueItem", *item}});
    return json();
}

// Takes the bundle's id first, the reason second and the perk items as JSON text in the sixth
// place. All prices are charged on the copy before any content is given, and the whole purchase is
// stored once at the end.
json PlayerDataStandIn::buyBundle(const Args& args) {
    std::int64_t id = intAt(args, 0);
    json catalogue = gameData();
    const json* bundle =
        catalogue["bundles"].is_array() ? findId(catalogue["bundles"], id) : nullptr;
    if (bundle == nullptr) {
        refuse("USER_DATA_ERROR", 404, "UnknownBundle",
               "the catalogue has no bundle " + std::to_string(id));
        return json();
    }
    json data = playerData();
    json& currencies = listOf(data["wallet"], "currencies");
    json paid = json::array();
    for (const json& price : bundle->value("prices", json::array())) {
        json* currency = findId(currencies, number(price, "currencyId"));
        // Each price is checked against the balance left by those before it. With 100 held and two
        // prices of 60 in the same currency, the second finds 40 and refuses, and the first charge
        // is dropped with the copy.
        if (currency == nullptr || number(*currency, "currentBalance") < number(price, "value")) {
            refuse("USER_DATA_ERROR", 402, "InsufficientBalance",
                   "the wallet cannot pay for bundle " + std::to_string(id));
            return json();
        }
        applyLimited(*currency, "currentBalance", -number(price, "value"));
        // A copy of the entry as it stands now, so later changes to the list do not affect it.
        paid.push_back(*currency);
    }
    json given = json::array();
    for (const json& content : bundle->value("items", json::array())) {
        bool isCurrency = content.value("type", json()) == "CURRENCY";
        // Both references stay valid side by side, since adding to one list does not move the
        // other.
        json& list = isCurrency ? currencies : listOf(data["inventory"], "items");
        const char* balance = isCurrency ? "currentBalance" : "amount";
        json* entry = findId(list, number(content, "id"));
        if (entry == nullptr) {
            // An entry made here has only its id and a zero balance; unlike changeHolding(), this
            // path does not merge in the catalogue's fields.
            list.push_back({{"id", number(content, "id")}, {balance, 0}});
            entry = &list.back();
        }
        applyLimited(*entry, balance, number(content, "amount"));
        (isCurrency ? paid : given).push_back(*entry);
    }
    // The currencies in the details hold the charged entries first and then the credited ones, so
    // a currency that was both paid and given appears twice.
    updated(data, argAt(args, 1),
            {{"bundleId", id},
             {"currencies", paid},
             {"items", given},
             {"perkItems", parsed(textAt(args, 5)).value_or(json())}});
    return json();
}

// Uses up one gacha from the inventory and gives one of its contents, picked at random by weight.
// The changes are stored and announced together.
json PlayerDataStandIn::openGacha(const Args& args) {
    std::int64_t id = intAt(args, 0);
    json data = playerData();
    json& items = listOf(data["inventory"], "items");
    json* gacha = findId(items, id);
    if (gacha == nullptr || number(*gacha, "amount") < 1) {
        refuse("USER_DATA_ERROR", 404, "NoGacha",
               "the inventory holds no gacha " + std::to_string(id));
        return json();
    }
    // Read from the held entry, not from the catalogue. It is a copy because the prize may make
    // the item list grow, which would move the gacha while won still points into its contents.
    json contents = gacha->value("content", json::array());
    std::int64_t total = 0;
    if (contents.is_array())
        for (const json& c : contents)
            if (c.is_object())
                total = addHeld(total, std::max<std::int64_t>(0, number(c, "weight")));
    // With nothing to win the gacha is not used up: this returns before one is taken off.
    if (total == 0) {
        raise_("PLAYER_DATA_EMPTY_GACHA", std::nullopt);
        return json();
    }
    applyLimited(*gacha, "amount", -1);
    // The pick lies from 0 to total - 1 and each weight is taken off it until it falls below 0.
    // With weights 70 and 30, a pick of 69 wins the first and 75 the second, as 75 - 70 = 5 and 5
    // - 30 is negative. A weight of 0 cannot win, and since the pick is below the total, some
    // entry does.
    std::int64_t pick = static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(total));
    const json* won = nullptr;
    for (const json& c : contents) {
        if (!c.is_object()) continue;
        pick -= std::max<std::int64_t>(0, number(c, "weight"));
        if (pick < 0) {
            won = &c;
            break;
        }
    }
    // The gacha is copied before the push below, after which its pointer may no longer be valid.
    json changed = json::array({*gacha});
    json& list =
        won->value("type", json()) == "CURRENCY" ? listOf(data["wallet"], "currencies") : items;
    // Comparing addresses tells which list was chosen, and with it the name of the count.
    const char* balance = &list == &items ? "amount" : "currentBalance";
    json* entry = findId(list, number(*won, "id"));
    if (entry == nullptr) {
        list.push_back({{"id", number(*won, "id")}, {balance, 0}});
        entry = &list.back();
    }
    applyLimited(*entry, balance, number(*won, "amount"));
    changed.push_back(*entry);
    // The list called items holds the gacha first and the prize second, even when the prize is a
    // currency.
    updated(data, argAt(args, 1), {{"gachaId", id}, {"items", changed}});
    return json();
}

json PlayerDataStandIn::setCurrencyLimit(const Args& args) {
    json data = playerData();
    json& currencies = listOf(data["wallet"], "currencies");
    json* currency = findId(currencies, intAt(args, 0));
    if (currency == nullptr) {
        currencies.push_back({{"id", intAt(args, 0)}, {"currentBalance", 0}});
        currency = &currencies.back();
    }
    (*currency)["limit"] = intAt(args, 1);
    // A change of 0 applies the new limit at once: a balance of 120 under a limit of 100 becomes
    // 100 with an overflow of 20. A limit of 0 lifts the restriction and leaves the balance alone.
    applyLimited(*currency, "currentBalance", 0);
    updated(data, nullptr, {{"currencies", json::array({*currency})}});
    return json();
}

json PlayerDataStandIn::setItemLimit(const Args& args) {
    json data = playerData();
    json& items = listOf(data["inventory"], "items");
    json* item = findId(items, intAt(args, 0));
    if (item == nullptr) {
        // A limit may be set before the player holds any of the item; the entry then starts at 0.
        items.push_back({{"id", intAt(args, 0)}, {"amount", 0}});
        item = &items.back();
    }
    (*item)["limit"] = intAt(args, 1);
    applyLimited(*item, "amount", 0);
    updated(data, nullptr, {{"items", json::array({*item})}});
    return json();
}

json PlayerDataStandIn::resetPlayerData(const Args&) {
    // Replaces the wallet and inventory together; the game states and the bonus calendar are kept
    // under other keys and stay.
    updated(defaults(), "Reset");
    return json();
}

json PlayerDataStandIn::resetInventory(const Args&) {
    json data = playerData();
    // Only this part goes back to the defaults, though the event still carries the wallet as well.
    data["inventory"] = defaults()["inventory"];
    updated(data, "Reset");
    return json();
}

json PlayerDataStandIn::resetWallet(const Args&) {
    json data = playerData();
    data["wallet"] = defaults()["wallet"];
    updated(data, "Reset");
    return json();
}

json PlayerDataStandIn::sendPlayerData(const Args&) {
    // Nothing is changed, but the data is stored all the same, so a player with no kept data has
    // the defaults written down from here on.
    updated(playerData(), "Server Update");
    return json();
}

json PlayerDataStandIn::processTransactions(const Args& args) {
    // Transactions are settled by the publisher's servers, which this half cannot reach.
    (void)args;
    refuse("USER_DATA_SYNC_ERROR", 503, "Offline", "transactions need the publisher's servers");
    return json();
}

// ---- Login and cloud data ----

json PlayerDataStandIn::userLogin(const Args& args) {
    // No social login service is reachable from the desktop.
    refuse("LOGIN_FAILED", 503, "Offline",
           "cannot reach " + textAt(args, 1).value_or("the login provider"));
    return json();
}

json PlayerDataStandIn::userLogout(const Args&) {
    // Only the guest mark changes; the player data and game states remain.
    state_.setValue("guest", false);
    raise_("LOGOUT_SUCCESSFUL", std::nullopt);
    return json();
}

json PlayerDataStandIn::playAsGuest(const Args&) {
    state_.setValue("guest", true);
    raise_("LOGIN_SUCCESSFUL", json{{"isGuest", true}, {"resetData", false}});
    return json();
}

json PlayerDataStandIn::isLoggedIn(const Args&) {
    // A guest holds no account.
    return "false";
}

json PlayerDataStandIn::requestUserData(const Args&) {
    // The same two texts as in PLAYER_DATA_UPDATED, but nothing is stored and no reason or details
    // are given.
    json data = playerData();
    raise_("USER_DATA_AVAILABLE",
           json{{"wallet", compact(data["wallet"])}, {"inventory", compact(data["inventory"])}});
    return json();
}

json PlayerDataStandIn::mergeUserData(const Args&) {
    // There is no remote copy to disagree with: the local data stands.
    json data = playerData();
    raise_("USER_DATA_MERGE_SUCCESSFUL",
           json{{"wallet", compact(data["wallet"])}, {"inventory", compact(data["inventory"])}});
    return json();
}

json PlayerDataStandIn::resetData(const Args&) {
    // Clears the player data and both game states without raising an event, unlike
    // resetPlayerData(). The bonus calendar and the guest mark are left as they are.
    store(defaults());
    state_.setValue("gameStates", json::object());
    return json();
}

json PlayerDataStandIn::none(const Args&) {
    return json();
}

// ---- Game states ----

json PlayerDataStandIn::setPrivateGameState(const Args& args) {
    // The private and public states share one kept object, so it is read, changed in one key and
    // written back whole. Writing only the new state would lose the other.
    json states = state_.value("gameStates").value_or(json::object());
    if (!states.is_object()) states = json::object();
    states["private"] = argAt(args, 0);
    state_.setValue("gameStates", states);
    raise_("GAME_STATE_UPDATED", json{{"access", "private"}});
    return json();
}

json PlayerDataStandIn::getPrivateGameState(const Args&) {
    // Null when no private state was ever set, or when the kept value is not an object.
    json states = state_.value("gameStates").value_or(json::object());
    return states.is_object() && states.contains("private") ? states["private"] : json();
}

json PlayerDataStandIn::setPublicGameState(const Args& args) {
    json states = state_.value("gameStates").value_or(json::object());
    // A kept value of another type is replaced by an empty object, since setting a key on it would
    // throw.
    if (!states.is_object()) states = json::object();
    states["public"] = argAt(args, 0);
    state_.setValue("gameStates", states);
    raise_("GAME_STATE_UPDATED", json{{"access", "public"}});
    return json();
}

json PlayerDataStandIn::getPublicGameState(const Args&) {
    json states = state_.value("gameStates").value_or(json::object());
    return states.is_object() && states.contains("public") ? states["public"] : json();
}

json PlayerDataStandIn::getOtherUsersGameState(const Args& args) {
    // Other players' states live on the servers; offline there are none.
    raise_("OTHER_USERS_GAME_STATE_DATA_LOADED",
           json{{"provider", argAt(args, 0)}, {"data", json::object()}});
    return json();
}

// ---- Daily bonus ----

int PlayerDataStandIn::bonusDay(bool& collectedToday) const {
    // Gives the calendar day that is due, from 1 to BONUS_DAYS, or today's own day when it is
    // already collected. A streak of 3 collected yesterday gives 4, and one of BONUS_DAYS gives 1
    // again. Nothing is stored here, so asking does not move the calendar.
    json bonus = state_.value("dailyBonus").value_or(json::object());
    std::int64_t today = dayNumber(today_());
    // Set before the early returns, so the caller can rely on it in every case.
    collectedToday = false;
    if (!bonus.is_object()) return 1;
    // A calendar the file does not hold soundly starts again.
    auto last = rt::integerOf<std::int64_t>(bonus.value("lastDay", json()));
    auto kept = rt::integerOf<int>(bonus.value("streak", json()));
    // The streak is later used as a position in the list of days, so one outside the calendar must
    // not get through.
    if (!last || !kept || *kept < 1 || *kept > BONUS_DAYS) return 1;
    const int streak = *kept;
    if (*last == today) {
        collectedToday = true;
        return streak;
    }
    // The calendar goes on from a collection the day before, and starts again otherwise.
    if (*last == today - 1) return streak % BONUS_DAYS + 1;
    // Reached after a gap of a day or more, and also when the last collection lies in the future
    // because the device's date was moved back.
    return 1;
}

json PlayerDataStandIn::bonusConfig() const {
    bool collected = false;
    int day = bonusDay(collected);
    json days = json::array();
    for (int d = 1; d <= BONUS_DAYS; ++d) {
        // If day 3 is due, days 1 and 2 are collected, 3 is available and the rest are locked.
        // Once it is collected, day 3 changes too and no day is available until the date moves on.
        const char* status = d < day || (d == day && collected) ? "COLLECTED"
                             : d == day                         ? "AVAILABLE"
                                                                : "LOCKED";
        days.push_back({{"day", d},
                        {"status", status},
                        {"collectibles",
                         json::array({{{"id", 1}, {"type", "CURRENCY"}, {"amount", 50 * d}}})}});
    }
    return json{{"url", nullptr}, {"type", "calendar"}, {"days", days}};
}

json PlayerDataStandIn::requestDailyBonus(const Args&) {
    bool collected = false;
    // Only the flag is wanted here; the day itself is not part of the event.
    bonusDay(collected);
    if (collected) {
        raise_("DAILY_BONUS_NOT_AVAILABLE", std::nullopt);
    } else {
        raise_("DAILY_BONUS_AVAILABLE", json{{"type", "calendar"}});
    }
    return json();
}

json PlayerDataStandIn::showDailyBonus(const Args&) {
    // The desktop has no bonus screen of its own: it opens and closes at once.
    raise_("DAILY_BONUS_OPEN", std::nullopt);
    // The closing event must follow the opening one, so a game that waits for the screen to close
    // can go on.
    raise_("DAILY_BONUS_CLOSED", std::nullopt);
    return json();
}

json PlayerDataStandIn::getDailyBonusConfig(const Args&) {
    return compact(bonusConfig());
}

json PlayerDataStandIn::collectDailyBonus(const Args&) {
    bool collected = false;
    int day = bonusDay(collected);
    // Keeps a second call on the same date from giving another reward.
    if (collected) {
        refuse("DAILY_BONUS_ERROR", 409, "AlreadyCollected", "today's bonus is already collected");
        return json();
    }
    // Stored before bonusConfig() is called, which reads the state again, so the reward in the
    // event already has the status COLLECTED.
    state_.setValue("dailyBonus", json{{"lastDay", dayNumber(today_())}, {"streak", day}});
    // Days count from 1 and the array from 0: day 3 is entry 2, with an amount of 150. The reward
    // is announced in the event, and the wallet is not touched here.
    json reward = bonusConfig()["days"][day - 1];
    raise_("DAILY_BONUS_REWARD", json{{"data", reward}});
    return json();
}

}  // namespace standins::sdk
