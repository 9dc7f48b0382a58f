/*
 * Decides which live event popup may come up by itself on the map, how it ranks against the
 * others, and what is remembered once it has been shown. A handler gets its collaborators in
 * Inject, answers ShouldShowAutomatically from an event manager and saved or shared flags, and in
 * OnShow writes the marks that later answers depend on. Those marks live in the saved preferences,
 * the core and scene data, the managers or the handler itself, and the place decides how long a
 * popup stays silent. The season pass and the reward pass run through the same templates, with a
 * side type choosing the manager and the saved record.
 */
#include "meta/flow/LiveEventPopupHandlers.h"

#include "app/services/CoreMetaData.h"
#include "app/services/ServerTimeManager.h"
#include "economy/shop/LuckyWheelManager.h"
#include "economy/shop/ShopData.h"
#include "live_events/CatEventManager.h"
#include "app/config/ShopPackages.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/WardrobeManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/NLMetaManager.h"
#include "meta/flow/TutorialManager.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/InstantShowDownData.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"

namespace tilvane::meta {

void IslandTreasurePopupHandler::Inject(di::Injector& in) {
  // This Inject stands in for the base's, so the base's own injection runs only because it is
  // called here. The handlers below follow the same pattern.
  PopupHandlerViaFactory::Inject(in);
  in(_islandTreasureManager)(_prefs);
}

bool IslandTreasurePopupHandler::ShouldShowAutomatically() {
  // The saved number is the first level past the range of the last treasure shown. With a start at
  // level 20 and 5 steps, showing the popup saves 25, so levels 20 to 24 fail the comparison and
  // the popup stays away until level 25 is reached and a treasure is active then.
  return _islandTreasureManager->IsIslandTreasureActiveAtMeta() &&
         _prefs->CoreGameData->CurrentLevel() >= _prefs->GameData->LastShownIslandTreasurePopupLevelNumber();
}

void IslandTreasurePopupHandler::CreatePopup() {
  ui::IslandTreasurePopupController* popup = GetPopupFactory()->Create();
  const app::IslandTreasureData* treasure = _islandTreasureManager->CurrentTreasureData;
  // The count runs to the end of the range: start 20, 5 steps and current level 22 give 20 + 5 -
  // 22 = 3. Without treasure data the popup keeps its own default text, and Track is still
  // reached, with a null popup as well.
  if (popup && treasure)
    popup->SetRemainedLevels(treasure->StartLevelNumber + treasure->Steps - _prefs->CoreGameData->CurrentLevel());
  Track(popup);
}

void IslandTreasurePopupHandler::OnShow() {
  const app::IslandTreasureData* treasure = _islandTreasureManager->CurrentTreasureData;
  // Must be the same sum that CreatePopup counts down to, since ShouldShowAutomatically compares
  // the current level with it. Without treasure data the old mark stays in place.
  if (treasure) _prefs->GameData->SetLastShownIslandTreasurePopupLevelNumber(treasure->StartLevelNumber + treasure->Steps);
}

void ParrotPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_parrotEventManager)(_prefs)(_coreMetaData)(_shopData);
}

bool ParrotPopupHandler::ShouldShowAutomatically() {
  // CheckEventActivation stands first so that it is called even when the tutorial is not done or
  // the popup was already shown. Moving it behind the other tests would skip the call in those
  // cases.
  return _parrotEventManager->CheckEventActivation() && _prefs->ProgressionEventsData->IsParrotTutorialDone() &&
         !_coreMetaData->ShownPopups.contains(typeid(ParrotPopupHandler));
}

// The shop data is shared, so the value stays there after the popup is gone. It is written at
// every show, however the popup was opened.
void ParrotPopupHandler::OnShow() { _shopData->OpenMethod = economy::EventTriggerMethod::OnDemand; }

void CatProgressionEventPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_catEventManager)(_shopData);
}

bool CatProgressionEventPopupHandler::ShouldShowAutomatically() { return _catEventManager->CheckEventActivation(); }

void CatProgressionEventPopupHandler::OnShow() { _shopData->OpenMethod = economy::EventTriggerMethod::OnDemand; }

void CatSagaPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_coreMetaData)(_prefs)(_metaSceneData);
}

