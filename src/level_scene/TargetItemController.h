// The counter of one level goal in the heads-up display. A gathered piece counts as remaining until its
// flight to the counter ends, so the counter shows the tracker's remaining amount plus the pieces in flight.
// At 0 with nothing in flight the number gives way to the tick; a rise (a goal that grows again) brings the
// number back. The counter's view parts are set by whatever shows it: a gathered piece pulses the icon (up to
// its scale times `Degree` and back, each half over `Duration` after `Delay`; a pulse while one runs is
// skipped), and reaching the goal hides the number and plays the tick's "goal_complete" once, then "idle".
// Each refresh plays the goal-progress sound and reaching the goal the goal-complete sound, when the scene
// has sounds. A counter without view parts keeps its state only; view parts whose objects are gone are left
// alone (the heads-up display may end before the level's goals).
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoreSfxManager;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::level {

class TargetItemController final : public board::ITargetCounter {
 public:
  // Makes the counter of a tracker, as the board asks for it.
  using Factory = board::ITargetCounter::Factory;

  // Without the icon lookup (the board's own tests) the counter has no icon.
  void Inject(di::Injector& in);

  // A gathered piece starts and ends its flight to this counter.
  void IncreasePendingGatherings() override {
    ++_pendingGatherings;
    UpdateRemainingAmount();
  }
  // Never below 0: an arrival without a departure is a presentation fault, not a negative count.
  void DecreasePendingGatherings() override {
    if (_pendingGatherings > 0) --_pendingGatherings;
    UpdateRemainingAmount();
  }
  std::int32_t PendingGatherings() const { return _pendingGatherings; }
  // The amount the display shows for a goal that still lacks `remaining`.
  // Never below 0: a goal gathered past its amount (a carpet that spreads on) shows as reached, not negative.
  std::int32_t ShownAmount(std::int32_t remaining) const { return std::max(0, remaining + _pendingGatherings); }
  void PlayGatheringEffect() override {}

  std::int32_t ShownAmount() const { return ShownAmount(_tracker->TotalRemainingAmount()); }

  void UpdateRemainingAmount();

  board::TargetTracker* Tracker() const { return _tracker; }
  const std::string& Icon() const { return _icon; }
  // What the counter shows: the number while the goal is open, the tick once it is reached.
  const std::string& CountText() const { return _countText; }
  bool IsNumberShown() const { return !_tickShown; }
  bool IsTickShown() const { return _tickShown; }
  std::int32_t GoalCompleteCount() const { return _goalCompleteCount; }
  std::int32_t GatheredAnimationCount() const { return _gatheredAnimations; }

  // Where flights to the goal aim, in world units.
  engine::Vector3 WorldPosition;
  engine::Vector3 TargetWorldPosition() const override { return WorldPosition; }

  // The view, when the counter is shown.
  engine::Transform* icon = nullptr;
  engine::GameObject* countObject = nullptr;
  anim::SkeletonAnimation* tickSkeleton = nullptr;
  board::AnimationConfig animationConfig;

  // Puts the counter into a view made for it: the icon image gets the goal's sprite, the label the shown
  // amount, and the number or the tick shows as the goal stands. The image's object pulses; the label's
  // object is the number. Any part may be missing.
  void ShowIn(gui::Image* iconImage, gui::Text* countText, anim::SkeletonAnimation* tick,
              const board::AnimationConfig& pulse);

 private:
  void ShowNumber();
  void PlayGoalReached();
  void PlayGatheredAnimation();

  // Forgets view parts whose objects have been destroyed.
  void DropGoneViewParts();

  board::TargetTracker* _tracker = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  gui::Text* _countLabel = nullptr;
  engine::Ref<engine::GameObject> _countLabelObject;
  engine::Ref<engine::GameObject> _iconObject;
  engine::Ref<engine::GameObject> _tickObject;
  bool _shownInView = false;
  std::string _icon;
  std::string _countText;
  std::int32_t _pendingGatherings = 0;
  bool _isReached = false;
  bool _tickShown = false;
  std::int32_t _goalCompleteCount = 0;
  std::int32_t _gatheredAnimations = 0;
  // Shared with the running pulse, which may outlast the counter.
  std::shared_ptr<bool> _isPlayingAnimation = std::make_shared<bool>(false);
};

}  // namespace tilvane::level
