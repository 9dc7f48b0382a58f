#include "board_view/CarpetRollInASideController.h"

#include <stdexcept>
#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/SideUtil.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::board_view {

namespace {

engine::Vector2 StepOf(board::Side side) {
  switch (side) {
    case board::Side::Right:
      return {1.0f, 0.0f};
    case board::Side::Top:
      return {0.0f, 1.0f};
    case board::Side::Left:
      return {-1.0f, 0.0f};
    case board::Side::Bottom:
      return {0.0f, -1.0f};
    default:
      return {0.0f, 0.0f};
  }
}

}  // namespace

void CarpetRollInASideController::Inject(di::Injector& in) {
  in.Arg(_initialPosition).Arg(_destinationPosition).Arg(_direction).Arg(_distance)(_parameters)(_coroutineHandler)
      .Optional(_layoutsConfig);
}

engine::Vector3 CarpetRollInASideController::ScaleFor(board::Side side) {
  switch (side) {
    case board::Side::Right:
    case board::Side::Top:
      return {1.0f, 1.0f, 1.0f};
    case board::Side::Left:
      return {-1.0f, 1.0f, 1.0f};
    case board::Side::Bottom:
      return {1.0f, -1.0f, 1.0f};
    default:
      throw std::out_of_range("direction: a carpet roll unrolls along a straight side, not side " +
                              std::to_string(static_cast<int>(side)));
  }
}

engine::Vector3 CarpetRollInASideController::Destination() const {
  const float slotWidth = _layoutsConfig ? _layoutsConfig->SlotSize.x : 1.0f;
  const engine::Vector2 offset =
      StepOf(_direction) * (slotWidth * static_cast<float>(_parameters->carpetRollMoveOffset));
  return {_destinationPosition.x + offset.x, _destinationPosition.y + offset.y, _destinationPosition.z};
}

float CarpetRollInASideController::MoveDuration() const {
  return _parameters->carpetRollAnimationDuration *
         static_cast<float>(_parameters->carpetRollMoveOffset + _distance);
}

void CarpetRollInASideController::Awake() {
  _isVertical = board::SideUtil::IsVertical(_direction);
  _skeletonAnimation = _isVertical ? verticalSkeletonAnimation : horizontalSkeletonAnimation;
  if (verticalSkeletonAnimation) verticalSkeletonAnimation->gameObject().SetActive(_isVertical);
  if (horizontalSkeletonAnimation) horizontalSkeletonAnimation->gameObject().SetActive(!_isVertical);
  transform().SetPosition(_initialPosition);
  transform().SetLocalScale(ScaleFor(_direction));
}

void CarpetRollInASideController::Start() {
  if (_skeletonAnimation) {
    anim::AnimationState& state = _skeletonAnimation->GetAnimationState();
    state.SetAnimation(0, StartAnimation, false);
    state.AddAnimation(0, LoopAnimation, true, 0.0f);
  }
  _move = gui::DOMove(transform(), Destination(), MoveDuration())
              .SetDelay(_parameters->carpetRollInitialDelay)
              .OnComplete([self = engine::Ref<CarpetRollInASideController>(this)] {
                if (self) self->End();
              });
}

void CarpetRollInASideController::End() {
  if (_skeletonAnimation) _skeletonAnimation->GetAnimationState().SetAnimation(0, EndAnimation, false);
  _coroutineHandler->ActionAfterDelay(destroyDelay, [self = engine::Ref<CarpetRollInASideController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
