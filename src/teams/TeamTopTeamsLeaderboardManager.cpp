#include "teams/TeamTopTeamsLeaderboardManager.h"

namespace tilvane::teams {

void TeamTopTeamsLeaderboardManager::Initialize() {}

}  // namespace tilvane::teams
