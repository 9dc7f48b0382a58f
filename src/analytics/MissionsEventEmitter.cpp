/*
 * Hands each missions operation to the injected services through ForwardToAll, under a name that
 * identifies the operation.
 */
#include "analytics/MissionsEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IMissionsEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void MissionsEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void MissionsEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "Missions.OnStart", [](IMissionsEventEmitter& e) { e.OnStart(); });
}

void MissionsEventEmitter::OnFinish() {
  ForwardToAll(_eventEmitters, "Missions.OnFinish", [](IMissionsEventEmitter& e) { e.OnFinish(); });
}

void MissionsEventEmitter::OnComplete() {
  ForwardToAll(_eventEmitters, "Missions.OnComplete", [](IMissionsEventEmitter& e) { e.OnComplete(); });
}

void MissionsEventEmitter::OnReward(int rewardIndex) {
  // The index goes out unchanged, unlike in MedalRaceEventEmitter, which adds 1: here 0 stays 0.
  ForwardToAll(_eventEmitters, "Missions.OnReward", [&](IMissionsEventEmitter& e) { e.OnReward(rewardIndex); });
}

}  // namespace tilvane::analytics
