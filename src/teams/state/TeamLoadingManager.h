// The two loading indications of the team requests (map scene scope), handed to the request sender as start
// and finish pairs: the small mark inside the team panel (the TeamLoading signal) and the UI hub's
// full-screen overlay with the team time-out.
#pragma once

namespace tilvane::di {
class Injector;
class SignalBus;
}  // namespace tilvane::di

namespace tilvane::teams {

class ITeamLoadingOverlay;
struct TeamConfig;

class TeamLoadingManager {
 public:
  void Inject(di::Injector& in);

  void StartInPopupLoading();
  void FinishInPopupLoading();
  // Not for an advert, its own time-out of TeamConfig.teamNetworkTimeOut seconds, not forced, not match-making.
  void StartScreenLoading();
  // Leaves a forced overlay alone.
  void FinishScreenLoading();

 private:
  di::SignalBus* _signalBus = nullptr;
  ITeamLoadingOverlay* _uiEventManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
};

}  // namespace tilvane::teams
