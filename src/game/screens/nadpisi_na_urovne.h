#pragma once

#include <memory>

#include "game/screens/screen_fade.h"
#include "game/state/plugs.h"
#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/event_dispatcher.h"

namespace game {

// The in-level bar over the scene: level number, keys found, sound switch, hint button and the
// way back to the menus. It also runs the closing fade through which the shell leaves a level.
// The object is kept for the whole run; every level start builds a new bar clip.
class NadpisiNaUrovne : public LevelBar {
  public:
    static constexpr const char* SYMBOL = "menu_game";
    static constexpr int OPEN_TICKS = 10;
    static constexpr int CLOSE_TICKS = 15;

    explicit NadpisiNaUrovne(rt::Container& layer);
    ~NadpisiNaUrovne() override;

    // A new bar clip for the level that starts.
    void VOSSTANOVLENIE_MENU() override;
    void SMENA_KADRA(int frame) override;
    void CHANGE_KEYS_SUMMA() override;
    void CHANGE_KEY_SUMMA_V_PROMEZ() override;
    // The closing fade: 15 ticks, then "RestartLevel" once.
    void ZATEM_IN_PROMEZ() override;
    void destroy() override;

    rt::Clip* clip() const override { return menu.get(); }
    bool closing() const { return closing_; }

  private:
    void clickHint(rt::Event& event);
    void clickReturn(rt::Event& event);
    void clickSound(rt::Event& event);
    void renderOpen(rt::Event& event);
    void renderClose(rt::Event& event);
    void wire(bool on);
    void endOpening();
    void showKeys();
    void showSound();
    rt::Clip* control(const char* name) const;

    rt::Container* layer_;
    std::shared_ptr<rt::Clip> menu;
    ScreenFade _fades;
    int _fade_int = 0;
    // From the start of the closing fade the controls change nothing: a press there must not
    // turn the leaving that runs into another.
    bool closing_ = false;
};

}  // namespace game
