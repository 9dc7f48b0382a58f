/*
 * Turns a side into the tail's animation name and offset and applies both to the tail drawing when
 * there is one. ShowTail sets skin, animation and position first and activates the drawing last;
 * HideTail deactivates it. The shown flag is kept with or without a drawing.
 */
#include "board_view/WoolController.h"

#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

std::string WoolController::TailAnimationFor(board::Side side) {
  switch (side) {
    case board::Side::Right:
    case board::Side::Left: return "strand_horizontal";
    case board::Side::Top:
    case board::Side::Bottom: return "strand_vertical";
    default: return "strand_";
  }
}

// One slotHeight serves both axes, so cells count as square: with 1.0, Left gives (-0.5, 0, 0) and
// Top (0, 0.5, 0).
engine::Vector3 WoolController::TailPositionFor(board::Side side, float slotHeight) {
  const float h = slotHeight * 0.5f;
  switch (side) {
    case board::Side::Right: return {h, 0.0f, 0.0f};
    case board::Side::Top: return {0.0f, h, 0.0f};
    case board::Side::Left: return {-h, 0.0f, 0.0f};
    case board::Side::Bottom: return {0.0f, -h, 0.0f};
    default: return {};
  }
}

void WoolController::ShowTail(const board::Item& item, board::Side side) {
  SetupAnimation(item, side);
  SetupPosition(side);
  TailSide = side;
  _tailShown = true;
  if (tailSkeletonAnimation) tailSkeletonAnimation->gameObject().SetActive(true);
}

void WoolController::SetupAnimation(const board::Item& item, board::Side side) {
  if (!tailSkeletonAnimation) return;
  // Without a model or with an empty skin name the drawing keeps the skin it has.
  if (item.Model() && !item.Model()->skin.empty()) tailSkeletonAnimation->SetSkin(item.Model()->skin);
  tailSkeletonAnimation->GetAnimationState().SetAnimation(0, TailAnimationFor(side), false);
}

void WoolController::SetupPosition(board::Side side) {
  if (tailSkeletonAnimation) tailSkeletonAnimation->transform().SetLocalPosition(TailPositionFor(side, slotHeight));
}

void WoolController::HideTail() {
  // TailSide is left as it was, so after hiding it still holds the last side shown.
  _tailShown = false;
  if (tailSkeletonAnimation) tailSkeletonAnimation->gameObject().SetActive(false);
}

}  // namespace tilvane::board_view
