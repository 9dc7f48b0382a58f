// A lost cat-event level: a flower. Without flowers left the event's progress restarts and the level is left.
#pragma once
#include "board/systems/ContextLoseHandler.h"

namespace tilvane::live_events {
class CatEventManager;
}

namespace tilvane::board {

class CatContextLoseHandler : public ContextLoseHandler {
 public:
  void Inject(di::Injector& in);
  void HandleContextLoseResult() override;
  board::CoreSceneState GetNextPopup() override;
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::CatEvent; }

 private:
  live_events::CatEventManager* _catEventManager = nullptr;
};

}  // namespace tilvane::board
