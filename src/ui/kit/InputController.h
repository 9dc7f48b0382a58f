// A touch area that reports taps and drags to its owner through four settable actions, and passes each
// pointer event on, unchanged, to chosen components and to every handling component of chosen objects
// underneath, so that covering them does not swallow their input. A listed component that does not handle
// the event's kind is skipped. Each kind runs its action first, then the component list, then the objects.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::ui {

class InputController final : public engine::Component,
                              public engine::IPointerClickHandler,
                              public engine::IDragHandler,
                              public engine::IBeginDragHandler,
                              public engine::IEndDragHandler {
 public:
  // Set by the template; the listed objects and components must outlive the area.
  std::vector<engine::Component*> clickForwards;
  std::vector<engine::Component*> dragForwards;
  std::vector<engine::Component*> beginDragForwards;
  std::vector<engine::Component*> endDragForwards;
  std::vector<engine::GameObject*> clickForwardGameObjects;
  std::vector<engine::GameObject*> dragForwardGameObjects;
  std::vector<engine::GameObject*> beginDragForwardGameObjects;
  std::vector<engine::GameObject*> endDragForwardGameObjects;

  void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }
  void SetDragAction(std::function<void(engine::Vector2)> action) { _dragAction = std::move(action); }
  void SetDragStartAction(std::function<void()> action) { _dragStartAction = std::move(action); }
  void SetDragStopAction(std::function<void()> action) { _dragStopAction = std::move(action); }

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  std::function<void()> _clickAction;
  std::function<void(engine::Vector2)> _dragAction;
  std::function<void()> _dragStartAction;
  std::function<void()> _dragStopAction;
};

}  // namespace tilvane::ui
