// The analytics family of the rocket cannon: every operation is passed, with its arguments as they are, to each
// service bound for IRocketCannonEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IRocketCannonEventEmitter;

class RocketCannonEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  void OnFinish();

 private:
  std::vector<IRocketCannonEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
