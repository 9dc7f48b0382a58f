// A value between minValue and maxValue picked by pressing or dragging along the widget. fillRect (stretched
// to the value) and handleRect (placed at the value) follow it; their anchors are set by the slider.
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Object.h"
#include "platform/gui/Selectable.h"

namespace tilvane::gui {

class Slider final : public Selectable, public engine::IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  engine::Ref<RectTransform> fillRect;
  engine::Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  core::Event<float> onValueChanged;

  // Always within [minValue, maxValue] (rounded when wholeNumbers).
  float Value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(engine::Vector2 screenPoint);

  float _value = 0.0f;
};

}  // namespace tilvane::gui
