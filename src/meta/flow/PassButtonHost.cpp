/*
 * Passes the map buttons' requests on to the season pass, the reward pass or the job manager, each
 * of which may be absent.
 */
#include "meta/flow/PassButtonHost.h"

#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/RewardPassMetaManager.h"
#include "meta/flow/SeasonPassMetaManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void PassButtonHost::Inject(di::Injector& in) {
  in.Optional(_seasonPassMetaManager).Optional(_rewardPassMetaManager).Optional(_jobs);
}

// A type other than these two, or a pass whose manager is missing, does nothing.
void PassButtonHost::OpenProperPopup(live_events::LiveEventType pass) {
  if (pass == live_events::LiveEventType::SeasonPass && _seasonPassMetaManager)
    _seasonPassMetaManager->CheckAndOpenProperPopup();
  else if (pass == live_events::LiveEventType::RewardPass && _rewardPassMetaManager)
    _rewardPassMetaManager->CheckAndOpenProperPopup();
}

// Without a job manager the job runs at once, inside this call, so the caller's work still
// happens.
void PassButtonHost::RegisterNonConsecutiveJob(std::function<void()> job) {
  if (_jobs)
    _jobs->RegisterNonConsecutiveJob(std::move(job));
  else
    job();
}

void PassButtonHost::ReportNonConsecutiveJobDone() {
  if (_jobs) _jobs->ReportNonConsecutiveJobDone();
}

}  // namespace tilvane::meta
