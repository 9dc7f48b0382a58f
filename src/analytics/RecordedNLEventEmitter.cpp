/*
 * Records its operations with "NL" as the family, which comes first in each list. The event names
 * repeat the method names in full, "NL" included, so here the name alone already differs from a
 * plain "OnStart".
 */
#include "analytics/RecordedNLEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedNLEventEmitter::OnNLStart() {
  Parameters p{{"family", std::string("NL")}};
  Send("OnNLStart", std::move(p));
}

void RecordedNLEventEmitter::OnNLFinish(int ranking) {
  Parameters p{{"family", std::string("NL")}};
  // Recorded as the number given, without a range check.
  RecordArgument(p, "ranking", ranking);
  Send("OnNLFinish", std::move(p));
}

void RecordedNLEventEmitter::OnNLReward() {
  Parameters p{{"family", std::string("NL")}};
  Send("OnNLReward", std::move(p));
}

void RecordedNLEventEmitter::OnNLChangeLevel(int numberOfUsage) {
  Parameters p{{"family", std::string("NL")}};
  RecordArgument(p, "numberOfUsage", numberOfUsage);
  Send("OnNLChangeLevel", std::move(p));
}

}  // namespace tilvane::analytics
