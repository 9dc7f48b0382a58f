// The analytics family of the medal race: every operation is passed, with its arguments as they are, to each
// service bound for IMedalRaceEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IMedalRaceEventEmitter;

class MedalRaceEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  void OnFinish();
  void OnReset();
  void OnComplete();
  // rewardIndex counts from 0; the providers receive it counted from 1.
  void OnReward(int rewardIndex);

 private:
  std::vector<IMedalRaceEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
