#include "teams/TeamTopTeamsLeaderboardManager.h"

namespace tilvane::teams {

void TeamTopTeamsLeaderboardManager::Initialize() {}

void TeamTopTeamsLeaderboardManager::OnLevelWin(int levelNumber, std::function<void()> onComplete) {
  _cachedLevelScore = levelNumber;
  if (onComplete) onComplete();
}

}  // namespace tilvane::teams
