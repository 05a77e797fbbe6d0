#pragma once

#include "runtime/clip.h"

namespace game {

// Localised text clips have 17 frames: the text in the 16 languages in the order of
// LANGUAGE_GAME, then a spare frame; every frame stops, and frame 1 shows the current language.
constexpr int TEXT_CLIP_SPARE_FRAME = 17;

// Names of the frame actions that symbols carry.
constexpr const char* LANGUAGE_FRAME_ACTION = "lang";      // show frame LANGUAGE_GAME + 1
constexpr const char* PLATFORM_FRAME_ACTION = "platform";  // Android icons show frame 2

// Binds the frame actions of the game's clips to their code.
void registerScreenFrameActions(rt::FrameActions& actions);

// Shows the current language on a text clip that already shows: the spare frame, then frame
// 1, so its language action runs again. A missing clip is left alone.
void relocalise(rt::Clip* textClip);
// Re-localises every text clip below the node (not the node itself), so that the words a
// screen adds follow a language pick with the clips that the screen names.
void relocaliseAll(rt::DisplayObject* root);
// Per-language pictures without text go straight to frame LANGUAGE_GAME + 1.
void showLanguageFrame(rt::Clip* picture);

}  // namespace game
