/*
 * Passes the rocket cannon's start and finish, which carry no arguments, to the emitters that
 * Inject collected, naming each pass by family and operation.
 */
#include "analytics/RocketCannonEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IRocketCannonEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void RocketCannonEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void RocketCannonEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "RocketCannon.OnStart", [](IRocketCannonEventEmitter& e) { e.OnStart(); });
}

void RocketCannonEventEmitter::OnFinish() {
  ForwardToAll(_eventEmitters, "RocketCannon.OnFinish", [](IRocketCannonEventEmitter& e) { e.OnFinish(); });
}

}  // namespace tilvane::analytics
