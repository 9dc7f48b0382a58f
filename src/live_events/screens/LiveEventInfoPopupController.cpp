#include "live_events/screens/LiveEventInfoPopupController.h"

#include "live_events/LiveEventPopupsManager.h"
#include "live_events/framework/LiveEventInfoPopupModule.h"
#include "live_events/framework/ModularLiveEvent.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void LiveEventInfoPopupController::Inject(di::Injector& in) { in.Optional(_popups).Optional(_uiEventManager); }

void LiveEventInfoPopupController::Awake() {
  _liveEvent = _popups ? _popups->GetInfoPopupToShow() : nullptr;
  if (_popups) _popups->ReportInfoPopupShow();
  const auto* modular = dynamic_cast<ModularLiveEvent*>(_liveEvent);
  const auto* module = modular ? modular->GetModule<LiveEventInfoPopupModule>() : nullptr;
  if (!module) {
    ClosePopup();
    return;
  }
  const LiveEventPopupData& popup = module->Popup();
  if (textRTLTMP) textRTLTMP->SetText(popup.localizedText.empty() ? popup.text : popup.localizedText);
  if (buttonRTLTMP)
    buttonRTLTMP->SetText(popup.localizedButtonText.empty() ? popup.buttonText : popup.localizedButtonText);
  if (imageSpriteRenderer && !popup.sprite.empty()) imageSpriteRenderer->sprite = popup.sprite;
  if (!button) return;
  auto close = [this] { ClosePopup(); };
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(button, close, true, 0.5f);
  else
    button->onClick.Add(close);
}

}  // namespace tilvane::live_events
