#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/system.h"
#include "standins/sdk/sdk_state.h"

namespace standins::sdk {

// The native half's player data, login, cloud data, game states and daily bonus, answered
// offline. The wallet, inventory, game states and bonus calendar are kept in sdk.json; each
// change is answered by the status the phone library sends, in a later slot.
struct Holding;

class PlayerDataStandIn {
  public:
    using Json = nlohmann::json;
    using Args = std::vector<Json>;
    using Raise = std::function<void(const char* code, std::optional<Json> payload)>;

    static constexpr int BONUS_DAYS = 7;

    PlayerDataStandIn(SdkState& state, std::filesystem::path dataFiles, Raise raise,
                      std::function<rt::Date()> today, std::mt19937_64& random);

    // The answer of a function this part handles, or nothing when it is not one of them.
    std::optional<Json> call(const std::string& function, const Args& args);

  private:
    using Handler = Json (PlayerDataStandIn::*)(const Args&);
    static const std::map<std::string, Handler, std::less<>>& handlers();

    Json playerData() const;
    Json defaults() const;
    Json gameData() const;
    void store(const Json& data);
    // Sends the player data after a change, with what the change did.
    void updated(const Json& data, const Json& reason, Json details = Json::object());
    void refuse(const char* code, int id, const char* name, const std::string& message);
    Json changeCurrency(const Args& args, int sign);
    Json changeItem(const Args& args, int sign);
    Json changeHolding(const Holding& holding, const Args& args, int sign);
    Json uniqueChange(const Args& args, const char* how);

    Json getGameData(const Args&);
    Json getWallet(const Args&);
    Json getInventory(const Args&);
    Json addCurrency(const Args& args) { return changeCurrency(args, 1); }
    Json subtractCurrency(const Args& args) { return changeCurrency(args, -1); }
    Json addItem(const Args& args) { return changeItem(args, 1); }
    Json subtractItem(const Args& args) { return changeItem(args, -1); }
    Json createUniqueItem(const Args&);
    Json addUniqueItem(const Args& args) { return uniqueChange(args, "add"); }
    Json updateUniqueItem(const Args& args) { return uniqueChange(args, "update"); }
    Json removeUniqueItem(const Args& args) { return uniqueChange(args, "remove"); }
    Json buyBundle(const Args&);
    Json openGacha(const Args&);
    Json setCurrencyLimit(const Args&);
    Json setItemLimit(const Args&);
    Json resetPlayerData(const Args&);
    Json resetInventory(const Args&);
    Json resetWallet(const Args&);
    Json sendPlayerData(const Args&);
    Json processTransactions(const Args&);

    Json userLogin(const Args&);
    Json userLogout(const Args&);
    Json playAsGuest(const Args&);
    Json isLoggedIn(const Args&);
    Json requestUserData(const Args&);
    Json mergeUserData(const Args&);
    Json resetData(const Args&);
    Json none(const Args&);

    Json setPrivateGameState(const Args&);
    Json getPrivateGameState(const Args&);
    Json setPublicGameState(const Args&);
    Json getPublicGameState(const Args&);
    Json getOtherUsersGameState(const Args&);

    Json requestDailyBonus(const Args&);
    Json showDailyBonus(const Args&);
    Json getDailyBonusConfig(const Args&);
    Json collectDailyBonus(const Args&);
    // The day of the calendar that today gives (1 to BONUS_DAYS), and whether it is collected.
    int bonusDay(bool& collectedToday) const;
    Json bonusConfig() const;

    SdkState& state_;
    std::filesystem::path dataFiles_;
    Raise raise_;
    std::function<rt::Date()> today_;
    std::mt19937_64& random_;
};

}  // namespace standins::sdk
