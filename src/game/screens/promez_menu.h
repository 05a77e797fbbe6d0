#pragma once

#include <memory>

#include "game/screens/promo_tiles.h"
#include "game/state/plugs.h"
#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/event_dispatcher.h"

namespace game {

// What the between-levels screen asks of the link store: its level-end entry and the press on
// that entry's tile.
class PromezServices {
  public:
    virtual ~PromezServices() = default;
    virtual PromoEntry levelEnd() = 0;
    virtual void openLevelEndLink() = 0;

    // The services of the running game.
    static std::shared_ptr<PromezServices> standard();
};

// The between-levels screen: the result table of an attempt over the finished scene. After a
// win the level score, the score sum, submit, the series button and the way on; after a loss
// replay and menu. The object is kept for the whole run; each showing makes a new table.
class PromezMenu : public BetweenLevelsScreen {
  public:
    // Panel frames.
    static constexpr int PANEL_PLAIN = 5;
    static constexpr int PANEL_TILE = 7;
    static constexpr int PANEL_LAST_IOS = 1;
    static constexpr int PANEL_LAST_ANDROID = 2;

    // The table lies below the in-level bar's strip, centred across the stage.
    static constexpr double TABLE_WIDTH = 1280;
    static constexpr double BAR_HEIGHT = 70;

    PromezMenu(rt::Container& layer, bool win,
               std::shared_ptr<PromezServices> services = PromezServices::standard());
    ~PromezMenu() override;

    void vosstanovleniePROMEZ(bool win) override;
    // After a win: the level score, the score sum, the submit button ready.
    void LEVEL_SCORE() override;
    void SUBMIT_SUCCESS() override;
    void SUBMIT_ERROR() override;
    bool VIS() const override { return _VIS; }
    void destroy() override;

    rt::Clip* table() const override { return table_.get(); }
    rt::Clip* panel() const;

  private:
    void clickNext(rt::Event& event);
    void clickRestart(rt::Event& event);
    void clickMain(rt::Event& event);
    void clickStartGame(rt::Event& event);
    void clickSeries(rt::Event& event);
    void clickSubmit(rt::Event& event);
    void clickRate(rt::Event& event);
    void clickTile(rt::Event& event);
    void renderTile(rt::Event& event);

    // The promotion tile: label and icon into the first place the table has.
    void fillTile();
    void wire(const char* path, void (PromezMenu::*handler)(rt::Event&));
    void unwireAll();
    void pressed(const char* name);

    rt::Container* layer_;
    std::shared_ptr<PromezServices> services_;
    std::shared_ptr<rt::Clip> table_;
    bool _WIN = false;
    bool _VIS = false;
    bool _last = false;
    bool _superLevels = false;
    bool CROSS_FOR_SIMPLE_BETWEEN = true;
    bool tileRefresh_ = false;
    PromoRefresh refresh_;
};

}  // namespace game
