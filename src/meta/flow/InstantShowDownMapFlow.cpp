#include "meta/flow/InstantShowDownMapFlow.h"

#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void InstantShowDownMapFlow::Inject(di::Injector& in) { in.Optional(_popupManager).Optional(_jobs); }

void InstantShowDownMapFlow::ShowMainPopup() {
  if (_popupManager) _popupManager->ShowPopup<InstantShowDownPopupHandler>(false);
}

void InstantShowDownMapFlow::RegisterNonConsecutiveJob(std::function<void()> job) {
  if (_jobs) _jobs->RegisterNonConsecutiveJob(std::move(job));
}

void InstantShowDownMapFlow::JobDone() {
  if (_jobs) _jobs->ReportNonConsecutiveJobDone();
}

}  // namespace tilvane::meta
