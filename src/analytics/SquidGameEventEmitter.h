// The analytics family of the squid game: every operation is passed, with its arguments as they are, to each
// service bound for ISquidGameEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ISquidGameEventEmitter;

class SquidGameEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  // Each provider gets OnFinish and then OnSquidGameFinishMissions before the next provider is called.
  void OnFinish();
  void OnReward(int missionId);

 private:
  std::vector<ISquidGameEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
