/*
 * Sets up the rainbow effect found inside an ice cream's own view and later plays its closing
 * animation. Both calls look the view up from the item's Facade and do nothing when it is not an
 * ItemFacadeView.
 */
#include "board_view/IceCreamPresentationHandler.h"

#include "board/model/entities/IEntitySpineAnimationController.h"
#include "board/model/entities/Item.h"
#include "board_view/ItemController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/RainbowEffectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

RainbowEffectController* IceCreamPresentationHandler::GetEffectController(board::Item& item) {
  auto* view = dynamic_cast<ItemFacadeView*>(item.Facade);
  if (!view) return nullptr;
  auto* glow = view->gameObject().GetComponentInChildren<RainbowEffectController>(true);
  if (!glow) return nullptr;
  RainbowEffectData data;
  data.Position = view->transform().Position();
  data.StartAnimationName = "action_start";
  data.AnimationName = "action_loop";
  data.HasLoopAnimation = true;
  // The effect is a component within the item's view, not an object made for the strike, so
  // completion must not destroy it.
  data.DestroyOnComplete = false;
  data.IsSuperRainbow = false;
  glow->Setup(std::move(data));
  return glow;
}

void IceCreamPresentationHandler::PlayEndAnimation(board::Item& item) {
  auto* view = dynamic_cast<ItemFacadeView*>(item.Facade);
  if (!view) return;
  // Waiting transitions are dropped before the ending starts on track 0.
  if (view->itemController) view->itemController->ClearTransitionQueue();
  if (view->entitySpineAnimationController) view->entitySpineAnimationController->TryPlay("action_end", {}, false, 0);
}

}  // namespace tilvane::board_view
