#include "meta/flow/LuckyWheelScreenHost.h"

#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void LuckyWheelScreenHost::Inject(di::Injector& in) {
  in(_metaSceneData);
  in.Optional(_tutorialManager).Optional(_popupManager);
}

rx::ReactiveProperty<bool>& LuckyWheelScreenHost::IsLuckyWheelFree() { return _metaSceneData->IsLuckyWheelFree; }

bool LuckyWheelScreenHost::HasLuckyWheelTutorial() {
  return _tutorialManager != nullptr && _tutorialManager->HasLuckyWheelTutorial();
}

// The wheel's tutorial has no steps of its own yet (its condition never holds), so nothing starts here.
void LuckyWheelScreenHost::StartLuckyWheelTutorial(live_events::LuckyWheelPopUpController&) {}

void LuckyWheelScreenHost::ShowLuckyWheelPopup() {
  if (_popupManager != nullptr) _popupManager->ShowPopup<LuckyWheelPopupHandler>();
}

}  // namespace tilvane::meta
