// The win of a level of the main map: its coins by cohort and difficulty plus the remaining moves' coins.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class MainContextWinHandler : public WinHandler {
 public:
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::Main; }

 protected:
  void HandleContextWinScore() override;;
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override {}
};

}  // namespace tilvane::board
