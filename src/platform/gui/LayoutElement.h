// Overrides the sizes a layout group reads for this object, or takes it out of the layout.
#pragma once
#include "platform/engine/Component.h"
#include "platform/gui/ILayoutElement.h"

namespace tilvane::gui {

class LayoutElement final : public engine::Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  // Below zero: not overridden.
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
  int layoutPriority = 1;

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
};

}  // namespace tilvane::gui
