// The analytics family of the lucky bet: every operation is passed, with its arguments as they are, to each
// service bound for ILuckyBetEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ILuckyBetEventEmitter;

class LuckyBetEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  void OnFinish();
  // Also counted here.
  void OnBetRewarded();
  int BetsRewarded = 0;

 private:
  std::vector<ILuckyBetEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
