/*
 * Wires the tap handler to the button once at start, through the UI event manager when one was
 * injected and directly on the button otherwise.
 */
#include "side_games/fashion/scene/InfoButtonController.h"

#include "platform/gui/Button.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {

void InfoButtonController::Start() {
  if (infoButton == nullptr) return;
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(infoButton, [this] { OnInfoButtonClicked(); }, true, 0.5f);
  else
    infoButton->onClick.Add([this] { OnInfoButtonClicked(); });
}

}  // namespace tilvane::side_games
