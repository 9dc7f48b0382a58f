#include "ui/kit/BlurBackgroundCameraOverlayController.h"

#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"

namespace tilvane::ui {

void BlurBackgroundCameraOverlayController::Start() {
  // The platform's canvases have no render modes, cameras or sorting layers: the sorting order is all
  // there is to take over from the parent.
  if (_parentCanvas != nullptr && _canvas != nullptr) {
    _canvas->overrideSorting = true;
    _canvas->sortingOrder = _sortingOrder;
  }
  if (_canvas != nullptr) _canvas->transform().SetLocalScale(engine::Vector3::One());
  FadeIn();
}

}  // namespace tilvane::ui
