/*
 * Decides when the team and referral popups come up on the map by themselves, and gives other code
 * narrow interfaces for opening them on demand. Handlers answer ShouldShowAutomatically from
 * injected managers and data, and some OnShow methods then set a flag in MetaSceneData that turns
 * the answer false. The small classes whose names end in Popups mostly forward to the shared
 * PopupManager. Each handler's Inject calls the base class's Inject first, so both levels are
 * wired before the handler is used.
 */
#include "meta/flow/TeamPopupHandlers.h"

#include "meta/flow/TutorialManager.h"

#include "app/config/TeamsTournamentConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/DateTime.h"
#include "app/services/Utils.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasks/TaskListData.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TeamData.h"
#include "teams/TeamChestManager.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamMetaWorldManager.h"
#include "teams/state/TeamStorageManager.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/screens/TeamPanelManager.h"

namespace tilvane::meta {

void TeamsTournamentActivationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_tournamentManager)(_teamGeneralData)(_metaSceneData)(_prefs);
}

// This handler and the join handler below test opposite sides of IsInTeam, so for one state of the
// data at most one of them answers true.
bool TeamsTournamentActivationPopupHandler::ShouldShowAutomatically() {
  return _tournamentManager->CheckEventActivation() && !_metaSceneData->IsTeamsTournamentActivationPopupShown &&
         !_prefs->TeamData->HasEnteredTeamsTournament() && _teamGeneralData->IsInTeam() &&
         _teamGeneralData->IsTeamFeatureInitialized;
}

// Set on showing, not when the popup is found due, so one that was due but did not come up stays
// due.
void TeamsTournamentActivationPopupHandler::OnShow() { _metaSceneData->IsTeamsTournamentActivationPopupShown = true; }

void TeamsTournamentJoinTeamPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_tournamentManager)(_teamGeneralData)(_metaSceneData)(_prefs);
}

// Has a flag separate from the activation popup's, so a player who saw this one and then joins a
// team can still get the other.
bool TeamsTournamentJoinTeamPopupHandler::ShouldShowAutomatically() {
  return _tournamentManager->CheckEventActivation() && !_metaSceneData->IsTeamsTournamentJoinPopupShown &&
         !_prefs->TeamData->HasEnteredTeamsTournament() && !_teamGeneralData->IsInTeam() &&
         _teamGeneralData->IsTeamFeatureInitialized;
}

void TeamsTournamentJoinTeamPopupHandler::OnShow() { _metaSceneData->IsTeamsTournamentJoinPopupShown = true; }

void TeamsTournamentReminderPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_tournamentManager)(_teamGeneralData)(_tournamentData)(_tournamentConfig);
}

bool TeamsTournamentReminderPopupHandler::ShouldShowAutomatically() {
  if (!_tournamentManager->IsEventActive() || !_teamGeneralData->IsTeamFeatureInitialized) return false;
  const std::optional<teams::Team>& team = _teamGeneralData->CurrentTeam();
  // The optional is tested before it is read through, and metaData before lastScoreSubmitted is
  // taken from it below.
  if (!team || !team->metaData) return false;
  // A score of 0 goes on to the time test, while 1 already ends it.
  if (!_tournamentData->SelfTeamRecord() || _tournamentData->SelfTeamScore >= 1) return false;
  // Whole hours since the last score: the hours part of the difference alone would wrap every day, so a
  // team silent for 25 hours would not be reminded with a minimum of 3.
  const app::DateTime lastScore = app::Utils::GetDateTimeFromUtc(team->metaData->lastScoreSubmitted);
  // Integer division drops the unfinished hour: with a minimum of 3, a score 2 hours 59 minutes
  // old gives 2 and no reminder, and one exactly 3 hours old gives 3 and a reminder. A score time
  // ahead of the clock gives zero or less, which stays below any positive minimum.
  const std::int64_t hours = (app::DateTime::UtcNow().Ticks - lastScore.Ticks) / (app::DateTime::TicksPerSecond * 3600);
  return hours >= _tournamentConfig->minimumReminderHours;
}

void TeamChestActivationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_teamChestManager)(_teamGeneralData)(_coreMetaData)(_prefs);
}

// The set of shown popups is keyed by handler type, so this entry and the join popup's are
// independent: having shown one does not hold back the other.
bool TeamChestActivationPopupHandler::ShouldShowAutomatically() {
  return _teamChestManager->CheckEventActivation() && _teamGeneralData->IsInTeam() &&
         !_coreMetaData->ShownPopups.contains(typeid(TeamChestActivationPopupHandler)) &&
         !_prefs->TeamData->HasEnteredTeamChest();
}

void TeamChestJoinTeamPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_teamChestManager)(_teamGeneralData)(_coreMetaData)(_serverData);
}

bool TeamChestJoinTeamPopupHandler::ShouldShowAutomatically() {
  return _teamChestManager->CheckEventActivation() && !_teamGeneralData->IsInTeam() &&
         !_coreMetaData->ShownPopups.contains(typeid(TeamChestJoinTeamPopupHandler)) && _serverData->IsConnected() &&
         _teamGeneralData->IsTeamFeatureInitialized;
}

void ReferralPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_friendReferralManager)(_popupManager);
}

bool ReferralPopupHandler::ShouldShowAutomatically() { return _friendReferralManager->CanReferralStateBeActivated(); }

// Leaves only a mark, by which OnShow tells an automatic showing from a requested one.
void ReferralPopupHandler::CreatePopupAutomatically() { _closeAtOnce = true; }

