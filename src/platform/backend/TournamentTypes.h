// The backend's tournaments and their records, as the protocol names them. Times are Unix seconds (0 for
// none); metadata is JSON object text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tilvane::backend {

// How a written score meets the stored one. The values are the protocol's.
enum class TournamentOperator { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };

struct Tournament {
  std::string Id;
  std::string Title;
  std::string Description;
  int Category = 0;
  int SortOrder = 1;  // 0 ascending, 1 descending
  int Size = 0;       // players joined
  int MaxSize = 0;    // 0: no limit
  int MaxNumScore = 0;
  bool CanEnter = false;
  std::string Metadata = "{}";
  std::int64_t CreateTime = 0;
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;
  int Duration = 0;
  TournamentOperator Operator = TournamentOperator::Best;
  bool JoinRequired = false;
  bool Authoritative = false;  // records are written by the server's functions only
};

struct TournamentList {
  std::vector<Tournament> Tournaments;
  std::string Cursor;  // empty on the last page
};

// One player's record in a tournament.
struct LeaderboardRecord {
  std::string LeaderboardId;
  std::string OwnerId;
  std::string Username;
  std::int64_t Score = 0;
  std::int64_t Subscore = 0;
  int NumScore = 0;
  std::string Metadata = "{}";
  std::int64_t CreateTime = 0;
  std::int64_t UpdateTime = 0;
  std::int64_t Rank = 0;  // 1 for the best; 0 when the backend gave none
  int MaxNumScore = 0;
};

struct TournamentRecordList {
  std::vector<LeaderboardRecord> Records;
  std::vector<LeaderboardRecord> OwnerRecords;
  std::string NextCursor;
  std::string PrevCursor;
  std::int64_t RankCount = 0;
};

}  // namespace tilvane::backend
