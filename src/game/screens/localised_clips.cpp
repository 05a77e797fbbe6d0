/*
 * Switches clips to the current language through the frame actions bound here: re-entering frame 1
 * of a text clip runs its action again, and a walk over the display tree does this for every text
 * clip below a node.
 */
#include "game/screens/localised_clips.h"

#include <algorithm>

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

namespace {

// A localised text clip: its frame 1 shows the current language.
bool isTextClip(const rt::Clip& clip) {
    // A text clip is recognised by the action on its symbol's first frame, so instance names play
    // no part.
    const auto& actions = clip.symbol().actions;
    auto first = actions.find(1);
    if (first == actions.end()) return false;
    const auto& names = first->second;
    return std::find(names.begin(), names.end(), LANGUAGE_FRAME_ACTION) != names.end();
}

}  // namespace

void relocaliseAll(rt::DisplayObject* root) {
    auto* container = dynamic_cast<rt::Container*>(root);
    if (container == nullptr) return;
    // A copy: a clip that changes frame remakes its children.
    auto children = container->children();
    for (const auto& child : children) {
        if (auto* clip = dynamic_cast<rt::Clip*>(child.get()); clip != nullptr && isTextClip(*clip))
            relocalise(clip);
        // Comes after the clip's own change, so the walk enters the children that the new frame
        // made.
        relocaliseAll(child.get());
    }
}

void showLanguageFrame(rt::Clip* picture) {
    if (picture != nullptr) picture->gotoAndStop(PhisicConstants::LANGUAGE_GAME + 1);
}

}  // namespace game
