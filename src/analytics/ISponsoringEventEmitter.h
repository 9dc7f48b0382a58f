// What the analytics services are told of sponsoring: a remote task seen.
// One implementation per service; the facade passes each event to all of them in binding order.
#pragma once
#include <cstdint>

namespace tilvane::analytics {

class ISponsoringEventEmitter {
 public:
  virtual ~ISponsoringEventEmitter() = default;
  virtual void OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) = 0;
};

}  // namespace tilvane::analytics
