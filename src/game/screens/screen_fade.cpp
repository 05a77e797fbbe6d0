/*
 * Keeps at most one fade clip at a time: laying a new one first takes away the one before it.
 */
#include "game/screens/screen_fade.h"

#include "runtime/context.h"

namespace game {

void ScreenFade::lay(rt::Container& layer, const char* symbol) {
    remove();
    clip_ = rt::Clip::create(rt::Context::current().clips(), symbol);
    layer.addChild(clip_);
}

void ScreenFade::remove() {
    if (!clip_) return;
    clip_->removeFromParent();
    clip_.reset();
}

}  // namespace game
