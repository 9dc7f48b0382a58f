/*
 * Forwards the small events' calls to one of two optional managers, the job manager for queued
 * shows and the popup manager for popups. A call whose manager is not bound is dropped silently.
 */
#include "meta/flow/SmallEventMapFlow.h"

#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void SmallEventMapFlow::Inject(di::Injector& in) { in.Optional(_jobs).Optional(_popupManager); }

// Without a job manager the job is dropped and not run, so a caller must not wait for it.
void SmallEventMapFlow::RegisterNonConsecutiveJob(std::function<void()> job) {
  if (_jobs) _jobs->RegisterNonConsecutiveJob(std::move(job));
}

void SmallEventMapFlow::JobDone() {
  if (_jobs) _jobs->ReportNonConsecutiveJobDone();
}

void SmallEventMapFlow::ShowNewMissionPopup(bool activation) {
  if (!_popupManager) return;
  if (activation) {
    _popupManager->ShowPopup<NewMissionActivationPopupHandler>(false);
  } else {
    _popupManager->ShowPopup<NewMissionRewardsPopupHandler>(false);
  }
}

void SmallEventMapFlow::ShowNewMissionActivationAbove() {
  if (_popupManager) _popupManager->ShowTemporaryPopup<NewMissionActivationPopupHandler>();
}

}  // namespace tilvane::meta
