#include "meta/flow/ObjectVariationButtonController.h"

#include <string>

#include "meta/flow/ObjectVariationsPopupController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"

namespace tilvane::meta {

void ObjectVariationButtonController::Inject(di::Injector& in) { in.Arg(_buttonData); }

void ObjectVariationButtonController::Setup() {
  if (_isSetUp) return;
  _isSetUp = true;
  if (iconImage) iconImage->sprite = _buttonData.variationSprite;
  if (button) {
    // The popup owns its buttons, so it outlives every press.
    button->onClick.Add([this] {
      if (_buttonData.popupController) _buttonData.popupController->OnVariationClick(_buttonData);
    });
  }
  // Tutorials and scripts find a button by its look: "...0", "...1", "...2", and "...-1" for plain and extras.
  gameObject().SetName(gameObject().Name() + std::to_string(_buttonData.variationIndex));
}

void ObjectVariationButtonController::SetHighlightActiveness(bool active) {
  if (iconHighlight) iconHighlight->SetActive(active);
}

void ObjectVariationButtonController::SetGoldenFrameActiveness(bool active) {
  if (goldenFrame) goldenFrame->SetActive(active);
}

}  // namespace tilvane::meta
