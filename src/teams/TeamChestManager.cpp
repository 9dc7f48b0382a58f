#include "teams/TeamChestManager.h"

namespace tilvane::teams {

void TeamChestManager::Initialize() {}
void TeamChestManager::Tick() {}

}  // namespace tilvane::teams
