// The sponsoring events of the analytics facade, passed to every analytics service.
#pragma once
#include <cstdint>
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ISponsoringEventEmitter;

class SponsoringEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnRemoteTaskSeen(std::int32_t taskId, bool hasLink);

 private:
  std::vector<ISponsoringEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
