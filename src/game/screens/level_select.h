#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/screens/countdown.h"
#include "game/screens/screen_fade.h"
#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/event_dispatcher.h"

namespace game {

// The level selection, the second view of the menus: four pages of eight main positions that
// slide sideways, the three extra positions, the score sum and the service buttons. It draws
// into the menus' layer and reports by AllEvents types dispatched on the menus object.
class LevelSelect {
  public:
    // Marks of the view's countdown.
    static constexpr int MARK_ARRIVED = 0;
    static constexpr int MARK_MAIN_SCREEN = 400;
    static constexpr int MARK_LEVEL = 800;
    // Where every page clip lies on the layer.
    static constexpr int X_LEV = 150;
    static constexpr int Y_LEV = 48;
    static constexpr int PAGES = 4;
    static constexpr int PER_PAGE = 8;
    // A slide moves both page clips this far a tick, for ten ticks.
    static constexpr int SLIDE_STEP = 100;
    static constexpr int SLIDE_SPAN = 1000;
    // The extra positions: all keys, every main level lost once, the score sum.
    static constexpr int KEYS_LEVEL = 33;
    static constexpr int LOSSES_LEVEL = 34;
    static constexpr int SCORE_LEVEL = 35;

    // `menu` carries the view's events and frames; `toMainScreen` removes the menus' view and
    // builds the main screen.
    LevelSelect(rt::Container& layer, rt::EventDispatcher& menu,
                std::function<void()> toMainScreen);
    ~LevelSelect();
    LevelSelect(const LevelSelect&) = delete;
    LevelSelect& operator=(const LevelSelect&) = delete;

    // Builds the view on the page of the play position; it arrives through its fade.
    void SELECT_LEVEL_MENU(int position);
    // Leaves for the main screen; only while the view is live (after its arrival, before any
    // departure).
    void clickRetMain(rt::Event& event);
    void clickRetMain();
    // After the progress was cleared: the opened position and the texts that show it.
    void REAL_CLEAR_DATA(int opened);
    // The game service has answered: the achievements button works again.
    void CHANGE_ACH_CAN() { ACH_CAN_ = true; }
    bool IS_SELECT_MENU() const { return select_ != nullptr; }
    // Removes the clip, every page clip, the fade and all listeners; stops the slide.
    void destroy();

    // The page a play position lies on; 33 to 35 lie on page 4.
    static int pageOf(int position);
    // The frame of the page clip for a page at the opened position.
    static int pageFrame(int page, int opened);

    // What shows, for the menus and for tests.
    rt::Clip* select() const { return select_.get(); }
    rt::Clip* levels() const { return levels_.get(); }
    rt::Clip* levels2() const { return levels2_.get(); }
    rt::Clip* fade() const { return fade_.clip(); }
    int otchet() const { return countdown_.value(); }
    int SNOS() const { return snos_; }
    int perenos() const { return perenos_; }
    int napr() const { return napr_; }
    bool ACH_CAN() const { return ACH_CAN_; }
    bool live() const { return live_; }
    // Button i (1 to 8) of the page clip that shows takes a choice.
    bool buttonLive(int i) const;

  private:
    using Handler = void (LevelSelect::*)(rt::Event&);
    struct Control {
        const char* path;
        Handler handler;
    };
    // Wired at the build, and after the arrival fade.
    static const std::array<Control, 4>& controlsFromBuild();
    static const std::array<Control, 4>& controlsAfterArrival();

    void arrived();
    void setExtraPositions();
    void showScore();
    void showArrows();
    std::shared_ptr<rt::Clip> makePage(int page, double x);
    // How large the page clip shows on this stage: the scale of the view's marker
    // `levels_place`, 1 without one.
    double pageScale() const;
    void configure(rt::Clip& page, int number);
    void wireLevelButtons();
    void unwireLevelButtons();
    void unwireAll();
    void leave(int mark);
    void choose(int position);
    void removeView();

    void renderSlide(rt::Event& event);
    void endSlide();

    void clickLevel(rt::Event& event);
    void clickEx3(rt::Event& event);
    void clickEx2(rt::Event& event);
    void clickEx4(rt::Event& event);
    void clickSoundSwitch(rt::Event& event);
    void clickKubok(rt::Event& event);
    void clickAch(rt::Event& event);
    void clickComics(rt::Event& event);
    void clickClear(rt::Event& event);
    void clickLeft(rt::Event& event);
    void clickRight(rt::Event& event);
    void slide(int direction);

    rt::Clip* child(const char* path) const;
    void dispatch(const char* type);

    rt::Container& layer_;
    rt::EventDispatcher& menu_;
    std::function<void()> toMainScreen_;
    std::shared_ptr<rt::Clip> select_;
    std::shared_ptr<rt::Clip> levels_;
    std::shared_ptr<rt::Clip> levels2_;
    ScreenFade fade_;
    Countdown countdown_;
    int snos_ = 0;
    int perenos_ = 0;
    int napr_ = 0;
    bool ACH_CAN_ = true;
    // Between the end of the arrival and a departure.
    bool live_ = false;
    bool leaving_ = false;
    std::array<std::weak_ptr<rt::DisplayObject>, PER_PAGE> levelButtons_;
    std::array<bool, PER_PAGE> levelLive_{};
};

}  // namespace game
