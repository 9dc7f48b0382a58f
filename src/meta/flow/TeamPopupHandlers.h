// The handlers of the teams' and referral's popups: the teams tournament, the team chest, the team panel and
// its info popup, the invitation to join a team, and the referral popups.
#pragma once
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/MapPopupControllers.h"
#include "meta/flow/PopupHandlerViaFactory.h"
#include "teams/screens/TeamPanelController.h"
#include "social/FriendReferralManager.h"
#include "platform/di/Interfaces.h"
#include "teams/screens/ITeamChestPopups.h"
#include "teams/screens/ITeamsTournamentPopups.h"
#include "teams/screens/ITeamsTournamentTutorial.h"
#include "teams/screens/TeamChestActivationPopupController.h"
#include "teams/screens/TeamChestJoinTeamPopupController.h"
#include "teams/screens/TeamChestMainPopupController.h"
#include "teams/screens/TeamsTournamentActivationPopupController.h"
#include "teams/screens/TeamsTournamentMainPopupController.h"
#include "teams/screens/TeamsTournamentReminderPopupController.h"
#include "teams/state/ITeamPanelPopups.h"

namespace tilvane::app {
class CoreMetaData;
struct TeamsTournamentConfig;
}  // namespace tilvane::app
namespace tilvane::server {
class ServerData;
}
namespace tilvane::teams {
class TeamChestManager;
class TeamGeneralData;
class TeamMetaWorldManager;
class TeamPanelManager;
class TeamStorageManager;
class TeamsTournamentData;
class TeamsTournamentManager;
}  // namespace tilvane::teams
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class PopupManager;
class TaskListData;
class TutorialManager;

// The teams tournament's views' way to the map's popup queue.
class TeamsTournamentPopups final : public teams::ITeamsTournamentPopups {
 public:
  using Interfaces = di::Interfaces<teams::ITeamsTournamentPopups>;
  void Inject(di::Injector& in);
  void ShowMainPopup() override;
  void ShowActivationPopup() override;
  void ShowJoinPopup() override;

 private:
  PopupManager* _popupManager = nullptr;
};

// The teams tournament's standings start its tutorial through the map's tutorial manager.
class TeamsTournamentTutorialStarter final : public teams::ITeamsTournamentTutorial {
 public:
  using Interfaces = di::Interfaces<teams::ITeamsTournamentTutorial>;
  void Inject(di::Injector& in);
  bool HasTeamsTournamentTutorial() override;
  void StartTeamsTournamentTutorial(engine::Transform& firstRowCrowns, engine::Transform& topTeamsTransforms,
                                    std::function<void()> switchToPlayers, engine::Transform& myTeamsTransforms,
                                    engine::Transform& mainPopup, std::function<void()> openInfoPopup,
                                    engine::Transform& infoPopupRect) override;
  void EndTeamsTournamentTutorial() override;

 private:
  TutorialManager* _tutorialManager = nullptr;
};

// The team chest's views' way to the map's popup queue and state.
class TeamChestPopups final : public teams::ITeamChestPopups {
 public:
  using Interfaces = di::Interfaces<teams::ITeamChestPopups>;
  void Inject(di::Injector& in);
  void ShowJoinTeamPopup() override;
  void ShowActivationPopup() override;
  void ShowMainPopup() override;
  void GoToLevelStatus() override;
  void SetMainPopupShown() override;

 private:
  PopupManager* _popupManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
};

// The team panel's way to the map's popup queue.
class TeamPanelPopups final : public teams::ITeamPanelPopups {
 public:
  using Interfaces = di::Interfaces<teams::ITeamPanelPopups>;
  void Inject(di::Injector& in);
  void ShowTeamPanel() override;
  void ShowTeamPanelInfo() override;
  void ShowInboxFromTeam() override;

 private:
  PopupManager* _popupManager = nullptr;
  TaskListData* _taskListData = nullptr;
};

