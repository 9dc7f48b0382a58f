// The analytics family of the cat event: every operation is passed, with its arguments as they are, to each
// service bound for ICatEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ICatEventEmitter;

class CatEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  void OnFinish();
  void OnComplete();
  void OnReward(int rewardIndex);

 private:
  std::vector<ICatEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
