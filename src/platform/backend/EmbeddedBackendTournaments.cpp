// The embedded backend's tournaments: the tables, the player's calls and the server's.
#include <algorithm>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {
namespace {

// Stores tournaments, their members and their records in SQLite, and serves players, who pass a
// token, as well as the server, which passes none. A player's write has to get past the
// authoritative, membership and increment checks; after that both kinds of write meet in
// WriteRecord, which merges the new score with the stored one. Ranks are not stored: RankedRecords
// sorts a tournament's records on each request, and the record listings cut their pages out of
// that result. ReadTournament, RankedRecords and WriteRecord take no lock themselves and count on
// the caller holding _mutex.
constexpr int InvalidArgument = 3;
constexpr int NotFound = 5;
constexpr int PermissionDenied = 7;
constexpr std::size_t MaxTournamentIdBytes = 128;
constexpr std::size_t MaxRecordMetadataBytes = 16 * 1024;

// Being noreturn, it works like a throw statement: code after a failed check is not reached, so
// the checks below need no return of their own.
[[noreturn]] void BadInput(const std::string& message) { throw ApiResponseException(400, message, InvalidArgument); }
std::int64_t Now() { return core::Clock::Current().UnixSeconds(); }

// A player's write into a tournament that adds up its writes and whose metadata names a positive
// `maxIncrement` (one that never takes points back): the write keeps that operator and adds nothing negative
// nor more than the bound at once. Other tournaments take what the player writes.
void CheckIncrement(const Tournament& tournament, std::int64_t score, std::int64_t subscore, TournamentOperator op) {
  // This looks at the tournament's own operator; the operator the player asked for is judged
  // further down.
  if (tournament.Operator != TournamentOperator::Increment) return;
  const auto metadata = json::Parse(tournament.Metadata);
  const json::Json* bound = metadata && metadata->is_object() ? json::Find(*metadata, "maxIncrement") : nullptr;
  // Metadata that does not parse, a missing or non-integer bound, and a bound of zero or less all
  // mean that no increment rule applies.
  if (bound == nullptr || !bound->is_number_integer() || bound->get<std::int64_t>() <= 0) return;
  // NoOverride is let through because WriteRecord later replaces it with the tournament's
  // operator, which is Increment at this point.
  if (op != TournamentOperator::NoOverride && op != TournamentOperator::Increment)
    throw ApiResponseException(400, "Tournament only allows increments", PermissionDenied);
  if (score < 0 || subscore < 0) BadInput("Increment must not be negative");
  // The bound applies to one write and not to the total. With maxIncrement 50, a score of 50
  // passes and 51 is refused, yet two writes of 50 may bring the record to 100.
  if (score > bound->get<std::int64_t>()) BadInput("Increment above the tournament's bound");
}

// IF NOT EXISTS lets the script run again on a database that already has the tables. The
// two-column primary keys allow one membership and one record per user and tournament, and the
// upsert in WriteRecord depends on the latter. A tournament is authoritative when it has a row in
// tournament_authoritative. In tournaments seq keeps the order of creation; in tournament_records
// it breaks ties.
constexpr const char* kTournamentSchema = R"(
CREATE TABLE IF NOT EXISTS tournaments (
  id TEXT PRIMARY KEY, title TEXT NOT NULL, description TEXT NOT NULL, category INTEGER NOT NULL,
  sort_order INTEGER NOT NULL, operator INTEGER NOT NULL, max_size INTEGER NOT NULL, max_num_score INTEGER NOT NULL,
  join_required INTEGER NOT NULL, metadata TEXT NOT NULL, start_time INTEGER NOT NULL, end_time INTEGER NOT NULL,
  duration INTEGER NOT NULL, create_time INTEGER NOT NULL, seq INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tournament_members (
  tournament_id TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY (tournament_id, user_id));
CREATE TABLE IF NOT EXISTS tournament_records (
  tournament_id TEXT NOT NULL, owner_id TEXT NOT NULL, username TEXT NOT NULL, score INTEGER NOT NULL,
  subscore INTEGER NOT NULL, num_score INTEGER NOT NULL, metadata TEXT NOT NULL, create_time INTEGER NOT NULL,
  update_time INTEGER NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (tournament_id, owner_id));
CREATE TABLE IF NOT EXISTS tournament_authoritative (tournament_id TEXT PRIMARY KEY);
)";

// The column order is tied to the indexes in ReadTournamentRow, from id at 0 to the authoritative
// count at 15, so change both together. The text ends after the table alias, which the subqueries
// need, and callers append their own WHERE clause.
constexpr const char* kTournamentColumns =
    "SELECT id, title, description, category, sort_order, operator, max_size, max_num_score, join_required, "
    "metadata, start_time, end_time, duration, create_time, "
    "(SELECT COUNT(*) FROM tournament_members m WHERE m.tournament_id = t.id), "
    "(SELECT COUNT(*) FROM tournament_authoritative a WHERE a.tournament_id = t.id) FROM tournaments t ";

// Needs a row on which Step has succeeded. The caller passes the time in, so that one listing
// judges all its rows by the same moment.
Tournament ReadTournamentRow(const SqliteStatement& row, std::int64_t now) {
  Tournament t;
  t.Id = row.Text(0);
  t.Title = row.Text(1);
  t.Description = row.Text(2);
  t.Category = static_cast<int>(row.Int(3));
  t.SortOrder = static_cast<int>(row.Int(4));
  t.Operator = static_cast<TournamentOperator>(row.Int(5));
  t.MaxSize = static_cast<int>(row.Int(6));
  t.MaxNumScore = static_cast<int>(row.Int(7));
  t.JoinRequired = row.Int(8) != 0;
  t.Metadata = row.Text(9);
  t.StartTime = row.Int(10);
  t.EndTime = row.Int(11);
  t.Duration = static_cast<int>(row.Int(12));
  t.CreateTime = row.Int(13);
  t.Size = static_cast<int>(row.Int(14));
  t.Authoritative = row.Int(15) != 0;
  // The start is inclusive and the end exclusive: with StartTime 100 and EndTime 200 it runs from
  // 100 through 199. An EndTime of 0 means it does not end.
  const bool running = t.StartTime <= now && (t.EndTime == 0 || now < t.EndTime);
  // Size is the counted number of members, and a MaxSize of 0 means there is no cap.
  t.CanEnter = running && (t.MaxSize == 0 || t.Size < t.MaxSize);
  return t;
}

void CheckTournamentId(const std::string& id) {
  if (id.empty() || id.size() > MaxTournamentIdBytes) BadInput("Invalid tournament ID");
}

void CheckLimit(int limit) {
  if (limit < 1 || limit > 100) BadInput("Invalid limit - limit must be between 1 and 100");
}

// Turns a cursor back into a row offset, with an empty cursor meaning the first page. Text that
// cannot be decoded, is not a number or does not fit the type ends up as -1, like a negative
// offset, so the caller gets a 400 and not a standard library exception.
std::int64_t DecodeOffset(const std::string& cursor) {
  if (cursor.empty()) return 0;
  const auto decoded = JsonWebToken::Base64UrlDecode(cursor);
  std::int64_t offset = -1;
  try {
    offset = decoded ? std::stoll(*decoded) : -1;
  } catch (const std::exception&) {
    offset = -1;
  }
  if (offset < 0) BadInput("Invalid cursor");
  return offset;
}

// The counterpart of DecodeOffset: offset 100 becomes the Base64url form of the text "100".
std::string EncodeOffset(std::int64_t offset) { return JsonWebToken::Base64UrlEncode(std::to_string(offset)); }

// Empty metadata is none; anything else must be a JSON object of modest size.
std::string CheckRecordMetadata(const std::string& metadata) {
  // Storing an empty object means that readers of the column find metadata that parses.
  if (metadata.empty()) return "{}";
  // Tested ahead of the parse, so that large input is turned away cheaply. Metadata that passes is
  // returned as written, not reformatted.
  if (metadata.size() > MaxRecordMetadataBytes) BadInput("Metadata is too large");
  const auto parsed = json::Parse(metadata);
  if (!parsed || !parsed->is_object()) BadInput("Metadata value must be a JSON object");
  return metadata;
}

}  // namespace

