// The core-game event family of the analytics facade: a level's start and exit, its result, extra-move
// purchases and the boosters and power-ups an attempt consumed. Each event goes to every bound service in
// binding order.
#pragma once
#include <cstdint>
#include <vector>

#include "app/config/CoreLevelContext.h"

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
  void MovePurchased(std::int32_t level, bool isWin, std::int32_t turn);
  void ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin);
  void ConsumedSledgehammerBoosters(std::int32_t level, std::int32_t count, bool isWin);
  void ConsumedGloveBoosters(std::int32_t level, std::int32_t count, bool isWin);
  void ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin);
  void ConsumedBombBlasterPowerUps(std::int32_t level, std::int32_t count, bool isWin);
  void ConsumedDoublePlanePowerUps(std::int32_t level, std::int32_t count, bool isWin);
  void Defeat(const board::LevelModel& level, bool isLevelAbort, app::CoreLevelContext context);
  void Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t finalScore,
           app::CoreLevelContext context);

 private:
  std::vector<ICoreGameEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
