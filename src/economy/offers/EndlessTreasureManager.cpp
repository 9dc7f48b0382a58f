#include "economy/offers/EndlessTreasureManager.h"

#include "app/config/EndlessTreasureConfig.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {
namespace {

storage::MonetizationEventsData* Data(storage::PlayerPrefsManager* prefs) {
  return prefs ? prefs->MonetizationEventsData : nullptr;
}

}  // namespace

EndlessTreasureManager::~EndlessTreasureManager() {
  if (_receivers && _reinitializeSubscription) _receivers->endlessTreasure.OnReinitialize.Remove(_reinitializeSubscription);
}

void EndlessTreasureManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_prefs).Optional(_config).Optional(_receivers);
}

void EndlessTreasureManager::Initialize() {
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->endlessTreasure.OnReinitialize.Add(
        [this](const live_events::LiveEventServerData& block) { SaveLiveEventData(block); });
  if (storage::MonetizationEventsData* data = Data(_prefs))
    Setup(data->EndlessTreasureLiveEventServerData(), data->EndlessTreasureLiveEventClientData());
}

void EndlessTreasureManager::SaveLiveEventData(const live_events::LiveEventServerData& block) {
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    data->SetEndlessTreasureLiveEventServerData(block);
    Initialize();
  } else {
    Setup(block, liveEventClientData);
  }
}

void EndlessTreasureManager::SetActivationData() {
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    data->SetIsAutoOpenDone(false);
    data->SetEndlessPackStartIndex(0);
    data->SetShopPackStartIndex(0);
    data->SetSpecialPackFreesIndex(0);
  } else {
    _autoOpenDone = false;
  }
}

void EndlessTreasureManager::SaveData() {
  if (storage::MonetizationEventsData* data = Data(_prefs))
    data->SetEndlessTreasureLiveEventClientData(liveEventClientData);
}

bool EndlessTreasureManager::CanActiveEvent() {
  const int unlock = _config ? _config->endlessTreasureUnlockLevel : 0;
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  return level >= unlock;
}

bool EndlessTreasureManager::CanShowPopUp() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  return IsEventActive() && !(data ? data->IsAutoOpenDone() : _autoOpenDone);
}

void EndlessTreasureManager::SetAutoPopupShown() {
  if (storage::MonetizationEventsData* data = Data(_prefs))
    data->SetIsAutoOpenDone(true);
  else
    _autoOpenDone = true;
}

}  // namespace tilvane::economy
