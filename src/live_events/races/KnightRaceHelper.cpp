/*
 * Runs a race between the player and bots that carry other accounts' names and avatars. The race's
 * state lives in the Data handed to each call, and the Config sets its length, bots and rewards. A
 * race starts in HandleNetworkConnection, which gets the accounts, then the time, and then fills
 * the data. Afterwards IncreaseScores moves the bots and the player forward. Whoever reaches
 * levelsCount gets a fixed rank from the number already finished, so the order in which scores are
 * raised decides the places.
 */
#include "live_events/races/KnightRaceHelper.h"

#include <algorithm>
#include <cmath>

#include "app/config/BuildConfigs.h"
#include "app/services/Utils.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/LiveOpsBotManager.h"
#include "live_events/races/KnightRaceNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "server/CohortManager.h"
#include "storage/CoreGameData.h"
#include "storage/KnightRaceData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {
namespace {

constexpr const char* kNoSuchBot = "[KnightRaceManager]: bot with this index does not exist!";

}  // namespace

void KnightRaceHelper::Inject(di::Injector& in) {
  in.Optional(_buildConfigs).Optional(_playerPrefsManager).Optional(_knightRaceNetwork).Optional(_cohortManager);
  in.Optional(_liveOpsBotManager).Optional(_random);
}

core::RandomGenerator& KnightRaceHelper::Random() const { return _random ? *_random : core::Random::Shared(); }

int KnightRaceHelper::CurrentLevel() const {
  if (_playerPrefsManager && _playerPrefsManager->CoreGameData) return _playerPrefsManager->CoreGameData->CurrentLevel();
  return CurrentLevelOverride;
}

const app::LiveOpsBotSegment* KnightRaceHelper::GetSegment(const Config& config) const {
  // Both lookups below end in a reference to a row, so an empty table has to leave here; callers
  // treat the null segment as a race that cannot start.
  if (config.cohorts.empty()) return nullptr;
  const auto provider = [](const app::KnightRaceBotCohort& row) -> const app::CohortEntity& { return row; };
  const app::KnightRaceBotCohort& cohort = _cohortManager ? _cohortManager->GetCohortEntity(config.cohorts, provider)
                                                          : *app::GetDefaultCohortRow(config.cohorts);
  if (_liveOpsBotManager) return _liveOpsBotManager->GetBotSegment(cohort.segments);
  return app::LiveOpsBotSegment::Find(cohort.segments, CurrentLevel());
}

