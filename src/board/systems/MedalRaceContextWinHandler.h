// The win of a medal-race level: a base score by difficulty plus the remaining moves' coins.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class MedalRaceContextWinHandler : public WinHandler {
 public:
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::MedalRace; }

 protected:
  void HandleContextWinScore() override;;
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override {}
};

}  // namespace tilvane::board
