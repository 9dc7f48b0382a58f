// The server tournament of a mission league (both generations share this; each generation's manager says
// where its saved fields live). The player's points are written as increments that the tournament adds up;
// after each write or fetch the local score becomes the tournament's total for the player. An increment the
// backend refuses (for instance before the join, in a tournament that requires one) is kept in the saved
// CachedScore and written before the next write or update.
//
// One cached-points write runs at a time; a write or update that needs it meanwhile waits for that write to
// end, and a write subtracts what it sent from the cache, so points kept while it runs stay kept. One update
// runs at a time; an update asked for while one runs has its callback called when that one ends. A fetch
// that has no line of the player's keeps the local score.
//
// Record metadata is {"nickname", "avatarUrl"}, written with the JSON writer. Application-wide; main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/TournamentSpecs.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "live_events/framework/TournamentType.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class TournamentHandler;
class TournamentsData;
struct TournamentLeaderboard;

class MissionLeagueTournamentManager {
 public:
  virtual ~MissionLeagueTournamentManager() = default;
  void Inject(di::Injector& in);

  // Starts an update when the player accepted the run's activation popup and the run is active or
  // post-active; else calls `onComplete` at once. While an update runs, `onComplete` waits for its end.
  void InitializeData(std::function<void()> onComplete = {});
  // Writes the kept points, lists the tournaments, joins when not joined and fetches the leaderboard.
  async::Task<> UpdateTournamentData(std::function<void()> onComplete);
  async::Task<> JoinToTournament(std::function<void()> onComplete);
  async::Task<> FetchLeaderboardData(std::function<void()> onComplete);
  bool IsJoinedToTournament() const;
  // Writes an increment; runs on by itself (nobody waits for it).
  void SubmitUserScoreToLeaderboard(int scores, std::function<void()> onComplete);
  async::Task<> SubmitUserScoreToLeaderboardAsync(int scores, std::function<void()> onComplete);
  // Writes the kept points when joined and at least 1 is kept; else ends at once without the callback.
  async::Task<> SubmitCachedUserScores(std::function<void()> onComplete = {});
  void OnUserScoreUpdate(const LeaderboardUserData& record);
  std::string GetUserRecordMetadata(const std::string& nickname, const std::string& avatarUrl) const;
  bool IsUserRecordNearTopPlayers() const;
  void SaveLastRanking();

  bool IsUpdateInProgress() const { return _isFetchOperationInProgress; }
  bool IsLeaderboardDataFetched = false;
  core::Event<> OnLeaderboardDataFetched;
  core::Event<> ONUserScoreUpdate;

  // For tests and tools without a container.
  void Set(storage::PlayerPrefsManager* prefs, TournamentHandler* handler, TournamentsData* tournamentsData) {
    _playerPrefsManager = prefs;
    _tournamentHandler = handler;
    _tournamentsData = tournamentsData;
  }

 protected:
  // The generation's saved fields and settings.
  virtual bool HasData() const = 0;
  virtual bool IsRunActiveOrPostActive() const = 0;
  virtual bool IsActivationPopupShown() const = 0;
  virtual int LastEventNumber() const = 0;
  virtual const std::string& TournamentId() const = 0;
  virtual const std::string& JoinedTournamentId() const = 0;
  virtual void SetJoinedTournamentId(const std::string& id) = 0;
  virtual int CachedScore() const = 0;
  virtual void SetCachedScore(int value) = 0;
  virtual void SetScore(int value) = 0;
  virtual void SetLastTournamentRanking(int value) = 0;
  virtual app::TournamentSpecs Specs() const = 0;
  virtual std::string TournamentTitle() const = 0;
  virtual TournamentType Type() const = 0;
  // Hooks around the writes and the join.
  virtual void OnJoined() {}
  virtual void BeforeScoreWrite() {}
  virtual void OnScoreWriteRefused() {}

  TournamentLeaderboard* Leaderboard() const;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;

 private:
  void EndUpdate();

  TournamentHandler* _tournamentHandler = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  bool _isFetchOperationInProgress = false;
  bool _isFlushInProgress = false;
  std::vector<std::function<void()>> _waitingCallbacks;
};

}  // namespace tilvane::live_events