// A fresh random order for each pass over the bots. Ranks are given in the order bots cross the
// line, so a fixed order would favour the first bots whenever several finish in one pass. Only
// indices are shuffled; the stored bots keep their places, which the index-based getters rely on.
std::vector<int> KnightRaceHelper::ShuffledBotOrder(Data& data) {
  std::vector<int> order(data.BotData().size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  app::Utils::Shuffle(order, Random());
  return order;
}

// Two requests in a row: the accounts first, then the connection test that delivers the time. The
// callbacks are copied, but this, data and config are held by reference across both replies, so
// they must outlive them. If either request fails or too few accounts come back, onFail runs and
// data has not been touched.
void KnightRaceHelper::HandleNetworkConnection(Callback onKnightRaceStarted, Callback onFail,
                                               Callback onRaceStatusChanged, Data& data, const Config& config) {
  const auto fail = [onFail] {
    if (onFail) onFail();
  };
  if (!_knightRaceNetwork) {
    fail();
    return;
  }
  _knightRaceNetwork->GetRandomAccounts(
      [this, onKnightRaceStarted, onRaceStatusChanged, fail, &data, &config](GetRandomAccountsResponseDTO reply) {
        // Each bot needs an account of its own: with botsCount 4, a reply of three users ends the
        // start here.
        if (static_cast<int>(reply.users.size()) < config.botsCount) {
          fail();
          return;
        }
        _knightRaceNetwork->TestConnection(
            [this, onKnightRaceStarted, onRaceStatusChanged, fail, &data, &config,
             users = std::move(reply.users)](core::TimePoint time) {
              if (!InitContestData(users, time, data, config)) {
                fail();
                return;
              }
              // Both callbacks run after the data is filled, so they already see the contest in
              // progress.
              if (onRaceStatusChanged) onRaceStatusChanged();
              if (onKnightRaceStarted) onKnightRaceStarted();
            },
            fail, false, false, 0.0f);
      },
      [fail](GetRandomAccountsErrorResponse) { fail(); }, GetRandomAccountsPayloadDTO{config.botsCount}, true);
}

bool KnightRaceHelper::InitContestData(const std::vector<NakamaUser>& bots, core::TimePoint time, Data& data,
                                       const Config& config) {
  const app::LiveOpsBotSegment* segment = GetSegment(config);
  // Checked before the first write, so a start refused here leaves the previous contest's data as
  // it was.
  if (static_cast<int>(bots.size()) < config.botsCount || segment == nullptr ||
      static_cast<int>(segment->botIds.size()) < config.botsCount)
    return false;
  data.SetContestStatus(storage::ContestStatus::InCompetition);
  data.SetUserStartLevel(CurrentLevel());
  ResetData(data);
  return InitBots(bots, time, data, config);
}

// Clears only the player's side of the race; the bots are replaced as a whole by InitBots.
void KnightRaceHelper::ResetData(Data& data) {
  data.SetUserScore(0);
  data.SetUserLastSeenScore(0);
  data.SetUserStaticRank(0);
  data.SetUserCachedScore(0);
  data.SetHasUserReachedEnd(false);
  data.SetHasUserLost(false);
}

bool KnightRaceHelper::InitBots(const std::vector<NakamaUser>& bots, core::TimePoint time, Data& data,
                                const Config& config) {
  const app::LiveOpsBotSegment* segment = GetSegment(config);
  if (segment == nullptr || static_cast<int>(segment->botIds.size()) < config.botsCount ||
      static_cast<int>(bots.size()) < config.botsCount)
    return false;
  data.SetBotData({});
  // Indices of the segment's ids, shuffled from the last position down.
  std::vector<int> indices(segment->botIds.size());
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
  // Taking the first botsCount entries of a shuffled list picks positions without repeats. With
  // six ids, four bots and the order 3, 0, 5, 1, 4, 2, the bots get the ids at 3, 0, 5 and 1.
  app::Utils::Shuffle(indices, Random());
  // One stamp for all bots, made from the time handed in, so no bot starts with an older stamp
  // than another.
  const std::int64_t stamp = ToBinaryDate(time);
  for (int i = 0; i < config.botsCount; ++i) {
    const NakamaUser& account = bots[static_cast<std::size_t>(i)];
    storage::BotData bot(segment->botIds[static_cast<std::size_t>(indices[static_cast<std::size_t>(i)])], 0.0f, 0,
                         false, account.displayName, account.avatarUrl, stamp, false);
    bot.staticRank = 0;
    data.AddBotData(std::move(bot));
  }
  return true;
}

void KnightRaceHelper::IncreaseScores(core::TimePoint time, Data& data, const Config& config,
                                      bool shouldCalculateResetChance) {
  // Elapsed time is settled before the player's cached levels. A bot that reaches the end through
  // time alone therefore takes its place ahead of a player who finishes in the same call.
  IncreaseBotsTimePassedScore(time, data, config);
  IncreaseProgressionScores(data, config);
  if (shouldCalculateResetChance) ResetBotScore(data, config);
}

void KnightRaceHelper::IncreaseUserScore(int score, Data& data, const Config& config) {
  // A finished player's score and rank stay fixed, however many levels follow.
  if (data.HasUserReachedEnd()) return;
  data.SetUserScore(data.UserScore() + score);
  if (data.UserScore() < config.levelsCount) return;
  // Counted before the player's own flag is raised, or the player would be included: with two bots
  // already in, the rank is 3. The score is then cut back to levelsCount in case the step went
  // past it.
  const int finished = GetHowManyPlayersHaveReachedEnd(data);
  data.SetHasUserReachedEnd(true);
  data.SetUserScore(config.levelsCount);
  data.SetUserStaticRank(finished + 1);
}

void KnightRaceHelper::IncreaseBotsTimePassedScore(core::TimePoint time, Data& data, const Config& config) {
  for (const int index : ShuffledBotOrder(data)) {
    storage::BotData& bot = data.BotData()[static_cast<std::size_t>(index)];
    // The bot is changed through a reference into data, past its setters, so the first callback
    // has to report the change. The second checks for the finish.
    LiveOpsBotManager::IncreaseBotTimePassedScore(
        time, LiveOpsBotManager::GetBotConfig(bot.botId, config.bots, config.defaultBot), bot,
        [&data] { data.OnBotDataChanged(); },
        [this, &data, &config](storage::BotData& changed) { OnBotScoreIncremented(changed, data, config); });
  }
}

void KnightRaceHelper::IncreaseBotsProgressionScore(float score, Data& data, const Config& config) {
  for (const int index : ShuffledBotOrder(data)) {
    storage::BotData& bot = data.BotData()[static_cast<std::size_t>(index)];
    LiveOpsBotManager::IncreaseBotProgressionScore(
        score, LiveOpsBotManager::GetBotConfig(bot.botId, config.bots, config.defaultBot), bot,
        [&data] { data.OnBotDataChanged(); },
        [this, &data, &config](storage::BotData& changed) { OnBotScoreIncremented(changed, data, config); });
  }
}

void KnightRaceHelper::ResetBotScore(Data& data, const Config& config) {
  for (const int index : ShuffledBotOrder(data)) {
    storage::BotData& bot = data.BotData()[static_cast<std::size_t>(index)];
    const app::BotConfig& profile = LiveOpsBotManager::GetBotConfig(bot.botId, config.bots, config.defaultBot);
    const float draw = Random().Range(0.0f, 1.0f);
    // Adds nothing to the score; what counts is the last argument, drawn separately for each bot.
    // With a resetChance of 0.25, a draw of 0.2 passes true and one of 0.6 passes false.
    LiveOpsBotManager::IncrementBotScore(
        0.0f, bot, [&data] { data.OnBotDataChanged(); },
        [this, &data, &config](storage::BotData& changed) { OnBotScoreIncremented(changed, data, config); },
        draw <= profile.resetChance);
  }
}

void KnightRaceHelper::IncreaseProgressionScores(Data& data, const Config& config) {
  const int cached = data.UserCachedScore();
  // Cached levels are replayed one at a time, the player first and then all bots, so a player who
  // arrives in the same round as a bot is placed ahead of it. With levelsCount 10, a score of 8
  // and 3 cached, the player finishes in the second round and the third moves only the bots.
  for (int i = 0; i < cached; ++i) {
    IncreaseUserScore(1, data, config);
    IncreaseBotsProgressionScore(1.0f, data, config);
  }
  // Without this the same levels would be counted again on the next call.
  data.SetUserCachedScore(0);
}

void KnightRaceHelper::OnBotScoreIncremented(storage::BotData& botData, Data& data, const Config& config) {
  // Compared as a fraction: with levelsCount 10, a bot at 9.6 is still running.
  if (botData.score < static_cast<float>(config.levelsCount)) return;
  // Taken before this bot's flag is raised; with the player and one bot already in, it is ranked
  // 3.
  const int finished = GetHowManyPlayersHaveReachedEnd(data);
  botData.hasReachedEnd = true;
  botData.staticRank = finished + 1;
  botData.score = static_cast<float>(config.levelsCount);
  data.OnBotDataChanged();
}

app::KnightRaceRanks KnightRaceHelper::GetKnightRaceRanks(Data& data) const {
  struct Entry {
    int bot;  // -1: the player
    int score;
    bool lost;
  };
  std::vector<Entry> entries;
  entries.reserve(data.BotData().size() + 1);
  // The player goes in first and the sort is stable, so the player wins a tie with a bot, and tied
  // bots keep their index order.
  entries.push_back({-1, data.UserScore(), data.HasUserLost()});
  for (std::size_t i = 0; i < data.BotData().size(); ++i) {
    const storage::BotData& bot = data.BotData()[i];
    entries.push_back({static_cast<int>(i), GetBotScore(bot), bot.hasLost});
  }
  // Racers who have lost go behind all others, whatever their score. With the player at 5 and bots
  // at 5, 7 and a lost 9, none of them finished, the player is ranked 2 and the bots 3, 1 and 4.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.lost != b.lost) return !a.lost;
    return a.score > b.score;
  });
  app::KnightRaceRanks ranks;
  ranks.botsRanks.assign(data.BotData().size(), 0);
  for (std::size_t position = 0; position < entries.size(); ++position) {
    const Entry& entry = entries[position];
    const int rank = static_cast<int>(position) + 1;
    if (entry.bot < 0) {
      // Finishers all hold the same capped score, so sorting cannot tell who came first; their
      // stored rank does.
      ranks.userRank = data.HasUserReachedEnd() ? data.UserStaticRank() : rank;
    } else {
      const storage::BotData& bot = data.BotData()[static_cast<std::size_t>(entry.bot)];
      ranks.botsRanks[static_cast<std::size_t>(entry.bot)] = bot.hasReachedEnd ? bot.staticRank : rank;
    }
  }
  return ranks;
}

