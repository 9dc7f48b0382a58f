/*
 * Picks a bot for the player's level and moves the bot's score, by the player's own progress, by
 * time passed, or down to zero. Selection runs from segment to bot id to profile, and falls back
 * at each step instead of failing. The score operations end in IncrementBotScore, which holds the
 * guard for finished or lost records and runs the callbacks. The caller owns the records and
 * lists, so returned pointers and references stay valid only as long as the caller's data.
 */
#include "live_events/framework/LiveOpsBotManager.h"

#include "live_events/framework/LiveEventTime.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

void LiveOpsBotManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager); }

int LiveOpsBotManager::CurrentLevel() const {
  if (_playerPrefsManager && _playerPrefsManager->CoreGameData) return _playerPrefsManager->CoreGameData->CurrentLevel();
  return CurrentLevelOverride;
}

bool LiveOpsBotManager::DoesSegmentMeetConditions(const app::LiveOpsBotSegment& segment) const {
  const int level = CurrentLevel();
  // The lower bound is excluded and the upper included, so segments that share a bound do not
  // overlap: with 0 to 10 and 10 to 20, level 10 meets only the first and level 11 only the
  // second.
  return segment.minLevel < level && level <= segment.maxLevel;
}

const app::LiveOpsBotSegment* LiveOpsBotManager::GetBotSegment(const std::vector<app::LiveOpsBotSegment>& segments) const {
  for (const auto& segment : segments)
    if (DoesSegmentMeetConditions(segment)) return &segment;
  return segments.empty() ? nullptr : &segments.front();
}

int LiveOpsBotManager::GetRandomBotId(const std::vector<app::LiveOpsBotSegment>& segments) const {
  const app::LiveOpsBotSegment* segment = GetBotSegment(segments);
  // GetBotConfig turns this 0 into the default bot, unless a profile in its list has id 0.
  if (!segment || segment->botIds.empty()) return 0;
  return segment->botIds[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(segment->botIds.size())))];
}

// Returns a reference into `botsConfig` or to `defaultBot` itself, so neither may be a temporary
// if the result is kept. With duplicate ids the first profile is taken.
const app::BotConfig& LiveOpsBotManager::GetBotConfig(int botId, const std::vector<app::BotConfig>& botsConfig,
                                                      const app::BotConfig& defaultBot) {
  for (const auto& bot : botsConfig)
    if (bot.id == botId) return bot;
  return defaultBot;
}

const app::BotConfig& LiveOpsBotManager::GetRandomBotConfigInSegment(const std::vector<app::LiveOpsBotSegment>& segments,
                                                                     const std::vector<app::BotConfig>& botsConfig,
                                                                     const app::BotConfig& defaultBot) const {
  return GetBotConfig(GetRandomBotId(segments), botsConfig, defaultBot);
}

std::string LiveOpsBotManager::GetBotDisplayName(const storage::BotData& botData, const std::string& guestUserDisplayName) {
  return botData.displayName.empty() ? guestUserDisplayName : botData.displayName;
}

void LiveOpsBotManager::IncrementBotScore(float scoreIncrement, storage::BotData& botData,
                                          const OnBotDataChanged& onBotDataSet,
                                          const OnScoreIncremented& onScoreIncremented, bool shouldResetScore) {
  if (botData.hasReachedEnd || botData.hasLost) return;
  // A reset ignores `scoreIncrement`. The record is changed before both callbacks, so they see the
  // new score, and `onScoreIncremented` may change the record further.
  botData.score = shouldResetScore ? 0.0f : botData.score + scoreIncrement;
  botData.hasLost = shouldResetScore;
  if (onBotDataSet) onBotDataSet();
  if (onScoreIncremented) onScoreIncremented(botData);
}

void LiveOpsBotManager::IncreaseBotProgressionScore(float score, const app::BotConfig& botConfig,
                                                    storage::BotData& botData, const OnBotDataChanged& onBotDataChanged,
                                                    const OnScoreIncremented& onScoreIncremented) {
  // With a coefficient of 0.5, a player's gain of 10 gives the bot 5. A gain of 0 still runs both
  // callbacks.
  IncrementBotScore(botConfig.userScoreCoefficient * score, botData, onBotDataChanged, onScoreIncremented, false);
}

void LiveOpsBotManager::IncreaseBotTimePassedScore(core::TimePoint time, const app::BotConfig& botConfig,
                                                   storage::BotData& botData, const OnBotDataChanged& onBotDataChanged,
                                                   const OnScoreIncremented& onScoreIncremented) {
  // A bot that never scored starts counting now, not from the year 1.
  if (botData.lastScoreSubmittedTime == 0) {
    botData.lastScoreSubmittedTime = ToBinaryDate(time);
    if (onBotDataChanged) onBotDataChanged();
    return;
  }
  const core::TimePoint stamp = FromBinaryDate(botData.lastScoreSubmittedTime);
  // A clock that stands still or went back adds nothing and leaves the stamp alone.
  if (time <= stamp) return;
  // The cast drops the part of a minute. With a stamp at 0 s and a positive rate, a call at 40 s
  // counts 0 minutes and returns below with the stamp unmoved, so a call at 80 s still measures
  // from 0 s and counts 1.
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(time - stamp).count();
  const float increment = botConfig.scorePerMinute * static_cast<float>(minutes);
  if (increment <= 0.0f) return;
  botData.lastScoreSubmittedTime = ToBinaryDate(time);
  if (onBotDataChanged) onBotDataChanged();
  IncrementBotScore(increment, botData, onBotDataChanged, onScoreIncremented, false);
}

void LiveOpsBotManager::IncreaseScores(core::TimePoint time, float userScore, const app::BotConfig& botConfig,
                                       storage::BotData& botData, const OnBotDataChanged& onBotDataChanged,
                                       const OnScoreIncremented& onScoreIncremented) {
  // Progress goes first: if `onScoreIncremented` marks the record as finished here, the guard in
  // IncrementBotScore keeps the time gain from being added.
  IncreaseBotProgressionScore(userScore, botConfig, botData, onBotDataChanged, onScoreIncremented);
  IncreaseBotTimePassedScore(time, botConfig, botData, onBotDataChanged, onScoreIncremented);
}

void LiveOpsBotManager::ResetBotProgressionScore(const app::BotConfig& botConfig, storage::BotData& botData,
                                                 const OnBotDataChanged& onBotDataChanged,
                                                 const OnScoreIncremented& onScoreIncremented) {
  const float draw = core::Random::Range(0.0f, 1.0f);
  // With a resetChance of 0.25, a draw of 0.1 knocks the bot out. A draw of 0.6 adds 0, which
  // keeps the score but still runs both callbacks.
  IncrementBotScore(0.0f, botData, onBotDataChanged, onScoreIncremented, draw <= botConfig.resetChance);
}

}  // namespace tilvane::live_events
