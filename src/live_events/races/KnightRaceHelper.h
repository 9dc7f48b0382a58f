// The race engine shared by the knight race and the space race: it starts a race from drawn accounts,
// creates the bots, runs the score updates, fixes the finishers' ranks, ranks the racers and decides the
// end of a race. It holds no state of its own: every operation works on the race record (`data`, saved by
// each setter) and the race's configuration passed to it.
//
// A score update (IncreaseScores) with the server's time `time`: every bot, in a freshly shuffled order,
// gains scorePerMinute x the whole minutes since its stamp (the stamp moves to `time` only when that adds);
// then each cached win in turn moves the player by one and every bot, in a fresh order, by its
// userScoreCoefficient; then, when asked, every bot in a fresh order may be knocked out with its
// resetChance. A racer reaching `levelsCount` takes the next static rank. Finished or knocked-out bots never
// change again. Every draw comes from the injected generator (the engine's shared one when none is bound),
// in that order.
//
// Ranking: racers still in the race before knocked-out ones, higher whole score first; among equals the
// player stays ahead of the bots and the bots keep their index order; a finisher keeps its static rank.
//
// Bot operations take the bot's index in the record; an index outside it logs
// "[KnightRaceManager]: bot with this index does not exist!" and answers the neutral value.
// Application-wide; main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/KnightRaceConfig.h"
#include "live_events/races/GetRandomAccountsRecords.h"
#include "platform/core/Clock.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::core {
class RandomGenerator;
}
namespace tilvane::server {
class CohortManager;
}
namespace tilvane::storage {
class KnightRaceData;
class PlayerPrefsManager;
struct BotData;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class KnightRaceNetwork;
class LiveOpsBotManager;

class KnightRaceHelper {
 public:
  using Callback = std::function<void()>;
  using Data = storage::KnightRaceData;
  using Config = app::KnightRaceConfig;

  void Inject(di::Injector& in);

  // Draws `botsCount` accounts, asks the server's time and writes a new race (Algorithms of the race start).
  // Any failure, a reply with fewer accounts than `botsCount` or a segment with fewer ids calls `onFail` and
  // leaves the record as it was. `data` and `config` must outlive the answers.
  void HandleNetworkConnection(Callback onKnightRaceStarted, Callback onFail, Callback onRaceStatusChanged, Data& data,
                               const Config& config);
  // False when the race cannot be served from these accounts (fewer than botsCount, or a short segment).
  bool InitContestData(const std::vector<NakamaUser>& bots, core::TimePoint time, Data& data, const Config& config);
  void ResetData(Data& data);
  bool InitBots(const std::vector<NakamaUser>& bots, core::TimePoint time, Data& data, const Config& config);

  void IncreaseScores(core::TimePoint time, Data& data, const Config& config, bool shouldCalculateResetChance);
  void IncreaseUserScore(int score, Data& data, const Config& config);
  void IncreaseBotsTimePassedScore(core::TimePoint time, Data& data, const Config& config);
  void IncreaseBotsProgressionScore(float score, Data& data, const Config& config);
  void ResetBotScore(Data& data, const Config& config);
  void IncreaseProgressionScores(Data& data, const Config& config);
  void OnBotScoreIncremented(storage::BotData& botData, Data& data, const Config& config);

  app::KnightRaceRanks GetKnightRaceRanks(Data& data) const;
  int GetUserRank(Data& data) const { return GetKnightRaceRanks(data).userRank; }
  int GetHowManyPlayersHaveReachedEnd(Data& data) const;
  bool IsRaceOver(Data& data, const Config& config) const;
  bool DoesUserHaveRewardToClaim(Data& data, const Config& config) const;
  static bool DoesPlayerHaveReward(int rank, const Config& config);
  static std::vector<app::ShopItem> GetRewards(int rank, const Config& config);
  // BuildConfigs.lastLevelLimit - the current level >= `knightRaceLevelCount`.
  bool HasEnoughLevelsToStartRace(int knightRaceLevelCount) const;
  static int GetRaceTotalScores(const Config& config) { return config.levelsCount; }

  int GetUserScore(Data& data) const;
  bool HasUserReachedEnd(Data& data) const;
  int GetUserLastSeenScore(Data& data) const;
  void SetUserLastSeenScore(int value, const Config& config, Data& data);
  int GetBotScore(int botIndex, Data& data) const;
  static int GetBotScore(const storage::BotData& botData);
  int GetBotLastSeenScore(int botIndex, Data& data) const;
  void SetBotLastSeenScore(int botIndex, int value, Data& data, const Config& config);
  std::string GetBotDisplayName(int botIndex, Data& data, const Config& config) const;
  std::string GetBotAvatarUrl(int botIndex, Data& data) const;
  bool GetBotLostState(int botIndex, Data& data) const;
  bool IsUserEliminated(int botIndex, Data& data) const { return GetBotLostState(botIndex, data); }

  int CurrentLevel() const;
  // The player's current level when no saved data is bound (tests, tools).
  int CurrentLevelOverride = 0;

 private:
  bool IsBotIndexValid(int botIndex, Data& data) const;
  const app::LiveOpsBotSegment* GetSegment(const Config& config) const;
  std::vector<int> ShuffledBotOrder(Data& data);
  core::RandomGenerator& Random() const;

  const app::BuildConfigs* _buildConfigs = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  KnightRaceNetwork* _knightRaceNetwork = nullptr;
  server::CohortManager* _cohortManager = nullptr;
  LiveOpsBotManager* _liveOpsBotManager = nullptr;
  core::RandomGenerator* _random = nullptr;
};

}  // namespace tilvane::live_events
