/*
 * Fit turns the siblings' widths and the offsets into fractions of the parent's width and stores
 * them as its own x anchors. Start and SetSize only decide when it runs. Without a coroutine
 * handler Start does nothing, but SetSize still fits at once.
 */
#include "ui/kit/HorizontalSiblingFitter.h"

#include <utility>

#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::ui {

void HorizontalSiblingFitter::Inject(di::Injector& in) { in.Optional(_coroutineHandler).Optional(_buildConfigs); }

void HorizontalSiblingFitter::Start() {
  if (_coroutineHandler == nullptr) return;
  // The zero delay makes SetSize fit directly once the three frames have passed.
  _coroutineHandler->ActionAfterDelay([alive = engine::Ref<HorizontalSiblingFitter>(this)] {
    if (alive) alive->SetSize(0.0f);
  }, 3);
}

void HorizontalSiblingFitter::SetSize(float delaySeconds) {
  if (_coroutineHandler == nullptr || delaySeconds <= 0.0f) {
    Fit();
    return;
  }
  _coroutineHandler->ActionAfterDelay(delaySeconds, [alive = engine::Ref<HorizontalSiblingFitter>(this)] {
    if (alive) alive->Fit();
  });
}

void HorizontalSiblingFitter::Fit() {
  auto* own = gameObject().GetComponent<gui::RectTransform>();
  engine::Transform* parent = transform().Parent();
  auto* parentRect = parent != nullptr ? parent->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  if (own == nullptr || parentRect == nullptr) return;
  float left = leftSibling != nullptr ? leftSibling->sizeDelta.x : 0.0f;
  float right = rightSibling != nullptr ? rightSibling->sizeDelta.x : 0.0f;
  // Only the widths change sides; leftOffset and rightOffset stay where they are.
  if (revertSiblingsInForeign && _buildConfigs != nullptr && _buildConfigs->isForeign) std::swap(left, right);
  const float width = parentRect->sizeDelta.x;
  // Anchors are fractions of this width, so a parent of zero width would mean dividing by zero.
  if (width == 0.0f) return;
  // In a parent 1000 wide, a right sibling of 150 with an offset of 50 puts the right anchor at
  // 0.8, and a left sibling of 200 without an offset puts the left one at 0.2.
  own->anchorMax.x = 1.0f - (rightOffset + right) / width;
  own->anchorMin.x = (leftOffset + left) / width;
}

}  // namespace tilvane::ui