// Has to run before the other methods, whose queries expect these tables.
void EmbeddedBackend::CreateTournamentTables() { _db->Execute(kTournamentSchema); }

// The Size and CanEnter it returns hold for the moment of reading, so callers keep _mutex for as
// long as they act on them.
std::optional<Tournament> EmbeddedBackend::ReadTournament(const std::string& id) {
  SqliteStatement row(*_db, std::string(kTournamentColumns) + "WHERE id = ?");
  row.Bind(1, id);
  if (!row.Step()) return std::nullopt;
  return ReadTournamentRow(row, Now());
}

// Loads and sorts all records of the tournament, so its cost grows with their number and not with
// the page size asked for. Equal scores and subscores still get separate ranks, the lower seq
// first: scores 50, 50 and 30 in descending order get ranks 1, 2 and 3.
std::vector<LeaderboardRecord> EmbeddedBackend::RankedRecords(const Tournament& tournament) {
  // A sort direction cannot be bound as a parameter, so it is picked from two fixed texts. A
  // SortOrder of 0 puts the lowest score first, other values the highest.
  const char* order = tournament.SortOrder == 0 ? "score ASC, subscore ASC" : "score DESC, subscore DESC";
  SqliteStatement rows(*_db, std::string("SELECT owner_id, username, score, subscore, num_score, metadata, "
                                         "create_time, update_time FROM tournament_records WHERE tournament_id = ? "
                                         "ORDER BY ") +
                                 order + ", seq ASC");
  rows.Bind(1, tournament.Id);
  std::vector<LeaderboardRecord> records;
  while (rows.Step()) {
    LeaderboardRecord r;
    r.LeaderboardId = tournament.Id;
    r.OwnerId = rows.Text(0);
    r.Username = rows.Text(1);
    r.Score = rows.Int(2);
    r.Subscore = rows.Int(3);
    r.NumScore = static_cast<int>(rows.Int(4));
    r.Metadata = rows.Text(5);
    r.CreateTime = rows.Int(6);
    r.UpdateTime = rows.Int(7);
    r.MaxNumScore = tournament.MaxNumScore;
    // Taken before the record is appended, hence the + 1 that makes the first rank 1.
    r.Rank = static_cast<std::int64_t>(records.size()) + 1;
    records.push_back(std::move(r));
  }
  return records;
}

