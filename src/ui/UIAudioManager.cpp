/*
 * Supplies an initialization hook with an empty body, so calling it changes nothing.
 */
#include "ui/UIAudioManager.h"

namespace tilvane::ui {

void UIAudioManager::Initialize() {}

}  // namespace tilvane::ui
