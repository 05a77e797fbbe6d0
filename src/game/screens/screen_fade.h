#pragma once

#include <memory>

#include "runtime/clip.h"
#include "runtime/display.h"

namespace game {

// The fade clip that lies over a screen on the screen's own layer. Both fades play their own
// animation and let presses through; the code only lays and removes them.
class ScreenFade {
  public:
    // Laid over a screen that arrives, and over one that leaves.
    static constexpr const char* ARRIVAL = "fade_out";
    static constexpr const char* DEPARTURE = "fade_in";

    ScreenFade() = default;
    ~ScreenFade() { remove(); }
    ScreenFade(const ScreenFade&) = delete;
    ScreenFade& operator=(const ScreenFade&) = delete;

    // Lays the fade on top of the layer, in place of one that lies there.
    void lay(rt::Container& layer, const char* symbol);
    void remove();
    rt::Clip* clip() const { return clip_.get(); }

  private:
    std::shared_ptr<rt::Clip> clip_;
};

}  // namespace game
