/*
 * Passes the squid game's start, finish and mission rewards to the emitters that Inject collected;
 * a finish makes two calls on each emitter.
 */
#include "analytics/SquidGameEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ISquidGameEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void SquidGameEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void SquidGameEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "SquidGame.OnStart", [](ISquidGameEventEmitter& e) { e.OnStart(); });
}

void SquidGameEventEmitter::OnFinish() {
  ForwardToAll(_eventEmitters, "SquidGame.OnFinish", [](ISquidGameEventEmitter& e) {
    e.OnFinish();
    // Reached only if OnFinish returned normally; an exception there skips this call for the same
    // emitter.
    e.OnSquidGameFinishMissions();
  });
}

void SquidGameEventEmitter::OnReward(int missionId) {
  ForwardToAll(_eventEmitters, "SquidGame.OnReward", [&](ISquidGameEventEmitter& e) { e.OnReward(missionId); });
}

}  // namespace tilvane::analytics
