/*
 * Keeps one live event's schedule and client record in step with the stored team data. A schedule
 * from the receiver is written to that data first and then read back by Initialize, so startup and
 * a live update take the same path into Setup. SaveData goes the other way and writes the current
 * records out.
 */
#include "social/HelpTeammateEventManager.h"

#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/ClanData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::social {

HelpTeammateEventManager::~HelpTeammateEventManager() {
  if (_receivers && _reinitializeSubscription) _receivers->helpTeammate.OnReinitialize.Remove(_reinitializeSubscription);
}

void HelpTeammateEventManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in(_playerPrefsManager).Optional(_receivers);
}

void HelpTeammateEventManager::Initialize() {
  // Initialize runs again after every accepted schedule, so a non-zero id keeps the handler from
  // being added twice.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->helpTeammate.OnReinitialize.Add(
        [this](const live_events::LiveEventServerData& block) { SaveLiveEventData(block); });
  _data = _playerPrefsManager->ClanData;
  Setup(_data->HelpTeammateServerData(), _data->HelpTeammateClientData());
}

void HelpTeammateEventManager::SaveLiveEventData(const live_events::LiveEventServerData& liveEventServerData) {
  if (liveEventServerData.startTime <= 0 || liveEventServerData.endTime <= 0) return;
  _playerPrefsManager->ClanData->SetHelpTeammateServerData(liveEventServerData);
  Initialize();
}

void HelpTeammateEventManager::SaveCustomParameters(const std::map<std::string, std::string>&) {
  _playerPrefsManager->ClanData->SetIsHelpTeammateTutorialShown(false);
}

void HelpTeammateEventManager::SaveData() {
  _playerPrefsManager->ClanData->SetHelpTeammateServerData(liveEventServerData);
  _playerPrefsManager->ClanData->SetHelpTeammateClientData(liveEventClientData);
}

}  // namespace tilvane::social
