/*
 * Wires the OK button when the popup awakes; a press opens the event's screen if one is running,
 * and closes the popup either way.
 */
#include "meta/flow/LevelsComingSoonPopup.h"

#include "live_events/ticket_leaderboard/NLManager.h"
#include "meta/flow/NLMetaManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void LevelsComingSoonPopup::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).Optional(_nlManager).Optional(_nlMetaManager);
}

void LevelsComingSoonPopup::Awake() {
  if (okButton == nullptr) return;
  // The listener keeps an alive-checked handle instead of this, so a press that arrives after the
  // popup is gone does nothing.
  const engine::Ref<LevelsComingSoonPopup> self(this);
  auto ok = [self] {
    if (LevelsComingSoonPopup* popup = self.Get()) popup->OnOk();
  };
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(okButton, ok);
  else okButton->onClick.Add(ok);
}

void LevelsComingSoonPopup::OnOk() {
  if (_nlManager != nullptr && _nlMetaManager != nullptr && _nlManager->IsNLAnyKindOfActive()) _nlMetaManager->OpenNL();
  ClosePopup();
}

}  // namespace tilvane::meta
