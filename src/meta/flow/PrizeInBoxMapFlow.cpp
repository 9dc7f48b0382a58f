#include "meta/flow/PrizeInBoxMapFlow.h"

#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void PrizeInBoxMapFlow::Inject(di::Injector& in) { in.Optional(_popupManager); }

void PrizeInBoxMapFlow::ShowPrizeInBoxPopup() {
  if (_popupManager) _popupManager->ShowPopup<PrizeInBoxPopupHandler>(false);
}

}  // namespace tilvane::meta
