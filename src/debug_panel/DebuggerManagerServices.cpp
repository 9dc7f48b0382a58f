// The advert, purchase, notification and state commands.
#include <algorithm>
#include <chrono>

#include "analytics/NotificationManager.h"
#include "app/config/ShopPackages.h"
#include "app/services/DateTime.h"
#include "app/services/GameState.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "app/states/GameStateManager.h"
#include "debug_panel/DebuggerManager.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopStateEntity.h"
#include "live_events/WardrobeManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/MetaGameDependencyResolver.h"
#include "meta/flow/PopupManager.h"
#include "storage/AdNetworkData.h"
#include "storage/GameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/WelcomeBackManager.h"

namespace tilvane::debug_panel {

namespace {

// 5 * 3600 is 18,000 seconds, scaled to ticks because CoolDownVideoAd subtracts from DateTime's
// tick count.
constexpr std::int64_t kCoolDownTicks = 5 * 3600 * app::DateTime::TicksPerSecond;

// A missing state manager counts as not being in the map, so callers need no null check of their
// own.
bool InMap(const app::GameStateManager* gameStateManager) {
  return gameStateManager && gameStateManager->CurrentState().Value() == app::GameState::Map;
}

// Looked up on every call rather than kept in a member. Returns null when there is no resolver, so
// callers must test the result.
meta::LetterManager* MapLetterManager() {
  meta::MetaGameDependencyResolver* resolver = meta::MetaGameDependencyResolver::GetInstance();
  return resolver ? resolver->GetLetterManager() : nullptr;
}

}  // namespace

// Works in two steps: the zone's cohort config is fetched, then its segment index. Without a
// manager the answer is 0, which a caller cannot tell from a real index 0.
int DebuggerManager::GetAdSegmentIndex(storage::AdZone adZone) {
  if (!_adNetworkManager) return 0;
  return _adNetworkManager->GetAdZoneSegmentConfigIndex(_adNetworkManager->GetAdZoneCohortConfig(adZone));
}

// Makes the free-gem advert look as if it was last used five hours earlier, so 14:00 becomes
// 09:00. Repeated calls keep moving it back.
void DebuggerManager::CoolDownVideoAd() {
  if (!_playerPrefsManager || !_playerPrefsManager->AdNetworkData) return;
  storage::AdNetworkData& data = *_playerPrefsManager->AdNetworkData;
  storage::AdZoneData& freeGem = data.FreeGem();
  // The stored value is in DateTime's binary form, so it must be decoded before ticks are
  // subtracted and encoded again when written.
  app::DateTime lastUsed = app::DateTime::FromBinary(freeGem.lastUsedTime);
  // Near the calendar's first day the earliest date-time is kept, where date arithmetic would fail.
  lastUsed.Ticks = std::max<std::int64_t>(0, lastUsed.Ticks - kCoolDownTicks);
  // Written through the data object's setter, with the zone passed by reference, rather than by
  // assigning lastUsedTime directly.
  data.SetLastUsedTime(freeGem, lastUsed.ToBinary());
}

// Goes straight to showing a rewarded advert, in the free-life zone, from the requested network.
void DebuggerManager::LoadAd(storage::AdNetwork adNetwork) {
  if (_adNetworkManager) _adNetworkManager->ShowRewardedAd(storage::AdZone::FreeLife, nullptr, adNetwork);
}

void DebuggerManager::SwitchAdProvider() {}

// AdNetwork::None stands for "no manager" here.
storage::AdNetwork DebuggerManager::GetCurrentAdNetwork() {
  return _adNetworkManager ? _adNetworkManager->GetCurrentAdNetwork(false) : storage::AdNetwork::None;
}

void DebuggerManager::OpenAdNetworkDebugger() {
  if (_adNetworkManager) _adNetworkManager->OpenAdNetworkDebugger();
}

// Needs both the shop manager and the package list, since the product id comes from the latter.
// The purchase goes through the shop's regular Purchase call.
void DebuggerManager::TestPurchase() {
  if (_shopManager && _packages) _shopManager->Purchase(_packages->testPackageId, economy::ShopStateEntity::Default);
}

void DebuggerManager::ScheduleNotificationsNow() {
  if (_notificationManager) _notificationManager->ScheduleNotificationsNow();
}

// The delay is in seconds from now and is passed on unchanged.
void DebuggerManager::ScheduleTestNotification(int timeFromNowSeconds) {
  if (_notificationManager) _notificationManager->ScheduleTestNotification(timeFromNowSeconds);
}

void DebuggerManager::PlayTrailer() {
  if (_trailerLoaderFactory != nullptr) _trailerLoaderFactory->Create();
}

// Overwrites the three stored values rather than adding to them: passing 500 coins leaves 500,
// whatever was there before.
void DebuggerManager::SetPiggyBankActivationData(int piggyBankCoin, int piggyBankPurchasedCount,
                                                 bool isPiggyBankIntroShown) {
  if (!_playerPrefsManager || !_playerPrefsManager->MonetizationEventsData) return;
  storage::MonetizationEventsData& data = *_playerPrefsManager->MonetizationEventsData;
  data.SetPiggyBankCoin(piggyBankCoin);
  data.SetPiggyBankTotalPurchasedCount(piggyBankPurchasedCount);
  data.SetIsPiggyBankIntroShown(isPiggyBankIntroShown);
}

// Each step has its own null check, so a missing service skips that step and the rest still run.
// Initialize stays last so that the manager starts with the new visit time, the reward flag and
// the cleared popup record in place.
void DebuggerManager::SetWelcomeBackData(std::int64_t passedTime) {
  // The argument is stored directly as the last visit time; nothing is subtracted from the current
  // time here.
  if (_playerPrefsManager && _playerPrefsManager->GameData) _playerPrefsManager->GameData->SetLastGameVisitTime(passedTime);
  if (_projectData) _projectData->CanReceiveWelcomeBackReward = true;
  meta::MetaGameDependencyResolver* resolver = meta::MetaGameDependencyResolver::GetInstance();
  // Without this, a welcome-back popup already shown in this session would remain recorded as
  // shown.
  if (resolver && resolver->GetPopupManager())
    resolver->GetPopupManager()->ClearPopupShownInSessionRecord<meta::WelcomeBackPopupHandler>();
  if (_welcomeBackManager) _welcomeBackManager->Initialize();
}

void DebuggerManager::ClearWardrobeData() {
  if (_wardrobeManager) _wardrobeManager->ClearData();
}

void DebuggerManager::ClearWardrobeTutorialDone() {
  if (_wardrobeManager) _wardrobeManager->ClearTutorialDone();
}

// Requires the map state; elsewhere the command logs why and changes nothing.
void DebuggerManager::ClearLetterClaims() {
  if (!InMap(_gameStateManager)) {
    app::LogHelper::WriteLog("[DebuggerManager]: Have to be in map to clear letter claims.");
    return;
  }
  // In the map but without a resolver or letter manager, the command ends silently, with no log
  // line.
  if (meta::LetterManager* letters = MapLetterManager()) letters->ClearClaims();
}

// Same map requirement as clearing claims, with its own log text so the two refusals can be told
// apart.
void DebuggerManager::CheckForLetterUpdates() {
  if (!InMap(_gameStateManager)) {
    app::LogHelper::WriteLog("[DebuggerManager]: Have to be in map to update letters.");
    return;
  }
  if (meta::LetterManager* letters = MapLetterManager()) letters->CheckForInboxUpdates();
}

void DebuggerManager::ActiveIsolateMode() {
  if (_isolateModeManager) _isolateModeManager->ActiveIsolateMode();
}

// Requests the core game with the HelpTeamMate context. Unlike the letter commands, it does not
// look at the current state first.
void DebuggerManager::ChangeStateToHelpTeamMate() {
  if (_gameStateManager) _gameStateManager->ChangeState(app::GameState::CoreGame, app::CoreLevelContext::HelpTeamMate);
}

}  // namespace tilvane::debug_panel
