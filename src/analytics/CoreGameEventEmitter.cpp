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

}  // namespace tilvane::analytics
