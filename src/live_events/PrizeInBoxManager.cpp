/*
 * Runs the prize box event: it stores the server's schedule, restarts the event from it, and
 * tracks the free round and the cost of further rounds. Schedule, client state and round data are
 * kept in MonetizationEventsData.
 */
#include "live_events/PrizeInBoxManager.h"

#include <algorithm>

#include "app/config/PrizeInBoxConfig.h"
#include "economy/shop/ResourceManager.h"
#include "live_events/ILiveEventScreens.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

namespace {
constexpr std::chrono::hours TwoDays{48};
}

PrizeInBoxManager::~PrizeInBoxManager() {
  // The handler captures this, so it must be removed before the object goes away.
  if (_receivers && _reinitializeSubscription) _receivers->prizeInBox.OnReinitialize.Remove(_reinitializeSubscription);
}

void PrizeInBoxManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_config).Optional(_receivers).Optional(_resourceManager).Optional(_screens);
}

void PrizeInBoxManager::Initialize() {
  // SaveLiveEventData calls Initialize again, also from inside this handler, so the test keeps a
  // second subscription from being added.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription =
        _receivers->prizeInBox.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  if (_playerPrefsManager && _playerPrefsManager->MonetizationEventsData) {
    auto& data = *_playerPrefsManager->MonetizationEventsData;
    Setup(data.PrizeInBoxLiveEventServerData(), data.PrizeInBoxLiveEventClientData());
  }
}

void PrizeInBoxManager::SaveLiveEventData(const LiveEventServerData& data) {
  // A block without both times set is ignored and the current event stays as it is.
  if (data.startTime <= 0 || data.endTime <= 0) return;
  if (_playerPrefsManager && _playerPrefsManager->MonetizationEventsData) {
    _playerPrefsManager->MonetizationEventsData->SetPrizeInBoxLiveEventServerData(data);
    Initialize();
  } else {
    // With nowhere to store the block, the event is set up directly with the client data held in
    // memory.
    Setup(data, liveEventClientData);
  }
}

void PrizeInBoxManager::SetActivationData() {
  // Only an activation makes the free round due; a pre-activation keeps the last event's rounds.
  if (!IsEventActive() || !_playerPrefsManager || !_playerPrefsManager->MonetizationEventsData) return;
  auto& data = *_playerPrefsManager->MonetizationEventsData;
  // Puts the last free round 48 hours back, so any recharge time up to that has already passed.
  // With 24 hours, the next CheckForFreePlay grants a round at once.
  data.SetLastFreePrizeInBoxLocalTime(ToBinaryDate(Now() - TwoDays));
  data.SetHasFreePrizeInBox(false);
  data.SetPrizeInBoxPlayAmount(0);
}

void PrizeInBoxManager::SaveData() {
  if (_playerPrefsManager && _playerPrefsManager->MonetizationEventsData)
    _playerPrefsManager->MonetizationEventsData->SetPrizeInBoxLiveEventClientData(liveEventClientData);
}

bool PrizeInBoxManager::CanActiveEvent() {
  const int level =
      _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  return level >= (_config ? _config->minActivationLevel : 0);
}

// Zero means a free round is ready; otherwise the result is the wait left, so 5 hours into a
// recharge of 8 gives 3. The call also changes data: when the wait is over it grants the round and
// clears the play count.
BaseLiveEventManager::TimeSpan PrizeInBoxManager::CheckForFreePlay() {
  if (!_playerPrefsManager || !_playerPrefsManager->MonetizationEventsData) return TimeSpan::zero();
  auto& data = *_playerPrefsManager->MonetizationEventsData;
  if (data.HasFreePrizeInBox()) return TimeSpan::zero();
  const TimeSpan recharge = _config ? app::TimeStruct::GetTimeSpan(_config->rechargeTime) : TimeSpan::zero();
  const TimeSpan since = WholeSeconds(Now() - FromBinaryDate(data.LastFreePrizeInBoxLocalTime()));
  if (since >= recharge) {
    data.SetHasFreePrizeInBox(true);
    data.SetPrizeInBoxPlayAmount(0);
    return TimeSpan::zero();
  }
  return recharge - since;
}

int PrizeInBoxManager::GetNextRoundCost() const {
  // An empty cost list gives 0 here, before the config is asked for a price.
  if (!_config || _config->anotherRoundCost.empty()) return 0;
  const int played = _playerPrefsManager && _playerPrefsManager->MonetizationEventsData
                         ? _playerPrefsManager->MonetizationEventsData->PrizeInBoxPlayAmount()
                         : 0;
  return _config->GetAnotherRoundCost(played);
}

void PrizeInBoxManager::GrantRewards(const std::vector<app::ShopItem>& items, std::function<void()> closePopup) {
  // With no items the call ends here and closePopup is not run.
  if (items.empty()) return;
  IsJester = false;
  economy::ResourceManager* resources = _resourceManager;
  // Holds its own copy of the items, because the screens may run it after the caller's list is
  // gone. The grant comes before the popup closes.
  auto collected = [resources, items, closePopup = std::move(closePopup)] {
    if (resources) resources->GrantItems(items);
    if (closePopup) closePopup();
  };
  if (_screens)
    _screens->ShowRewards(items, std::move(collected));
  else
    collected();
}

}  // namespace tilvane::live_events
