#include "analytics/CoreGameEventEmitter.h"

#include "platform/di/Injector.h"

namespace tilvane::analytics {

void CoreGameEventEmitter::Inject(di::Injector& in) { in(_providers); }

void CoreGameEventEmitter::MovePurchased(std::int32_t level, bool isWin, std::int32_t turn) {
  for (ICoreGameEventEmitter* provider : _providers) provider->MovePurchased(level, isWin, turn);
}

void CoreGameEventEmitter::ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* provider : _providers) provider->ConsumedHammerBoosters(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedSledgehammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* provider : _providers) provider->ConsumedSledgehammerBoosters(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedGloveBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* provider : _providers) provider->ConsumedGloveBoosters(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* provider : _providers) provider->ConsumedRainbowPowerUps(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedBombBlasterPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* provider : _providers) provider->ConsumedBombBlasterPowerUps(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedDoublePlanePowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* provider : _providers) provider->ConsumedDoublePlanePowerUps(level, count, isWin);
}

void CoreGameEventEmitter::Defeat(const board::LevelModel& level, bool isLevelAbort, app::CoreLevelContext context) {
  for (ICoreGameEventEmitter* provider : _providers) provider->Defeat(level, isLevelAbort, context);
}

void CoreGameEventEmitter::Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t finalScore,
                               app::CoreLevelContext context) {
  for (ICoreGameEventEmitter* provider : _providers) provider->Win(level, remainingMoves, finalScore, context);
}

}  // namespace tilvane::analytics
