/*
 * Moves a roll from its first position to a little past its last cell, then plays its end
 * animation and removes it. Awake places and orients the object, Start sets the rolling and the
 * delayed move going, and End runs when that move completes, so each stage is started by the one
 * before.
 */
#include "board_view/RollInASideController.h"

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

void RollInASideController::Inject(di::Injector& in) {
  in.Arg(_initialPosition).Arg(_destinationPosition).Arg(_direction).Arg(_distance)(_parameters)(_coroutineHandler)
      .Optional(_layoutsConfig);
}

engine::Vector3 RollInASideController::Destination() const {
  const float slotWidth = _layoutsConfig ? _layoutsConfig->SlotSize.x : 1.0f;
  // Only a straight side moves the roll past its last cell.
  const board::Int2 step = board::SideUtil::IsStraight(_direction) ? board::SideUtil::ToInt2(_direction) : board::Int2{};
  // The offset is in slot widths: with slots 1 wide, an offset of 0.5 and a step of (1, 0), a roll
  // bound for x = 4 ends at 4.5.
  const float offset = slotWidth * RollTiming(*_parameters).moveOffset;
  return {_destinationPosition.x + static_cast<float>(step.x) * offset,
          _destinationPosition.y + static_cast<float>(step.y) * offset, _destinationPosition.z};
}

float RollInASideController::MoveDuration() const {
  const Timing timing = RollTiming(*_parameters);
  // The overshoot is paid for like part of a cell: 0.1 s per cell, an offset of 0.5 and 4 cells
  // give 0.45 s.
  return timing.cellDuration * (timing.moveOffset + static_cast<float>(_distance));
}

void RollInASideController::Awake() {
  _isVertical = board::SideUtil::IsVertical(_direction);
  ShowDrawing();
  transform().SetPosition(_initialPosition);
  Orient();
}

void RollInASideController::Start() {
  if (_skeletonAnimation) PlayRolling(*_skeletonAnimation);
  _move = gui::DOMove(transform(), Destination(), MoveDuration())
              .SetDelay(RollTiming(*_parameters).initialDelay)
              .OnComplete([self = engine::Ref<RollInASideController>(this)] {
                if (self) self->End();
              });
}

void RollInASideController::End() {
  if (_skeletonAnimation) _skeletonAnimation->GetAnimationState().SetAnimation(0, EndAnimationName(), false);
  // The object outlives the move by destroyDelay seconds, which gives the end animation time to be
  // seen.
  _coroutineHandler->ActionAfterDelay(destroyDelay, [self = engine::Ref<RollInASideController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
