/*
 * Runs the owner's action for a pointer event, then hands the event on through one shared template
 * that picks receivers by handler interface. The calls are direct, so the receivers have finished
 * before the engine's own call returns.
 */
#include "ui/kit/InputController.h"

#include "platform/engine/GameObject.h"

namespace tilvane::ui {
namespace {

// Hands `data` to each listed component of the handler kind, then to every such component of each object.
template <class THandler, class TCall>
void Forward(const std::vector<engine::Component*>& components, const std::vector<engine::GameObject*>& objects,
             TCall call) {
  // The cast also yields null for an empty entry, so unset template slots are skipped like
  // components of another kind.
  for (engine::Component* component : components)
    if (auto* handler = dynamic_cast<THandler*>(component)) call(*handler);
  // An object listed twice, or one whose component is also listed above, gets the event twice.
  for (engine::GameObject* object : objects)
    if (object != nullptr)
      for (THandler* handler : object->GetComponents<THandler>()) call(*handler);
}

}  // namespace

void InputController::OnPointerClick(const engine::PointerEventData& data) {
  if (_clickAction) _clickAction();
  Forward<engine::IPointerClickHandler>(clickForwards, clickForwardGameObjects,
                                        [&](engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void InputController::OnDrag(const engine::PointerEventData& data) {
  // The owner gets just the movement; the handlers get the whole event.
  if (_dragAction) _dragAction(data.delta);
  Forward<engine::IDragHandler>(dragForwards, dragForwardGameObjects, [&](engine::IDragHandler& h) { h.OnDrag(data); });
}

void InputController::OnBeginDrag(const engine::PointerEventData& data) {
  if (_dragStartAction) _dragStartAction();
  Forward<engine::IBeginDragHandler>(beginDragForwards, beginDragForwardGameObjects,
                                     [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

void InputController::OnEndDrag(const engine::PointerEventData& data) {
  if (_dragStopAction) _dragStopAction();
  Forward<engine::IEndDragHandler>(endDragForwards, endDragForwardGameObjects,
                                   [&](engine::IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace tilvane::ui
