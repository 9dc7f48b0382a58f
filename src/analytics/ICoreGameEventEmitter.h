// What the analytics services are told of a level: its start and the player leaving it.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include "app/services/CoreLevelContext.h"

namespace tilvane::board {
class LevelModel;
}

namespace tilvane::analytics {

class ICoreGameEventEmitter {
 public:
  virtual ~ICoreGameEventEmitter() = default;
  virtual void Start(const board::LevelModel& level, app::CoreLevelContext context) = 0;
  virtual void Exit(const board::LevelModel& level, int remainingMoves, app::CoreLevelContext context) = 0;
};

}  // namespace tilvane::analytics
