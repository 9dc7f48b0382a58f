/*
 * Applies one-off corrections to a screen as its objects come up, plus a flicker that runs on each
 * fixed step. The components work alone and share no state; two of them depend on an isolate mode
 * manager that may be absent, and absence counts as the mode being off.
 */
#include "ui/kit/LayoutHelpers.h"

#include "app/services/IsolateModeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::ui {

void ThreadBusyMaker::Inject(di::Injector& in) { in.Optional(_isolateModeManager); }

void IsolateModeObjectDestroyer::Inject(di::Injector& in) { in.Optional(_isolateModeManager); }

void BackgroundSizeController::Start() {
  // Both values are divisors below.
  if (engine::Screen::Height() <= 0 || backgroundBaseRatio_y == 0.0f) return;
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  const bool narrower = aspect < backgroundBaseRatio_x / backgroundBaseRatio_y;
  for (gui::Image* image : backgroundImages) {
    if (image == nullptr || image->sprite.empty()) continue;
    auto* rect = image->gameObject().GetComponent<gui::RectTransform>();
    float scale = 1.0f;
    // With the default base ratio of 2, an 1800 by 900 image at aspect 1.5 gets 2 / 1.5, about
    // 1.33, and so covers 2400 by 1200.
    if (narrower && rect != nullptr && rect->sizeDelta.y != 0.0f && aspect > 0.0f)
      scale = (rect->sizeDelta.x / rect->sizeDelta.y) / aspect;
    // Written even when it is 1, replacing a scale set in the template.
    image->transform().SetLocalScale({scale, scale, scale});
  }
}

void CameraSetter::Start() {
  if (canvas != nullptr && alsoSetOrder) canvas->sortingOrder = order;
}

void RectTransformZPositionSetup::Start() {
  engine::Vector3 p = transform().LocalPosition();
  p.z = 0.0f;
  transform().SetLocalPosition(p);
}

void SiblingSortingController::Start() { transform().SetSiblingIndex(siblingIndex); }

// Needs Inject to have run before Awake; without a manager the object stays.
void IsolateModeObjectDestroyer::Awake() {
  if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) engine::Destroy(gameObject());
}

void ThreadBusyMaker::Start() {
  if (_isolateModeManager == nullptr || !_isolateModeManager->IsIOSIsolateModeActive()) engine::Destroy(gameObject());
}

void ThreadBusyMaker::FixedUpdate() {
  if (image != nullptr) image->color = _white ? engine::Color::White() : engine::Color::Black();
  _white = !_white;
}

}  // namespace tilvane::ui
