/*
 * Passes each parrot event call on to the injected emitters through ForwardToAll, with a label
 * naming the event.
 */
#include "analytics/ParrotEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IParrotEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void ParrotEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void ParrotEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "Parrot.OnStart", [](IParrotEventEmitter& e) { e.OnStart(); });
}

void ParrotEventEmitter::OnFinish(int currentIteration) {
  // The lambda captures currentIteration by reference, so it must not run after OnFinish returns.
  ForwardToAll(_eventEmitters, "Parrot.OnFinish", [&](IParrotEventEmitter& e) { e.OnFinish(currentIteration); });
}

}  // namespace tilvane::analytics
