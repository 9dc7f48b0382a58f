// Application-wide object of the teams; it starts with the application.
// For now it keeps the last won level for the top-teams leaderboard; the leaderboard's fetches and the
// tournament refresh arrive with the team events.
#pragma once
#include <functional>

#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

class TeamTopTeamsLeaderboardManager : public di::IInitializable {
 public:
  void Initialize() override;

  // Caches the level score for the leaderboard, then runs onComplete (when given).
  virtual void OnLevelWin(int levelNumber, std::function<void()> onComplete = {});
  int CachedLevelScore() const { return _cachedLevelScore; }

 private:
  int _cachedLevelScore = 0;
};

}  // namespace tilvane::teams