void ReferralPopupHandler::OnShow() {
  if (!_closeAtOnce) return;
  // Cleared before ShowPopup, which can come back through ShowReferralPopup and queue this same
  // handler; with the mark still set, that second showing would close at once too.
  _closeAtOnce = false;
  Close();
  // Passing this handler as the popups interface lets the manager reach the two private methods
  // below, which use ShowPopupNext, where ReferralPopups uses ShowPopup.
  _friendReferralManager->ShowPopup(*this);
}

void ReferralPopupHandler::ShowReferralPopup() { _popupManager->ShowPopupNext<ReferralPopupHandler>(); }

void ReferralPopupHandler::ShowReferralEnterCodePopup() {
  _popupManager->ShowPopupNext<ReferralEnterCodePopupHandler>();
}

void ReferralPopups::Inject(di::Injector& in) { in(_popupManager); }
void ReferralPopups::ShowReferralPopup() { _popupManager->ShowPopup<ReferralPopupHandler>(); }
void ReferralPopups::ShowReferralEnterCodePopup() { _popupManager->ShowPopup<ReferralEnterCodePopupHandler>(); }

void TeamPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_teamStorageManager)(_teamPanelManager);
}

void TeamPopupHandler::OnShow() {
  // Without a controller there is no panel to report, and the manager takes a reference, so the
  // call is skipped.
  if (teams::TeamPanelController* panel = GetPopupController()) _teamPanelManager->OnTeamPopupShow(*panel);
}

void TeamPopupHandler::OnClose() {
  // Read before the base class closes the popup, so it holds the state from before the close. A
  // close that finds nothing showing then causes no fetch.
  const bool wasShowing = IsShowing();
  PopupHandlerViaFactory::OnClose();
  if (wasShowing) _teamStorageManager->FetchTeamData();
}

void TeamsTournamentPopups::Inject(di::Injector& in) { in(_popupManager); }
void TeamsTournamentPopups::ShowMainPopup() { _popupManager->ShowPopup<TeamsTournamentMainPopupHandler>(); }
void TeamsTournamentPopups::ShowActivationPopup() { _popupManager->ShowPopup<TeamsTournamentActivationPopupHandler>(); }
void TeamsTournamentPopups::ShowJoinPopup() { _popupManager->ShowPopup<TeamsTournamentJoinTeamPopupHandler>(); }

// The tutorial manager is optional: without it the query answers false, and starting or ending
// does nothing.
void TeamsTournamentTutorialStarter::Inject(di::Injector& in) { in.Optional(_tutorialManager); }
bool TeamsTournamentTutorialStarter::HasTeamsTournamentTutorial() {
  return _tutorialManager && _tutorialManager->HasTeamsTournamentTutorial();
}
void TeamsTournamentTutorialStarter::StartTeamsTournamentTutorial(
    engine::Transform& firstRowCrowns, engine::Transform& topTeamsTransforms, std::function<void()> switchToPlayers,
    engine::Transform& myTeamsTransforms, engine::Transform& mainPopup, std::function<void()> openInfoPopup,
    engine::Transform& infoPopupRect) {
  // In this case both callbacks are dropped without being called.
  if (!_tutorialManager) return;
  _tutorialManager->StartTeamsTournamentTutorial(firstRowCrowns, topTeamsTransforms, std::move(switchToPlayers),
                                                 myTeamsTransforms, mainPopup, std::move(openInfoPopup), infoPopupRect);
}
void TeamsTournamentTutorialStarter::EndTeamsTournamentTutorial() {
  if (_tutorialManager) _tutorialManager->EndTeamsTournamentTutorial();
}

// Only the state manager is optional here, which is why GoToLevelStatus tests it and the other
// methods test nothing.
void TeamChestPopups::Inject(di::Injector& in) { in(_popupManager)(_metaSceneData).Optional(_metaGameStateManager); }
void TeamChestPopups::ShowJoinTeamPopup() { _popupManager->ShowPopup<TeamChestJoinTeamPopupHandler>(); }
void TeamChestPopups::ShowActivationPopup() { _popupManager->ShowPopup<TeamChestActivationPopupHandler>(); }
void TeamChestPopups::ShowMainPopup() { _popupManager->ShowPopup<TeamChestMainPopupHandler>(); }
void TeamChestPopups::SetMainPopupShown() { _metaSceneData->IsTeamChestMainPopupShown = true; }
void TeamChestPopups::GoToLevelStatus() {
  if (_metaGameStateManager) _metaGameStateManager->ChangeState(MetaSceneState::LevelStatus);
}

void TeamPanelPopups::Inject(di::Injector& in) { in(_popupManager)(_taskListData); }

void TeamPanelPopups::ShowTeamPanel() { _popupManager->ShowPopup<TeamPopupHandler>(); }

void TeamPanelPopups::ShowTeamPanelInfo() { _popupManager->ShowPopup<TeamPanelInfoPopupHandler>(); }

void TeamPanelPopups::ShowInboxFromTeam() {
  // Set before the popup is asked for, so that the task list finds it even if it opens during the
  // call.
  _taskListData->ShouldOpenInboxTab = true;
  _popupManager->ShowPopup<TaskListPopupHandler>();
}

void TeamPreJoinPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_teamMetaWorldManager)(_metaSceneData);
}

bool TeamPreJoinPopupHandler::ShouldShowAutomatically() {
  return _teamMetaWorldManager->ShouldShowPreJoinPopup() && !_metaSceneData->IsJoinTeamShown;
}

// Ends the automatic showing even while the world manager still answers that the popup is wanted.
void TeamPreJoinPopupHandler::OnShow() { _metaSceneData->IsJoinTeamShown = true; }

}  // namespace tilvane::meta
