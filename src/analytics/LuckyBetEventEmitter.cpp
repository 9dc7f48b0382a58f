/*
 * Sends each lucky-bet operation to the bound services through ForwardToAll and keeps a running
 * count of rewarded bets.
 */
#include "analytics/LuckyBetEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ILuckyBetEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void LuckyBetEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void LuckyBetEventEmitter::OnStart() {
  ForwardToAll(_eventEmitters, "LuckyBet.OnStart", [](ILuckyBetEventEmitter& e) { e.OnStart(); });
}

void LuckyBetEventEmitter::OnFinish() {
  ForwardToAll(_eventEmitters, "LuckyBet.OnFinish", [](ILuckyBetEventEmitter& e) { e.OnFinish(); });
}

void LuckyBetEventEmitter::OnBetRewarded() {
  // Raised before the pass, so the bet counts even when a service fails or none is bound.
  ++BetsRewarded;
  ForwardToAll(_eventEmitters, "LuckyBet.OnBetRewarded", [](ILuckyBetEventEmitter& e) { e.OnBetRewarded(); });
}

}  // namespace tilvane::analytics
