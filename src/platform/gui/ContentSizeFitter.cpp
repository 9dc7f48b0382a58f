/*
 * Sets the object's width and height, one axis per call, from the minimum or preferred size its
 * RectTransform reports.
 */
#include "platform/gui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::gui {

void ContentSizeFitter::Awake() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  // An unconstrained axis keeps whatever size it already has, so one axis can be fitted alone.
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  const float size = mode == FitMode::MinSize ? rt.LayoutMinSize(axis) : rt.LayoutPreferredSize(axis);
  rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace tilvane::gui
