/*
 * Relays the four NL operations to the injected services through ForwardToAll.
 */
#include "analytics/NLEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/INLEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void NLEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void NLEventEmitter::OnNLStart() {
  ForwardToAll(_eventEmitters, "NL.OnNLStart", [](INLEventEmitter& e) { e.OnNLStart(); });
}

void NLEventEmitter::OnNLFinish(int ranking) {
  // The ranking gets no range check or offset here, so the services receive the caller's own
  // number.
  ForwardToAll(_eventEmitters, "NL.OnNLFinish", [&](INLEventEmitter& e) { e.OnNLFinish(ranking); });
}

void NLEventEmitter::OnNLReward() {
  ForwardToAll(_eventEmitters, "NL.OnNLReward", [](INLEventEmitter& e) { e.OnNLReward(); });
}

void NLEventEmitter::OnNLChangeLevel(int numberOfUsage) {
  // The usage number comes from the caller; no count is kept here, so two calls with 2 report 2
  // both times.
  ForwardToAll(_eventEmitters, "NL.OnNLChangeLevel", [&](INLEventEmitter& e) { e.OnNLChangeLevel(numberOfUsage); });
}

}  // namespace tilvane::analytics
