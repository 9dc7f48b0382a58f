/*
 * Invokes onClick for a click, provided the button is active, enabled and interactable.
 */
#include "platform/gui/Button.h"

namespace tilvane::gui {

void Button::OnPointerClick(const engine::PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace tilvane::gui
