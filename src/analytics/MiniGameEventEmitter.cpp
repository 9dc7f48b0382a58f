#include "analytics/MiniGameEventEmitter.h"

#include "analytics/IMiniGameEvenEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void MiniGameEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void MiniGameEventEmitter::OnLoadMatch(int loseCount, std::optional<int> levelNumber) {
  for (IMiniGameEvenEmitter* emitter : _emitters) emitter->OnLoadMatch(loseCount, levelNumber);
}

void MiniGameEventEmitter::OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) {
  for (IMiniGameEvenEmitter* emitter : _emitters) emitter->OnWinLevel(isSkipped, retryCount, levelNumber);
}

void MiniGameEventEmitter::OnLoseLevel(int retryCount, std::optional<int> levelNumber) {
  for (IMiniGameEvenEmitter* emitter : _emitters) emitter->OnLoseLevel(retryCount, levelNumber);
}

void MiniGameEventEmitter::OnExit(std::optional<int> levelNumber) {
  for (IMiniGameEvenEmitter* emitter : _emitters) emitter->OnExit(levelNumber);
}

}  // namespace tilvane::analytics
