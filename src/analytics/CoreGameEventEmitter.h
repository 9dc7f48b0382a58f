// The core-game event family: level results, extra-move purchases and the boosters and power-ups a level
// attempt consumed. Each event goes to every bound provider in binding order.
#pragma once
#include <cstdint>
#include <vector>

#include "analytics/ICoreGameEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class CoreGameEventEmitter {
 public:
  void Inject(di::Injector& in);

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
  std::vector<ICoreGameEventEmitter*> _providers;
};

}  // namespace tilvane::analytics
