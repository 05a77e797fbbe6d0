/*
 * Declares what callers see of a player's holdings: catalogue currencies and items extended with
 * the player's own amounts, and the wallet and inventory that contain them. The amounts are set at
 * construction and have getters only, so new figures arrive as new objects. Reading uses the lists
 * held here, while changes travel through a weak reference to the SDK. A view that a caller keeps
 * is thus a snapshot that can outlive both its successor and the SDK.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/nativeextensions/sdk/data/playerdata/player_data.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/game_data_views.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/unique_player_item.h"

namespace sdk {
// A declaration is enough here because only weak pointers to the class are stored; the source file
// that calls its methods includes the full header.
class Hexarind;
}

namespace sdk::helpers::playerdata {

// A catalogue currency plus the player's figures. The public base lets it be used wherever a
// gamedata::Currency is expected.
class PlayerCurrency : public gamedata::Currency {
  public:
    // Several neighbouring parameters are 32-bit integers, so arguments in the wrong order still
    // compile; keep the calls in step with this list.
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
    // No method changes these three after construction, so they always belong to the same record.
    std::int32_t currentBalance_;
    std::int32_t delta_;
    std::int32_t overflow_;
};

// A catalogue item plus the player's figures. The fields inherited from Item stay writable, while
// the four added here can only be read.
class PlayerItem : public gamedata::Item {
  public:
    // The content list and properties go to the base. Amount, delta and value stand side by side
    // with the same type, so a swap would go unnoticed by the compiler.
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

// The changes of the wallet and the inventory go, unchanged, to the SDK that made them: the
// native half applies them and answers later with new player data. Once that SDK is gone
// they do nothing (and a unique item is not created).
class Wallet {
  public:
    // An absent list is accepted and gives an empty wallet. The SDK reference may be empty too;
    // the change methods then do nothing.
    Wallet(const std::optional<std::vector<data::playerdata::PlayerCurrencyData>>& currencies,
           std::weak_ptr<Hexarind> sdk);
    // The reference is valid only while this wallet lives. Keep a shared pointer to the wallet
    // while walking the list, since an update can replace the helper's wallet; a copied element
    // pointer stays valid by itself.
    const std::vector<std::shared_ptr<PlayerCurrency>>& GetCurrencies() const {
        return currencies_;
    }

    // Const because the wallet's own data is left alone. Details and transaction id default to
    // absent, which is not the same as an empty text.
    void Add(std::int32_t currencyId, std::int32_t amount, const Text& reason, const Text& location,
             const Text& reasonDetails = std::nullopt,
             const Text& transactionId = std::nullopt) const;
    void Subtract(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                  const Text& location, const Text& reasonDetails = std::nullopt,
                  const Text& transactionId = std::nullopt) const;

  private:
    std::vector<std::shared_ptr<PlayerCurrency>> currencies_;
    // Weak, so that a wallet kept by a caller does not keep the SDK alive.
    std::weak_ptr<Hexarind> sdk_;
};

// Keeps plain and unique items in two separate lists that are never merged, so a search for an
// item has to choose the right one or look in both.
class Inventory {
  public:
    // Either list may be absent without affecting the other.
    Inventory(const std::optional<std::vector<data::playerdata::PlayerItemData>>& items,
              const std::optional<std::vector<data::playerdata::UniquePlayerItemData>>& uniqueItems,
              std::weak_ptr<Hexarind> sdk);
    // As with the wallet, the reference ends with this object, while copied element pointers do
    // not.
    const std::vector<std::shared_ptr<PlayerItem>>& GetItems() const { return items_; }
    const std::vector<std::shared_ptr<UniquePlayerItem>>& GetUniqueItems() const {
        return uniqueItems_;
    }

    void Add(std::int32_t itemId, std::int32_t amount, const Text& reason, const Text& location,
             const Text& reasonDetails = std::nullopt,
             const Text& transactionId = std::nullopt) const;
    void Subtract(std::int32_t itemId, std::int32_t amount, const Text& reason,
                  const Text& location, const Text& reasonDetails = std::nullopt,
                  const Text& transactionId = std::nullopt) const;
    // A new item for the caller to fill and add; this inventory holds it only after the
    // native half sends it back.
    std::shared_ptr<UniquePlayerItem> CreateUniqueItem(std::int32_t itemId,
                                                       const Text& uniqueId = std::nullopt) const;
    // Unlike Add and Subtract, the three unique-item changes have no default arguments, so callers
    // must pass an absent text explicitly where they have no details or transaction id.
    void AddUniqueItemToInventory(const UniquePlayerItem& uniquePlayerItem, const Text& reason,
                                  const Text& location, const Text& reasonDetails,
                                  const Text& transactionId) const;
    void UpdateUniqueItemFromInventory(const UniquePlayerItem& uniquePlayerItem, const Text& reason,
                                       const Text& location, const Text& reasonDetails,
                                       const Text& transactionId) const;
    void RemoveUniqueItemFromInventory(const UniquePlayerItem* uniquePlayerItem, const Text& reason,
                                       const Text& location, const Text& reasonDetails,
                                       const Text& transactionId) const;

  private:
    // Filled only by the constructor and not touched by the change methods, so both lists keep
    // showing the state they were built from.
    std::vector<std::shared_ptr<PlayerItem>> items_;
    std::vector<std::shared_ptr<UniquePlayerItem>> uniqueItems_;
    std::weak_ptr<Hexarind> sdk_;
};

}  // namespace sdk::helpers::playerdata
