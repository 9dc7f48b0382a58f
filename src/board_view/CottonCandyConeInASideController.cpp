#include "board_view/CottonCandyConeInASideController.h"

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

void CottonCandyConeInASideController::Inject(di::Injector& in) {
  in.Arg(_initialPosition).Arg(_destinationPosition).Arg(_direction).Arg(_distance)(_parameters)(_coroutineHandler)
      .Optional(_layoutsConfig);
}

engine::Vector3 CottonCandyConeInASideController::Destination() const {
  const float slotWidth = _layoutsConfig ? _layoutsConfig->SlotSize.x : 1.0f;
  const board::Int2 step = board::SideUtil::ToInt2(_direction);
  const float offset = slotWidth * _parameters->cottonCandyConeMoveOffset;
  return {_destinationPosition.x + static_cast<float>(step.x) * offset,
          _destinationPosition.y + static_cast<float>(step.y) * offset, _destinationPosition.z};
}

float CottonCandyConeInASideController::MoveDuration() const {
  return _parameters->cottonCandyConeAnimationDuration *
         (_parameters->cottonCandyConeMoveOffset + static_cast<float>(_distance));
}

void CottonCandyConeInASideController::Awake() {
  _isVertical = _direction == board::Side::Top || _direction == board::Side::Bottom;
  switch (_direction) {
    case board::Side::Right: _skeletonAnimation = rightSkeletonAnimation; break;
    case board::Side::Top: _skeletonAnimation = topSkeletonAnimation; break;
    case board::Side::Left: _skeletonAnimation = leftSkeletonAnimation; break;
    case board::Side::Bottom: _skeletonAnimation = bottomSkeletonAnimation; break;
    default:
      throw std::out_of_range("_direction: a cone rolls along a straight side, not side " +
                              std::to_string(static_cast<int>(_direction)));
  }
  for (anim::SkeletonAnimation* drawing :
       {topSkeletonAnimation, rightSkeletonAnimation, bottomSkeletonAnimation, leftSkeletonAnimation})
    if (drawing) drawing->gameObject().SetActive(drawing == _skeletonAnimation);
  transform().SetPosition(_initialPosition);
}

void CottonCandyConeInASideController::Start() {
  if (_skeletonAnimation)
    _skeletonAnimation->GetAnimationState().SetAnimation(0, _isVertical ? VerticalAnimation : HorizontalAnimation,
                                                         false);
  _move = gui::DOMove(transform(), Destination(), MoveDuration())
              .SetDelay(_parameters->cottonCandyConeInitialDelay)
              .OnComplete([self = engine::Ref<CottonCandyConeInASideController>(this)] {
                if (self) self->End();
              });
}

void CottonCandyConeInASideController::End() {
  if (_skeletonAnimation) _skeletonAnimation->GetAnimationState().SetAnimation(0, EndAnimation, false);
  _coroutineHandler->ActionAfterDelay(destroyDelay, [self = engine::Ref<CottonCandyConeInASideController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
