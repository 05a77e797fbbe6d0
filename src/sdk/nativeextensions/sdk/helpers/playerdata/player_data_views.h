#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/nativeextensions/sdk/data/playerdata/player_data.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/game_data_views.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/unique_player_item.h"

namespace sdk::helpers::playerdata {

class PlayerCurrency : public gamedata::Currency {
  public:
    PlayerCurrency(std::int32_t id, Text name, std::int32_t type, std::int32_t currentBalance,
                   std::int32_t delta, Text imageUrl, Text displayName, Text displayDescription,
                   std::int32_t limit, std::int32_t overflow)
        : Currency(id, std::move(name), type, std::move(imageUrl), std::move(displayName),
                   std::move(displayDescription), limit),
          currentBalance_(currentBalance),
          delta_(delta),
          overflow_(overflow) {}

    std::int32_t GetCurrentBalance() const { return currentBalance_; }
    std::int32_t GetDelta() const { return delta_; }
    std::int32_t GetOverflow() const { return overflow_; }

  private:
    std::int32_t currentBalance_;
    std::int32_t delta_;
    std::int32_t overflow_;
};

class PlayerItem : public gamedata::Item {
  public:
    PlayerItem(std::int32_t id, Text name, std::int32_t type, std::int32_t amount,
               std::int32_t delta, std::int32_t value, Text imageUrl, Text reportingName,
               Text displayName, Text displayDescription, bool isGacha,
               const gamedata::RecordList<gamedata::HexarindGachaContent>& content,
               JsonValue properties, std::int32_t limit, bool isUnique, std::int32_t overflow)
        : Item(id, std::move(name), type, std::move(imageUrl), std::move(reportingName),
               std::move(displayName), std::move(displayDescription), isGacha, content,
               std::move(properties), limit, isUnique),
          amount_(amount),
          delta_(delta),
          value_(value),
          overflow_(overflow) {}

    std::int32_t GetAmount() const { return amount_; }
    std::int32_t GetDelta() const { return delta_; }
    std::int32_t GetValue() const { return value_; }
    std::int32_t GetOverflow() const { return overflow_; }

  private:
    std::int32_t amount_;
    std::int32_t delta_;
    std::int32_t value_;
    std::int32_t overflow_;
};

class Wallet {
  public:
    explicit Wallet(
        const std::optional<std::vector<data::playerdata::PlayerCurrencyData>>& currencies);
    const std::vector<std::shared_ptr<PlayerCurrency>>& GetCurrencies() const {
        return currencies_;
    }

  private:
    std::vector<std::shared_ptr<PlayerCurrency>> currencies_;
};

class Inventory {
  public:
    Inventory(
        const std::optional<std::vector<data::playerdata::PlayerItemData>>& items,
        const std::optional<std::vector<data::playerdata::UniquePlayerItemData>>& uniqueItems);
    const std::vector<std::shared_ptr<PlayerItem>>& GetItems() const { return items_; }
    const std::vector<std::shared_ptr<UniquePlayerItem>>& GetUniqueItems() const {
        return uniqueItems_;
    }

  private:
    std::vector<std::shared_ptr<PlayerItem>> items_;
    std::vector<std::shared_ptr<UniquePlayerItem>> uniqueItems_;
};

}  // namespace sdk::helpers::playerdata
