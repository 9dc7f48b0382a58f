/*
 * Fills the info popup once, in Awake, and has no refresh afterwards. The event comes from the
 * popups manager and its content from the event's info-popup module, so the services have to be
 * injected before Awake runs.
 */
#include "live_events/screens/LiveEventInfoPopupController.h"

#include "live_events/LiveEventPopupsManager.h"
#include "live_events/framework/LiveEventInfoPopupModule.h"
#include "live_events/framework/ModularLiveEvent.h"
#include "live_events/screens/LiveEventText.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void LiveEventInfoPopupController::Inject(di::Injector& in) {
  in.Optional(_popups).Optional(_uiEventManager).Optional(_strings);
}

void LiveEventInfoPopupController::Awake() {
  _liveEvent = _popups ? _popups->GetInfoPopupToShow() : nullptr;
  if (_popups) _popups->ReportInfoPopupShow();
  // A dynamic_cast of null gives null, so no event, an event that is not modular and an event
  // without the module all reach the same early close.
  const auto* modular = dynamic_cast<ModularLiveEvent*>(_liveEvent);
  const auto* module = modular ? modular->GetModule<LiveEventInfoPopupModule>() : nullptr;
  if (!module) {
    ClosePopup();
    return;
  }
  const LiveEventPopupData& popup = module->Popup();
  if (textRTLTMP) textRTLTMP->SetText(LiveEventText(_strings, popup.localizedText, popup.text));
  // Without a label of its own the button closes with the table's "OK".
  if (buttonRTLTMP) {
    const std::string label = LiveEventText(_strings, popup.localizedButtonText, popup.buttonText);
    buttonRTLTMP->SetText(label.empty() ? LiveEventText(_strings, OkKey, "OK") : label);
  }
  // An empty sprite name keeps the picture the template set.
  if (imageSpriteRenderer && !popup.sprite.empty()) imageSpriteRenderer->sprite = popup.sprite;
  // The texts and picture are already filled here, so a template without this button still shows
  // its content.
  if (!button) return;
  auto close = [this] { ClosePopup(); };
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(button, close, true, 0.5f);
  else
    button->onClick.Add(close);
}

}  // namespace tilvane::live_events
