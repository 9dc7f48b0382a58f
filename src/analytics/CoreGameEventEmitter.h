// The level events of the analytics facade, passed to every analytics service.
#pragma once
#include <vector>

#include "app/services/CoreLevelContext.h"

namespace tilvane::board {
class LevelModel;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ICoreGameEventEmitter;

class CoreGameEventEmitter {
 public:
  void Inject(di::Injector& in);

  void Start(const board::LevelModel& level, app::CoreLevelContext context);
  void Exit(const board::LevelModel& level, int remainingMoves, app::CoreLevelContext context);

 private:
  std::vector<ICoreGameEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