TournamentList EmbeddedBackend::ListTournaments(const std::string& token, int categoryStart, int categoryEnd,
                                                std::optional<std::int64_t> startTime,
                                                std::optional<std::int64_t> endTime, int limit,
                                                const std::string& cursor) {
  std::lock_guard lock(_mutex);
  (void)Authorize(token);
  CheckLimit(limit);
  // Both ends belong to the range, so equal values select a single category.
  if (categoryStart < 0 || categoryEnd < categoryStart) BadInput("Invalid category range");
  const std::int64_t offset = DecodeOffset(cursor);
  // Each time filter is paired with a flag that is 1 when the caller gave no bound, which makes
  // the clause true whatever value is bound next to it. With both bounds set, the tournaments that
  // overlap the window remain: for 100 to 200, one running from 150 to 300 matches and one that
  // ended at 99 does not.
  SqliteStatement rows(*_db, std::string(kTournamentColumns) +
                                 "WHERE category BETWEEN ? AND ? AND (? OR end_time = 0 OR end_time >= ?) "
                                 "AND (? OR start_time <= ?) ORDER BY seq LIMIT ? OFFSET ?");
  rows.Bind(1, std::int64_t{categoryStart})
      .Bind(2, std::int64_t{categoryEnd})
      .Bind(3, std::int64_t{!startTime})
      .Bind(4, startTime.value_or(0))
      .Bind(5, std::int64_t{!endTime})
      .Bind(6, endTime.value_or(0))
      .Bind(7, std::int64_t{limit} + 1)
      .Bind(8, offset);
  TournamentList list;
  const std::int64_t now = Now();
  while (rows.Step()) list.Tournaments.push_back(ReadTournamentRow(rows, now));
  // The query asked for one row more than the limit. With limit 20, a 21st row proves that another
  // page exists; it is dropped here and comes first on the page at offset + 20.
  if (list.Tournaments.size() > static_cast<std::size_t>(limit)) {
    list.Tournaments.pop_back();
    list.Cursor = EncodeOffset(offset + limit);
  }
  return list;
}

