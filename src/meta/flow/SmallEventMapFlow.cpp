#include "meta/flow/SmallEventMapFlow.h"

#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void SmallEventMapFlow::Inject(di::Injector& in) { in.Optional(_jobs); }

void SmallEventMapFlow::RegisterNonConsecutiveJob(std::function<void()> job) {
  if (_jobs) _jobs->RegisterNonConsecutiveJob(std::move(job));
}

void SmallEventMapFlow::JobDone() {
  if (_jobs) _jobs->ReportNonConsecutiveJobDone();
}

}  // namespace tilvane::meta
