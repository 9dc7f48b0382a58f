/*
 * Records the parrot event's start and finish with "Parrot" as the family, since the event names
 * alone are shared with other emitters.
 */
#include "analytics/RecordedParrotEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedParrotEventEmitter::OnStart() {
  Parameters p{{"family", std::string("Parrot")}};
  Send("OnStart", std::move(p));
}

void RecordedParrotEventEmitter::OnFinish(int currentIteration) {
  Parameters p{{"family", std::string("Parrot")}};
  // Only the finish carries the iteration.
  RecordArgument(p, "currentIteration", currentIteration);
  Send("OnFinish", std::move(p));
}

}  // namespace tilvane::analytics
