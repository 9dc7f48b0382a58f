// The win of an NL level: the configured base coins; the remaining moves go into its medals.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::app {
struct NLConfigs;
}

namespace tilvane::board {

class NLContextWinHandler : public WinHandler {
 public:
  void Inject(di::Injector& in);
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::NL; }

 protected:
  void HandleContextWinScore() override;
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override {}

 private:
  app::NLConfigs* _nlConfigs = nullptr;
};

}  // namespace tilvane::board
