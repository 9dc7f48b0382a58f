/*
 * Shows how far a page dot is lit by blending its alpha and size, and passes taps from a button on
 * its own object to the stored action.
 */
#include "ui/kit/IndicatorController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"

namespace tilvane::ui {

void IndicatorController::Set(float activation) {
  _activation = std::clamp(activation, 0.0f, 1.0f);
  if (image != nullptr) image->color.a = offAlpha + _activation * (onAlpha - offAlpha);
  // With the default scales, activation 0.25 gives size 1.25.
  if (scaledObject != nullptr)
    scaledObject->SetLocalScale({offScale.x + _activation * (onScale.x - offScale.x), offScale.y + _activation * (onScale.y - offScale.y),
                                 offScale.z + _activation * (onScale.z - offScale.z)});
}

void IndicatorController::Start() {
  gui::Button* button = gameObject().GetComponent<gui::Button>();
  if (button == nullptr) return;
  // A handle, so a click after the dot is gone finds nothing.
  const engine::Ref<IndicatorController> self(this);
  button->onClick.Add([self] {
    if (IndicatorController* dot = self.Get()) dot->OnClick();
  });
}

}  // namespace tilvane::ui
