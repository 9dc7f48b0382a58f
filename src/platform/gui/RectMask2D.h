// Clips drawing and pointer hits of everything below it to its rectangle (a scroll view's viewport).
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::gui {

class RectMask2D final : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace tilvane::gui
