/*
 * Refresh limits the manager's two counts and turns them into the bar's fraction and the
 * description's text. It does nothing until the manager has been injected.
 */
#include "live_events/screens/SuperBallPopupController.h"

#include <algorithm>

#include "live_events/screens/LiveEventText.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"

namespace tilvane::live_events {

void SuperBallPopupController::Inject(di::Injector& in) {
  LiveEventPopupController::Inject(in);
  in(_superBallManager).Optional(_superBallStrings);
}

void SuperBallPopupController::Refresh() {
  if (_superBallManager == nullptr) return;
  // The target is at least 1, so the division below is defined, and the wins stop at it. With 2
  // wins of 5 the bar stands at 0.4 and the text gets 3; 7 of 5 counts as 5 of 5.
  const int target = std::max(1, _superBallManager->WinCountToActivate());
  const int wins = std::min(_superBallManager->CurrentWinCount(), target);
  if (progression != nullptr) progression->SetValueWithoutNotify(static_cast<float>(wins) / static_cast<float>(target));
  if (description != nullptr)
    description->SetText(wins < target
                             ? text::Format(LiveEventText(_superBallStrings, inProgressKey, inProgressText), target - wins)
                             : LiveEventText(_superBallStrings, activatedKey, activatedText));
}

}  // namespace tilvane::live_events
