// The analytics family of the parrot event: every operation is passed, with its arguments as they are, to each
// service bound for IParrotEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IParrotEventEmitter;

class ParrotEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  void OnFinish(int currentIteration);

 private:
  std::vector<IParrotEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
