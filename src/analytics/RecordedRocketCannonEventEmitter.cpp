/*
 * Records the rocket cannon's start and finish with "RocketCannon" as the family, the only
 * parameter and the mark that separates these shared event names.
 */
#include "analytics/RecordedRocketCannonEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedRocketCannonEventEmitter::OnStart() {
  Parameters p{{"family", std::string("RocketCannon")}};
  Send("OnStart", std::move(p));
}

void RecordedRocketCannonEventEmitter::OnFinish() {
  Parameters p{{"family", std::string("RocketCannon")}};
  Send("OnFinish", std::move(p));
}

}  // namespace tilvane::analytics
