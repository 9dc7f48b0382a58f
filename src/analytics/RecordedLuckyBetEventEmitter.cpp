/*
 * Records the lucky bet's operations with "LuckyBet" as the family and no further parameters. The
 * family separates its "OnStart" and "OnFinish" from those of other events.
 */
#include "analytics/RecordedLuckyBetEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedLuckyBetEventEmitter::OnStart() {
  Parameters p{{"family", std::string("LuckyBet")}};
  Send("OnStart", std::move(p));
}

void RecordedLuckyBetEventEmitter::OnFinish() {
  Parameters p{{"family", std::string("LuckyBet")}};
  Send("OnFinish", std::move(p));
}

void RecordedLuckyBetEventEmitter::OnBetRewarded() {
  Parameters p{{"family", std::string("LuckyBet")}};
  Send("OnBetRewarded", std::move(p));
}

}  // namespace tilvane::analytics
