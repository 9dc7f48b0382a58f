/*
 * Passes the new squid game's start, finish and reward to the injected services, with one finish
 * turning into two calls on each.
 */
#include "analytics/NewSquidGameEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/INewSquidGameEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void NewSquidGameEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void NewSquidGameEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "NewSquidGame.OnStart", [](INewSquidGameEventEmitter& e) { e.OnStart(); });
}

void NewSquidGameEventEmitter::OnFinish() {
  // Both calls share one lambda, so if a service's OnFinish throws, its OnSquidGameFinishMissions
  // is skipped too.
  ForwardToAll(_eventEmitters, "NewSquidGame.OnFinish", [](INewSquidGameEventEmitter& e) {
    e.OnFinish();
    e.OnSquidGameFinishMissions();
  });
}

void NewSquidGameEventEmitter::OnReward(int missionId, const std::string& activityType) {
  ForwardToAll(_eventEmitters, "NewSquidGame.OnReward", [&](INewSquidGameEventEmitter& e) { e.OnReward(missionId, activityType); });
}

}  // namespace tilvane::analytics
