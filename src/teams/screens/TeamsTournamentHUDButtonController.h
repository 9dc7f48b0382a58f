// The teams tournament's button on the map's heads-up display. Visible while the event is active, and while
// it is post-active for a player who entered; the countdown runs only while active. The rank of the player's
// team shows once the player has entered and a fetch gave the team a rank of at least 1.
//
// A tap opens the standings when they were fetched; an entered player without standings gets the retry
// question, whose retry refreshes under the loading overlay (hidden again on success and on failure) and
// then opens the standings; a player who has not entered gets the activation popup in a team and the join
// popup without one, once the team feature is initialised, and nothing before. While the button is enabled a
// change of language writes the rank again.
#pragma once
#include "live_events/framework/LeaderboardUserData.h"
#include "live_events/screens/EventButtonController.h"
#include "platform/core/Event.h"
#include "platform/rx/Subscription.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Text;
}
namespace tilvane::server {
class ILoadingOverlay;
}
namespace tilvane::ui {
class TimerController;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::teams {

class ITeamsTournamentPopups;
class TeamGeneralData;
class TeamsTournamentData;
class TeamsTournamentManager;

class TeamsTournamentHUDButtonController final : public live_events::EventButtonController {
 public:
  void Inject(di::Injector& in) override;

  // Set with the view.
  ui::TimerController* timerController = nullptr;
  gui::Text* rankText = nullptr;
  engine::GameObject* activeMode = nullptr;
  engine::GameObject* postActiveMode = nullptr;

  void OnClick() override;
  void SetActiveState() override;
  live_events::BaseLiveEventManager* GetLiveEventManager() override;

  void SubscribeEvents();
  void UnSubscribeEvents();
  void ShowUserRanking();
  bool IsShowUserRanking(const live_events::LeaderboardUserData* record) const;
  void SetRank();
  void OnTeamLeft();
  void SetButtonUi();
  void OnLocaleChanged() { SetRank(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  TeamsTournamentManager* _manager = nullptr;
  TeamsTournamentData* _data = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  ITeamsTournamentPopups* _popups = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  server::ILoadingOverlay* _loadingOverlay = nullptr;
  app::StringDatabase* _strings = nullptr;
  rx::Subscription _timer;
  core::Event<>::Id _activationSubscription = 0;
  core::Event<>::Id _leftSubscription = 0;
  core::Event<>::Id _fetchedSubscription = 0;
  core::Event<>::Id _localeSubscription = 0;
  int _shownRank = 0;
};

}  // namespace tilvane::teams