bool CatSagaPopupHandler::ShouldShowAutomatically() {
  // The saga appears only on the way back from a cat event level, and only while the saved event
  // data still says active. An event that ended during the level therefore brings no saga.
  return _coreMetaData->CoreLevelContext == app::CoreLevelContext::CatEvent &&
         _prefs->ProgressionEventsData->CatLiveEventClientData().isActive && !_metaSceneData->IsCatSagaShown;
}

// Kept in the shared scene data and not in the handler, so a newly made handler working with the
// same scene data still finds it.
void CatSagaPopupHandler::OnShow() { _metaSceneData->IsCatSagaShown = true; }

// Both sides hand out their record as the common base, which lets one template body serve either
// pass. The reference is to the stored object itself, so setters called through it change that
// object.
storage::SeasonPassBaseData& SeasonPassSide::Data(storage::PlayerPrefsManager& prefs) { return *prefs.SeasonPassData; }
storage::SeasonPassBaseData& RewardPassSide::Data(storage::PlayerPrefsManager& prefs) { return *prefs.RewardPassData; }

template <class TSide>
bool PassRules<TSide>::IsShownInRun(const std::type_info& handler) const {
  // The key is the type of the concrete handler class. That is why the templates below pass
  // typeid(TSelf) and not their own type, which would be a different key.
  return _coreMetaData->ShownPopups.contains(handler);
}

template <class TController, class TSide, class TSelf, class TMainHandler>
bool PassActivationPopupHandler<TController, TSide, TSelf, TMainHandler>::ShouldShowAutomatically() {
  // Asking the event activates it when its time and the player's level have come.
  if (!this->_passManager->CheckEventActivation() || this->IsShownInRun(typeid(TSelf)) || this->IsShownInRun(typeid(TMainHandler)))
    return false;
  // The flags are tested after the activation call above, so they reflect the state that call
  // leaves behind.
  storage::SeasonPassBaseData& data = this->Data();
  // This is the exact opposite of the test in the main popup's handler. An active pass whose
  // scenario has not played gives true here and false there; once the scenario has played the
  // answers swap. Change both together, or the two popups could compete or both stay silent.
  return !data.LiveEventClientData().isActive || !data.IsSeasonPassActivationScenarioShown();
}

template <class TController, class TSide, class TSelf, class TActivationHandler>
bool PassMainPopupHandler<TController, TSide, TSelf, TActivationHandler>::ShouldShowAutomatically() {
  // Asks only whether the event is active, unlike the activation handler, which makes the
  // activating call. The shown test on the activation handler keeps the main popup from following
  // it in the same run, even though the scenario flag may have been set meanwhile.
  if (!this->_passManager->IsEventActive() || this->IsShownInRun(typeid(TSelf)) ||
      this->IsShownInRun(typeid(TActivationHandler)))
    return false;
  storage::SeasonPassBaseData& data = this->Data();
  return data.LiveEventClientData().isActive && data.IsSeasonPassActivationScenarioShown();
}

template <class TController, class TSide, class TSelf, class TActivationHandler>
bool PassReadyRewardsPopupHandler<TController, TSide, TSelf, TActivationHandler>::ShouldShowAutomatically() {
  storage::SeasonPassBaseData& data = this->Data();
  // The manager's step condition is asked last, only for an active pass without a golden ticket
  // and with neither popup shown in this run.
  return data.LiveEventClientData().isActive && !data.IsSeasonPassGoldenTicketPurchased() &&
         !this->IsShownInRun(typeid(TSelf)) && !this->IsShownInRun(typeid(TActivationHandler)) &&
         this->_passManager->CheckReadyRewardPopupStepCondition();
}

template <class TController, class TSide, class TSelf, class TActivationHandler>
void PassReadyRewardsPopupHandler<TController, TSide, TSelf, TActivationHandler>::OnShow() {
  // The step is read from the manager at the moment of showing, not when the popup was chosen, and
  // goes into the data of the pass this handler serves. Unlike the shown popups of the run, it is
  // part of the saved record.
  this->Data().SetSeasonPassLastShowReadyRewardsStep(this->_passManager->GetReadyRewardsStep());
}

