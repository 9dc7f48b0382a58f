// The first mission league's weekly event (block `squidGame` of the live general configuration): its
// schedule and week, the week's reset at every pre-activation, activation and finish (Score and CachedScore
// cleared only in week 1), the mission states rebuilt at activation, the rank prizes and their claim after
// the last week. A week that is not the last, or a last week without a prize, finishes at once when it
// becomes post-active. Reports LiveEventType SquidGame (14). Application-wide; main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/config/SquidGameConfig.h"
#include "live_events/MissionLeagueEvent.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class SquidGameData;
}  // namespace tilvane::storage
namespace tilvane::server {
class LiveEventConfigReceivers;
template <class T>
class LiveEventBlockReceiver;
}  // namespace tilvane::server
namespace tilvane::analytics {
class ISquidGameEventEmitter;
}
namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::economy {
class RewardManager;
}

namespace tilvane::live_events {

class IMissionLeagueScreens;
struct TournamentLeaderboard;
class SquidGameMissionsManager;
class SquidGameTournamentManager;
class TournamentsData;

class SquidGameManager;
// The league's event on the shared steps.
using SquidGameEvent =
    MissionLeagueEvent<SquidGameManager, server::SquidGameLiveEventServerData, app::SquidGameConfig,
                       storage::SquidGameData, SquidGameMissionsManager, SquidGameTournamentManager,
                       analytics::ISquidGameEventEmitter>;

class SquidGameManager final : public SquidGameEvent {
 public:
  void Inject(di::Injector& in);

  void SaveLiveEventData(const server::SquidGameLiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  void SetActivationData() override;
  void OnEventPostActive() override;
  void OnEventFinished() override;

  bool IsLastWeek() const;
  bool CanClaimRewards() const;
  void ClaimRewards(std::function<void()> callback);
  bool CanShowHintPopup() const;
  void UpdateNumberOfDoneMissions();

  // The week's reset (also at the finish).
  void ResetWeek();
  // Replaces MissionsState with one new state per mission of the week.
  void RebuildMissionStates();

 private:
  friend SquidGameEvent;
  static storage::SquidGameData* DataOf(const storage::PlayerPrefsManager& prefs);
  static server::LiveEventBlockReceiver<server::SquidGameLiveEventServerData>& ReceiverOf(
      server::LiveEventConfigReceivers& receivers);
  static TournamentLeaderboard& BoardOf(TournamentsData& tournaments);
  int DoneStates() const;
};

}  // namespace tilvane::live_events
