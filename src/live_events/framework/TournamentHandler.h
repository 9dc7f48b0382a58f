// The application-wide access to the backend's tournaments for the events that keep their lines in
// TournamentsData (NL, TT, SquidGame, NewSquidGame). Calls wait for the server connection, act for the
// signed-in player only, and report through their callbacks; an error fails the returned task and the
// callback is not called.
//
// Ban rules (SquidGame and NewSquidGame only; other kinds keep every line): lines of banned ids are removed
// and their places remembered (cleared when top lines are stored), the player's own line on the list sets
// UserData.IsBannedFromLeaderBoard, and every remaining placed line moves up by the remembered places above
// it. Top lines: the first `topRecords` after filtering. Around the owner: the owner's line and up to
// `recordsAroundOwner` lines on each side (the first line stands in when the owner has none).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/TournamentSpecs.h"
#include "live_events/framework/BannedUsers.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "live_events/framework/TournamentType.h"
#include "platform/async/Task.h"
#include "platform/backend/TournamentTypes.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class TournamentsData;

class TournamentHandler : public di::IInitializable {
 public:
  // The backend lists at most this many records or tournaments per request.
  static constexpr int MaxPerRequest = 100;

  void Inject(di::Injector& in);
  // The ban list is read by the first leaderboard fetch (FetchLeaderboardRecords), after the connection.
  void Initialize() override;

  async::Task<> FetchTournaments(app::TournamentSpecs specs, int eventNumber, std::function<void()> onComplete);
  async::Task<> FetchLeaderboardRecords(app::TournamentSpecs specs, std::string tournamentId,
                                        std::function<void()> onComplete);
  async::Task<> JoinToTournament(std::string tournamentId, std::function<void(std::string)> onCompleted,
                                 std::string title = {}, std::string metadata = {});
  async::Task<> SubmitScoreToTournament(std::string tournamentId, std::int64_t score,
                                        std::function<void(backend::LeaderboardRecord)> onCompleted,
                                        std::string metadata = {}, std::int64_t subScore = 0);
  async::Task<> GetBannedUsers();

  LeaderboardUserData GetLeaderboardUserData(const backend::LeaderboardRecord& record, TournamentType type) const;
  // The ban rule over fetched lines; `top` starts a new set of remembered places.
  std::vector<LeaderboardUserData> RemoveBannedUsers(std::vector<LeaderboardUserData> lines, TournamentType type,
                                                     bool top);
  // The owner's line (the first when none is the owner's) and up to `eachSide` lines on either side.
  static std::vector<LeaderboardUserData> AroundOwner(const std::vector<LeaderboardUserData>& lines, int eachSide);
  // Whether this id split at "_" names the kind and the event number ("SquidGame_4_a" for SquidGame and 4).
  static bool IsTournamentOf(const std::string& id, TournamentType type, int eventNumber);

  const BannedUsers& Banned() const { return _bannedUsers; }
  void SetBannedUsers(BannedUsers banned) {
    _bannedUsers = std::move(banned);
    _bannedUsersRead = true;
  }
  bool IsBannedUsersRead() const { return _bannedUsersRead; }
  // The player was on the ban list at the last filtering.
  bool IsBannedFromLeaderBoard() const { return _isBanned; }

  // For tests and tools without a container.
  void Set(server::ServerData* serverData, TournamentsData* tournamentsData) {
    _serverData = serverData;
    _tournamentsData = tournamentsData;
  }

 private:
  std::string OwnerId() const;
  void SetBanFlag(bool isBanned);

  server::ServerData* _serverData = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  BannedUsers _bannedUsers;
  bool _bannedUsersRead = false;
  bool _isBanned = false;
  std::vector<int> _removedRanks;
};

}  // namespace tilvane::live_events
