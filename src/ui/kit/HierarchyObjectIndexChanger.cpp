/*
 * Start puts the move off by one frame through the coroutine handler, or does it at once if none
 * was injected. Move can also be called directly and does nothing unless both transforms are set.
 */
#include "ui/kit/HierarchyObjectIndexChanger.h"

#include "app/services/CoroutineHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::ui {

void HierarchyObjectIndexChanger::Inject(di::Injector& in) { in.Optional(_coroutineHandler); }

void HierarchyObjectIndexChanger::Start() {
  if (_coroutineHandler == nullptr) {
    Move();
    return;
  }
  // The object may be destroyed during the wait, so the callback holds a Ref and checks it first.
  _coroutineHandler->ActionAfterDelay([alive = engine::Ref<HierarchyObjectIndexChanger>(this)] {
    if (alive) alive->Move();
  }, 1);
}

void HierarchyObjectIndexChanger::Move() {
  if (parentToBe == nullptr || childToBe == nullptr) return;
  // Read before the parent changes and written back afterwards, so the child has the same local
  // values under the new parent.
  const engine::Vector3 position = childToBe->LocalPosition();
  const engine::Vector3 scale = childToBe->LocalScale();
  childToBe->SetParent(parentToBe, false);
  childToBe->SetSiblingIndex(childToBeIndex);
  childToBe->SetLocalPosition(position);
  childToBe->SetLocalScale(scale);
  childToBe->gameObject().SetActive(activateChildAfter);
  if (!stretchToFullScreen) return;
  if (auto* rect = childToBe->gameObject().GetComponent<gui::RectTransform>()) {
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {};
  }
  // Stretching gives up the kept position, while the kept scale stays.
  childToBe->SetLocalPosition(engine::Vector3::Zero());
}

}  // namespace tilvane::ui
