// Simulated opponents of the races and the instant showdown. Stateless: every operation works on a bot
// profile (app::BotConfig) and a saved bot record (storage::BotData) the caller passes, and reports each
// change through `onBotDataChanged` (the caller saves its data object) and `onScoreIncremented` (the caller
// checks its finish rule). A record that reached the end or lost gains nothing more. Application-wide;
// main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/BotConfig.h"
#include "platform/core/Clock.h"
#include "storage/BotData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class LiveOpsBotManager {
 public:
  using OnBotDataChanged = std::function<void()>;
  using OnScoreIncremented = std::function<void(storage::BotData&)>;

  void Inject(di::Injector& in);

  // minLevel < the player's current level <= maxLevel.
  bool DoesSegmentMeetConditions(const app::LiveOpsBotSegment& segment) const;
  // The first segment that meets its conditions, else the first; none for an empty list.
  const app::LiveOpsBotSegment* GetBotSegment(const std::vector<app::LiveOpsBotSegment>& segments) const;
  // One id of the segment's, chosen uniformly; 0 when the segment has none.
  int GetRandomBotId(const std::vector<app::LiveOpsBotSegment>& segments) const;
  static const app::BotConfig& GetBotConfig(int botId, const std::vector<app::BotConfig>& botsConfig,
                                            const app::BotConfig& defaultBot);
  const app::BotConfig& GetRandomBotConfigInSegment(const std::vector<app::LiveOpsBotSegment>& segments,
                                                    const std::vector<app::BotConfig>& botsConfig,
                                                    const app::BotConfig& defaultBot) const;
  static std::string GetBotDisplayName(const storage::BotData& botData, const std::string& guestUserDisplayName);

  static void IncrementBotScore(float scoreIncrement, storage::BotData& botData, const OnBotDataChanged& onBotDataSet,
                                const OnScoreIncremented& onScoreIncremented, bool shouldResetScore);
  static void IncreaseBotProgressionScore(float score, const app::BotConfig& botConfig, storage::BotData& botData,
                                          const OnBotDataChanged& onBotDataChanged,
                                          const OnScoreIncremented& onScoreIncremented);
  // scorePerMinute × whole minutes since the record's stamp; the stamp moves to `time` only when that adds.
  static void IncreaseBotTimePassedScore(core::TimePoint time, const app::BotConfig& botConfig,
                                         storage::BotData& botData, const OnBotDataChanged& onBotDataChanged,
                                         const OnScoreIncremented& onScoreIncremented);
  static void IncreaseScores(core::TimePoint time, float userScore, const app::BotConfig& botConfig,
                             storage::BotData& botData, const OnBotDataChanged& onBotDataChanged,
                             const OnScoreIncremented& onScoreIncremented);
  // Knocks the rival out (score 0, hasLost) with the profile's resetChance.
  static void ResetBotProgressionScore(const app::BotConfig& botConfig, storage::BotData& botData,
                                       const OnBotDataChanged& onBotDataChanged,
                                       const OnScoreIncremented& onScoreIncremented);

  // The player's current level when no saved data is bound (tests, tools).
  int CurrentLevelOverride = 0;

 private:
  int CurrentLevel() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::live_events