void EmbeddedBackend::JoinTournament(const std::string& token, const std::string& tournamentId) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  CheckTournamentId(tournamentId);
  const auto tournament = ReadTournament(tournamentId);
  if (!tournament) throw ApiResponseException(404, "Tournament not found", NotFound);
  // Membership is looked up before the time and size checks, so a member may repeat the call even
  // after the tournament has filled up or ended.
  SqliteStatement member(*_db, "SELECT 1 FROM tournament_members WHERE tournament_id = ? AND user_id = ?");
  member.Bind(1, tournamentId).Bind(2, claims.userId);
  if (member.Step()) return;  // joining again is no error
  const std::int64_t now = Now();
  if (tournament->StartTime > now || (tournament->EndTime != 0 && now >= tournament->EndTime))
    BadInput("Tournament not active");
  // The count behind Size and the insert below happen under one lock, so two players cannot both
  // take the last place.
  if (tournament->MaxSize > 0 && tournament->Size >= tournament->MaxSize) BadInput("Tournament is full");
  SqliteStatement(*_db, "INSERT INTO tournament_members (tournament_id, user_id) VALUES (?, ?)")
      .Bind(1, tournamentId)
      .Bind(2, claims.userId)
      .Run();
}

LeaderboardRecord EmbeddedBackend::WriteTournamentRecord(const std::string& token, const std::string& tournamentId,
                                                         std::int64_t score, std::int64_t subscore,
                                                         const std::string& metadata, TournamentOperator op) {
  std::lock_guard lock(_mutex);
  // The record's owner and username come from the token, so a player can write to no record but
  // their own.
  const Claims claims = Authorize(token);
  CheckTournamentId(tournamentId);
  const auto tournament = ReadTournament(tournamentId);
  if (!tournament) throw ApiResponseException(404, "Tournament not found", NotFound);
  // Players are turned away here, while the server's writes go through
  // WriteTournamentRecordAsServer, which does not look at this flag.
  if (tournament->Authoritative)
    throw ApiResponseException(403, "Tournament only allows authoritative submissions", PermissionDenied);
  if (tournament->JoinRequired) {
    SqliteStatement member(*_db, "SELECT 1 FROM tournament_members WHERE tournament_id = ? AND user_id = ?");
    member.Bind(1, tournamentId).Bind(2, claims.userId);
    if (!member.Step()) throw ApiResponseException(400, "Must join tournament before attempting to write", PermissionDenied);
  }
  // Gets the operator as the player sent it, before WriteRecord resolves NoOverride.
  CheckIncrement(*tournament, score, subscore, op);
  return WriteRecord(*tournament, claims.userId, claims.username, score, subscore, metadata, op);
}

// Skips the authoritative, membership and increment checks that bind players. The running time,
// the maximum number of writes and the metadata rules still apply, because WriteRecord enforces
// them.
LeaderboardRecord EmbeddedBackend::WriteTournamentRecordAsServer(const std::string& tournamentId,
                                                                 const std::string& ownerId,
                                                                 const std::string& username, std::int64_t score,
                                                                 std::int64_t subscore, const std::string& metadata,
                                                                 TournamentOperator op) {
  std::lock_guard lock(_mutex);
  CheckTournamentId(tournamentId);
  if (ownerId.empty()) BadInput("Invalid owner ID");
  const auto tournament = ReadTournament(tournamentId);
  if (!tournament) throw ApiResponseException(404, "Tournament not found", NotFound);
  return WriteRecord(*tournament, ownerId, username, score, subscore, metadata, op);
}

