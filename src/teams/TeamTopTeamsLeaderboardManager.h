// The top-teams leaderboard (application scope): teams ranked on a backend tournament whose records only the
// game server writes. On each level-up on the main path the player's new level is cached
// (TeamData.CachedTeamScore) and reported with "set score"; the board's id and shape come from a public
// storage object ("joining"), its lists from the tournament, cleaned of banned and reported teams, into
// TournamentsData for the rating tab.
//
// A refresh runs one at a time; one asked for while one runs is dropped (a level-up then only caches, and
// the level goes out with the next refresh). The pending level is cleared only by the success of a report
// that sent it, so a late answer to an older level leaves a newer one pending. IsLeaderboardDataFetched
// becomes true after the first complete fetch and stays so.
//
// Bound once; the members it uses are optional so that a bare instance does nothing. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Lifecycle.h"
#include "teams/TeamLeaderboardRecords.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class TournamentsData;
}
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class TeamLeaderboardNetwork;
class TeamTopPlayersLeaderboardManager;
class TeamTopTeamsTournamentHandler;

class TeamTopTeamsLeaderboardManager : public di::IInitializable {
 public:
  virtual ~TeamTopTeamsLeaderboardManager();
  void Inject(di::Injector& in);
  void Initialize() override;

  // Unless a refresh runs, a refresh with onComplete as both outcomes.
  void InitializeData(std::function<void()> onComplete);
  void UpdateTournamentData(std::function<void()> onSuccess, std::function<void()> onFail);
  // The player reached `levelNumber` on the main path: cached, then a refresh (unless one runs), after which
  // onComplete runs and the top-players board refreshes too.
  virtual void OnLevelWin(int levelNumber, std::function<void()> onComplete = {});
  void CacheLevelScore(int levelNumber);
  // Reports a pending level; completes once the report is under way.
  async::Task<> SubmitCachedTeamScores(std::function<void()> onComplete);
  void SubmitTeamScore(int score, int level, std::function<void()> onSuccess, std::function<void()> onFail);
  // Reads the configuration object; true when the id is known.
  async::Task<bool> JoinToTeamTopTeamsTournament(std::function<void()> onSuccess, std::function<void()> onFail);
  // Throws std::logic_error "Tournament id should not be null at this stage!" when none is stored.
  std::string GetTournamentId() const;
  bool IsJoinedToTournament() const;
  void FetchLeaderboardData(std::function<void()> onComplete);
  // Outside input: unreadable metadata is an empty record; bad words in the team name are starred.
  TeamTopTeamsLeaderboardMetaData GetTeamTopTeamsLeaderboardMetaData(const std::string& json) const;

  bool IsFetchOperationInProgress() const { return _isFetchOperationInProgress; }
  bool IsLeaderboardDataFetched = false;

 private:
  async::Task<> RunRefresh(std::function<void()> onSuccess, std::function<void()> onFail);

  live_events::TournamentsData* _tournamentsData = nullptr;
  TeamTopTeamsTournamentHandler* _handler = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  server::ServerData* _serverData = nullptr;
  TeamLeaderboardNetwork* _network = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  TeamTopPlayersLeaderboardManager* _topPlayers = nullptr;
  bool _isFetchOperationInProgress = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
