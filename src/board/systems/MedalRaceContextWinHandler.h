// The win of a medal-race level: a base score by difficulty plus the remaining moves' coins, the race's
// tickets, and the race's progress with the medal-race popup waiting on the map.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::live_events {
class MedalRaceManager;
}

namespace tilvane::board {

class MedalRaceContextWinHandler : public WinHandler {
 public:
  void Inject(di::Injector& in);
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::MedalRace; }

 protected:
  void HandleContextWinScore() override;
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override;

 private:
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
};

}  // namespace tilvane::board
