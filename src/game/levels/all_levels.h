#pragma once

// AllLevels: the contract through which the level driver builds a scene, asks it for a hint and
// tears it down, and the machinery every scene shares: the hint step with its hint-flag
// protocol, the hidden key, the endings, and the words of the level tables as methods:
//
//     frame f                 frame(f)              effect n        effect(n)
//     `x` plays from f        play("x", f)          once n          once(n)
//     `x` at f                at("x", f)            loop n          loop(n)
//     idle                    idle()                stop once/loop  stopOnce() / stopLoop()
//     band B                  band(B)               music n / off   music(n) / musicOff()
//     next step k             nextStep(k)           interface n     interfaceSound(n)
//     re-target k             retarget(k)           end Win/Loose   endWin() / endLoose()
//     hint ending             hintEnding()          tap to finish   tapToFinish() (clickWin)
//
// A scene is constructed on the level container with its clip's symbol, wires its zones with the
// pieces of recipes.h (each made on `pieces_`, so DEL_LIS() turns every one off), writes its
// per-tick work as a cue table (cues.h) and puts it on the per-frame event with render(cues_);
// a scene that counts more than its cues writes its own `render1` and puts it there with
// render(&Scene::render1). destroy() turns input off, disarms the key and runs
// cleanUpBeforeRemoving(): a scene that has more to undo (its channels, its arrays) overrides it
// and calls this base last, which takes `render1` off and removes the scene clip.
// The pieces hold their zones from construction, so every zone and child that a scene wires
// exists on every frame of its clip (as the asset library's rules for scenes ask).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/levels/cues.h"
#include "game/levels/recipes.h"
#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/event_dispatcher.h"
#include "runtime/input.h"

namespace game {

class AllLevels : public rt::EventDispatcher {
  public:
    // The margin under a scene that leaves part of its stage bare (scene_fit.h), black like the
    // window's own bars.
    static constexpr const char* MARGIN = "scene_margin";
    static constexpr std::uint32_t MARGIN_COLOR = 0x000000;

    ~AllLevels() override;

    // Runs the clean-up once; the level driver calls it when the level is left: input off,
    // DESTROY_KEYS(), then cleanUpBeforeRemoving().
    void destroy();
    // Shows the hint of the current step; the level driver calls it after the bar's "StartHint".
    void START_HINT();

  protected:
    // Makes the scene clip of the symbol and adds it to the container.
    AllLevels(rt::Container& container, std::string_view symbol);

    // A scene with more to undo overrides it and calls this base last: `render1` off, the scene
    // clip removed.
    virtual void cleanUpBeforeRemoving();

    // Input off: every piece of the scene and the final press handler; harmless twice. It never
    // touches the key zone.
    void DEL_LIS();

    // 1. while HINTS_BOO is set, the hint clip goes to frame + 2 (-1 hides it); 2. HINT = newHint;
    // 3. HINTS_OVER(mode).
    void HINTS_FUNCITON(int frame, int newHint, int mode);
    // mode 2 lowers the hint flag, 3 raises it, 1 leaves it.
    void HINTS_OVER(int mode);
    // Arms the hidden key of this level (index 0 to 9), or shows it taken.
    void KEYS_START(int index);
    // Disarms the key zone if the key was not taken.
    void DESTROY_KEYS();

    // --- the words of the level tables ---
    void frame(int f);
    void play(std::string_view child, int f);
    void at(std::string_view child, int f);
    static void effect(int n);
    static void once(int n);
    static void loop(int n);
    static void stopOnce();
    static void stopLoop();
    static void music(int n);
    static void musicOff();
    static void interfaceSound(int n);
    // A guard of a table row: the puzzle is in this step.
    std::function<bool()> inStep(int step) const {
        return [this, step] { return SOST == step; };
    }
    void idle() { otchet = 0; }
    bool isIdle() const { return otchet == 0; }
    void band(int start) { otchet = start; }
    void nextStep(int k) { HINTS_FUNCITON(-1, k, 2); }
    void retarget(int k) { HINTS_FUNCITON(k, k, 1); }
    void hintEnding() { HINTS_FUNCITON(-1, -1, 3); }
    // The hint clip shows a hint now (its frame is above 1), for levels that choose a hint form
    // by it.
    bool hintShown() const;
    // `render1` off, then "Win" or "Loose"; only the first ending of an attempt is sent.
    void endWin();
    void endLoose();
    // "AchInLevel", or another event type of the scene.
    void send(const char* type);
    // Tap to finish: `render1` off and `clickWin` (or `clickLoose`) on the scene clip; the next
    // press on the scene removes it and sends "Win" (then the hint ending) or "Loose".
    void tapToFinish(bool win = true);
    // Takes that final press handler off again (part of DEL_LIS()).
    void finalOff();

    // Puts the scene's cue table on the scene clip's per-frame event: each tick runs it on
    // `otchet` (the `render1` of most scenes).
    void render(const levels::Cues& cues) {
        renderCues_ = &cues;
        render(&AllLevels::render1);
    }
    // Puts the scene's own per-frame handler there instead.
    template <class Scene>
    void render(void (Scene::*render1)(rt::Event&)) {
        auto* scene = static_cast<Scene*>(this);
        _sprite->listen(rt::Event::FRAME, scene, render1);
        renderOff_ = [this, scene, render1] {
            if (_sprite) _sprite->unlisten(rt::Event::FRAME, scene, render1);
        };
    }
    // Takes it off; harmless twice.
    void renderOff();

    // A named child of the scene clip (a dotted path for grandchildren); a missing one is
    // reported as an asset error and answers null.
    rt::DisplayObject* zone(std::string_view name) const;
    rt::Clip* child(std::string_view name) const;
    rt::Container* container() const { return container_.lock().get(); }
    bool ended() const { return ended_; }

    std::shared_ptr<rt::Clip> _sprite;
    // Every input piece of the scene joins this list when it is made.
    levels::Pieces pieces_;
    int r1 = 0;
    int otchet = 0;
    int SOST = 0;
    int HINT = 0;
    int _keyNumber = 0;

  private:
    // Scales and centres the scene clip on a stage other than 1280x720 (scene_fit.h).
    void fitToStage();
    void render1(rt::Event& event);
    void TakeKey(rt::PointerEvent& event);
    void clickWin(rt::PointerEvent& event);
    void clickLoose(rt::PointerEvent& event);
    void end(const char* type);
    bool keyTaken() const;

    std::weak_ptr<rt::Container> container_;
    std::weak_ptr<rt::DisplayObject> keyZone_;
    std::function<void()> renderOff_;
    const levels::Cues* renderCues_ = nullptr;
    bool ended_ = false;
    bool destroyed_ = false;
};

}  // namespace game
