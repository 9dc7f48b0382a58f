// One analytics service's core-game events: a level's start and exit, its result, extra-move purchases and the
// boosters and power-ups an attempt consumed. The core-game family emitter passes every event to each bound
// service in binding order; a service overrides only the events it reports.
#pragma once
#include <cstdint>

#include "app/config/CoreLevelContext.h"

namespace tilvane::board {
class LevelModel;
}

namespace tilvane::analytics {

class ICoreGameEventEmitter {
 public:
  virtual ~ICoreGameEventEmitter() = default;

  virtual void Start(const board::LevelModel& /*level*/, app::CoreLevelContext /*context*/) {}
  virtual void Exit(const board::LevelModel& /*level*/, int /*remainingMoves*/, app::CoreLevelContext /*context*/) {}
  // turn: the purchase's number in the attempt, from 1.
  virtual void MovePurchased(std::int32_t /*level*/, bool /*isWin*/, std::int32_t /*turn*/) {}
  virtual void ConsumedHammerBoosters(std::int32_t /*level*/, std::int32_t /*count*/, bool /*isWin*/) {}
  virtual void ConsumedSledgehammerBoosters(std::int32_t /*level*/, std::int32_t /*count*/, bool /*isWin*/) {}
  virtual void ConsumedGloveBoosters(std::int32_t /*level*/, std::int32_t /*count*/, bool /*isWin*/) {}
  virtual void ConsumedRainbowPowerUps(std::int32_t /*level*/, std::int32_t /*count*/, bool /*isWin*/) {}
  virtual void ConsumedBombBlasterPowerUps(std::int32_t /*level*/, std::int32_t /*count*/, bool /*isWin*/) {}
  virtual void ConsumedDoublePlanePowerUps(std::int32_t /*level*/, std::int32_t /*count*/, bool /*isWin*/) {}
  virtual void Defeat(const board::LevelModel& /*level*/, bool /*isLevelAbort*/, app::CoreLevelContext /*context*/) {}
  virtual void Win(const board::LevelModel& /*level*/, std::int32_t /*remainingMoves*/, std::int32_t /*finalScore*/,
                   app::CoreLevelContext /*context*/) {}
  // The choices after a result; sent by the family once every provider has the win or the defeat.
  virtual void ResultChoice(const board::LevelModel& /*level*/, app::CoreLevelContext /*context*/) {}
};

}  // namespace tilvane::analytics
