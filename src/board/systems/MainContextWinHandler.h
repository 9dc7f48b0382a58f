// The win of a level of the main map: its coins by cohort and difficulty plus the remaining moves' coins.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::app {
struct DesignConfigs;
}

namespace tilvane::board {

class MainContextWinHandler : public WinHandler {
 public:
  void Inject(di::Injector& in);
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::Main; }

 protected:
  void HandleContextWinScore() override;
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override {}

 private:
  app::DesignConfigs* _designConfigs = nullptr;
};

}  // namespace tilvane::board
