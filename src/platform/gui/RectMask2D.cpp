/*
 * Makes sure on Awake that the object has a RectTransform.
 */
#include "platform/gui/RectMask2D.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {

void RectMask2D::Awake() { RectTransform::Of(gameObject()); }

}  // namespace tilvane::gui
