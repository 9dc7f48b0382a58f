/*
 * Keeps an event's tournament membership, the points not yet sent to the backend and the
 * leaderboard lines last read. Points go through CacheScore into the saved module data and leave
 * it only when SubmitCachedScore has written them, so a failed write or a restart does not lose
 * them. Joining sets the tournament id that sending and reading use. UpdatePlayerRecords fetches
 * the lines, drops banned players and hands the rest to SetRecords, which cuts them to the
 * configured sizes. Backend failures thrown during these calls are logged and returned as an empty
 * or false result.
 */
#include "live_events/framework/LiveEventLeaderboardModule.h"

#include <algorithm>

#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/ModularLiveEvent.h"
#include "live_events/framework/TournamentHandler.h"
#include "platform/backend/IClient.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerData.h"

namespace tilvane::live_events {

void LiveEventLeaderboardModule::Initialize(ModularLiveEvent& liveEvent, const app::LiveEventModuleConfig& config) {
  LiveEventModule::Initialize(liveEvent, config);
  Load();
}

// Empty text means nothing was saved yet and leaves the fields alone. A missing `pendingScores` is
// accepted, but one that is not a whole number discards the entire record, since the count could
// not be relied on; Reset also overwrites the damaged text.
void LiveEventLeaderboardModule::Load() {
  if (!LiveEventOwner()) return;
  const std::string text = LiveEventOwner()->GetModuleData(ModuleTypeName, "");
  if (text.empty()) return;
  const auto parsed = json::Parse(text);
  const json::Json* pending = parsed && parsed->is_object() ? json::Find(*parsed, "pendingScores") : nullptr;
  if (!parsed || !parsed->is_object() || (pending && !pending->is_number_integer())) {
    core::Log::Warning("[LiveEventLeaderboardModule]: the saved leaderboard data does not parse and is reset");
    Reset();
    return;
  }
  _tournamentId = json::GetString(*parsed, "tournamentId");
  _pendingScores = json::GetInt(*parsed, "pendingScores");
  _pendingMetadata = json::GetString(*parsed, "pendingScoresLastMetadata");
}

// Only the id and the pending points with their metadata are saved; the leaderboard lines are read
// again from the backend.
void LiveEventLeaderboardModule::Save() {
  if (!LiveEventOwner()) return;
  const json::Json data = {{"tournamentId", _tournamentId},
                           {"pendingScores", _pendingScores},
                           {"pendingScoresLastMetadata", _pendingMetadata}};
  LiveEventOwner()->SetModuleData(ModuleTypeName, json::Dump(data));
}

std::string LiveEventLeaderboardModule::OwnerId() const {
  return _serverData && _serverData->Session ? _serverData->Session->UserId : std::string();
}

// Points add up while metadata is replaced: caching 5 and then 7 leaves 12 pending with the second
// call's metadata.
void LiveEventLeaderboardModule::CacheScore(int score, std::string metadata) {
  _pendingScores += score;
  _pendingMetadata = std::move(metadata);
  Save();
}

async::Task<std::optional<backend::LeaderboardRecord>> LiveEventLeaderboardModule::SubmitCachedScore() {
  // Metadata alone is worth sending, even with 0 points. `_submitting` turns away a second call
  // while the first is suspended, which would otherwise send the same points twice.
  if (!IsJoined() || (_pendingScores == 0 && _pendingMetadata.empty()) || _submitting || !_serverData) co_return std::nullopt;
  _submitting = true;
  // These copies fix what is sent, because CacheScore may change the fields during the awaits
  // below. With 30 sent and 10 cached meanwhile, 10 stay pending afterwards.
  const int sent = _pendingScores;
  const std::string sentMetadata = _pendingMetadata;
  std::optional<backend::LeaderboardRecord> result;
  try {
    co_await _serverData->WaitToConnect();
    auto write = _serverData->Client->WriteTournamentRecordAsync(*_serverData->Session, _tournamentId, sent, 0,
                                                                 sentMetadata);
    result = co_await std::move(write);
    // Points cached while the write ran stay pending.
    _pendingScores -= sent;
    // Metadata that changed during the write belongs to newer points and is kept for the next
    // submission.
    if (_pendingMetadata == sentMetadata) _pendingMetadata.clear();
    Save();
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[LiveEventLeaderboardModule]: the points stay pending: ") + e.what());
    result.reset();
  }
  // Reached after success and after a caught failure alike; without it no later submission could
  // start.
  _submitting = false;
  co_return result;
}

// Builds the body of the create call. Prefix `cup`, number 3 and iteration 1 give the id
// `cup_3_1_`, so a repeat of the same run gets its own tournament. The `incr` operator fits
// SubmitCachedScore, which sends only the new points and not a total.
json::Json LiveEventLeaderboardModule::NewTournamentRequest(const std::string& prefix, const std::string& title,
                                                            int number, int iteration, int category, int maxSize,
                                                            const EventTiming& timing) {
  const std::int64_t start = ToUnixSeconds(timing.start);
  // The tournament stays open through the post-active phase. With start 1000, deadline 5000 and
  // 600 seconds of post-active time, the end is 5600 and the duration 4600.
  const std::int64_t end = start + (ToUnixSeconds(timing.deadline) - start) + timing.postActiveDuration.count();
  return {{"id", prefix + "_" + std::to_string(number) + "_" + std::to_string(iteration) + "_"},
          {"sort", "desc"},
          {"operator", "incr"},
          {"reset", ""},
          {"metadata", json::Json::object()},
          {"title", title},
          {"category", category},
          {"description", ""},
          {"start_time", start},
          {"end_time", end},
          {"duration", end - start},
          {"size", maxSize},
          {"max_size", maxSize},
          {"max_num_score", 100000},
          {"join_required", true},
          {"category_start", category - 1},
          {"category_end", category + 1},
          {"limit", 100}};
}

// A configured prefix takes precedence over a fixed id: the tournament is then requested by RPC
// and the id comes from the reply. A `maxSize` of 0 or less falls back to the configured size. The
// result is an empty id and false unless the join went through.
async::Task<std::pair<std::optional<std::string>, bool>> LiveEventLeaderboardModule::JoinTournamentViaModuleConfig(
    std::string title, int number, int iteration, int maxSize) {
  using Result = std::pair<std::optional<std::string>, bool>;
  if (!_serverData || (_config.tournamentIdPrefix.empty() && _config.tournamentId.empty())) co_return Result{};
  try {
    co_await _serverData->WaitToConnect();
    std::string id = _config.tournamentId;
    if (!_config.tournamentIdPrefix.empty()) {
      const auto timing = LiveEventOwner() ? LiveEventOwner()->GetEventTiming() : std::nullopt;
      // The request's start and end come from the run, so without a run there is nothing to
      // create.
      if (!timing) co_return Result{};
      const int size = maxSize > 0 ? maxSize : _config.tournamentMaxSize;
      const json::Json request = NewTournamentRequest(_config.tournamentIdPrefix, title, number, iteration,
                                                      _config.tournamentCategory, size, *timing);
      auto rpc = _serverData->Client->RpcAsync(*_serverData->Session, CreateTournamentRpc, json::Dump(request));
      const backend::RpcResult reply = co_await std::move(rpc);
      id = reply.Payload;
      if (id.empty()) co_return Result{};
    }
    auto join = _serverData->Client->JoinTournamentAsync(*_serverData->Session, id);
    co_await std::move(join);
    // Stored only after the join call has returned, so a failed attempt leaves the earlier id in
    // place.
    _tournamentId = id;
    Save();
    co_return Result{id, true};
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[LiveEventLeaderboardModule]: joining failed: ") + e.what());
    co_return Result{};
  }
}

// Expects both lists in ascending order of place, because the cut and the merge below go by
// position and by the first and last places.
void LiveEventLeaderboardModule::SetRecords(std::vector<LeaderboardUserData> top,
                                            std::vector<LeaderboardUserData> around) {
  if (top.size() > static_cast<std::size_t>(std::max(0, _config.leaderboardTopRecordsCount)))
    top.resize(static_cast<std::size_t>(std::max(0, _config.leaderboardTopRecordsCount)));
  const auto self = std::find_if(around.begin(), around.end(), [](const auto& l) { return l.IsOwnerRecord; });
  if (self != around.end()) {
    const auto index = static_cast<std::size_t>(self - around.begin());
    const auto above = static_cast<std::size_t>(std::max(0, _config.leaderboardRelativeRecordsTopCount));
    const auto below = static_cast<std::size_t>(std::max(0, _config.leaderboardRelativeRecordsBottomCount));
    // With the player at index 10, 3 lines above and 2 below, indexes 7 to 12 remain. Near either
    // end the window is shorter, and without the player's own line the list is left uncut.
    const std::size_t begin = index >= above ? index - above : 0;
    const std::size_t end = std::min(around.size(), index + below + 1);
    around = std::vector<LeaderboardUserData>(around.begin() + static_cast<std::ptrdiff_t>(begin),
                                              around.begin() + static_cast<std::ptrdiff_t>(end));
  }
  _mixedRecords.reset();
  // The lists are merged only when they overlap. Top places 1 to 10 and around places 8 to 14 give
  // 1 to 14: the around lines after place 10 are appended, so no place repeats. Around places
  // starting at 20 leave no mixed list.
  if (!top.empty() && !around.empty() && top.back().Ranking >= around.front().Ranking) {
    std::vector<LeaderboardUserData> mixed = top;
    const int lastTop = top.back().Ranking;
    const auto after = std::find_if(around.begin(), around.end(), [&](const auto& l) { return l.Ranking == lastTop; });
    if (after != around.end()) mixed.insert(mixed.end(), after + 1, around.end());
    _mixedRecords = std::move(mixed);
  }
  _topRecords = std::move(top);
  _relativeRecords = std::move(around);
}

async::Task<bool> LiveEventLeaderboardModule::UpdatePlayerRecords() {
  // Nothing is read before the banned list is known, since banned players could not be filtered
  // out.
  if (!IsJoined() || !_serverData || !_tournaments || !_tournaments->IsBannedUsersRead()) co_return false;
  try {
    co_await _serverData->WaitToConnect();
    const int topCount = std::clamp(2 * _config.leaderboardRelativeRecordsTopCount, 1, 100);
    // With 3 lines above and 5 below, 4 * 5 = 20 lines are asked for, more than the window of 9,
    // so lines dropped as banned can be made up from the rest.
    const int aroundCount = std::clamp(
        4 * std::max(_config.leaderboardRelativeRecordsTopCount, _config.leaderboardRelativeRecordsBottomCount), 1, 100);
    auto topCall = _serverData->Client->ListTournamentRecordsAsync(*_serverData->Session, _tournamentId, {}, topCount, "");
    const backend::TournamentRecordList top = co_await std::move(topCall);
    auto aroundCall = _serverData->Client->ListTournamentRecordsAroundOwnerAsync(*_serverData->Session, _tournamentId,
                                                                                 OwnerId(), aroundCount, "");
    const backend::TournamentRecordList around = co_await std::move(aroundCall);
    // Filtering comes before SetRecords, so its window counts only lines that will be shown.
    const auto lines = [&](const backend::TournamentRecordList& list) {
      std::vector<LeaderboardUserData> kept;
      kept.reserve(list.Records.size());
      for (const auto& record : list.Records) {
        if (record.OwnerId.empty()) continue;  // a malformed record is skipped
        LeaderboardUserData line = _tournaments->GetLeaderboardUserData(record, TournamentType::None);
        if (!_tournaments->Banned().Contains(line.Id)) kept.push_back(std::move(line));
      }
      return kept;
    };
    SetRecords(lines(top), lines(around));
    co_return true;
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[LiveEventLeaderboardModule]: the leaderboard was not read: ") + e.what());
    co_return false;
  }
}

// Looks only among the lines around the player, so it finds nothing until UpdatePlayerRecords has
// succeeded. The check for an empty id keeps a missing session from matching a line without an id.
std::optional<LeaderboardUserData> LiveEventLeaderboardModule::GetSelfRecord() const {
  const std::string self = OwnerId();
  for (const auto& line : _relativeRecords)
    if (!self.empty() && line.Id == self) return line;
  return std::nullopt;
}

// Also drops points that were never sent.
void LiveEventLeaderboardModule::Reset() {
  _tournamentId.clear();
  _pendingScores = 0;
  _pendingMetadata.clear();
  _topRecords.clear();
  _relativeRecords.clear();
  _mixedRecords.reset();
  if (LiveEventOwner()) LiveEventOwner()->SetModuleData(ModuleTypeName, "{}");
}

}  // namespace tilvane::live_events
