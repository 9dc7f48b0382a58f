// Base of the widgets a player presses: whether it is interactable, and a colour tint for its states.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::gui {

class Graphic;
class RectTransform;

struct ColorBlock {
  engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  // A pressed widget stays selected until something else is pressed; on a touch screen that should not
  // look different, so selected matches normal unless a screen asks otherwise.
  engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

class Selectable : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic the transition tints; the object's own graphic when left empty.
  engine::Ref<Graphic> targetGraphic;

  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  bool IsPressed() const { return _pressed; }
  SelectionState CurrentSelectionState() const;
  RectTransform& rectTransform() const;

  // Called by the event system when this object becomes (or stops being) the selected one.
  virtual void OnSelect() { _selected = true; }
  virtual void OnDeselect() { _selected = false; }
  bool IsSelected() const { return _selected; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Brings the tint in line with the state at once (after a change made from code).
  void ApplyTransition(bool instant);

 private:
  bool _pressed = false;
  bool _selected = false;
  bool _hasAppliedState = false;
  SelectionState _appliedState = SelectionState::Normal;
};

}  // namespace tilvane::gui
