/*
 * Fans each cat event operation out to the bound services, one ForwardToAll pass per call, and
 * keeps no state between calls, so the order of start, reward and finish is up to the caller.
 */
#include "analytics/CatEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ICatEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void CatEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void CatEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "Cat.OnStart", [](ICatEventEmitter& e) { e.OnStart(); });
}

void CatEventEmitter::OnFinish() {
  ForwardToAll(_eventEmitters, "Cat.OnFinish", [](ICatEventEmitter& e) { e.OnFinish(); });
}

void CatEventEmitter::OnComplete() {
  ForwardToAll(_eventEmitters, "Cat.OnComplete", [](ICatEventEmitter& e) { e.OnComplete(); });
}

void CatEventEmitter::OnReward(int rewardIndex) {
  // The index goes on unchecked, exactly as the caller gave it.
  ForwardToAll(_eventEmitters, "Cat.OnReward", [&](ICatEventEmitter& e) { e.OnReward(rewardIndex); });
}

}  // namespace tilvane::analytics
