/*
 * Supplies an empty start-up hook, so starting it fetches nothing.
 */
#include "teams/TeamStorageManager.h"

namespace tilvane::teams {

void TeamStorageManager::Initialize() {}

}  // namespace tilvane::teams
