// A lost map level: a life, the difficulty's lose count, the free power-up's lose count and the live events'
// streaks. The lives popup is asked for when no life is left.
#pragma once
#include "board/systems/ContextLoseHandler.h"

namespace tilvane::economy {
class LifeManager;
}
namespace tilvane::server {
class DDADataManager;
}

namespace tilvane::board {

class MainContextLoseHandler : public ContextLoseHandler {
 public:
  void Inject(di::Injector& in);
  void HandleContextLoseResult() override;
  board::CoreSceneState GetNextPopup() override;
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::Main; }

 private:
  economy::LifeManager* _lifeManager = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
};

}  // namespace tilvane::board
