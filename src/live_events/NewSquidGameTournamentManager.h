// The second mission league's tournament (see MissionLeagueTournamentManager): the player joins only after
// accepting the run's activation popup; every write stamps LastScoreCachedTime, and a refused one sets
// IsScoreSubmissionFailed. Application-wide; main thread.
#pragma once
#include "live_events/MissionLeagueTournamentManager.h"

namespace tilvane::app {
struct NewSquidGameConfig;
}

namespace tilvane::live_events {

class NewSquidGameTournamentManager : public MissionLeagueTournamentManager {
 public:
  bool IsScoreSubmissionFailed = false;
  // IsLeaderboardDataFetched = false.
  void Reset() { IsLeaderboardDataFetched = false; }
  void Inject(di::Injector& in);
  void SetConfig(const app::NewSquidGameConfig* config) { _config = config; }

 protected:
  bool HasData() const override;
  bool IsRunActiveOrPostActive() const override;
  bool IsActivationPopupShown() const override;
  int LastEventNumber() const override;
  const std::string& TournamentId() const override;
  const std::string& JoinedTournamentId() const override;
  void SetJoinedTournamentId(const std::string& id) override;
  int CachedScore() const override;
  void SetCachedScore(int value) override;
  void SetScore(int value) override;
  void SetLastTournamentRanking(int value) override;
  app::TournamentSpecs Specs() const override;
  std::string TournamentTitle() const override;
  TournamentType Type() const override { return TournamentType::NewSquidGame; }
  void BeforeScoreWrite() override;
  void OnScoreWriteRefused() override { IsScoreSubmissionFailed = true; }

 private:
  const app::NewSquidGameConfig* _config = nullptr;
};

}  // namespace tilvane::live_events
