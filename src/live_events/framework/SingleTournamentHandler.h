// The base of an event's handler of one server tournament (the medal race's and the like). It lists the
// tournament, joins it, writes the player's records and fetches its leaderboard with the ban rules; where the
// lines are kept, which ban document applies and how many lines are fetched are the subclass's.
//
// Ban rules: lines of banned ids are removed and their places remembered (the memory restarts with every top
// list, so an around-owner list also counts the places removed from the top list before it); the player's
// own line on the list raises SetBanFlag(true); each remaining placed line moves up by the remembered places
// above it. Top lines: the first `limit`. Around the owner: the lines from d - limit/2 to d + limit/2 around
// the last owner line d (the first line when none is the owner's).
//
// Bans stay on the client: banned players' lines are hidden, nothing is written for them. Calls wait for the
// server connection and act for the signed-in player only; an error ends the task with it, before the
// callback. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/TournamentSpecs.h"
#include "live_events/framework/BannedUsers.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "platform/async/Task.h"
#include "platform/backend/TournamentTypes.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::live_events {

class TournamentsData;

class SingleTournamentHandler : public di::IInitializable {
 public:
  static constexpr int MaxPerRequest = 100;
  static constexpr const char* GetTournamentIdRpc = "get medal race tournament";

  virtual ~SingleTournamentHandler() = default;

  void Inject(di::Injector& in);
  // Reads the ban list in the background (it waits for the connection).
  void Initialize() override;

  // Reads the ban document, keeps it, lets the subclass add ids, then marks the list as read.
  async::Task<> GetBannedUsers(std::function<void()> onComplete = {});
  async::Task<> WaitToConnect();
  // Lists the tournaments of categories category - 1 to category + 1 and saves the one with this id (none
  // when it is not listed).
  async::Task<> FetchTournament(app::TournamentSpecs specs, std::string tournamentId, std::function<void()> onComplete);
  // The ban list first when it was never read, then the top lines and the lines around the owner.
  async::Task<> FetchLeaderboardRecords(app::TournamentSpecs specs, std::string tournamentId,
                                        std::function<void()> onComplete);
  async::Task<> JoinToTournament(std::string metaData, std::function<void(std::string)> onComplete);
  async::Task<> SubmitScoreToTournament(std::string tournamentId, std::int64_t score,
                                        std::function<void(backend::LeaderboardRecord)> onCompleted,
                                        std::string metadata = {}, std::int64_t subScore = 0);
  // Writes -currentUserScore, bringing an added-up score back to zero.
  async::Task<> ResetScore(std::string tournamentId, std::int64_t currentUserScore,
                           std::function<void(backend::LeaderboardRecord)> onCompleted, std::string metadata = {},
                           std::int64_t subScore = 0);

  // The JSON written with the player's records: {"nickname", "avatarUrl"}, each falling back to the player's.
  virtual std::string GetUserRecordMetadata(const std::string& nickname, const std::string& avatarUrl) const;
  // The id of the tournament to join, from the server function; its reply through ParseTournamentId.
  virtual async::Task<std::string> GetTournamentId(std::string metaData);
  // The reply {"success", "bestMatch": {"id"}}; throws std::runtime_error "Response wasn't successful." when
  // `success` is false, and when the reply has no id.
  virtual std::string ParseTournamentId(const std::string& rawResponse) const;

  std::vector<LeaderboardUserData> RemoveBannedUsers(const std::vector<LeaderboardUserData>& usersData, int limit,
                                                     bool isAroundOwner);
  LeaderboardUserData ToLine(const backend::LeaderboardRecord& record) const;

  const BannedUsers& Banned() const { return _bannedUsers; }
  bool IsBannedUsersRead() const { return _gotBannedUsers; }
  void SetBannedUsers(BannedUsers banned) {
    _bannedUsers = std::move(banned);
    _gotBannedUsers = true;
  }

  // For tests and tools without a container.
  void Set(server::ServerData* serverData, TournamentsData* tournamentsData) {
    _serverData = serverData;
    _tournamentsData = tournamentsData;
  }

 protected:
  // A subclass may add ids to the list; the base calls `onComplete` at once.
  virtual void AddCustomBannedUsers(BannedUsers& bannedUsers, std::function<void()> onComplete);
  virtual void SaveTournament(std::optional<backend::Tournament> tournament) = 0;
  virtual std::string GetLeaderboardOwnerId() const = 0;
  virtual void SaveLeaderboardTopPlayersRecords(const std::vector<LeaderboardUserData>& usersData, int limit) = 0;
  virtual std::optional<std::vector<LeaderboardUserData>> GetLeaderboardTopPlayersRecords() const = 0;
  virtual void SaveLeaderboardRecordsAroundOwner(const std::vector<LeaderboardUserData>& usersData, int limit) = 0;
  virtual void SaveUserRecord(std::optional<LeaderboardUserData> userData) = 0;
  virtual std::string GetBannedUsersKey() const = 0;
  virtual std::string GetBannedUsersCollection() const = 0;
  virtual void SetBanFlag(bool isBanned) = 0;
  virtual int GetNumberOfTopPlayersRecords(int specNumber) const = 0;
  virtual int GetNumberOfRecordsAroundOwner(int specNumber) const = 0;

  // The player's name and avatar for the metadata; empty in the base.
  virtual std::string PlayerName() const;
  virtual std::string PlayerAvatarUrl() const { return {}; }

  server::ServerData* _serverData = nullptr;
  TournamentsData* _tournamentsData = nullptr;

 private:
  async::Task<> FetchLeaderboard(app::TournamentSpecs specs, std::string tournamentId);
  std::vector<LeaderboardUserData> Lines(const backend::TournamentRecordList& list) const;

  BannedUsers _bannedUsers;
  bool _gotBannedUsers = false;
  std::vector<int> _bannedUsersRankings;
  std::optional<async::Task<>> _bannedUsersRead;
};

}  // namespace tilvane::live_events
