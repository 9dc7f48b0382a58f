#include "teams/TeamTopPlayersLeaderboardManager.h"

namespace tilvane::teams {

void TeamTopPlayersLeaderboardManager::Initialize() {}

}  // namespace tilvane::teams
