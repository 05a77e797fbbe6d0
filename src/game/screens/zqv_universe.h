#pragma once

#include <array>
#include <memory>

#include "game/screens/countdown.h"
#include "game/screens/promo_tiles.h"
#include "game/screens/screen_fade.h"
#include "game/state/plugs.h"
#include "runtime/clip.h"
#include "runtime/event_dispatcher.h"

namespace game {

// What the overlay asks of the link store: the ten series entries and their links.
class UniverseServices {
  public:
    virtual ~UniverseServices() = default;
    // Tile 1 to 10.
    virtual PromoEntry universe(int tile) = 0;
    virtual void openUniverseLink(int tile) = 0;
    // The date flag that picks the iOS tile frame.
    virtual bool dateFlag() = 0;

    static std::shared_ptr<UniverseServices> standard();
};

// The series overlay: ten promotion tiles on the top layer over whatever screen lies beneath.
// Two fades in a row on each side; the shell makes one for each opening and destroys it on
// "SmenaGrafiki" or the back key.
class ZQV_Universe : public rt::EventDispatcher, public SeriesOverlay {
  public:
    static constexpr int TILES = 10;
    // Marks of the countdown.
    static constexpr int MARK_SHOWN = 0;
    static constexpr int MARK_LIVE = 100;
    static constexpr int MARK_CLOSING = 500;
    static constexpr int MARK_CLOSED = 600;
    // Frames of the tile container.
    static constexpr int TILES_ANDROID = 1;
    static constexpr int TILES_IOS_DATED = 2;
    static constexpr int TILES_IOS = 3;
    // The press-catching zone under the overlay, over the whole stage, for its whole life.
    static constexpr const char* BLOCK = "zqv_block";

    explicit ZQV_Universe(rt::Container& topLayer, std::shared_ptr<UniverseServices> services =
                                                       UniverseServices::standard());
    ~ZQV_Universe() override;

    rt::EventDispatcher& events() override { return *this; }
    void DESTROY() override;

    rt::Clip* clip() const { return _mc.get(); }
    int otchet() const { return countdown_.value(); }

  private:
    void shown();
    void live();
    void closing();
    void closed();
    void wire(bool on);
    void fillTiles();
    rt::Container* tile(int n) const;
    void clickTile(rt::Event& event);
    void clickReturn(rt::Event& event);
    void renderTiles(rt::Event& event);

    rt::Container& layer_;
    std::shared_ptr<UniverseServices> services_;
    std::shared_ptr<rt::Zone> block_;
    std::shared_ptr<rt::Clip> _mc;
    ScreenFade fade_;
    Countdown countdown_{*this};
    std::array<bool, TILES> iconPlaced_{};
    PromoRefresh refresh_;
};

}  // namespace game
