// Keeps a second-generation event's server tournament: the joined id, the points not yet sent, and the
// leaderboard lines of the last update. Its saved data (JSON under the module's type name in the event's
// module data): {"tournamentId", "pendingScores", "pendingScoresLastMetadata"}; data that does not parse
// resets this module only.
//
// Points are cached first and sent by SubmitCachedScore, one write at a time; a write subtracts what it
// sent, so points cached while it runs stay pending. Records are written for the signed-in player only.
// Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "live_events/framework/LeaderboardUserData.h"
#include "live_events/framework/LiveEventModule.h"
#include "platform/async/Task.h"
#include "platform/backend/TournamentTypes.h"
#include "platform/json/JsonFwd.h"

namespace tilvane::server {
class ServerData;
}

namespace tilvane::live_events {

class TournamentHandler;
struct EventTiming;

struct LiveEventLeaderboardModuleConfig {
  std::string tournamentId;
  std::string tournamentIdPrefix;
  int tournamentCategory = 0;
  int tournamentMaxSize = 0;
  int leaderboardTopRecordsCount = 0;
  int leaderboardRelativeRecordsTopCount = 0;
  int leaderboardRelativeRecordsBottomCount = 0;
};

class LiveEventLeaderboardModule final : public LiveEventModule {
 public:
  static constexpr const char* ModuleTypeName = "LiveEventLeaderboardModule";
  static constexpr const char* CreateTournamentRpc = "createtournamentwhenhasvacancy";

  // `serverData` and `tournaments` (the ban list) outlive the module; either may be null in tests that
  // use only the cache.
  LiveEventLeaderboardModule(server::ServerData* serverData, const TournamentHandler* tournaments,
                             LiveEventLeaderboardModuleConfig config)
      : _serverData(serverData), _tournaments(tournaments), _config(std::move(config)) {}

  std::string_view TypeName() const override { return ModuleTypeName; }
  // The event's leaderboard settings; an event sets them when its modules are made.
  void SetConfig(LiveEventLeaderboardModuleConfig config) { _config = std::move(config); }
  const LiveEventLeaderboardModuleConfig& Config() const { return _config; }
  void Initialize(ModularLiveEvent& liveEvent, const app::LiveEventModuleConfig& config) override;

  void CacheScore(int score, std::string metadata);
  async::Task<std::optional<backend::LeaderboardRecord>> SubmitCachedScore();
  // (tournament id, joined); (none, false) without a prefix or an id, or on a server error.
  async::Task<std::pair<std::optional<std::string>, bool>> JoinTournamentViaModuleConfig(std::string title, int number,
                                                                                          int iteration, int maxSize);
  async::Task<bool> UpdatePlayerRecords();
  std::optional<LeaderboardUserData> GetSelfRecord() const;
  bool IsJoined() const { return !_tournamentId.empty(); }
  const std::string& GetTournamentId() const { return _tournamentId; }
  void Reset();

  int PendingScores() const { return _pendingScores; }
  const std::string& PendingScoresLastMetadata() const { return _pendingMetadata; }
  const std::vector<LeaderboardUserData>& TopRecords() const { return _topRecords; }
  const std::vector<LeaderboardUserData>& RelativeRecords() const { return _relativeRecords; }
  const std::optional<std::vector<LeaderboardUserData>>& MixedRecords() const { return _mixedRecords; }

  // The new-tournament record the vacancy function is sent.
  static json::Json NewTournamentRequest(const std::string& prefix, const std::string& title, int number,
                                         int iteration, int category, int maxSize, const EventTiming& timing);

  // The top and around lists cut as UpdatePlayerRecords does (exposed for the screens' tests).
  void SetRecords(std::vector<LeaderboardUserData> top, std::vector<LeaderboardUserData> around);

 private:
  void Load();
  void Save();
  std::string OwnerId() const;

  server::ServerData* _serverData;
  const TournamentHandler* _tournaments;
  LiveEventLeaderboardModuleConfig _config;
  std::string _tournamentId;
  int _pendingScores = 0;
  std::string _pendingMetadata;
  bool _submitting = false;
  std::vector<LeaderboardUserData> _topRecords;
  std::vector<LeaderboardUserData> _relativeRecords;
  std::optional<std::vector<LeaderboardUserData>> _mixedRecords;
};

}  // namespace tilvane::live_events
