// The win of a cat-event level: it sets no score, so it grants no coins and no fashion cash.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class CatContextWinHandler : public WinHandler {
 public:
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::CatEvent; }

 protected:
  void HandleContextWinScore() override {};
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override {}
};

}  // namespace tilvane::board
