#include "live_events/lava_quest/LavaQuestManager.h"

namespace tilvane::live_events {

void LavaQuestManager::Initialize() {}
void LavaQuestManager::Dispose() {}

}  // namespace tilvane::live_events
