/*
 * Places the hand by looking up the step's slot and projecting its board position through the main
 * camera, then starts the gesture that AnimationName picks. The two halves are independent, so a
 * hand that could not be placed still plays its gesture.
 */
#include "board_view/TutorialHandController.h"

#include "board/model/core/SlotContainer.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::board_view {

void TutorialHandController::Inject(di::Injector& in) { in.Optional(_slotContainer); }

// The direction counts only for a swipe: Tap with Left still gives "click". The returned views
// point at string literals, so they stay valid for the whole run.
std::string_view TutorialHandController::AnimationName(board::HandType type, board::Side direction) {
  using board::HandType;
  using board::Side;
  switch (type) {
    case HandType::Tap: return "click";
    case HandType::DoubleTap: return "double_click";
    case HandType::Swipe:
      switch (direction) {
        case Side::Right: return "swipe_right";
        case Side::Top: return "swipe_up";
        case Side::Left: return "swipe_left";
        case Side::Bottom: return "swipe_down";
        default: return "";
      }
    default: return "";
  }
}

void TutorialHandController::Setup(const board::TutorialHandData& data) {
  _tutorialHandData = data;
  // The slot container is an optional dependency, so its absence is treated like a coordinate
  // without a slot.
  const board::Slot* slot = _slotContainer != nullptr ? (*_slotContainer)[data.Coord] : nullptr;
  engine::Camera* camera = engine::Camera::Main();
  if (slot != nullptr && camera != nullptr) {
    // Slot positions are flat, so the projection takes 0 as depth.
    ui::UIHelper::PlaceAtScreenPoint(transform(), camera->WorldToScreenPoint({slot->Position.x, slot->Position.y, 0.0f}));
  }
  if (skeleton != nullptr) skeleton->GetAnimationState().SetAnimation(0, AnimationName(data.Type, data.Direction), true);
}

}  // namespace tilvane::board_view
