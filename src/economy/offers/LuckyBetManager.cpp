/*
 * Keeps the lucky bet's state and answers whether it counts in a level. The bet's flags go to the
 * monetization record when one is bound and to members of this object otherwise, so most methods
 * branch on that record. A schedule block arrives through the receiver, is stored, and is handed
 * to the base manager's Setup; the base's Tick then runs the schedule unless a forced state has
 * switched it off. Inject has to run before Initialize, which subscribes through the injected
 * receiver.
 */
#include "economy/offers/LuckyBetManager.h"

#include "app/config/LuckyBetConfig.h"
#include "app/services/CoreMetaData.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

// Missing preferences and a missing record both come out as null, so callers need one test to
// choose between stored and in-memory state.
storage::MonetizationEventsData* Data(storage::PlayerPrefsManager* prefs) {
  return prefs ? prefs->MonetizationEventsData : nullptr;
}

}  // namespace

LuckyBetManager::~LuckyBetManager() {
  // The handler captures this object, so it must be gone from the receiver before the object is. A
  // subscription id of 0 stands for none.
  if (_receivers && _reinitializeSubscription) _receivers->luckyBet.OnReinitialize.Remove(_reinitializeSubscription);
}

void LuckyBetManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_prefs).Optional(_coreMetaData).Optional(_luckyBetConfig).Optional(_receivers);
}

void LuckyBetManager::Initialize() {
  // SaveLiveEventData calls Initialize again for a new block; the id test keeps that from adding a
  // second handler.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->luckyBet.OnReinitialize.Add(
        [this](const live_events::LiveEventServerData& block) { SaveLiveEventData(block); });
  if (storage::MonetizationEventsData* data = Data(_prefs))
    Setup(data->LuckyBetLiveEventServerData(), data->LuckyBetLiveEventClientData());
}

void LuckyBetManager::Tick() {
  // Nothing here clears the forced flag, so after SetEventState the schedule stays off for the
  // rest of this object's life.
  if (!_forced) BaseLiveEventManager::Tick();
}

void LuckyBetManager::SaveLiveEventData(const live_events::LiveEventServerData& block) {
  // A block needs both times above 0; any other is dropped and the schedule held before stays in
  // force.
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    // The block is stored first because Initialize reads the schedule back from the record; in the
    // other order Setup would get the previous block.
    data->SetLuckyBetLiveEventServerData(block);
    Initialize();
  } else {
    Setup(block, liveEventClientData);
  }
}

void LuckyBetManager::SetActivationData() {
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    data->SetIsLuckyBetFree(true);
    data->SetIsFreeLuckyBetPopupShown(false);
    data->SetHasLuckyBet(false);
    data->SetLastLevelBetShown(0);
  } else {
    _free = true;
    _popupShown = false;
    _bet = false;
    _lastLevelBetShown = 0;
  }
}

void LuckyBetManager::SaveData() {
  if (storage::MonetizationEventsData* data = Data(_prefs)) data->SetLuckyBetLiveEventClientData(liveEventClientData);
}

bool LuckyBetManager::CanActiveEvent() {
  // Missing configuration means unlock level 0, and missing core data means level 0. With an
  // unlock level of 20, level 20 passes and 19 does not.
  const int unlock = _luckyBetConfig ? _luckyBetConfig->unlockLevel : 0;
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  return level >= unlock;
}

bool LuckyBetManager::IsEventActiveInContext(app::CoreLevelContext context) const {
  return IsEventActive() && _contexts.contains(context);
}

bool LuckyBetManager::IsFree() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  return data ? data->IsLuckyBetFree() : _free;
}
bool LuckyBetManager::HasBet() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  return data ? data->HasLuckyBet() : _bet;
}
int LuckyBetManager::LastLevelBetShown() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  return data ? data->LastLevelBetShown() : _lastLevelBetShown;
}

bool LuckyBetManager::IsLuckyBetActiveInContext(app::CoreLevelContext context) const {
  return IsEventActiveInContext(context) && (HasBet() || IsFree());
}

bool LuckyBetManager::IsLuckyBetActiveInCoreGame() {
  return _coreMetaData != nullptr && IsLuckyBetActiveInContext(_coreMetaData->CoreLevelContext);
}

int LuckyBetManager::GetRewardCount(int reward) {
  // A free bet counts even before PlaceBet is called, as the context test accepts either flag.
  // With a coefficient of 3, a reward of 50 becomes 150.
  if (_luckyBetConfig == nullptr || !IsLuckyBetActiveInCoreGame()) return reward;
  return reward * _luckyBetConfig->betCoefficient;
}

bool LuckyBetManager::CanShowLuckyBet() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  const bool popupShown = data ? data->IsFreeLuckyBetPopupShown() : _popupShown;
  return IsEventActive() && IsFree() && !popupShown;
}

bool LuckyBetManager::PlaceBet() {
  if (!IsEventActive()) return false;
  if (HasBet()) return true;
  storage::MonetizationEventsData* data = Data(_prefs);
  // The free flag is not cleared here; DeactivateLuckyBet does that when the bet ends. The balance
  // is tested before anything is written: at a price of 120, a player with 100 coins gets false
  // and keeps them, and one with 120 ends with 0. A price of 0 needs no resource data.
  if (!IsFree()) {
    const int price = _luckyBetConfig ? _luckyBetConfig->coinPriceCount : 0;
    storage::ResourcesData* resources = _prefs ? _prefs->ResourcesData : nullptr;
    if (price > 0) {
      if (resources == nullptr || resources->Coins() < price) return false;
      resources->SetCoins(resources->Coins() - price);
    }
  }
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  if (data) {
    data->SetHasLuckyBet(true);
    data->SetBetStartLevel(level);
    data->SetLastLevelBetShown(level);
    data->SetNumberOfTotalBets(data->NumberOfTotalBets() + 1);
  } else {
    _bet = true;
    _lastLevelBetShown = level;
  }
  return true;
}

void LuckyBetManager::DeactivateLuckyBet() {
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    // The free flag goes together with the bet, so a further bet in the same run has to be paid
    // for until SetActivationData grants a free one again.
    data->SetIsLuckyBetFree(false);
    data->SetHasLuckyBet(false);
    data->SetLastLevelBetShown(0);
  } else {
    _free = false;
    _bet = false;
    _lastLevelBetShown = 0;
  }
}

void LuckyBetManager::SetEventState(EventState state) {
  _forced = true;
  liveEventClientData.isActive = state.isActive;
  _contexts = std::move(state.contexts);
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    data->SetHasLuckyBet(state.isBought);
    data->SetIsLuckyBetFree(state.isFree);
  } else {
    _bet = state.isBought;
    _free = state.isFree;
  }
  // Raised last, so that listeners asking for the state already read the new flags and contexts.
  InvokeOnActivationStateChange();
}

}  // namespace tilvane::economy
