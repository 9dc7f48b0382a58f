/*
 * Both bodies are empty, so calling them in any order changes no state.
 */
#include "ui/kit/UIAudioManager.h"

namespace tilvane::ui {

void UIAudioManager::Initialize() {}

void UIAudioManager::SetupMusicSFXVolume() {}

}  // namespace tilvane::ui
