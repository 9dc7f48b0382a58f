// A reward shown inside the prize box: its amount label fades away before the reward flies off.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::board_view {

class PrizeItemController : public engine::Component {
 public:
  static constexpr float HideTextDuration = 0.1f;

  // Set by the template.
  gui::Text* rewardText = nullptr;

  // Fades the label to transparent over HideTextDuration.
  void HideText();
};

}  // namespace tilvane::board_view
