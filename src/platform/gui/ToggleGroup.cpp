/*
 * Holds its toggles as plain pointers in the order they registered, and turns the others off when
 * one reports itself on. Toggle::Set stores its new state before it calls NotifyToggleOn, so the
 * queries here already see that state.
 */
#include "platform/gui/ToggleGroup.h"

#include <algorithm>

#include "platform/gui/Toggle.h"

namespace tilvane::gui {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Copied: a callback may move toggles between groups.
  const std::vector<Toggle*> toggles = _toggles;
  for (Toggle* other : toggles) {
    if (other == &toggle || !other->IsOn()) continue;
    // Written directly, not through Set, so the rule that keeps one toggle on is not asked and
    // this write starts no nested NotifyToggleOn.
    other->_isOn = false;
    other->UpdateGraphic();
    if (sendCallback) other->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : _toggles)
    if (t->IsOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : _toggles)
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool oldAllow = allowSwitchOff;
  // Set would put the last toggle back on in a group that may not be empty, so the rule is lifted
  // for the loop and restored after it.
  allowSwitchOff = true;
  const std::vector<Toggle*> toggles = _toggles;
  for (Toggle* t : toggles) t->Set(false, sendCallback);
  allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
    _toggles.front()->SetIsOn(true);
    return;
  }
  // With A, B and C registered in that order and B and C on, B stays on and C goes off.
  if (Toggle* first = GetFirstActiveToggle()) NotifyToggleOn(*first);
}

void ToggleGroup::OnDestroy() {
  const std::vector<Toggle*> toggles = _toggles;
  for (Toggle* t : toggles) t->_group.Reset();
  _toggles.clear();
}

}  // namespace tilvane::gui
