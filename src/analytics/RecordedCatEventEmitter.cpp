/*
 * Records the cat event's operations with "Cat" as the family. Names such as "OnStart" are also
 * sent by other emitters, so the family parameter is what tells them apart.
 */
#include "analytics/RecordedCatEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedCatEventEmitter::OnStart() {
  Parameters p{{"family", std::string("Cat")}};
  Send("OnStart", std::move(p));
}

void RecordedCatEventEmitter::OnFinish() {
  Parameters p{{"family", std::string("Cat")}};
  Send("OnFinish", std::move(p));
}

void RecordedCatEventEmitter::OnComplete() {
  Parameters p{{"family", std::string("Cat")}};
  Send("OnComplete", std::move(p));
}

void RecordedCatEventEmitter::OnReward(int rewardIndex) {
  Parameters p{{"family", std::string("Cat")}};
  // The index is passed on unchanged, with no range check.
  RecordArgument(p, "rewardIndex", rewardIndex);
  Send("OnReward", std::move(p));
}

}  // namespace tilvane::analytics
