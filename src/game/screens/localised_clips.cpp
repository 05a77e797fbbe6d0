#include "game/screens/localised_clips.h"

#include "game/state/phisic_constants.h"

namespace game {

void registerScreenFrameActions(rt::FrameActions& actions) {
    actions.set(LANGUAGE_FRAME_ACTION, [](rt::Clip& clip) { PhisicConstants::CHANGE_LANG(clip); });
    actions.set(PLATFORM_FRAME_ACTION,
                [](rt::Clip& clip) { PhisicConstants::CHANGE_IF_ANDROID(clip); });
}

void relocalise(rt::Clip* textClip) {
    if (textClip == nullptr) return;
    textClip->gotoAndStop(TEXT_CLIP_SPARE_FRAME);
    textClip->gotoAndStop(1);
}

void showLanguageFrame(rt::Clip* picture) {
    if (picture != nullptr) picture->gotoAndStop(PhisicConstants::LANGUAGE_GAME + 1);
}

}  // namespace game