int KnightRaceHelper::GetHowManyPlayersHaveReachedEnd(Data& data) const {
  int count = data.HasUserReachedEnd() ? 1 : 0;
  for (const storage::BotData& bot : data.BotData())
    if (bot.hasReachedEnd) ++count;
  return count;
}

bool KnightRaceHelper::IsRaceOver(Data& data, const Config& config) const {
  // For a player still on the way the race also ends once the rewarded places are taken: with
  // lastRewardRank 3, the third finisher closes it.
  return data.HasUserLost() || DoesUserHaveRewardToClaim(data, config) ||
         GetHowManyPlayersHaveReachedEnd(data) >= config.lastRewardRank;
}

bool KnightRaceHelper::DoesUserHaveRewardToClaim(Data& data, const Config& config) const {
  return data.HasUserReachedEnd() && DoesPlayerHaveReward(GetUserRank(data), config);
}

bool KnightRaceHelper::DoesPlayerHaveReward(int rank, const Config& config) {
  return config.firstRewardRank <= rank && rank <= config.lastRewardRank;
}

std::vector<app::ShopItem> KnightRaceHelper::GetRewards(int rank, const Config& config) {
  // The result is also empty for a rank inside the range that has no reward row.
  if (!DoesPlayerHaveReward(rank, config)) return {};
  for (const app::KnightRaceReward& reward : config.rewards)
    if (reward.rank == rank) return reward.rewardItems;
  return {};
}

