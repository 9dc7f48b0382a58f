// What both mission leagues' event managers do alike (Derived is the manager; Block its live configuration
// block, Config its configuration, Data its saved data, Missions, Tournament and Emitter its missions,
// tournament and analytics): the services they take, following their block's re-initialisation, the start
// from the saved records, the save, the level gates, the start report, the event type and contexts, and the
// rank prize lookups.
//
// The manager supplies, to this base only: `DataOf(prefs)` (its saved data, or null), `ReceiverOf(receivers)`
// (its block's receiver) and `BoardOf(tournaments)` (its leaderboard). Application-wide; main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "app/config/SquidGameConfig.h"
#include "live_events/framework/LiveEventManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::economy {
class RewardManager;
}

namespace tilvane::live_events {

class IMissionLeagueScreens;
class TournamentsData;

template <class Derived, class Block, class Config, class Data, class Missions, class Tournament, class Emitter>
class MissionLeagueEvent : public LiveEventManager<Block> {
 public:
  ~MissionLeagueEvent() override;
  // Follows the block's re-initialisation (once), starts from the saved records and readies the tournament.
  void Initialize() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override;
  void OnEventStart() override;
  // Both leagues report the squid game's type.
  LiveEventType GetEventType() const override { return LiveEventType::SquidGame; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return true; }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool) const override { return IsEventActiveInContext(context); }

  // Rank 1 to 3: the reward whose rewardId is the id of the run's first, second or third prize; any other
  // rank: the first reward whose position range holds it. None when nothing matches.
  const app::SquidGameLeaderboardReward* GetRankingRewards(int ranking) const;
  // The player's own rank brings items or a definite prize.
  bool HasAnyReward() const;
  const app::SquidGameLeaderboardReward* GetPrizeWithId(const std::string& rewardId) const;

 protected:
  // The services both generations take (after the live-event base's).
  void InjectShared(di::Injector& in);
  Data* LeagueData() const { return _playerPrefsManager ? Derived::DataOf(*_playerPrefsManager) : nullptr; }
  int CurrentLevel() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const Config* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  Missions* _missionsManager = nullptr;
  Tournament* _tournamentManager = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  Emitter* _emitter = nullptr;
  IMissionLeagueScreens* _screens = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  bool _claiming = false;

 private:
  std::uint64_t _reinitializeSubscription = 0;
};

}  // namespace tilvane::live_events
