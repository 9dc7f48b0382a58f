/*
 * Shows the saved win streak on the icon's skeleton. Start wires the button and the timer, then
 * reads the streak, the first-activation flag and the game state once, and gets the animation
 * names from the two static functions. Each injected service is optional: without the preferences
 * the streak counts as 0, and without the game state the icon behaves as on the map.
 */
#include "live_events/screens/RocketCannonRopeIconController.h"

#include "app/services/IGameStateManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/rocket_cannon/RocketCannonAnimationNames.h"
#include "live_events/screens/LiveEventTimerText.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::live_events {

using Names = RocketCannonAnimationNames;

void RocketCannonRopeIconController::Inject(di::Injector& in) {
  in.Optional(_rocketCannonManager).Optional(_playerPrefsManager).Optional(_gameStateManager).Optional(_popupFactory);
}

const char* RocketCannonRopeIconController::IdleFor(int streak) {
  if (streak <= 0) return Names::OffIdle;
  if (streak == 1) return Names::Idle1;
  if (streak == 2) return Names::Idle2;
  return Names::Idle3;
}

// The flag counts only outside a level. In a level a streak of 0 or 4 has no transition and falls
// through to its idle, OffIdle or Idle3.
const char* RocketCannonRopeIconController::AnimationFor(int streak, bool rocketCannonFirst, bool inLevel) {
  if (!inLevel && rocketCannonFirst) return Names::Idle1;
  if (inLevel) {
    if (streak == 1) return Names::Transition01;
    if (streak == 2) return Names::Transition12;
    if (streak == 3) return Names::Transition23;
  }
  return IdleFor(streak);
}

void RocketCannonRopeIconController::Start() {
  if (button != nullptr)
    button->onClick.Add([this] {
      if (onOpenInformation) {
        onOpenInformation();
      } else if (_popupFactory) {
        _popupFactory->Create({});
      }
    });
  if (timerController != nullptr && _rocketCannonManager != nullptr)
    _timer = _rocketCannonManager->RemainingTime.Subscribe(
        [this](const auto& remaining) { timerController->SetText(LiveEventTimerText(remaining)); });
  if (icon == nullptr) return;
  const storage::ProgressionEventsData* data =
      _playerPrefsManager != nullptr ? _playerPrefsManager->ProgressionEventsData : nullptr;
  const int streak = data != nullptr ? data->ConsecutiveWinsCount() : 0;
  const bool first = data != nullptr && data->RocketCannonFirst();
  const bool inLevel =
      _gameStateManager != nullptr && _gameStateManager->CurrentState().Value() != app::GameState::Map;
  const char* animation = AnimationFor(streak, first, inLevel);
  const char* idle = IdleFor(streak);
  anim::AnimationState& state = icon->GetAnimationState();
  // This compares pointers, not text: with no transition to play, AnimationFor returns the same
  // constant as IdleFor. The second test covers the map with the flag set and a streak of 0, where
  // Idle1 differs from OffIdle and would otherwise play once and then give way to it.
  if (animation == idle || (!inLevel && first)) {
    state.SetAnimation(0, animation, true);
    return;
  }
  state.SetAnimation(0, animation, false);
  state.AddAnimation(0, idle, true, 0.0f);
}

void RocketCannonRopeIconController::OnDestroy() { _timer = {}; }

}  // namespace tilvane::live_events
