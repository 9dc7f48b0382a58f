// Routes pointer events to widgets. While enabled it is the engine's first pointer raycaster: a press that
// lands on a raycast target of any canvas is taken here, and the world below never sees it.
//
// The target is the topmost raycast target under the pointer (the canvas drawn last, then the graphic drawn
// last). Inactive objects and graphics under a canvas group that does not block raycasts are passed through.
// Under a group that is not interactable, the press is taken but nothing reacts. Down and up go to the
// nearest object (from the hit upwards) with a press handler; a click happens when the release lands on the
// same click handler it was pressed on, and no drag began elsewhere. Once the pointer moves past
// pixelDragThreshold, drags go to the nearest drag handler (a scroll view holding the button).
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/gui/Canvas.h"

namespace tilvane::gui {

class Graphic;

struct RaycastResult {
  Graphic* graphic = nullptr;  // null: nothing was hit
  bool interactable = true;    // false under a canvas group that is not interactable
};

class EventSystem final : public engine::Component, public engine::IPointerRaycaster {
 public:
  static constexpr int kRaycasterPriority = 100;

  float pixelDragThreshold = 10.0f;

  // The enabled event system (the last one enabled), or null.
  static EventSystem* Current();

  bool HandlePointer(engine::PointerPhase phase, const engine::PointerEventData& data) override;
  // The topmost raycast target at a screen point, after bringing the layout up to date.
  RaycastResult Raycast(engine::Vector2 screenPoint);
  bool IsPointerOverGameObject(engine::Vector2 screenPoint) { return Raycast(screenPoint).graphic != nullptr; }

  engine::GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
  void SetSelectedGameObject(engine::GameObject* selected);
  // Typed text for the selected input field, if one has focus.
  void ReceiveText(std::string_view utf8);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PointerState {
    bool used = false;
    int pointerId = 0;
    engine::Ref<engine::GameObject> pressTarget;  // has a down or up handler
    engine::Ref<engine::GameObject> clickTarget;  // has a click handler
    engine::Ref<engine::GameObject> dragTarget;   // has a drag handler
    engine::Ref<engine::GameObject> exitTarget;   // has an exit handler, until the pointer leaves it
    bool eligibleForClick = false;
    bool dragging = false;
  };
  PointerState* FindState(int pointerId);
  PointerState* NewState(int pointerId);
  void Press(PointerState& state, const engine::PointerEventData& data, engine::GameObject& hit);
  void Move(PointerState& state, const engine::PointerEventData& data);
  void Release(PointerState& state, const engine::PointerEventData& data);
  void CheckExit(PointerState& state, const engine::PointerEventData& data);

  std::array<PointerState, 16> _pointers{};
  std::vector<UIDrawItem> _drawList;
  engine::Ref<engine::GameObject> _selected;
};

}  // namespace tilvane::gui
