// Keeps at most one toggle of a set on (tabs, radio choices). Without allowSwitchOff one always stays on.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::gui {

class Toggle;

class ToggleGroup final : public engine::Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // The first toggle that is on, or null.
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Without allowSwitchOff, turns the first toggle on when none is; with several on, keeps the first.
  void EnsureValidState();
  const std::vector<Toggle*>& Toggles() const { return _toggles; }

 protected:
  void Start() override { EnsureValidState(); }
  void OnDestroy() override;

 private:
  std::vector<Toggle*> _toggles;
};

}  // namespace tilvane::gui
