/*
 * Keeps the event's schedule and state in step with the stored progression data, and works out the
 * cash a won level pays. A schedule block arrives through the receiver, is stored by
 * SaveLiveEventData and then reaches Setup through Initialize, which reads it back from storage.
 * The storage pointers are checked before use, since the bindings are optional.
 */
#include "live_events/FashionGameManager.h"

#include <algorithm>

#include "economy/shop/ResourceManager.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/ResourcesData.h"

namespace tilvane::live_events {

FashionGameManager::~FashionGameManager() {
  // The subscribed callback captures this, so it must be removed before the object goes.
  if (_receivers && _reinitializeSubscription) _receivers->fashionGame.OnReinitialize.Remove(_reinitializeSubscription);
}

void FashionGameManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_playerPrefsManager).Optional(_config).Optional(_receivers).Optional(_resourceManager);
}

void FashionGameManager::Initialize() {
  // SaveLiveEventData calls Initialize again for each stored block; the check on the subscription
  // id keeps that from adding a second callback, which would handle every block twice.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription =
        _receivers->fashionGame.OnReinitialize.Add([this](const LiveEventServerData& block) { SaveLiveEventData(block); });
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    auto& data = *_playerPrefsManager->ProgressionEventsData;
    Setup(data.FashionGameLiveEventServerData(), data.FashionGameLiveEventClientData());
  }
}

void FashionGameManager::SaveLiveEventData(const LiveEventServerData& data) {
  // A block missing either time leaves the stored schedule and the running state untouched.
  if (data.startTime <= 0 || data.endTime <= 0) return;
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData) {
    // The block has to be stored first, because Initialize sets the event up from the stored data
    // and not from this argument.
    _playerPrefsManager->ProgressionEventsData->SetFashionGameLiveEventServerData(data);
    Initialize();
  } else {
    // Without storage the block is used directly, together with the client data already in memory.
    Setup(data, liveEventClientData);
  }
}

bool FashionGameManager::CanActiveEvent() {
  // With no stored level the player counts as level 0. For an unlock level of 20, level 19 gives
  // false and 20 gives true; without a config the threshold is 0.
  const int level = _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  return level >= (_config ? _config->fashionGameUnlockLevel : 0);
}

void FashionGameManager::SetActivationData() {
  if (!_playerPrefsManager) return;
  if (storage::FashionData* fashion = _playerPrefsManager->FashionData) {
    // Progress and tutorial flags outlive a round in storage, so they are cleared here or the new
    // round would resume from the last one's.
    fashion->SetLastDoneTaskNumberInProgressBar(0);
    fashion->SetLastSeenTaskNumberInProgressBar(0);
    fashion->SetLastOpenedRewardBoxTaskNumber(0);
    fashion->SetIsFashionGameActivationScenarioShown(false);
    fashion->SetIsFirstTutorialDone(false);
    fashion->SetIsSecondTutorialDone(false);
    fashion->SetIsThirdTutorialDone(false);
    fashion->SetIsForthTutorialDone(false);
    fashion->SetIsFourAndHalvesTutorialDone(false);
    fashion->SetIsFifthTutorialDone(false);
    fashion->SetShouldStartFourthTutorial(false);
  }
  // A new round starts from the configured cash, through the economy when the game has one.
  const int initialCash = _config ? _config->initialCashAmount : 0;
  // Only one of the two paths sets the cash. The direct write is clamped at 0, so a configured -5
  // is stored as 0.
  if (_resourceManager) _resourceManager->ResetCash(initialCash);
  else if (_playerPrefsManager->ResourcesData) _playerPrefsManager->ResourcesData->SetCash(std::max(initialCash, 0));
}

void FashionGameManager::SaveData() {
  if (_playerPrefsManager && _playerPrefsManager->ProgressionEventsData)
    _playerPrefsManager->ProgressionEventsData->SetFashionGameLiveEventClientData(liveEventClientData);
}

int FashionGameManager::MainLossesInCurrentLevel() const {
  if (!_playerPrefsManager || !_playerPrefsManager->DDAData) return 0;
  // The losses are read from the Main context, whichever context the won level belongs to.
  return _playerPrefsManager->DDAData->GetDDaContextData(app::CoreLevelContext::Main).loseCountInCurrentLevel;
}

int FashionGameManager::CalculateFashionCash(const app::CashLevel& cashLevel, app::LevelDifficulty difficulty) const {
  if (!IsFashionGameActive()) return 0;
  return cashLevel.GetCash(difficulty, MainLossesInCurrentLevel());
}

}  // namespace tilvane::live_events
