/*
 * Records the medal race's operations with "MedalRace" as the family, building a new list for each
 * call. Nothing is remembered between calls, so the order of start, reset, complete and finish is
 * up to the caller and is not checked here.
 */
#include "analytics/RecordedMedalRaceEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedMedalRaceEventEmitter::OnStart() {
  Parameters p{{"family", std::string("MedalRace")}};
  Send("OnStart", std::move(p));
}

void RecordedMedalRaceEventEmitter::OnFinish() {
  Parameters p{{"family", std::string("MedalRace")}};
  Send("OnFinish", std::move(p));
}

void RecordedMedalRaceEventEmitter::OnReset() {
  Parameters p{{"family", std::string("MedalRace")}};
  Send("OnReset", std::move(p));
}

void RecordedMedalRaceEventEmitter::OnComplete() {
  Parameters p{{"family", std::string("MedalRace")}};
  Send("OnComplete", std::move(p));
}

void RecordedMedalRaceEventEmitter::OnReward(int rewardIndex) {
  Parameters p{{"family", std::string("MedalRace")}};
  // The only argument in this family.
  RecordArgument(p, "rewardIndex", rewardIndex);
  Send("OnReward", std::move(p));
}

}  // namespace tilvane::analytics
