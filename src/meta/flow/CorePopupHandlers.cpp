/*
 * Supplies the conditions, side effects and factory parameters of the map's popup handlers.
 * ShouldShowAutomatically reads saved progress, configs or a manager, and OnShow often changes the
 * very state that was read, so the same popup does not qualify again. A few handlers do work
 * elsewhere: NewPowerUpPopupHandler marks its popup while giving the factory parameter, and
 * MapAreaCompletedPopupHandler takes its area in CanShow.
 */
#include "meta/flow/CorePopupHandlers.h"

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "app/config/AdNetworkConfig.h"
#include "app/config/DesignConfigs.h"
#include "app/services/CoreMetaData.h"
#include "app/services/ProjectData.h"
#include "app/services/UpdateManager.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/DailyRewardManager.h"
#include "economy/shop/ShopManager.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/flow/RainbowAdPopupHandler.h"
#include "platform/device/Application.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "storage/SettingsData.h"

namespace tilvane::meta {

void RatingPopupHandler::Inject(di::Injector& in) {
  // The base injection supplies the popup factory; handlers that add their own dependencies call
  // it first.
  PopupHandlerViaFactory::Inject(in);
  in(_prefs)(_designConfigs)(_coreMetaData);
}

bool RatingPopupHandler::ShouldShowAutomatically() {
  return _prefs->CoreGameData->CurrentLevel() >= _designConfigs->RatingPopupUnlockLevel &&
         !_prefs->GameData->IsRatingPopupShown() && _coreMetaData->HasWonLastLevel;
}

void RatingPopupHandler::OnShow() {
  // Uses up the win, so other code reading HasWonLastLevel after this popup sees false. The saved
  // flag below is what keeps the popup from returning after later wins.
  _coreMetaData->HasWonLastLevel = false;
  _prefs->GameData->SetIsRatingPopupShown(true);
}

std::pair<std::function<void()>, std::function<void()>> ExitConfirmationPopupHandler::GetFactoryParams() {
  // The first callback quits and the second closes the popup; both have the same type, so swapping
  // them would still compile. The second captures the handler, which must outlive the popup.
  return {[] { device::Application::Quit(); }, [this] { ClosePopup(); }};
}

void DailyRewardPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_prefs)(_designConfigs)(_dailyRewardManager);
}

bool DailyRewardPopupHandler::ShouldShowAutomatically() {
  // Two separate conditions: the manager's mark, set in OnShow, and the stored data still holding
  // a reward.
  return _prefs->CoreGameData->CurrentLevel() >= _designConfigs->DailyRewardUnlockLevel &&
         !_dailyRewardManager->IsDailyRewardShown && _prefs->RewardData->HasDailyReward();
}

void DailyRewardPopupHandler::OnShow() { _dailyRewardManager->IsDailyRewardShown = true; }

void NewPowerUpPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_prefs)(_designConfigs);
}

bool NewPowerUpPopupHandler::ShouldShowAutomatically() {
  const int level = _prefs->CoreGameData->CurrentLevel();
  const storage::GameData& game = *_prefs->GameData;
  // The level must equal the unlock level, unlike the >= used for the rating and daily reward.
  // With an unlock level of 10, a player already at level 11 does not get this popup.
  return (level == _designConfigs->HammerBossterUnlockLevel && !game.IsHammerPopupShown()) ||
         (level == _designConfigs->SledgeHammerBossterUnlockLevel && !game.IsSledgehammerPopupShown()) ||
         (level == _designConfigs->HandBossterUnlockLevel && !game.IsGlovePopupShown());
}

// Has a side effect: it saves the booster's popup as shown, so call it only when the popup is
// about to be built. It goes by the level alone and does not check the shown flags; a level that
// matches no unlock gives None.
app::ResourceType NewPowerUpPopupHandler::GetFactoryParam() {
  const int level = _prefs->CoreGameData->CurrentLevel();
  storage::GameData& game = *_prefs->GameData;
  if (level == _designConfigs->HammerBossterUnlockLevel) {
    game.SetIsHammerPopupShown(true);
    return app::ResourceType::HammerBooster;
  }
  if (level == _designConfigs->SledgeHammerBossterUnlockLevel) {
    game.SetIsSledgehammerPopupShown(true);
    return app::ResourceType::LineBlastBooster;
  }
  if (level == _designConfigs->HandBossterUnlockLevel) {
    game.SetIsGlovePopupShown(true);
    return app::ResourceType::HandBooster;
  }
  return app::ResourceType::None;
}

void FreeLifeAdPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_analytics);
}

void FreeLifeAdPopupHandler::OnShow() { _analytics->AdNetwork().OnAdReady(storage::AdZone::FreeLife); }

void FreeGemAdPopupHandler::Inject(di::Injector& in) {
  // Fills the base's _popupFactory itself, under the advert's id, instead of calling the base
  // injection as the other handlers do.
  in.WithId(ui::PurchaseRewardController::FreeCoinAdId, _popupFactory)(_adNetworkManager);
}

ui::PurchaseRewardPopupData FreeGemAdPopupHandler::GetFactoryParam() {
  ui::PurchaseRewardPopupData data;
  // Without a config for the zone the popup gets an empty item list.
  if (const app::AdZoneSegmentConfig* segment = _adNetworkManager->GetAdZoneSegmentConfig(storage::AdZone::FreeGem))
    data.ShopItems.push_back(segment->reward);
  // An empty lambda rather than an unset function, so calling it does nothing instead of throwing.
  data.OnRewardClaimed = [] {};
  data.SourceOrigin = ui::SourceOrigin::None;
  data.ShouldSendPurchaseRewardClaimEvent = false;
  return data;
}

void UpdatePopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_updateManager);
}

bool UpdatePopupHandler::ShouldShowAutomatically() { return _updateManager->CanOpenUpdatePopup(); }

void WelcomeBackPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_projectData);
}

bool WelcomeBackPopupHandler::ShouldShowAutomatically() { return _projectData->CanReceiveWelcomeBackReward; }

// Clears the flag that ShouldShowAutomatically tests, so the popup shows once each time it is set.
void WelcomeBackPopupHandler::OnShow() { _projectData->CanReceiveWelcomeBackReward = false; }

void NewProfileUnlockedPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_prefs);
}

// Nothing here resets the setting, and this handler allows repeats within a session, so the popup
// stays eligible for as long as the setting holds.
bool NewProfileUnlockedPopupHandler::ShouldShowAutomatically() { return _prefs->SettingsData->HasNewAvatarUnlockedPopup(); }

void BanPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_prefs);
}

bool BanPopupHandler::ShouldShowAutomatically() { return _prefs->GameData->IsBannedFromGame(); }

void LetterPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_letterManager);
}

void LetterPopupHandler::OnShow() {
  // The letter is fetched only now, when the popup is on show, which is why the empty case has to
  // close it again.
  std::optional<LetterInfo> letter = _letterManager->GetLetter();
  if (!letter) {
    ClosePopup();
    return;
  }
  if (LetterPopupController* popup = GetPopupController()) popup->Setup(*letter);
}

void MapAreaCompletedPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_mapAreaManager);
}

// Not a plain query: it pops the area from the manager and replaces _area, so call it once per
// showing. A second call would drop the area just taken, and GetFactoryParam would then use the
// next one or a default.
bool MapAreaCompletedPopupHandler::CanShow() {
  _area = _mapAreaManager->PopRecentlyCompletedArea();
  return _area.has_value();
}

void AlternativePaymentNotifPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_shopManager)(_prefs);
}

bool AlternativePaymentNotifPopupHandler::ShouldShowAutomatically() { return _shopManager->CanShowAlternativePaymentNotif(); }

// Records the notice in the saved game data as soon as it is shown, without waiting for the player
// to answer it.
void AlternativePaymentNotifPopupHandler::OnShow() { _prefs->GameData->SetIsAlternativePaymentNotifShown(true); }

}  // namespace tilvane::meta

namespace tilvane::meta {

void RainbowAdPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_analytics);
}

// Reports the advert as ready at the moment its offer appears, as FreeLifeAdPopupHandler does for
// its own zone.
void RainbowAdPopupHandler::OnShow() { _analytics->AdNetwork().OnAdReady(storage::AdZone::FreeRainbow); }

}  // namespace tilvane::meta
