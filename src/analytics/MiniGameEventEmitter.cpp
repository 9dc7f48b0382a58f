#include "analytics/MiniGameEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IMiniGameEvenEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void MiniGameEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void MiniGameEventEmitter::OnLoadMatch(int loseCount, std::optional<int> levelNumber) {
  ForwardToAll(_emitters, "MiniGame.OnLoadMatch", [&](IMiniGameEvenEmitter& e) { e.OnLoadMatch(loseCount, levelNumber); });
}

void MiniGameEventEmitter::OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) {
  ForwardToAll(_emitters, "MiniGame.OnWinLevel", [&](IMiniGameEvenEmitter& e) { e.OnWinLevel(isSkipped, retryCount, levelNumber); });
}

void MiniGameEventEmitter::OnLoseLevel(int retryCount, std::optional<int> levelNumber) {
  ForwardToAll(_emitters, "MiniGame.OnLoseLevel", [&](IMiniGameEvenEmitter& e) { e.OnLoseLevel(retryCount, levelNumber); });
}

}  // namespace tilvane::analytics