// Works out the resulting score in code and then stores it with one upsert. The caller must hold
// _mutex from reading the tournament until this returns, or another write could slip in between
// the old score being read and the new one being stored.
LeaderboardRecord EmbeddedBackend::WriteRecord(const Tournament& tournament, const std::string& ownerId,
                                               const std::string& username, std::int64_t score, std::int64_t subscore,
                                               const std::string& metadata, TournamentOperator op) {
  const std::string meta = CheckRecordMetadata(metadata);
  const std::string& tournamentId = tournament.Id;
  const std::int64_t now = Now();
  if (tournament.StartTime > now || (tournament.EndTime != 0 && now >= tournament.EndTime))
    BadInput("Tournament not active");
  // From here on op is the operator that applies, either the caller's or the tournament's own.
  if (op == TournamentOperator::NoOverride) op = tournament.Operator;

  SqliteStatement existing(*_db, "SELECT score, subscore, num_score FROM tournament_records WHERE tournament_id = ? "
                                 "AND owner_id = ?");
  existing.Bind(1, tournamentId).Bind(2, ownerId);
  // These values stand for an owner's first write: the score as sent, counted as write number one.
  std::int64_t newScore = score;
  std::int64_t newSubscore = subscore;
  int numScore = 1;
  if (existing.Step()) {
    const std::int64_t oldScore = existing.Int(0);
    const std::int64_t oldSubscore = existing.Int(1);
    numScore = static_cast<int>(existing.Int(2)) + 1;
    // With MaxNumScore 3 the third write makes numScore 3 and passes, and the fourth is refused. A
    // maximum of 0 means no limit.
    if (tournament.MaxNumScore > 0 && numScore > tournament.MaxNumScore)
      BadInput("Reached maximum number of score updates");
    switch (op) {
      case TournamentOperator::Increment:
        newScore = oldScore + score;
        newSubscore = oldSubscore + subscore;
        break;
      case TournamentOperator::Decrement:
        // Stops at zero: 30 minus 50 stores 0 and not -20.
        newScore = std::max<std::int64_t>(0, oldScore - score);
        newSubscore = std::max<std::int64_t>(0, oldSubscore - subscore);
        break;
      case TournamentOperator::Set:
        break;
      // Keeps the better result, with the subscore deciding between equal scores. In descending
      // order with 100/5 stored, 100/7 replaces it and 90/99 does not. A worse write is still
      // counted and still replaces the username, metadata and update time.
      default: {
        const bool better = tournament.SortOrder == 0 ? score < oldScore || (score == oldScore && subscore < oldSubscore)
                                                       : score > oldScore || (score == oldScore && subscore > oldSubscore);
        if (!better) {
          newScore = oldScore;
          newSubscore = oldSubscore;
        }
      }
    }
  } else if (op == TournamentOperator::Decrement) {
    // There is nothing to subtract from yet, so the record starts at zero and not at the amount
    // sent.
    newScore = 0;
    newSubscore = 0;
  }
  // Draws a number above that of any stored record, whichever tournament it belongs to.
  SqliteStatement seq(*_db, "SELECT COALESCE(MAX(seq), 0) + 1 FROM tournament_records");
  seq.Step();
  // create_time is absent from the update list, so it keeps the time of the first write. The old
  // seq survives while the score is unchanged, so repeating a score does not cost a tied player
  // their place. A changed score takes the new seq and lines up behind those who reached that
  // score and subscore earlier.
  SqliteStatement(*_db,
                  "INSERT INTO tournament_records (tournament_id, owner_id, username, score, subscore, num_score, "
                  "metadata, create_time, update_time, seq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT "
                  "(tournament_id, owner_id) DO UPDATE SET username = excluded.username, score = excluded.score, "
                  "subscore = excluded.subscore, num_score = excluded.num_score, metadata = excluded.metadata, "
                  "update_time = excluded.update_time, seq = CASE WHEN tournament_records.score = excluded.score "
                  "THEN tournament_records.seq ELSE excluded.seq END")
      .Bind(1, tournamentId)
      .Bind(2, ownerId)
      .Bind(3, username)
      .Bind(4, newScore)
      .Bind(5, newSubscore)
      .Bind(6, std::int64_t{numScore})
      .Bind(7, meta)
      .Bind(8, now)
      .Bind(9, now)
      .Bind(10, seq.Int(0))
      .Run();
  // The rank exists only in the sorted list, so the stored record is looked up there to return it
  // with its current rank.
  for (LeaderboardRecord& record : RankedRecords(tournament))
    if (record.OwnerId == ownerId) return record;
  throw ApiResponseException(500, "Tournament record was not stored", 13);
}

