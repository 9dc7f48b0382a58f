#include "analytics/SponsoringEventEmitter.h"

#include "analytics/ISponsoringEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void SponsoringEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void SponsoringEventEmitter::OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) {
  for (ISponsoringEventEmitter* emitter : _emitters) emitter->OnRemoteTaskSeen(taskId, hasLink);
}

}  // namespace tilvane::analytics
