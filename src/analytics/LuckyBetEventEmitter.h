// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::analytics {

class LuckyBetEventEmitter {
 public:
  // Until the event's analytics arrive, rewarded bets are only counted here.
  void OnBetRewarded() { ++BetsRewarded; }
  int BetsRewarded = 0;
};

}  // namespace tilvane::analytics
