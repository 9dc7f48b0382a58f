// The level is lost: the goals still open go to the attempt's analytics and the lose popup opens.
#pragma once
#include "app/services/IStateEntity.h"

namespace tilvane::analytics {
class CoreLevelAnalyticsData;
}
namespace tilvane::board {
class TargetManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class CoreSceneStateManager;

class LoseState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override {}

 private:
  board::TargetManager* _targetManager = nullptr;
  analytics::CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
};

}  // namespace tilvane::level
