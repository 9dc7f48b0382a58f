/*
 * Answers the wheel's screens by passing each call on to one of three injected map objects. The
 * scene data is required, while an unbound tutorial or popup manager means no tutorial and no
 * popup.
 */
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

// Returns the scene data's own property by reference, so whoever subscribes or writes here acts on
// the map's flag itself.
rx::ReactiveProperty<bool>& LuckyWheelScreenHost::IsLuckyWheelFree() { return _metaSceneData->IsLuckyWheelFree; }

bool LuckyWheelScreenHost::HasLuckyWheelTutorial() {
  return _tutorialManager != nullptr && _tutorialManager->HasLuckyWheelTutorial();
}

void LuckyWheelScreenHost::StartLuckyWheelTutorial(live_events::LuckyWheelPopUpController& popup) {
  if (_tutorialManager != nullptr) _tutorialManager->StartLuckyWheelTutorial(popup);
}

void LuckyWheelScreenHost::ShowLuckyWheelPopup() {
  if (_popupManager != nullptr) _popupManager->ShowPopup<LuckyWheelPopupHandler>();
}

}  // namespace tilvane::meta