// Once per map visit, while the tournament runs, to a team member who has not entered it yet.
class TeamsTournamentActivationPopupHandler final
    : public PopupHandlerViaFactory<teams::TeamsTournamentActivationPopupController, teams::TeamsTournamentActivationPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  teams::TeamsTournamentManager* _tournamentManager = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

// The same for a player without a team: the tournament asks them to join one.
class TeamsTournamentJoinTeamPopupHandler final
    : public PopupHandlerViaFactory<TeamsTournamentJoinPopupController, TeamsTournamentJoinPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  teams::TeamsTournamentManager* _tournamentManager = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

class TeamsTournamentMainPopupHandler final : public OpenedPopupHandler<teams::TeamsTournamentMainPopupController> {};

// Reminds a team that has scored nothing yet once its last submitted score is at least
// TeamsTournamentConfig.minimumReminderHours old, counted in whole hours since then.
class TeamsTournamentReminderPopupHandler final
    : public PopupHandlerViaFactory<teams::TeamsTournamentReminderPopupController, teams::TeamsTournamentReminderPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  teams::TeamsTournamentManager* _tournamentManager = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  teams::TeamsTournamentData* _tournamentData = nullptr;
  const app::TeamsTournamentConfig* _tournamentConfig = nullptr;
};

class TeamChestActivationPopupHandler final
    : public PopupHandlerViaFactory<teams::TeamChestActivationPopupController, teams::TeamChestActivationPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  teams::TeamChestManager* _teamChestManager = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

class TeamChestJoinTeamPopupHandler final
    : public PopupHandlerViaFactory<teams::TeamChestJoinTeamPopupController, teams::TeamChestJoinTeamPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  teams::TeamChestManager* _teamChestManager = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  server::ServerData* _serverData = nullptr;
};

class TeamChestMainPopupHandler final : public OpenedPopupHandler<teams::TeamChestMainPopupController> {};

// Shown by itself it makes no popup: it closes at once and lets the referral feature open what its state
// needs through the map's queue.
class ReferralPopupHandler final : public PopupHandlerViaFactory<ReferralController, ReferralController::Factory>,
                                   private social::IReferralPopups {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return 0; }
  void CreatePopupAutomatically() override;
  void OnShow() override;

 private:
  void ShowReferralPopup() override;
  void ShowReferralEnterCodePopup() override;

  social::FriendReferralManager* _friendReferralManager = nullptr;
  PopupManager* _popupManager = nullptr;
  bool _closeAtOnce = false;
};

class ReferralEnterCodePopupHandler final : public OpenedPopupHandler<ReferralEnterCodePopupController> {};

// The referral popups as the HUD's referral button opens them: at once, over the map.
class ReferralPopups final : public social::IReferralPopups {
 public:
  using Interfaces = di::Interfaces<social::IReferralPopups>;
  void Inject(di::Injector& in);
  void ShowReferralPopup() override;
  void ShowReferralEnterCodePopup() override;

 private:
  PopupManager* _popupManager = nullptr;
};

// The team panel, on its first tab; the team panel manager learns of the panel made, and its close reads the
// player's team again.
class TeamPopupHandler final
    : public PopupHandlerViaFactory<teams::TeamPanelController, teams::TeamPanelController::Factory, teams::TeamTab> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override;
  void OnClose() override;
  teams::TeamTab GetFactoryParam() override { return teams::TeamTab::None; }

 private:
  teams::TeamStorageManager* _teamStorageManager = nullptr;
  teams::TeamPanelManager* _teamPanelManager = nullptr;
};

class TeamPanelInfoPopupHandler final : public OpenedPopupHandler<TeamInfoPopUpController> {};

class TeamPreJoinPopupHandler final : public PopupHandlerViaFactory<TeamPreJoinPopupController, TeamPreJoinPopupController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override;

 private:
  teams::TeamMetaWorldManager* _teamMetaWorldManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
};

}  // namespace tilvane::meta
