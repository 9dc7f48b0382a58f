// Sizes its own object to what its content asks for (a label's text, a layout group's children).
#pragma once
#include "platform/engine/Component.h"
#include "platform/gui/ILayoutElement.h"

namespace tilvane::gui {

class ContentSizeFitter final : public engine::Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void Awake() override;

 private:
  void Fit(int axis);
};

}  // namespace tilvane::gui
