/*
 * A win is compared with the stored level counter, and a match sets off the counter, difficulty
 * and leaderboard updates in turn. The match also keeps a level from counting twice: once a win at
 * 12 has moved the counter to 13, a second call with 12 returns false.
 */
#include "level_scene/CoreGameProgressManager.h"

#include "platform/di/Injector.h"
#include "server/DDADataManager.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::level {

void CoreGameProgressManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_ddaDataManager)(_teamsTournamentManager)(_teamTopTeamsLeaderboardManager);
}

bool CoreGameProgressManager::CanIncreaseUserLevel(int passedLevelNumber) const {
  return passedLevelNumber == _playerPrefsManager->CoreGameData->CurrentLevel();
}

bool CoreGameProgressManager::IncreaseUserLevel(int passedLevelNumber) {
  if (!CanIncreaseUserLevel(passedLevelNumber)) return false;
  storage::CoreGameData& coreGameData = *_playerPrefsManager->CoreGameData;
  coreGameData.SetCurrentLevel(coreGameData.CurrentLevel() + 1);
  _ddaDataManager->SetField(app::CoreLevelContext::Main, server::DDAFieldEnum::loseCountInCurrentLevel, 0);
  // Equals the counter's new value, since the check above proved passedLevelNumber was the old
  // one.
  _teamTopTeamsLeaderboardManager->OnLevelWin(passedLevelNumber + 1);
  return true;
}

}  // namespace tilvane::level
