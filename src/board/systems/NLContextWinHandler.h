// The win of an NL level: the configured base coins; the remaining moves go into its medals.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class NLContextWinHandler : public WinHandler {
 public:
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::NL; }

 protected:
  void HandleContextWinScore() override {};
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override {}
};

}  // namespace tilvane::board
