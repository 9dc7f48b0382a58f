#include "live_events/NewSquidGameMissionsManager.h"

#include "platform/di/Injector.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

void NewSquidGameMissionsManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager); }

void NewSquidGameMissionsManager::Initialize() {}

bool NewSquidGameMissionsManager::IsClientDataActive() const {
  storage::NewSquidGameData* data = _playerPrefsManager ? _playerPrefsManager->NewSquidGameData : nullptr;
  return data != nullptr && data->LiveEventClientData().isActive;
}

void NewSquidGameMissionsManager::SetScore(int score) {
  storage::NewSquidGameData* data = _playerPrefsManager ? _playerPrefsManager->NewSquidGameData : nullptr;
  if (data != nullptr && score > data->Score()) data->SetScore(score);
}

}  // namespace tilvane::live_events
