// A lost NL level: a ticket. Without tickets left the level is left and the map offers tickets.
#pragma once
#include "board/systems/ContextLoseHandler.h"

namespace tilvane::live_events {
class NLTicketManager;
}

namespace tilvane::board {

class NLContextLoseHandler : public ContextLoseHandler {
 public:
  void Inject(di::Injector& in);
  void HandleContextLoseResult() override;
  board::CoreSceneState GetNextPopup() override;
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::NL; }

 private:
  live_events::NLTicketManager* _nlTicketManager = nullptr;
};

}  // namespace tilvane::board
