/*
 * Passes the medal race's operations to the injected services, each under an operation name handed
 * to ForwardToAll along with the call.
 */
#include "analytics/MedalRaceEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IMedalRaceEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void MedalRaceEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void MedalRaceEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "MedalRace.OnStart", [](IMedalRaceEventEmitter& e) { e.OnStart(); });
}

void MedalRaceEventEmitter::OnFinish() {
  ForwardToAll(_eventEmitters, "MedalRace.OnFinish", [](IMedalRaceEventEmitter& e) { e.OnFinish(); });
}

void MedalRaceEventEmitter::OnReset() {
  ForwardToAll(_eventEmitters, "MedalRace.OnReset", [](IMedalRaceEventEmitter& e) { e.OnReset(); });
}

void MedalRaceEventEmitter::OnComplete() {
  ForwardToAll(_eventEmitters, "MedalRace.OnComplete", [](IMedalRaceEventEmitter& e) { e.OnComplete(); });
}

void MedalRaceEventEmitter::OnReward(int rewardIndex) {
  // The shift to counting from 1 is made here, so callers must pass the raw index: 0 arrives as 1
  // and 4 as 5. Adding one beforehand would report the reward one place too high.
  ForwardToAll(_eventEmitters, "MedalRace.OnReward", [&](IMedalRaceEventEmitter& e) { e.OnReward(rewardIndex + 1); });
}

}  // namespace tilvane::analytics
