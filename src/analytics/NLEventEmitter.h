// The analytics family of the league tournament event: every operation is passed, with its arguments as they are, to each
// service bound for INLEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class INLEventEmitter;

class NLEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnNLStart();
  void OnNLFinish(int ranking);
  void OnNLReward();
  void OnNLChangeLevel(int numberOfUsage);

 private:
  std::vector<INLEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
