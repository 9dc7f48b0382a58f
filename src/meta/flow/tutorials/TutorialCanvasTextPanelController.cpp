/*
 * Passes a position and a text straight to the panel's widgets. A call made while the matching
 * pointer is null is dropped, not kept for later.
 */
#include "meta/flow/tutorials/TutorialCanvasTextPanelController.h"

#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::meta::flow::tutorials {

void TutorialCanvasTextPanelController::SetPosition(engine::Vector2 position) {
  if (rectTransform != nullptr) rectTransform->anchoredPosition = position;
}

void TutorialCanvasTextPanelController::SetText(const std::string& t) {
  if (text != nullptr) text->SetText(t);
}

}  // namespace tilvane::meta::flow::tutorials
