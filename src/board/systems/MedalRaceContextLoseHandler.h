// A lost medal-race level: the map goes straight back to the race popup with fresh race data, and the
// difficulty's lose count grows. The level is always left.
#pragma once
#include "board/systems/ContextLoseHandler.h"

namespace tilvane::live_events {
class MedalRaceManager;
}
namespace tilvane::server {
class DDADataManager;
}

namespace tilvane::board {

class MedalRaceContextLoseHandler : public ContextLoseHandler {
 public:
  void Inject(di::Injector& in);
  void HandleContextLoseResult() override;
  board::CoreSceneState GetNextPopup() override { return board::CoreSceneState::Exit; }
  [[nodiscard]] app::CoreLevelContext GetContext() const override { return app::CoreLevelContext::MedalRace; }

 private:
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
};

}  // namespace tilvane::board
