/*
 * Defines an initialization step that does nothing when called.
 */
#include "teams/UserMetaDataManager.h"

namespace tilvane::teams {

void UserMetaDataManager::Initialize() {}

}  // namespace tilvane::teams
