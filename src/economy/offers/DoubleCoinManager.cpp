/*
 * Decides whether coins are doubled and by how much, from the event's phase and a coupon flag.
 * Normally the schedule comes from the receiver, is stored in MonetizationEventsData and reaches
 * the base class through Initialize, and Tick moves the phases on. SetDoubleCoin bypasses that
 * path: it sets the phase and coefficient directly and stops the ticking from then on.
 */
#include "economy/offers/DoubleCoinManager.h"

#include "app/config/ShopLiveopsConfig.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {
namespace {

// Gives null both without preferences and without their monetization data, so callers need a
// single check.
storage::MonetizationEventsData* Data(storage::PlayerPrefsManager* prefs) {
  return prefs ? prefs->MonetizationEventsData : nullptr;
}

}  // namespace

DoubleCoinManager::~DoubleCoinManager() {
  if (_receivers && _reinitializeSubscription) _receivers->doubleCoin.OnReinitialize.Remove(_reinitializeSubscription);
}

void DoubleCoinManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_prefs).Optional(_config).Optional(_receivers);
}

// Runs again after each stored block; the id check prevents a second handler.
void DoubleCoinManager::Initialize() {
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->doubleCoin.OnReinitialize.Add(
        [this](const live_events::LiveEventServerData& block) { SaveLiveEventData(block); });
  if (storage::MonetizationEventsData* data = Data(_prefs))
    Setup(data->DoubleCoinLiveEventServerData(), data->DoubleCoinLiveEventClientData());
}

void DoubleCoinManager::Tick() {
  // Once forced, the schedule must not advance the event, or it could undo the phase that
  // SetDoubleCoin set.
  if (!_forced) BaseLiveEventManager::Tick();
}

void DoubleCoinManager::SaveLiveEventData(const live_events::LiveEventServerData& block) {
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    data->SetDoubleCoinLiveEventServerData(block);
    Initialize();
  } else {
    Setup(block, liveEventClientData);
  }
}

void DoubleCoinManager::SetActivationData() {
  // A coupon left in use by an earlier run must not double coins in the new one.
  SetCouponInUse(false);
  if (storage::MonetizationEventsData* data = Data(_prefs)) data->SetIsDoubleCoinActivationScenarioShown(false);
}

void DoubleCoinManager::SaveData() {
  if (storage::MonetizationEventsData* data = Data(_prefs)) data->SetDoubleCoinLiveEventClientData(liveEventClientData);
}

bool DoubleCoinManager::CanActiveEvent() {
  const int unlock = _config ? _config->doubleCoinUnlockLevel : 0;
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  return level >= unlock;
}

bool DoubleCoinManager::IsCouponInUse() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  // The member serves only while there is no storage. SetCouponInUse picks the place by the same
  // test, so a written value is the one read back.
  return data ? data->IsDoubleCoinCouponInUse() : _couponInUse;
}

void DoubleCoinManager::SetCouponInUse(bool inUse) {
  if (storage::MonetizationEventsData* data = Data(_prefs))
    data->SetIsDoubleCoinCouponInUse(inUse);
  else
    _couponInUse = inUse;
}

// The coupon alone is not enough: the bonus applies only in the post-active phase, not while the
// event is still active.
bool DoubleCoinManager::HasDoubleCoin() const { return IsCouponInUse() && IsEventPostActive(); }

int DoubleCoinManager::GetDoubleCoinCoefficient() const {
  // A coefficient set by SetDoubleCoin wins over the configuration; with neither, the factor is 2.
  if (_coefficient) return *_coefficient;
  return _config ? _config->doubleCoinCoefficient : 2;
}

void DoubleCoinManager::SetDoubleCoin(bool active, int coefficient) {
  _forced = true;
  SetCouponInUse(active);
  liveEventClientData.isPostActive = active;
  // Turning the bonus on clears the active flag, so the event is not active and post-active
  // together; turning it off leaves that flag as it was.
  if (active) liveEventClientData.isActive = false;
  _coefficient = coefficient;
  // Raised last, so listeners find the coupon, phase and coefficient already set: after
  // SetDoubleCoin(true, 3) they read a coefficient of 3.
  InvokeOnActivationStateChange();
}

}  // namespace tilvane::economy
