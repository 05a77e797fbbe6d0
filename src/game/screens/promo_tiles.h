#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/services/ssylki.h"
#include "runtime/display.h"

namespace game {

// One entry of the link store as a tile shows it: its label and its icon, each possibly absent.
struct PromoEntry {
    std::optional<std::string> label;
    std::shared_ptr<rt::DisplayObject> icon;
};

// A link-store slot as a tile shows it; none for a tile outside its group.
PromoEntry promoEntry(const SSYLKI::Slot* slot);

// What a tile shows while its entry has no label yet.
constexpr const char* PROMO_LOADING = "Loading...";

// Fills a promotion tile: `morezqv_txt.lbl_name` shows the label, and the icon goes into
// `img_container` unless a child of its name is there already. An icon is one object shared by
// every screen, so putting it here takes it from the tile that held it. True when the icon was
// put in.
bool fillPromoTile(rt::Container* tile, const PromoEntry& entry);

// Screens fill their tiles again every 51 frames until every icon is placed.
class PromoRefresh {
  public:
    // One frame; true when the tiles are due to be filled.
    bool tick() {
        if (++counter_ <= 50) return false;
        counter_ = 0;
        return true;
    }
    int counter() const { return counter_; }

  private:
    int counter_ = 0;
};

}  // namespace game
