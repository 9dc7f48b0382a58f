// The first mission league's weekly tournament (see MissionLeagueTournamentManager): the player joins only
// after accepting the week's activation popup, and the join records the week (JoinedWeek), which decides
// the week's point coefficient. Application-wide; main thread.
#pragma once
#include "live_events/MissionLeagueTournamentManager.h"

namespace tilvane::app {
struct SquidGameConfig;
}

namespace tilvane::live_events {

class SquidGameTournamentManager : public MissionLeagueTournamentManager {
 public:
  void Inject(di::Injector& in);
  void SetConfig(const app::SquidGameConfig* config) { _config = config; }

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
  TournamentType Type() const override { return TournamentType::SquidGame; }
  void OnJoined() override;

 private:
  const app::SquidGameConfig* _config = nullptr;
};

}  // namespace tilvane::live_events
