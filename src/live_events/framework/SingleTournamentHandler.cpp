/*
 * Talks to the server about one tournament and hands the results to the subclass through its Save
 * methods. A leaderboard fetch runs in a fixed order: ban list, top lines, lines around the owner,
 * then the player's own line, which is looked up in what the earlier steps gave. The ban list and
 * the remembered places of banned players are shared between these steps, so the order matters.
 * The coroutines take their parameters by value because they resume after the caller's arguments
 * may be gone, and they use the handler itself, which must outlive them.
 */
#include "live_events/framework/SingleTournamentHandler.h"

#include <algorithm>
#include <stdexcept>

#include "live_events/framework/TournamentsData.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerData.h"

namespace tilvane::live_events {

namespace {

// The result points into `lines`, so the list must outlive it.
const LeaderboardUserData* OwnerLine(const std::vector<LeaderboardUserData>& lines) {
  for (const auto& line : lines)
    if (line.IsOwnerRecord) return &line;
  return nullptr;
}

// Keeps a request within the backend's range: 0 becomes 1 and 130 becomes 100.
int Limit(int count) { return std::clamp(count, 1, SingleTournamentHandler::MaxPerRequest); }

}  // namespace

void SingleTournamentHandler::Inject(di::Injector& in) { in.Optional(_serverData).Optional(_tournamentsData); }

void SingleTournamentHandler::Initialize() {
  // The task is kept in a member so that it outlives this call. Without a client nothing is
  // started, and the first FetchLeaderboardRecords reads the list instead.
  if (_serverData && _serverData->Client) _bannedUsersRead.emplace(GetBannedUsers());
}

async::Task<> SingleTournamentHandler::WaitToConnect() {
  if (!_serverData->IsConnected()) co_await _serverData->WaitToConnect();
}

// An override must call `onComplete` when its ids are in, since GetBannedUsers marks the list as
// read only there. `bannedUsers` is the handler's own list, so ids added to it take effect
// directly.
void SingleTournamentHandler::AddCustomBannedUsers(BannedUsers& bannedUsers, std::function<void()> onComplete) {
  (void)bannedUsers;
  if (onComplete) onComplete();
}

async::Task<> SingleTournamentHandler::GetBannedUsers(std::function<void()> onComplete) {
  co_await WaitToConnect();
  auto read = _serverData->Client->ReadStorageObjectsAsync(*_serverData->Session,
                                                           {{GetBannedUsersCollection(), GetBannedUsersKey(), ""}});
  const auto objects = co_await std::move(read);
  // A missing document means an empty ban list, which still counts as read.
  _bannedUsers = objects.empty() ? BannedUsers{} : BannedUsers::Parse(objects.front().Value);
  AddCustomBannedUsers(_bannedUsers, [this, onComplete] {
    _gotBannedUsers = true;
    if (onComplete) onComplete();
  });
}

async::Task<> SingleTournamentHandler::FetchTournament(app::TournamentSpecs specs, std::string tournamentId,
                                                       std::function<void()> onComplete) {
  co_await WaitToConnect();
  // Category 3 asks for 2 to 4. Category 0 asks for 0 to 1, as the lower end is held at 0.
  auto list = _serverData->Client->ListTournamentsAsync(*_serverData->Session, std::max(0, specs.category - 1),
                                                        specs.category + 1, std::nullopt, std::nullopt, MaxPerRequest,
                                                        "");
  const backend::TournamentList tournaments = co_await std::move(list);
  if (_tournamentsData) _tournamentsData->Tournaments = tournaments.Tournaments;
  std::optional<backend::Tournament> found;
  for (const auto& tournament : tournaments.Tournaments)
    if (tournament.Id == tournamentId) found = tournament;
  // Saved even when nothing was found, so the subclass gets an empty value and not silence.
  SaveTournament(std::move(found));
  if (onComplete) onComplete();
}

LeaderboardUserData SingleTournamentHandler::ToLine(const backend::LeaderboardRecord& record) const {
  LeaderboardUserData line;
  // The check for an empty id keeps a record without an owner from matching a player whose own id
  // is still empty.
  line.IsOwnerRecord = !record.OwnerId.empty() && record.OwnerId == GetLeaderboardOwnerId();
  // A rank of 0 or less becomes -1, the mark for a line without a place, which RemoveBannedUsers
  // leaves unshifted. Larger ranks are capped to fit an int.
  line.Ranking = record.Rank > 0 ? static_cast<int>(std::min<std::int64_t>(record.Rank, INT32_MAX)) : -1;
  line.MedalAmount = std::to_string(record.Score);
  line.UserName = record.Username;
  // An empty JSON object stands in for missing metadata, so the text is still JSON for whoever
  // parses it.
  line.Metadata = record.Metadata.empty() ? "{}" : record.Metadata;
  line.Id = record.OwnerId;
  return line;
}

std::vector<LeaderboardUserData> SingleTournamentHandler::Lines(const backend::TournamentRecordList& list) const {
  std::vector<LeaderboardUserData> lines;
  lines.reserve(list.Records.size());
  for (const auto& record : list.Records) lines.push_back(ToLine(record));
  return lines;
}

async::Task<> SingleTournamentHandler::FetchLeaderboardRecords(app::TournamentSpecs specs, std::string tournamentId,
                                                               std::function<void()> onComplete) {
  // The ban list has to be there before any lines are saved, or a subclass that filters them in
  // its Save methods would let banned players through.
  if (!_gotBannedUsers) {
    auto read = GetBannedUsers();
    co_await std::move(read);
    co_await WaitToConnect();
  }
  auto fetch = FetchLeaderboard(specs, tournamentId);
  co_await std::move(fetch);
  if (onComplete) onComplete();
}

async::Task<> SingleTournamentHandler::FetchLeaderboard(app::TournamentSpecs specs, std::string tournamentId) {
  // Top lines: up to 200 in two pages of the backend's largest request.
  const int count = GetNumberOfTopPlayersRecords(specs.topRecords);
  std::vector<LeaderboardUserData> top;
  // A count of 150 is fetched as 100 lines and then 50 more from the first page's cursor. An empty
  // cursor means the list ended, and the second request is left out.
  if (count > MaxPerRequest && count <= 2 * MaxPerRequest) {
    auto first = _serverData->Client->ListTournamentRecordsAsync(*_serverData->Session, tournamentId, {},
                                                                 MaxPerRequest, "");
    const backend::TournamentRecordList page = co_await std::move(first);
    top = Lines(page);
    if (!page.NextCursor.empty()) {
      auto second = _serverData->Client->ListTournamentRecordsAsync(*_serverData->Session, tournamentId, {},
                                                                    count - MaxPerRequest, page.NextCursor);
      const backend::TournamentRecordList more = co_await std::move(second);
      for (auto& line : Lines(more)) top.push_back(std::move(line));
    }
  } else {
    auto one = _serverData->Client->ListTournamentRecordsAsync(*_serverData->Session, tournamentId, {}, Limit(count), "");
    top = Lines(co_await std::move(one));
  }
  // The subclass chooses how many lines to fetch, while the limit passed here is the
  // specification's own number. It can thus fetch spare lines to fill the places of banned
  // players.
  SaveLeaderboardTopPlayersRecords(top, specs.topRecords);

  // Must follow the saving of the top lines, because filtering the top list restarts the memory of
  // banned places that the around-owner list builds on. Twice the specified number goes to the
  // subclass as the basis for the request, again leaving spare lines.
  auto aroundCall = _serverData->Client->ListTournamentRecordsAroundOwnerAsync(
      *_serverData->Session, tournamentId, GetLeaderboardOwnerId(),
      Limit(GetNumberOfRecordsAroundOwner(2 * specs.recordsAroundOwner)), "");
  const std::vector<LeaderboardUserData> around = Lines(co_await std::move(aroundCall));
  SaveLeaderboardRecordsAroundOwner(around, specs.recordsAroundOwner);

  // Reads back what the subclass kept, so the player's line from the top list carries any shifted
  // place. Only if it is not there is the line taken from `around` as fetched. `own` points into
  // one of these two locals, and SaveUserRecord gets a copy, or an empty value when neither has
  // the line.
  const auto kept = GetLeaderboardTopPlayersRecords();
  const LeaderboardUserData* own = kept ? OwnerLine(*kept) : nullptr;
  if (!own) own = OwnerLine(around);
  SaveUserRecord(own ? std::optional(*own) : std::nullopt);
}

std::vector<LeaderboardUserData> SingleTournamentHandler::RemoveBannedUsers(
    const std::vector<LeaderboardUserData>& usersData, int limit, bool isAroundOwner) {
  // Callers must pass the top list first and the around-owner list second; the second pass adds to
  // the places found by the first.
  if (!isAroundOwner) _bannedUsersRankings.clear();
  bool ownBanned = false;
  std::vector<LeaderboardUserData> kept;
  kept.reserve(usersData.size());
  for (const auto& line : usersData) {
    if (!_bannedUsers.Contains(line.Id)) {
      kept.push_back(line);
      continue;
    }
    if (line.IsOwnerRecord) ownBanned = true;
    // A banned player who appears in both lists has the same place in both and must be counted
    // once.
    if (std::find(_bannedUsersRankings.begin(), _bannedUsersRankings.end(), line.Ranking) == _bannedUsersRankings.end())
      _bannedUsersRankings.push_back(line.Ranking);
  }
  // Called on every pass, also with false, so the list filtered last decides the flag.
  SetBanFlag(ownBanned);
  for (auto& line : kept) {
    if (line.Ranking == -1) continue;
    // With banned places 2 and 5, the lines at 1, 3 and 6 become 1, 2 and 4. Banned lines without
    // a place (-1) are left out, or they would count as above everyone.
    const auto above = std::count_if(_bannedUsersRankings.begin(), _bannedUsersRankings.end(),
                                     [&](int r) { return r != -1 && r < line.Ranking; });
    line.Ranking -= static_cast<int>(above);
  }
  const std::size_t wanted = static_cast<std::size_t>(std::max(0, limit));
  if (!isAroundOwner) {
    if (kept.size() > wanted) kept.resize(wanted);
    return kept;
  }
  // An empty list must leave here, since `kept.size() - 1` below would wrap around.
  if (kept.empty()) return kept;
  std::size_t owner = 0;
  for (std::size_t i = kept.size(); i-- > 0;)
    if (kept[i].IsOwnerRecord) {
      owner = i;
      break;
    }
  const std::size_t half = wanted / 2;
  const std::size_t begin = owner >= half ? owner - half : 0;
  const std::size_t end = std::min(kept.size() - 1, owner + half);
  return {kept.begin() + static_cast<std::ptrdiff_t>(begin), kept.begin() + static_cast<std::ptrdiff_t>(end) + 1};
}

async::Task<> SingleTournamentHandler::JoinToTournament(std::string metaData,
                                                        std::function<void(std::string)> onComplete) {
  co_await WaitToConnect();
  // `metaData` goes to the server function that picks the tournament, not to the join itself. The
  // callback gets the id only once the join has succeeded.
  auto idCall = GetTournamentId(std::move(metaData));
  const std::string id = co_await std::move(idCall);
  auto join = _serverData->Client->JoinTournamentAsync(*_serverData->Session, id);
  co_await std::move(join);
  if (onComplete) onComplete(id);
}

async::Task<std::string> SingleTournamentHandler::GetTournamentId(std::string metaData) {
  co_await WaitToConnect();
  auto call = _serverData->Client->RpcAsync(*_serverData->Session, GetTournamentIdRpc, std::move(metaData));
  const backend::RpcResult reply = co_await std::move(call);
  co_return ParseTournamentId(reply.Payload);
}

std::string SingleTournamentHandler::ParseTournamentId(const std::string& rawResponse) const {
  const auto parsed = json::Parse(rawResponse);
  const json::Json* success = parsed && parsed->is_object() ? json::Find(*parsed, "success") : nullptr;
  // A reply that is not a JSON object, or whose `success` is absent or not a boolean, ends in the
  // same error as a false one. Past this line `parsed` is known to hold an object.
  if (!success || !success->is_boolean() || !success->get<bool>()) throw std::runtime_error("Response wasn't successful.");
  const json::Json* best = json::Find(*parsed, "bestMatch");
  const json::Json* id = best && best->is_object() ? json::Find(*best, "id") : nullptr;
  if (!id || !id->is_string() || id->get<std::string>().empty())
    throw std::runtime_error("The tournament reply names no tournament.");
  return id->get<std::string>();
}

async::Task<> SingleTournamentHandler::SubmitScoreToTournament(
    std::string tournamentId, std::int64_t score, std::function<void(backend::LeaderboardRecord)> onCompleted,
    std::string metadata, std::int64_t subScore) {
  co_await WaitToConnect();
  auto write = _serverData->Client->WriteTournamentRecordAsync(*_serverData->Session, tournamentId, score, subScore,
                                                               metadata);
  backend::LeaderboardRecord record = co_await std::move(write);
  if (onCompleted) onCompleted(std::move(record));
}

async::Task<> SingleTournamentHandler::ResetScore(std::string tournamentId, std::int64_t currentUserScore,
                                                  std::function<void(backend::LeaderboardRecord)> onCompleted,
                                                  std::string metadata, std::int64_t subScore) {
  // For a score of 120 this writes -120. It reaches zero only if the tournament adds records up
  // and `currentUserScore` equals the score the server holds.
  auto write = SubmitScoreToTournament(std::move(tournamentId), -currentUserScore, std::move(onCompleted),
                                       std::move(metadata), subScore);
  co_await std::move(write);
}

std::string SingleTournamentHandler::PlayerName() const {
  return _serverData && _serverData->Session ? _serverData->Session->Username : std::string();
}

std::string SingleTournamentHandler::GetUserRecordMetadata(const std::string& nickname,
                                                           const std::string& avatarUrl) const {
  json::Json object = json::Json::object();
  // The two fields fall back separately: a given nickname with an empty avatar keeps the nickname
  // and takes PlayerAvatarUrl.
  object["nickname"] = nickname.empty() ? PlayerName() : nickname;
  object["avatarUrl"] = avatarUrl.empty() ? PlayerAvatarUrl() : avatarUrl;
  return json::Dump(object);
}

}  // namespace tilvane::live_events
