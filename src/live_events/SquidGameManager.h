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
class SquidGameMissionsManager;
class SquidGameTournamentManager;
class TournamentsData;

class SquidGameManager : public LiveEventManager<server::SquidGameLiveEventServerData> {
 public:
  ~SquidGameManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  void SaveLiveEventData(const server::SquidGameLiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override;
  void OnEventStart() override;
  void OnEventPostActive() override;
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

  // Rank 1 to 3: the reward whose rewardId is the id of the week's first, second or third prize; any other
  // rank: the first reward whose position range holds it. None when nothing matches.
  const app::SquidGameLeaderboardReward* GetRankingRewards(int ranking) const;
  bool HasAnyReward() const;
  bool IsLastWeek() const;
  bool CanClaimRewards() const;
  void ClaimRewards(std::function<void()> callback);
  bool CanShowHintPopup() const;
  void UpdateNumberOfDoneMissions();
  const app::SquidGameLeaderboardReward* GetPrizeWithId(const std::string& rewardId) const;

  // The week's reset (also at the finish).
  void ResetWeek();
  // Replaces MissionsState with one new state per mission of the week.
  void RebuildMissionStates();

 private:
  int CurrentLevel() const;
  int DoneStates() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::SquidGameConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  SquidGameMissionsManager* _missionsManager = nullptr;
  SquidGameTournamentManager* _tournamentManager = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  analytics::ISquidGameEventEmitter* _emitter = nullptr;
  IMissionLeagueScreens* _screens = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  bool _claiming = false;
};

}  // namespace tilvane::live_events