bool KnightRaceHelper::HasEnoughLevelsToStartRace(int knightRaceLevelCount) const {
  const int lastLevel = _buildConfigs ? _buildConfigs->lastLevelLimit : 0;
  // The limit itself may be reached: with a last level of 100, a race of 10 can start at level 90
  // but not at 91. Without build configs the limit is 0, so a race of positive length is refused
  // at any positive level.
  return lastLevel - CurrentLevel() >= knightRaceLevelCount;
}

int KnightRaceHelper::GetUserScore(Data& data) const { return data.UserScore(); }
bool KnightRaceHelper::HasUserReachedEnd(Data& data) const { return data.HasUserReachedEnd(); }
int KnightRaceHelper::GetUserLastSeenScore(Data& data) const { return data.UserLastSeenScore(); }

void KnightRaceHelper::SetUserLastSeenScore(int value, const Config& config, Data& data) {
  // A value beyond the race's length is ignored, not cut down, so the earlier one stays.
  if (value <= config.levelsCount) data.SetUserLastSeenScore(value);
}

// Guards the getters and the setter that take a bot index. A bad index is logged, and they then
// answer with 0, an empty text or false, or change nothing.
bool KnightRaceHelper::IsBotIndexValid(int botIndex, Data& data) const {
  if (botIndex >= 0 && botIndex < static_cast<int>(data.BotData().size())) return true;
  core::Log::Error(kNoSuchBot);
  return false;
}

int KnightRaceHelper::GetBotScore(int botIndex, Data& data) const {
  return IsBotIndexValid(botIndex, data) ? GetBotScore(data.BotData()[static_cast<std::size_t>(botIndex)]) : 0;
}

int KnightRaceHelper::GetBotScore(const storage::BotData& botData) {
  // Cuts the fraction off, so 4.9 shows as 4 and ties with 4.2 in the ranking.
  return static_cast<int>(std::trunc(botData.score));
}

int KnightRaceHelper::GetBotLastSeenScore(int botIndex, Data& data) const {
  return IsBotIndexValid(botIndex, data) ? data.BotData()[static_cast<std::size_t>(botIndex)].lastSeenScore : 0;
}

void KnightRaceHelper::SetBotLastSeenScore(int botIndex, int value, Data& data, const Config& config) {
  if (!IsBotIndexValid(botIndex, data) || value > config.levelsCount) return;
  // Written through the data's own setter, unlike the score passes, which edit the bot in place
  // and report the change themselves.
  data.SetLastSeenScore(botIndex, value);
}

std::string KnightRaceHelper::GetBotDisplayName(int botIndex, Data& data, const Config& config) const {
  if (!IsBotIndexValid(botIndex, data)) return {};
  // The configured guest text goes along for accounts that came without a display name.
  return LiveOpsBotManager::GetBotDisplayName(data.BotData()[static_cast<std::size_t>(botIndex)],
                                              config.guestUserLocalizedString.defaultValue);
}

std::string KnightRaceHelper::GetBotAvatarUrl(int botIndex, Data& data) const {
  return IsBotIndexValid(botIndex, data) ? data.BotData()[static_cast<std::size_t>(botIndex)].avatarUrl : std::string();
}

bool KnightRaceHelper::GetBotLostState(int botIndex, Data& data) const {
  return IsBotIndexValid(botIndex, data) && data.BotData()[static_cast<std::size_t>(botIndex)].hasLost;
}

}  // namespace tilvane::live_events
