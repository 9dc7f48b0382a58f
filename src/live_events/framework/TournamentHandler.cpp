/*
 * Turns the backend's tournament lists and record pages into the leaderboard lines that
 * TournamentsData holds. Each network call is a coroutine that first waits for the connection,
 * then awaits its request and runs its callback last, so a callback sees the stored result. A
 * leaderboard fetch loads the ban list if it has not been read, filters the top page, then filters
 * the page around the player. Those two passes share _removedRanks, so their order matters.
 */
#include "live_events/framework/TournamentHandler.h"

#include <algorithm>

#include "live_events/framework/TournamentsData.h"
#include "platform/backend/IClient.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"

namespace tilvane::live_events {

namespace {

// Decides both how many extra records a fetch requests and whether RemoveBannedUsers filters, so
// the two stay in step.
bool FiltersBans(TournamentType type) {
  return type == TournamentType::SquidGame || type == TournamentType::NewSquidGame;
}

// Keeps a request size within 1 to MaxPerRequest: 0 becomes 1 and 120 becomes 100.
int Capped(int count) { return std::clamp(count, 1, TournamentHandler::MaxPerRequest); }

std::vector<LeaderboardUserData> Lines(const TournamentHandler& handler, const backend::TournamentRecordList& list,
                                       TournamentType type) {
  std::vector<LeaderboardUserData> lines;
  lines.reserve(list.Records.size());
  for (const auto& record : list.Records) lines.push_back(handler.GetLeaderboardUserData(record, type));
  return lines;
}

// The pointer refers into the given vector, so it must be used before that vector is changed or
// destroyed.
const LeaderboardUserData* OwnerLine(const std::vector<LeaderboardUserData>& lines) {
  for (const auto& line : lines)
    if (line.IsOwnerRecord) return &line;
  return nullptr;
}

}  // namespace

// Anything unexpected gives an empty list instead of an error: unreadable text, a root that is not
// an object, or a missing or non-array field. Entries that are not strings are skipped and the
// rest are kept.
BannedUsers BannedUsers::Parse(std::string_view text) {
  BannedUsers banned;
  const auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return banned;
  const json::Json* ids = json::Find(*parsed, "bannedUsersIds");
  if (!ids || !ids->is_array()) return banned;
  for (const auto& id : *ids)
    if (id.is_string()) banned.bannedUsersIds.push_back(id.get<std::string>());
  return banned;
}

void TournamentHandler::Inject(di::Injector& in) {
  in.Optional(_serverData).Optional(_tournamentsData).Optional(_playerPrefsManager);
}

// The ban list is read by the first leaderboard fetch, which waits for the connection anyway: a read started
// here could outlive the connection it waits for when the game quits before signing in.
void TournamentHandler::Initialize() {}

// Empty while there is no session, which GetLeaderboardUserData relies on to mark no line as the
// owner's.
std::string TournamentHandler::OwnerId() const {
  return _serverData && _serverData->Session ? _serverData->Session->UserId : std::string();
}

async::Task<> TournamentHandler::GetBannedUsers() {
  co_await _serverData->WaitToConnect();
  auto read = _serverData->Client->ReadStorageObjectsAsync(*_serverData->Session,
                                                           {{BannedUsers::Collection, BannedUsers::Key, ""}});
  const auto objects = co_await std::move(read);
  // A missing storage object counts as an empty ban list and still marks the list as read. If the
  // read fails, this line is not reached, so the next leaderboard fetch tries again.
  SetBannedUsers(objects.empty() ? BannedUsers{} : BannedUsers::Parse(objects.front().Value));
}

bool TournamentHandler::IsTournamentOf(const std::string& id, TournamentType type, int eventNumber) {
  const auto first = id.find('_');
  // The whole part before the first "_" is compared, so "NewSquidGame_4" does not pass as
  // SquidGame. An id without "_" is refused.
  if (first == std::string::npos || std::string_view(id).substr(0, first) != TournamentTypeName(type)) return false;
  const auto second = id.find('_', first + 1);
  const std::string number = id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  // Compared as text, so for event 4 both "SquidGame_14_a" and "SquidGame_04_a" fail, while
  // "SquidGame_4" with nothing after the number passes.
  return number == std::to_string(eventNumber);
}

// Parameters are taken by value because the coroutine still uses them after it suspends, when the
// caller's own objects may be gone.
async::Task<> TournamentHandler::FetchTournaments(app::TournamentSpecs specs, int eventNumber,
                                                  std::function<void()> onComplete) {
  co_await _serverData->WaitToConnect();
  auto list = _serverData->Client->ListTournamentsAsync(*_serverData->Session, std::max(0, specs.category - 1),
                                                        specs.category + 1, std::nullopt, std::nullopt,
                                                        MaxPerRequest, "");
  const backend::TournamentList tournaments = co_await std::move(list);
  const auto type = static_cast<TournamentType>(specs.type);
  if (_tournamentsData) {
    _tournamentsData->Tournaments = tournaments.Tournaments;
    // Kinds without a board here get no filtered list; only the shared Tournaments list is
    // replaced for them.
    if (TournamentLeaderboard* board = _tournamentsData->Of(type)) {
      board->Tournaments.clear();
      for (const auto& tournament : tournaments.Tournaments)
        if (IsTournamentOf(tournament.Id, type, eventNumber)) board->Tournaments.push_back(tournament);
    }
  }
  if (onComplete) onComplete();
}

LeaderboardUserData TournamentHandler::GetLeaderboardUserData(const backend::LeaderboardRecord& record,
                                                              TournamentType type) const {
  (void)type;
  LeaderboardUserData line;
  // The check for an empty id keeps a record without an owner from matching a player who has no
  // session.
  line.IsOwnerRecord = !record.OwnerId.empty() && record.OwnerId == OwnerId();
  // A rank of 0 or less becomes -1, the mark for "no place" that RemoveBannedUsers leaves out of
  // its counting. Very large ranks are capped to fit an int.
  line.Ranking = record.Rank > 0 ? static_cast<int>(std::min<std::int64_t>(record.Rank, INT32_MAX)) : -1;
  line.MedalAmount = std::to_string(record.Score);
  line.UserName = record.Username;
  line.Metadata = record.Metadata.empty() ? "{}" : record.Metadata;
  line.Id = record.OwnerId;
  return line;
}

std::vector<LeaderboardUserData> TournamentHandler::RemoveBannedUsers(std::vector<LeaderboardUserData> lines,
                                                                      TournamentType type, bool top) {
  if (!FiltersBans(type)) return lines;
  // The top pass starts the set afresh. The pass around the owner adds to it, so its lines also
  // move up for banned players seen only in the top page.
  if (top) _removedRanks.clear();
  bool ownBanned = false;
  std::vector<LeaderboardUserData> kept;
  kept.reserve(lines.size());
  for (auto& line : lines) {
    if (!_bannedUsers.Contains(line.Id)) {
      kept.push_back(std::move(line));
      continue;
    }
    if (line.IsOwnerRecord) ownBanned = true;
    // The same banned player can appear in both pages, so a place is stored once; a second entry
    // would move the lines below it up twice.
    if (line.Ranking != -1 && std::find(_removedRanks.begin(), _removedRanks.end(), line.Ranking) == _removedRanks.end())
      _removedRanks.push_back(line.Ranking);
  }
  for (auto& line : kept) {
    if (line.Ranking == -1) continue;
    // With places 2 and 5 removed, a line at 7 has two removed places above it and becomes 5,
    // while a line at 3 becomes 2.
    const auto above = std::count_if(_removedRanks.begin(), _removedRanks.end(), [&](int r) { return r < line.Ranking; });
    line.Ranking -= static_cast<int>(above);
  }
  // Written on every filtering pass, so the flag is also cleared once the player's line is no
  // longer banned. Kinds that do not filter return earlier and leave it alone.
  SetBanFlag(ownBanned);
  return kept;
}

void TournamentHandler::SetBanFlag(bool isBanned) {
  _isBanned = isBanned;
  if (_playerPrefsManager && _playerPrefsManager->UserData) _playerPrefsManager->UserData->SetIsBannedFromLeaderBoard(isBanned);
}

std::vector<LeaderboardUserData> TournamentHandler::AroundOwner(const std::vector<LeaderboardUserData>& lines,
                                                                int eachSide) {
  if (lines.empty()) return {};
  std::size_t owner = 0;
  // Scans from the back, so if several lines are marked as the owner's, the last one is the
  // centre.
  for (std::size_t i = lines.size(); i-- > 0;)
    if (lines[i].IsOwnerRecord) {
      owner = i;
      break;
    }
  const std::size_t side = static_cast<std::size_t>(std::max(0, eachSide));
  const std::size_t begin = owner >= side ? owner - side : 0;
  // The index is inclusive, hence the + 1 below. With 10 lines, the owner at index 1 and 3 per
  // side, the range is 0 to 4, which gives five lines.
  const std::size_t end = std::min(lines.size() - 1, owner + side);
  return {lines.begin() + static_cast<std::ptrdiff_t>(begin), lines.begin() + static_cast<std::ptrdiff_t>(end) + 1};
}

async::Task<> TournamentHandler::FetchLeaderboardRecords(app::TournamentSpecs specs, std::string tournamentId,
                                                         std::function<void()> onComplete) {
  if (!_bannedUsersRead) co_await GetBannedUsers();
  co_await _serverData->WaitToConnect();
  const auto type = static_cast<TournamentType>(specs.type);
  const int topFactor = FiltersBans(type) ? 2 : 1;
  // recordsAroundOwner counts one side, so two sides need twice as many. Kinds that filter bans
  // double that again to make up for removed lines: 5 per side asks for 20.
  const int aroundFactor = FiltersBans(type) ? 4 : 2;

  auto topCall = _serverData->Client->ListTournamentRecordsAsync(*_serverData->Session, tournamentId, {},
                                                                 Capped(specs.topRecords * topFactor), "");
  const backend::TournamentRecordList topList = co_await std::move(topCall);
  std::vector<LeaderboardUserData> top = RemoveBannedUsers(Lines(*this, topList, type), type, true);
  // Cuts the spare records requested for filtering back to the configured number.
  if (top.size() > static_cast<std::size_t>(std::max(0, specs.topRecords))) top.resize(std::max(0, specs.topRecords));

  auto aroundCall = _serverData->Client->ListTournamentRecordsAroundOwnerAsync(
      *_serverData->Session, tournamentId, OwnerId(), Capped(specs.recordsAroundOwner * aroundFactor), "");
  const backend::TournamentRecordList aroundList = co_await std::move(aroundCall);
  // Kept unfiltered because the player's own line is looked up here when the top lines lack it; a
  // banned player's line would be gone from the filtered copy.
  const std::vector<LeaderboardUserData> fetchedAround = Lines(*this, aroundList, type);
  const std::vector<LeaderboardUserData> around =
      AroundOwner(RemoveBannedUsers(fetchedAround, type, false), specs.recordsAroundOwner);

  if (TournamentLeaderboard* board = _tournamentsData ? _tournamentsData->Of(type) : nullptr) {
    const LeaderboardUserData* own = OwnerLine(top);
    if (!own) own = OwnerLine(fetchedAround);
    // Copied before top is moved into the board, because own may point into top.
    board->UserRecord = own ? std::optional(*own) : std::nullopt;
    board->TopPlayerRecords = std::move(top);
    board->RecordsAroundOwner = around;
  }
  if (onComplete) onComplete();
}

async::Task<> TournamentHandler::JoinToTournament(std::string tournamentId, std::function<void(std::string)> onCompleted,
                                                  std::string title, std::string metadata) {
  (void)title;
  (void)metadata;
  co_await _serverData->WaitToConnect();
  // The request is awaited before the callback, so onCompleted gets the id only after the join has
  // succeeded.
  auto join = _serverData->Client->JoinTournamentAsync(*_serverData->Session, tournamentId);
  co_await std::move(join);
  if (onCompleted) onCompleted(tournamentId);
}

async::Task<> TournamentHandler::SubmitScoreToTournament(std::string tournamentId, std::int64_t score,
                                                         std::function<void(backend::LeaderboardRecord)> onCompleted,
                                                         std::string metadata, std::int64_t subScore) {
  co_await _serverData->WaitToConnect();
  auto write = _serverData->Client->WriteTournamentRecordAsync(*_serverData->Session, tournamentId, score, subScore,
                                                               metadata);
  backend::LeaderboardRecord record = co_await std::move(write);
  if (onCompleted) onCompleted(std::move(record));
}

}  // namespace tilvane::live_events
