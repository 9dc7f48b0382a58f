/*
 * Binds the shared race logic to the space race's record and configuration, and adds the knock-out
 * of the player.
 */
#include "live_events/races/SpaceRaceManager.h"

#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SpaceRaceData.h"

namespace tilvane::live_events {

storage::KnightRaceData* SpaceRaceManager::RecordOf(storage::PlayerPrefsManager& prefs) const {
  return prefs.SpaceRaceData;
}

void SpaceRaceManager::InjectConfig(di::Injector& in) { in.Optional(_config); }

void SpaceRaceManager::OnLevelLose() {
  storage::KnightRaceData* data = Data();
  if (!data || data->ContestStatus() != storage::ContestStatus::InCompetition) return;
  // The status stays InCompetition here; the next CheckRaceCondition reads this flag and chooses
  // LoseMode.
  data->SetHasUserLost(true);
  data->SetUserScore(0);
  OnRaceStatusChanged.Invoke();
}

}  // namespace tilvane::live_events
