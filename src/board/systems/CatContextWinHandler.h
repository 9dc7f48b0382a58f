// The win of a cat-event level: it sets no score, so it grants no coins and no fashion cash; it moves the cat
// event on while the event is still active.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::live_events {
class CatEventManager;
}

namespace tilvane::board {

class CatContextWinHandler : public WinHandler {
 public:
  void Inject(di::Injector& in);
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::CatEvent; }

 protected:
  void HandleContextWinScore() override {}
  void HandleFashionGameCashReward() override {}
  void HandleContextProgression() override;

 private:
  live_events::CatEventManager* _catEventManager = nullptr;
};

}  // namespace tilvane::board