template <class TSide>
bool PassFinishPopupHandler<TSide>::ShouldShowAutomatically() {
  // The saved active flag and the run's shown popups are not consulted here. The manager alone
  // decides, and OnShow reports back to it.
  return this->_passManager->ShouldShowFinishPopup();
}

template <class TSide>
void PassFinishPopupHandler<TSide>::OnShow() {
  this->_passManager->ReportFinishPopupShown();
}

// The template bodies are in this source file because they need the complete manager types and,
// for typeid, the complete handler classes. These instantiations emit the code that other
// translation units link against. The arguments have to match the base classes named in the
// header, and another pass would need its own set of lines.
template class PassRules<SeasonPassSide>;
template class PassRules<RewardPassSide>;
template class PassActivationPopupHandler<SeasonPassActivationPopupController, SeasonPassSide, SeasonPassActivationPopupHandler,
                                          SeasonPassPopupHandler>;
template class PassActivationPopupHandler<RewardPassActivationPopupController, RewardPassSide, RewardPassActivationPopupHandler,
                                          RewardPassPopupHandler>;
template class PassMainPopupHandler<SeasonPassPopupController, SeasonPassSide, SeasonPassPopupHandler, SeasonPassActivationPopupHandler>;
template class PassMainPopupHandler<RewardPassPopupController, RewardPassSide, RewardPassPopupHandler, RewardPassActivationPopupHandler>;
template class PassReadyRewardsPopupHandler<SeasonPassReadyRewardsPopupController, SeasonPassSide,
                                            SeasonPassReadyRewardsPopupHandler, SeasonPassActivationPopupHandler>;
template class PassReadyRewardsPopupHandler<RewardPassReadyRewardsPopupController, RewardPassSide,
                                            RewardPassReadyRewardsPopupHandler, RewardPassActivationPopupHandler>;
template class PassFinishPopupHandler<SeasonPassSide>;
template class PassFinishPopupHandler<RewardPassSide>;

void LuckyWheelPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_tutorialManager)(_metaSceneData)(_luckyWheelManager)(_serverTimeManager);
}

bool LuckyWheelPopupHandler::ShouldShowAutomatically() {
  // The tutorial mark is set in OnShow only when a popup really came, so a check that found the
  // wheel unavailable does not use up the tutorial.
  return _tutorialManager->HasLuckyWheelTutorial() && !_metaSceneData->IsLuckyWheelTutorialShown &&
         _luckyWheelManager->IsLuckyWheelActive() && _serverTimeManager->IsInitialized();
}

void LuckyWheelPopupHandler::CreatePopupAutomatically() {
  // Cleared before the check starts: if a callback runs before the call returns, clearing
  // afterwards would wipe its result. Both callbacks hold a plain pointer to this handler, so it
  // has to stay alive until one of them has run.
  _closedWithoutPopup = false;
  _luckyWheelManager->CheckLuckyWheelState([this] { CreatePopup(); }, [this] { _closedWithoutPopup = true; });
}

void LuckyWheelPopupHandler::OnShow() {
  // There is no popup to show in this case. The early return keeps the tutorial mark below unset,
  // and the flag is cleared before Close so that it does not carry over to a later show.
  if (_closedWithoutPopup) {
    _closedWithoutPopup = false;
    Close();
    return;
  }
  _metaSceneData->IsLuckyWheelTutorialShown = true;
}

void PrizeInBoxPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_prizeInBoxManager);
}

bool PrizeInBoxPopupHandler::ShouldShowAutomatically() {
  // The activation call comes first and so is made even when the event was already shown.
  return _prizeInBoxManager->CheckEventActivation() && !_prizeInBoxManager->IsEventShown;
}

void NLMainPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_nlMetaManager)(_nlManager)(_coreMetaData)(_metaSceneData)(_prefs);
}

bool NLMainPopupHandler::ShouldShowAutomatically() { return _nlMetaManager->ShouldShowMainScreen(); }

bool NLMainPopupHandler::ShouldShowAutomaticallyMoreThanOncePerSession() {
  // The flag belongs to this handler, so within one handler's life the answer turns false after
  // the first show, while the level context may still be NL.
  return _coreMetaData->CoreLevelContext == app::CoreLevelContext::NL && !_isShown;
}

