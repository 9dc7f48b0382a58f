// Holds the flow while the goal popup is open: entering it reports the level's start and opens the popup;
// the popup's closing leaves it (DisposeState), and leaving it starts the play.
#pragma once
#include "app/services/IStateEntity.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::board {
class LevelModel;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class CoreGameStateManager;
class CoreSceneStateManager;

class WaitForStartState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override { GoToNextState(); }
  void GoToNextState();

 private:
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  board::LevelModel* _levelModel = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  CoreGameStateManager* _coreGameStateManager = nullptr;
};

}  // namespace tilvane::level
