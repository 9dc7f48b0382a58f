#include "live_events/SquidGameMissionsManager.h"

#include "platform/di/Injector.h"
#include "storage/SquidGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

void SquidGameMissionsManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager); }

void SquidGameMissionsManager::Initialize() {}

bool SquidGameMissionsManager::IsClientDataActive() const {
  storage::SquidGameData* data = _playerPrefsManager ? _playerPrefsManager->SquidGameData : nullptr;
  return data != nullptr && data->LiveEventClientData().isActive;
}

void SquidGameMissionsManager::SetScore(int score) {
  storage::SquidGameData* data = _playerPrefsManager ? _playerPrefsManager->SquidGameData : nullptr;
  if (data != nullptr && score > data->Score()) data->SetScore(score);
}

}  // namespace tilvane::live_events