std::int32_t NLMainPopupHandler::GetPriority() {
  // The level context is read at each call, so the rank follows the last level played and is not
  // fixed when the handler is made.
  return _coreMetaData->CoreLevelContext == app::CoreLevelContext::NL ? AfterNLLevelPriority : 1;
}

void NLMainPopupHandler::OnShow() {
  _isShown = true;
  _metaSceneData->IsNLPopupShown = true;
  // Every save rewrites the NL record; a screen shown again changes nothing to save.
  if (!_prefs->NLData->IsMainScreenShown()) _prefs->NLData->SetIsMainScreenShown(true);
  // Three owners are told of the show: the handler, the scene data and the saved record. The
  // manager's flag is then taken down, so that whoever reads it next no longer sees the scenario
  // as fresh.
  _nlManager->IsScenarioJustShown = false;
}

void MissionsPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_missionsManager)(_coreMetaData);
}

bool MissionsPopupHandler::ShouldShowAutomatically() { return _missionsManager->CheckEventActivation(); }

bool MissionsPopupHandler::ShouldShowAutomaticallyMoreThanOncePerSession() {
  // An entry under this handler's type lifts the limit of one show. OnShow removes the entry, so
  // one lift pays for one further show and a new one has to be put in for the next.
  return _coreMetaData->ActionSessionLimitLifts.contains(typeid(MissionsPopupHandler));
}

void MissionsPopupHandler::OnShow() { _coreMetaData->ActionSessionLimitLifts.erase(typeid(MissionsPopupHandler)); }

void RocketCannonPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_rocketCannonManager)(_metaSceneData)(_metaGameStateManager);
}

bool RocketCannonPopupHandler::ShouldShowAutomatically() {
  return _rocketCannonManager->CheckEventActivation() && !_metaSceneData->IsRocketCannonPopupShown;
}

std::function<void()> RocketCannonPopupHandler::GetFactoryParam() {
  // On the first show the flag is false and the popup gets an empty function. OnShow then sets it,
  // so the next creation takes the flag down and returns the callback, and the show after that
  // raises it again. A creation not followed by OnShow leaves the flag false, and the following
  // popup gets an empty function again.
  if (!_metaSceneData->RocketCannonOpenPreLevelOnClick) return {};
  _metaSceneData->RocketCannonOpenPreLevelOnClick = false;
  return [this] { _metaGameStateManager->ChangeState(MetaSceneState::LevelStatus); };
}

void RocketCannonPopupHandler::OnShow() {
  _metaSceneData->IsRocketCannonPopupShown = true;
  // Set on every show, because GetFactoryParam takes it down each time it returns the callback.
  _metaSceneData->RocketCannonOpenPreLevelOnClick = true;
}

void WardrobeActivationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_wardrobeManager);
}

bool WardrobeActivationPopupHandler::ShouldShowAutomatically() {
  return _wardrobeManager->GetCurrentPopupHandlerType(false) == live_events::WardrobePopupKind::Activation;
}

namespace {

bool IsMedalRacePopupFor(live_events::MedalRaceManager& manager, const app::CoreMetaData& core,
                         live_events::MedalRacePopupKind kind) {
  // The straight-to-popup flag replaces only the CanShowPopup test; the kind must match in any
  // case. With the flag set, CanShowPopup false and the kind Main, the main handler answers true
  // and the activation handler false. Asking does not spend the flag, so both handlers can ask
  // before one is shown.
  return (core.GoStraightToMedalRacePopup || manager.CanShowPopup()) && manager.GetCurrentPopupKind() == kind;
}

}  // namespace

void MedalRaceMainPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_medalRaceManager)(_coreMetaData);
}

bool MedalRaceMainPopupHandler::ShouldShowAutomatically() {
  return IsMedalRacePopupFor(*_medalRaceManager, *_coreMetaData, live_events::MedalRacePopupKind::Main);
}

bool MedalRaceMainPopupHandler::ShouldShowAutomaticallyMoreThanOncePerSession() {
  return _coreMetaData->CoreLevelContext == app::CoreLevelContext::MedalRace && !_isShown;
}