TournamentRecordList EmbeddedBackend::ListTournamentRecords(const std::string& token, const std::string& tournamentId,
                                                            const std::vector<std::string>& ownerIds, int limit,
                                                            const std::string& cursor) {
  std::lock_guard lock(_mutex);
  (void)Authorize(token);
  CheckTournamentId(tournamentId);
  CheckLimit(limit);
  const std::int64_t offset = DecodeOffset(cursor);
  const auto tournament = ReadTournament(tournamentId);
  if (!tournament) throw ApiResponseException(404, "Tournament not found", NotFound);
  // The whole tournament is ranked before a page is cut, so ranks and RankCount refer to all
  // records and not to the page.
  const std::vector<LeaderboardRecord> ranked = RankedRecords(*tournament);
  TournamentRecordList list;
  list.RankCount = static_cast<std::int64_t>(ranked.size());
  // An offset past the end is clamped, which gives an empty page and keeps the iterators below in
  // range.
  const auto begin = std::min<std::size_t>(static_cast<std::size_t>(offset), ranked.size());
  const auto end = std::min<std::size_t>(begin + static_cast<std::size_t>(limit), ranked.size());
  list.Records.assign(ranked.begin() + static_cast<std::ptrdiff_t>(begin), ranked.begin() + static_cast<std::ptrdiff_t>(end));
  // Example: with 250 records, limit 100 and offset 200, the page covers indexes 200 to 249, has
  // no next cursor and points back to offset 100.
  if (end < ranked.size()) list.NextCursor = EncodeOffset(static_cast<std::int64_t>(end));
  if (begin > 0) list.PrevCursor = EncodeOffset(std::max<std::int64_t>(0, offset - limit));
  // Requested owners are found wherever they rank, even off the page. They come out in rank order,
  // not in the order of ownerIds, and owners without a record are left out.
  for (const LeaderboardRecord& record : ranked)
    if (std::find(ownerIds.begin(), ownerIds.end(), record.OwnerId) != ownerIds.end())
      list.OwnerRecords.push_back(record);
  return list;
}

TournamentRecordList EmbeddedBackend::ListTournamentRecordsAroundOwner(const std::string& token,
                                                                       const std::string& tournamentId, int limit,
                                                                       const std::string& ownerId,
                                                                       const std::string& cursor) {
  // Cursors from both listings are plain offsets, so later pages need no centring. The call is
  // made before the lock is taken because ListTournamentRecords locks _mutex itself.
  if (!cursor.empty()) return ListTournamentRecords(token, tournamentId, {ownerId}, limit, cursor);
  std::lock_guard lock(_mutex);
  (void)Authorize(token);
  CheckTournamentId(tournamentId);
  CheckLimit(limit);
  if (ownerId.empty()) BadInput("Invalid owner ID");
  const auto tournament = ReadTournament(tournamentId);
  if (!tournament) throw ApiResponseException(404, "Tournament not found", NotFound);
  const std::vector<LeaderboardRecord> ranked = RankedRecords(*tournament);
  TournamentRecordList list;
  list.RankCount = static_cast<std::int64_t>(ranked.size());
  const auto owner = std::find_if(ranked.begin(), ranked.end(), [&](const auto& r) { return r.OwnerId == ownerId; });
  // An owner without a record is no error: the page stays empty and RankCount is still filled in.
  if (owner == ranked.end()) return list;
  const auto index = static_cast<std::size_t>(owner - ranked.begin());
  const auto count = static_cast<std::size_t>(limit);
  // Puts the owner near the middle: with limit 10 and index 50, the page runs from 45 up to but
  // not including 55.
  std::size_t begin = index >= count / 2 ? index - count / 2 : 0;
  const std::size_t end = std::min(ranked.size(), begin + count);
  // Near the end of the ranking the start moves back to fill the page. With 100 records, limit 10
  // and index 98, the first guess of 93 to 100 becomes 90 to 100. With fewer records than the
  // limit it starts at 0.
  begin = end >= count ? end - count : 0;
  list.Records.assign(ranked.begin() + static_cast<std::ptrdiff_t>(begin), ranked.begin() + static_cast<std::ptrdiff_t>(end));
  list.OwnerRecords.push_back(*owner);
  if (end < ranked.size()) list.NextCursor = EncodeOffset(static_cast<std::int64_t>(end));
  // A page that starts at 4 with limit 10 points back to 0, since the subtraction would wrap
  // around in an unsigned type.
  if (begin > 0) list.PrevCursor = EncodeOffset(static_cast<std::int64_t>(begin >= count ? begin - count : 0));
  return list;
}

