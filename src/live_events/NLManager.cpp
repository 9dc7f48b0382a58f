/*
 * Reads whether the event runs from the saved NLData and keeps the highest medal count it is
 * given.
 */
#include "live_events/NLManager.h"

#include "platform/di/Injector.h"
#include "storage/EventState.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

void NLManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager); }
void NLManager::Initialize() {}
void NLManager::Dispose() {}

bool NLManager::IsActive() const {
  storage::NLData* data = _playerPrefsManager ? _playerPrefsManager->NLData : nullptr;
  return data != nullptr && data->LiveEventData().eventState == EventState::Active;
}

void NLManager::SetMedals(int medals) {
  // With 5 held, 3 changes nothing and 8 is stored; negative counts are ignored, as the count
  // starts at 0.
  if (medals > _medals) _medals = medals;
}

}  // namespace tilvane::live_events
