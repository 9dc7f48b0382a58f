/*
 * Compares the text's rectangle with the last one seen and resizes the parent bubble when it
 * differs.
 */
#include "meta/map/characters/CommentBubbleSizeController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::meta {

void CommentBubbleSizeController::LateUpdate() {
  auto* text = gameObject().GetComponent<gui::RectTransform>();
  engine::Transform* parent = transform().Parent();
  auto* bubble = parent ? parent->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  if (!text || !bubble) return;
  const engine::Rect rect = text->GetRect();
  const engine::Vector2 size{rect.width, rect.height};
  // The remembered size starts at -1 by -1, so a first size of 0 by 0 still gets through. Text of
  // 120 by 40 with margins 10 and 5 gives a bubble of 140 by 50.
  if (size.x == _lastSize.x && size.y == _lastSize.y) return;
  _lastSize = size;
  if (horizontal)
    bubble->SetSizeWithCurrentAnchors(gui::RectTransform::Axis::Horizontal, size.x + 2.0f * static_cast<float>(horizontalMargin));
  if (vertical)
    bubble->SetSizeWithCurrentAnchors(gui::RectTransform::Axis::Vertical, size.y + 2.0f * static_cast<float>(verticalMargin));
}

}  // namespace tilvane::meta