// Size, CanEnter and CreateTime in the argument are ignored: the first two are computed on reading
// and the last is stamped here.
Tournament EmbeddedBackend::CreateTournamentAsServer(const Tournament& tournament) {
  std::lock_guard lock(_mutex);
  CheckTournamentId(tournament.Id);
  // Gives the caller a clear 409 where the insert would otherwise fail on the primary key.
  if (ReadTournament(tournament.Id)) throw ApiResponseException(409, "Tournament already exists", 6);
  const std::string metadata = CheckRecordMetadata(tournament.Metadata);
  // Numbers tournaments in order of creation, which is the order both tournament listings return.
  SqliteStatement seq(*_db, "SELECT COALESCE(MAX(seq), 0) + 1 FROM tournaments");
  seq.Step();
  SqliteStatement(*_db,
                  "INSERT INTO tournaments (id, title, description, category, sort_order, operator, max_size, "
                  "max_num_score, join_required, metadata, start_time, end_time, duration, create_time, seq) VALUES "
                  "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, tournament.Id)
      .Bind(2, tournament.Title)
      .Bind(3, tournament.Description)
      .Bind(4, std::int64_t{tournament.Category})
      .Bind(5, std::int64_t{tournament.SortOrder})
      .Bind(6, static_cast<std::int64_t>(tournament.Operator))
      .Bind(7, std::int64_t{tournament.MaxSize})
      .Bind(8, std::int64_t{tournament.MaxNumScore})
      .Bind(9, std::int64_t{tournament.JoinRequired})
      .Bind(10, metadata)
      .Bind(11, tournament.StartTime)
      .Bind(12, tournament.EndTime)
      .Bind(13, std::int64_t{tournament.Duration})
      .Bind(14, Now())
      .Bind(15, seq.Int(0))
      .Run();
  // The flag has no column in tournaments; the presence of this row is what later reads count.
  if (tournament.Authoritative)
    SqliteStatement(*_db, "INSERT OR IGNORE INTO tournament_authoritative (tournament_id) VALUES (?)")
        .Bind(1, tournament.Id)
        .Run();
  // Reading the row back fills in the computed fields, and the lock is still held from the insert.
  return *ReadTournament(tournament.Id);
}

std::vector<Tournament> EmbeddedBackend::TournamentsWithPrefixAsServer(const std::string& idPrefix) {
  std::lock_guard lock(_mutex);
  // substr rather than LIKE: a prefix with "%" or "_" must match only itself.
  SqliteStatement rows(*_db, std::string(kTournamentColumns) + "WHERE substr(id, 1, ?) = ? ORDER BY seq");
  // The length and the text belong together: "week" binds 4 and "week", so "week_1" matches and
  // "wee" does not.
  rows.Bind(1, static_cast<std::int64_t>(idPrefix.size())).Bind(2, idPrefix);
  std::vector<Tournament> list;
  const std::int64_t now = Now();
  while (rows.Step()) list.push_back(ReadTournamentRow(rows, now));
  return list;
}

}  // namespace tilvane::backend
