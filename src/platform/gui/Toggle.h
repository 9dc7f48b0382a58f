// An on/off widget (a check box, a tab). A click flips it; in a group, turning one on turns the others off.
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Object.h"
#include "platform/gui/Selectable.h"

namespace tilvane::gui {

class ToggleGroup;

class Toggle final : public Selectable, public engine::IPointerClickHandler {
 public:
  // Shown while the toggle is on (the check mark).
  engine::Ref<Graphic> graphic;
  core::Event<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const engine::PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override { UpdateGraphic(); }
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool sendCallback);
  void UpdateGraphic();

  bool _isOn = false;
  engine::Ref<ToggleGroup> _group;
};

}  // namespace tilvane::gui
