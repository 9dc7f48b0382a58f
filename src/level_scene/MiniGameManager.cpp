#include "level_scene/MiniGameManager.h"

#include "platform/core/Time.h"

namespace tilvane::level {

void MiniGameManager::SetFixedDeltaTime(bool isInMiniGame) {
  core::Time::SetFixedDeltaTime(isInMiniGame ? MiniGameFixedDeltaTime : DefaultFixedDeltaTime);
}

void MiniGameManager::Initialize() {}
void MiniGameManager::Dispose() {}

}  // namespace tilvane::level
