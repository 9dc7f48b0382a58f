/*
 * Works out which state a pressable widget is in and fades its graphic to that state's colour.
 * Pointer events set _pressed and selection sets _selected, while Update looks at the state again
 * on each frame, so a change to interactable or to a canvas group above is picked up without a
 * call.
 */
#include "platform/gui/Selectable.h"

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {

void Selectable::Awake() {
  RectTransform::Of(gameObject());
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(true); }

void Selectable::OnDisable() {
  _pressed = false;
  ApplyTransition(true);
}

RectTransform& Selectable::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The walk starts at the widget's own object and goes up. Disabled groups are skipped, the first
  // one that refuses decides, and ignoreParentGroups ends the walk early.
  for (const engine::Transform* t = &transform(); t; t = t->Parent()) {
    for (const auto& c : t->gameObject().Components()) {
      auto* group = engine::ComponentCast<CanvasGroup>(c.get());
      if (!group || group->IsDestroying() || !group->Enabled()) continue;
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  // The order is the priority: a widget that is not interactable shows as Disabled even while
  // pressed or selected.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pressed) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(const engine::PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  ApplyTransition(false);
}

void Selectable::OnPointerUp(const engine::PointerEventData&) {
  // Released without asking IsInteractable, so a widget disabled during a press does not stay
  // pressed.
  _pressed = false;
  ApplyTransition(false);
}

void Selectable::Update() { ApplyTransition(false); }

void Selectable::ApplyTransition(bool instant) {
  const SelectionState state = CurrentSelectionState();
  // An unchanged state must not restart its fade each frame; an instant call still goes through,
  // to set the colour afresh.
  if (_hasAppliedState && state == _appliedState && !instant) return;
  _hasAppliedState = true;
  _appliedState = state;
  if (transition != Transition::ColorTint) return;
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  engine::Color tint = colors.normalColor;
  switch (state) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
  }
  tint = tint * colors.colorMultiplier;
  graphic->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true);
}

}  // namespace tilvane::gui
