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
#include "live_events/framework/LiveEventManager.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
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
class NewSquidGameMissionsManager;
class NewSquidGameTournamentManager;
class TournamentsData;

class NewSquidGameManager : public LiveEventManager<server::NewSquidGameLiveEventServerData> {
 public:
  ~NewSquidGameManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // The base's tick, then the post-active decision once a leaderboard fetch it waits for has come.
  void Tick() override;

  void SaveLiveEventData(const server::NewSquidGameLiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override;
  void OnEventStart() override;
  void OnEventPostActive() override { CheckToFinishEvent(); }
  void OnEventFinished() override;
  LiveEventType GetEventType() const override { return LiveEventType::SquidGame; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    (void)context;
    return true;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)value1;
    return IsEventActiveInContext(context);
  }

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
  const app::SquidGameLeaderboardReward* GetRankingRewards(int ranking) const;
  bool HasAnyReward() const;
  bool CanClaimRewards() const;
  void ClaimRewards(std::function<void()> callback);
  void CheckToFinishEvent();
  void SaveLastRanking();
  bool CanShowHintPopup() const { return false; }
  const app::SquidGameLeaderboardReward* GetPrizeWithId(const std::string& rewardId) const;

  bool IsHintPopupShown = false;

 private:
  int CurrentLevel() const;
  void SetupStaticInfiniteStates();
  void SetupDailyStates();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::NewSquidGameConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  NewSquidGameMissionsManager* _missionsManager = nullptr;
  NewSquidGameTournamentManager* _tournamentManager = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  analytics::INewSquidGameEventEmitter* _emitter = nullptr;
  IMissionLeagueScreens* _screens = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  bool _waitsForLeaderboard = false;
  bool _claiming = false;
};

}  // namespace tilvane::live_events
