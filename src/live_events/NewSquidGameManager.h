// The second mission league's run (block `newSquidGame` of the live general configuration): contest days
// counted back from the deadline, the mission set of each day (the server's list padded with its last entry
// five more times), the player's league by gems, the daily bar's reward, the ranking rewards and their claim
// at the end of any run. Pre-activation and activation reset the run's data and rebuild every mission state;
// in the post-active phase the run waits for the leaderboard before it decides whether it can finish (it
// looks on each tick after a fetch, so it holds no subscription to the tournament manager).
// Reports LiveEventType SquidGame (14), as the first generation. Application-wide; main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/config/NewSquidGameConfig.h"
#include "live_events/MissionLeagueEvent.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class NewSquidGameData;
}  // namespace tilvane::storage
namespace tilvane::server {
class LiveEventConfigReceivers;
template <class T>
class LiveEventBlockReceiver;
}  // namespace tilvane::server
namespace tilvane::analytics {
class INewSquidGameEventEmitter;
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
class NewSquidGameMissionsManager;
class NewSquidGameTournamentManager;
class TournamentsData;

class NewSquidGameManager;
// The league's event on the shared steps.
using NewSquidGameEvent =
    MissionLeagueEvent<NewSquidGameManager, server::NewSquidGameLiveEventServerData, app::NewSquidGameConfig,
                       storage::NewSquidGameData, NewSquidGameMissionsManager, NewSquidGameTournamentManager,
                       analytics::INewSquidGameEventEmitter>;

class NewSquidGameManager final : public NewSquidGameEvent {
 public:
  void Inject(di::Injector& in);
  // The base's tick, then the post-active decision once a leaderboard fetch it waits for has come.
  void Tick() override;

  void SaveLiveEventData(const server::NewSquidGameLiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  void SetActivationData() override;
  void OnEventPostActive() override { CheckToFinishEvent(); }
  void OnEventFinished() override;

  void ResetData();
  void ResetAllEventData();
  // The static infinite states, then the daily states.
  void SetupMissionsState();
  void SetDayContestData();
  // An empty list stays empty (no day has missions; the static ones still run).
  void InitializeDailyMissionsSetsIndicesData(const std::vector<int>& dailyMissionSets);
  int GetTotalContestDays() const;
  // From 1; the whole days left to the deadline, counted back from the total, held inside [1, total].
  int GetCurrentDayInContest() const;
  // The first league whose range holds the score; the first league when none does. Null without leagues.
  const app::NewSquidGameLeague* GetCurrentLeague() const;
  bool IsLeagueUnlocked(app::SquidLeagueType league) const;
  bool HasReceivedDailyReward() const;
  void SetLastSeenScoreInLeagueSlider(int seenScore);
  // May grant the daily bar's gems, once per calendar day.
  void SetLastSeenScoreInDailySlider(int seenScore);
  bool CanClaimRewards() const;
  void ClaimRewards(std::function<void()> callback);
  void CheckToFinishEvent();
  void SaveLastRanking();
  bool CanShowHintPopup() const { return false; }

  bool IsHintPopupShown = false;

 private:
  friend NewSquidGameEvent;
  static storage::NewSquidGameData* DataOf(const storage::PlayerPrefsManager& prefs);
  static server::LiveEventBlockReceiver<server::NewSquidGameLiveEventServerData>& ReceiverOf(
      server::LiveEventConfigReceivers& receivers);
  static TournamentLeaderboard& BoardOf(TournamentsData& tournaments);
  void SetupStaticInfiniteStates();
  void SetupDailyStates();

  bool _waitsForLeaderboard = false;
};

}  // namespace tilvane::live_events
