/*
 * Works out the next minimum entry level for a step up or down, feeding the configured step and
 * limits into static arithmetic that needs no injected state.
 */
#include "teams/screens/EditCreateTeamManager.h"

#include <algorithm>

#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/state/TeamConfig.h"

namespace tilvane::teams {

void EditCreateTeamManager::Inject(di::Injector& in) { in(_playerPrefsManager)(_teamConfig); }

int EditCreateTeamManager::IncreaseMinLevelEntry(int value) const {
  return Increase(value, _teamConfig->increaseLevelStep, _playerPrefsManager->CoreGameData->CurrentLevel());
}

int EditCreateTeamManager::OnDecreaseMinLevelEntry(int value) const {
  return Decrease(value, _teamConfig->increaseLevelStep, _teamConfig->minLevelTeamEntry);
}

// With step 20 and player level 50, 5 goes to 20, 20 to 40 and 40 to 50.
int EditCreateTeamManager::Increase(int value, int step, int playerLevel) {
  if (step <= 0 || value >= playerLevel) return value;
  if (value % step == 0) return std::min(value + step, playerLevel);
  return step < value ? playerLevel : std::min(step, playerLevel);
}

// With step 20 and floor 1, 50 goes to 40, 40 to 20, and 20 to 1 because nothing under one full
// step is kept.
int EditCreateTeamManager::Decrease(int value, int step, int floor) {
  if (step <= 0 || value <= floor) return value;
  if (value % step == 0) return value - step < step ? floor : value - step;
  return step > value ? floor : value / step * step;
}

}  // namespace tilvane::teams