std::int32_t MedalRaceMainPopupHandler::GetPriority() {
  return _coreMetaData->CoreLevelContext == app::CoreLevelContext::MedalRace ? AfterMedalRaceLevelPriority : 1;
}

void MedalRaceMainPopupHandler::OnShow() {
  _isShown = true;
  // Left set, the flag would let later queries pass without CanShowPopup.
  _coreMetaData->GoStraightToMedalRacePopup = false;
}

void MedalRaceActivationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_medalRaceManager)(_coreMetaData);
}

bool MedalRaceActivationPopupHandler::ShouldShowAutomatically() {
  return IsMedalRacePopupFor(*_medalRaceManager, *_coreMetaData, live_events::MedalRacePopupKind::Activation);
}

void MedalRaceActivationPopupHandler::OnShow() {
  _coreMetaData->IsMedalRaceActivationPopupShown = true;
  // The flag may lead to either popup, depending on the kind the manager reports, so this handler
  // has to take it down as well.
  _coreMetaData->GoStraightToMedalRacePopup = false;
}

void KnightRaceActivationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_knightRaceManager);
}

bool KnightRaceActivationPopupHandler::ShouldShowAutomatically() { return _knightRaceManager->CanShowActivationPopup(); }

void KnightRaceMainPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_knightRaceManager);
}

bool KnightRaceMainPopupHandler::ShouldShowAutomatically() { return _knightRaceManager->ShouldShowMainPopup; }

// Uses up the request. The handler allows repeats, so this flag is what keeps the popup from
// coming up again at once.
void KnightRaceMainPopupHandler::OnShow() { _knightRaceManager->ShouldShowMainPopup = false; }

void KnightRaceInfoPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_knightRaceManager);
}

// The forcing flag opens the info popup here and is separate from the flag of the main popup's
// handler. With both set, the info popup ranks 20 against 1, and clearing its flag leaves the main
// popup's request standing.
bool KnightRaceInfoPopupHandler::ShouldShowAutomatically() { return _knightRaceManager->ForceShowMainPopup; }

std::int32_t KnightRaceInfoPopupHandler::GetPriority() { return _knightRaceManager->ForceShowMainPopup ? ForcedPriority : 0; }

void KnightRaceInfoPopupHandler::OnShow() { _knightRaceManager->ForceShowMainPopup = false; }

void NewMissionActivationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_newMissionManager);
}

bool NewMissionActivationPopupHandler::ShouldShowAutomatically() { return _newMissionManager->CanShowActivationPopup(); }

void InstantShowDownPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_instantShowDownManager)(_prefs);
}

bool InstantShowDownPopupHandler::ShouldShowAutomatically() {
  return _instantShowDownManager->ShouldShowMainPopup && !_hasShownStateInSession;
}

void InstantShowDownPopupHandler::OnShow() {
  _instantShowDownManager->ShouldShowMainPopup = false;
  constexpr auto out = storage::InstantShowDownGameMode::OutOfCompetition;
  // When the player is out of competition and the last seen state was the same, the popup has
  // nothing new to tell, so it is silenced for the rest of this handler's life. If the last seen
  // state was another one, it may return whenever the manager raises its flag.
  if (_instantShowDownManager->GetGameState() == out && _prefs->InstantShowDownData->LastSeenGameState() == out)
    _hasShownStateInSession = true;
}

void SpaceRaceActivationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_spaceRaceManager);
}

bool SpaceRaceActivationPopupHandler::ShouldShowAutomatically() { return _spaceRaceManager->CanShowActivationPopup(); }

void SpaceRaceMainPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_spaceRaceManager);
}

bool SpaceRaceMainPopupHandler::ShouldShowAutomatically() { return _spaceRaceManager->ShouldShowMainPopup; }

// The forcing flag only lifts the rank from 1 to 20. It does not open the popup, which still needs
// ShouldShowMainPopup.
std::int32_t SpaceRaceMainPopupHandler::GetPriority() { return _spaceRaceManager->ForceShowMainPopup ? ForcedPriority : 1; }

void SpaceRaceMainPopupHandler::OnShow() { _spaceRaceManager->ShouldShowMainPopup = false; }

}  // namespace tilvane::meta
