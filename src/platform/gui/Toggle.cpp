/*
 * Flips a stored on/off state and shows it by enabling or disabling a graphic. Clicks and the
 * setters pass through Set, which lets an active group turn its other toggles off first, so their
 * callbacks come before this toggle's own.
 */
#include "platform/gui/Toggle.h"

#include "platform/gui/Graphic.h"
#include "platform/gui/ToggleGroup.h"

namespace tilvane::gui {

void Toggle::Awake() {
  Selectable::Awake();
  UpdateGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  UpdateGraphic();
}

void Toggle::OnDestroy() {
  // The group holds plain pointers, so it must drop this one before the toggle is gone.
  if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
  _group.Reset();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
  _group = group;
  if (group) {
    group->RegisterToggle(*this);
    if (_isOn) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool on, bool sendCallback) {
  if (_isOn == on) return;
  _isOn = on;
  ToggleGroup* group = _group.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // In a group that may not be empty, the last toggle on stays on.
    if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
      // Turning off the last one lands here with _isOn false: it is put back on and Set returns
      // without raising onValueChanged.
      const bool changed = !_isOn;
      _isOn = true;
      group->NotifyToggleOn(*this, sendCallback);
      if (changed) {
        UpdateGraphic();
        return;
      }
    }
  }
  UpdateGraphic();
  if (sendCallback) onValueChanged.Invoke(_isOn);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(const engine::PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

}  // namespace tilvane::gui
