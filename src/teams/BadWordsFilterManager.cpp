/*
 * Defines Initialize with an empty body, so calling it changes nothing.
 */
#include "teams/BadWordsFilterManager.h"

namespace tilvane::teams {

void BadWordsFilterManager::Initialize() {}

}  // namespace tilvane::teams
