/*
 * Names a strand piece from the sides it joins, then places and dresses it on its cell. Inject
 * fixes the plain name once; Start and the two glow methods derive what they play from it, all
 * through SetAnimation.
 */
#include "board_view/WoolPathObjectController.h"

#include <algorithm>

#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board_view/SlotFacade.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void WoolPathObjectController::Inject(di::Injector& in) {
  // The arguments are taken in the order of the Factory's parameters: cell, wool, sides. Without a
  // slot container Start leaves the piece where it was made.
  in.Arg(_coord).Arg(_woolItem).Arg(_adjacentSides).Optional(_slotContainer);
  _animName = AnimationNameFor(_adjacentSides);
}

std::string WoolPathObjectController::AnimationNameFor(const std::vector<board::Side>& sides) {
  using board::Side;
  // True for an empty list as well, so a piece without sides is named "strand_horizontal", as is
  // one with Right alone.
  const auto all = [&sides](Side a, Side b) {
    return std::all_of(sides.begin(), sides.end(), [a, b](Side s) { return s == a || s == b; });
  };
  if (all(Side::Right, Side::Left)) return "strand_horizontal";
  if (all(Side::Top, Side::Bottom)) return "strand_vertical";
  const auto has = [&sides](Side s) { return std::find(sides.begin(), sides.end(), s) != sides.end(); };
  // The letters follow the fixed order R, L, U, D whatever the order of the list: {Top, Right}
  // gives "strand_corner_RU".
  std::string name = "strand_corner_";
  if (has(Side::Right)) name += 'R';
  if (has(Side::Left)) name += 'L';
  if (has(Side::Top)) name += 'U';
  if (has(Side::Bottom)) name += 'D';
  return name;
}

void WoolPathObjectController::Start() {
  if (_slotContainer)
    if (board::Slot* slot = (*_slotContainer)[_coord]) {
      transform().SetPosition({slot->Position.x, slot->Position.y, 0.0f});
      if (slot->Facade) transform().SetParent(&slot->Facade->transform(), true);
    }
  if (skeletonAnimation && _woolItem && _woolItem->Model() && !_woolItem->Model()->skin.empty())
    skeletonAnimation->SetSkin(_woolItem->Model()->skin);
  SetAnimation(_animName, false);
}

void WoolPathObjectController::PlayGlowAnimation() { SetAnimation(_animName + GlowSuffix, true); }

// Returns to the plain name, looping this time, where Start plays it once.
void WoolPathObjectController::StopGlowAnimation() { SetAnimation(_animName, true); }

void WoolPathObjectController::Destroy() { engine::Destroy(gameObject()); }

void WoolPathObjectController::SetAnimation(const std::string& name, bool loop) {
  // Recorded even without a drawing, so PlayingAnimation still answers.
  _playing = name;
  if (skeletonAnimation) skeletonAnimation->GetAnimationState().SetAnimation(0, name, loop);
}

}  // namespace tilvane::board_view
