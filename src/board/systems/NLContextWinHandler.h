// The win of an NL level: the configured base coins, the remaining moves in its medals, the NL fashion cash,
// and the event's and the team tournament's progress.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::app {
struct NLConfigs;
}
namespace tilvane::live_events {
class NLManager;
}
namespace tilvane::teams {
class TeamsTournamentManager;
}

namespace tilvane::board {

class NLContextWinHandler : public WinHandler {
 public:
  void Inject(di::Injector& in);
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::NL; }

 protected:
  void HandleContextWinScore() override;
  void HandleFashionGameCashReward() override;
  void HandleContextProgression() override;

 private:
  app::NLConfigs* _nlConfigs = nullptr;
  live_events::NLManager* _nlManager = nullptr;
  teams::TeamsTournamentManager* _teamsTournamentManager = nullptr;
};

}  // namespace tilvane::board
