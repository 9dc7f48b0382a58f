// The analytics family of the new squid game: every operation is passed, with its arguments as they are, to each
// service bound for INewSquidGameEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>
#include <string>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class INewSquidGameEventEmitter;

class NewSquidGameEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  // Each provider gets OnFinish and then OnSquidGameFinishMissions before the next provider is called.
  void OnFinish();
  void OnReward(int missionId, const std::string& activityType);

 private:
  std::vector<INewSquidGameEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
