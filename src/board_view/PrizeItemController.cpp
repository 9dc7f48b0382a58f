/*
 * Fades the reward's label out with a tween, and does nothing when there is no label.
 */
#include "board_view/PrizeItemController.h"

#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::board_view {

void PrizeItemController::HideText() {
  if (rewardText != nullptr) gui::DOFade(*rewardText, 0.0f, HideTextDuration);
}

}  // namespace tilvane::board_view
