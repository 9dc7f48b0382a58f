// Plays the intro of the level's regions; when it ends the first region is played and the flow waits for
// the goal popup.
#pragma once
#include "app/services/IStateEntity.h"

namespace tilvane::board {
class RegionChangerSystem;
}
namespace tilvane::board_view {
class RegionChangePresentationHandler;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class CoreGameStateManager;

class ShowRegionsState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override {}
  void GoToNextState();

 private:
  board_view::RegionChangePresentationHandler* _regionChangePresentationHandler = nullptr;
  board::RegionChangerSystem* _regionChangerSystem = nullptr;
  CoreGameStateManager* _coreGameStateManager = nullptr;
};

}  // namespace tilvane::level
