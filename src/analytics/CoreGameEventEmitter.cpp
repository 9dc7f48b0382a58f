#include "analytics/CoreGameEventEmitter.h"

#include "analytics/ICoreGameEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void CoreGameEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void CoreGameEventEmitter::Start(const board::LevelModel& level, app::CoreLevelContext context) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->Start(level, context);
}

void CoreGameEventEmitter::Exit(const board::LevelModel& level, int remainingMoves, app::CoreLevelContext context) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->Exit(level, remainingMoves, context);
}

void CoreGameEventEmitter::MovePurchased(std::int32_t level, bool isWin, std::int32_t turn) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->MovePurchased(level, isWin, turn);
}

void CoreGameEventEmitter::ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->ConsumedHammerBoosters(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedSledgehammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->ConsumedSledgehammerBoosters(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedGloveBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->ConsumedGloveBoosters(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->ConsumedRainbowPowerUps(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedBombBlasterPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->ConsumedBombBlasterPowerUps(level, count, isWin);
}

void CoreGameEventEmitter::ConsumedDoublePlanePowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->ConsumedDoublePlanePowerUps(level, count, isWin);
}

void CoreGameEventEmitter::Defeat(const board::LevelModel& level, bool isLevelAbort, app::CoreLevelContext context) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->Defeat(level, isLevelAbort, context);
}

void CoreGameEventEmitter::Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t finalScore,
                               app::CoreLevelContext context) {
  for (ICoreGameEventEmitter* emitter : _emitters) emitter->Win(level, remainingMoves, finalScore, context);
}

}  // namespace tilvane::analytics
