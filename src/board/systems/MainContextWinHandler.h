// The win of a level of the main map: its coins by cohort and difficulty plus the remaining moves' coins, the
// map's fashion cash, and the map advance with the features that follow map levels.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::storage {
class IPlayerCohort;
}
namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::live_events {
class KnightRaceManager;
class MissionsManager;
class ParrotEventManager;
}  // namespace tilvane::live_events
namespace tilvane::teams {
class TeamsTournamentManager;
}

namespace tilvane::board {

class ICoreGameProgressManager;

class MainContextWinHandler : public WinHandler {
 public:
  void Inject(di::Injector& in);
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::Main; }

 protected:
  void HandleContextWinScore() override;
  void HandleFashionGameCashReward() override;
  void HandleContextProgression() override;

 private:
  app::DesignConfigs* _designConfigs = nullptr;
  // The player's cohort; without one the default cohort's coins are paid.
  storage::IPlayerCohort* _playerCohort = nullptr;
  ICoreGameProgressManager* _coreGameProgressManager = nullptr;
  teams::TeamsTournamentManager* _teamsTournamentManager = nullptr;
  live_events::KnightRaceManager* _knightRaceManager = nullptr;
};

}  // namespace tilvane::board
