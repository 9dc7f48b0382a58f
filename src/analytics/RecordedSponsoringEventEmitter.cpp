#include "analytics/RecordedSponsoringEventEmitter.h"

#include <cstdint>
#include <string>

namespace tilvane::analytics {

void RecordedSponsoringEventEmitter::OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) {
  Send("remote_task_seen", {{"taskId", std::int64_t{taskId}}, {"hasLink", hasLink}});
}

}  // namespace tilvane::analytics
