// The top-players leaderboard (application scope): players ranked on a backend tournament whose records
// only the game server writes (from the "set score" reports of the top-teams board); each row also names the
// player's team. The board is joined on the backend once per run with {"level": current level}; its lists go
// into TournamentsData for the rating tab, and TeamData.IsPlayerBanned follows the ban list on every fetch.
//
// Refreshes run one at a time (one asked for while one runs is dropped); IsLeaderboardDataFetched becomes
// true after the first complete fetch and stays so. Bound once; a bare instance does nothing. Main thread only.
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
class TeamTopPlayersTournamentHandler;

class TeamTopPlayersLeaderboardManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  void InitializeData(std::function<void()> onComplete);
  void UpdateTournamentData(std::function<void()> onSuccess, std::function<void()> onFail);
  // Throws std::logic_error "Tournament id should not be null at this stage!" when none is stored.
  std::string GetTournamentId() const;
  bool IsJoinedToTournament() const;
  void FetchLeaderboardData(std::function<void()> onComplete);
  // {"level": the player's current level}.
  std::string GetTopPlayersTournamentRequestPayload() const;
  async::Task<bool> JoinToTeamTopPlayersTournament(std::function<void()> onSuccess, std::function<void()> onFail);
  // Outside input: unreadable metadata is an empty record; bad words in the display name are starred.
  TeamTopPlayersLeaderboardMetaData GetTeamTopPlayersLeaderboardMetaData(const std::string& json) const;

  bool IsFetchOperationInProgress() const { return _isFetchOperationInProgress; }
  bool IsLeaderboardDataFetched = false;

 private:
  async::Task<> RunRefresh(std::function<void()> onSuccess, std::function<void()> onFail);

  server::ServerData* _serverData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  TeamTopPlayersTournamentHandler* _handler = nullptr;
  live_events::TournamentsData* _tournamentsData = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  bool _isFetchOperationInProgress = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
