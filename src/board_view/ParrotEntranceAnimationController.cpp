/*
 * Builds a parrot object in code and lets it remove itself after one flight. The maker sets the
 * skeleton and its data name, which Start needs in order to find the animation.
 */
#include "board_view/ParrotEntranceAnimationController.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void ParrotEntranceAnimationController::Start() {
  anim::TrackEntry* fly = parrot ? parrot->GetAnimationState().SetAnimation(0, FlyAnimation, false) : nullptr;
  // With no skeleton or no such animation there would be no completion to wait for, so the object
  // goes at once.
  if (fly == nullptr || fly->IsMissing()) {
    engine::Destroy(gameObject());
    return;
  }
  // The level may end and take the parrot with it before the flight completes.
  fly->Complete.Add([self = engine::Ref<ParrotEntranceAnimationController>(this)](anim::TrackEntry&) {
    // An object already being destroyed is left alone, so it is not destroyed twice.
    if (auto* view = self.Get(); view && !view->gameObject().IsDestroying()) engine::Destroy(view->gameObject());
  });
}

void ParrotEntranceView::Create() {
  ParrotEntranceAnimationFactory::Create();
  auto& object = engine::GameObject::Create("ParrotEntrance");
  object.transform().SetPosition({0.0f, 0.0f, -1.0f});
  auto& view = object.AddComponent<ParrotEntranceAnimationController>();
  view.parrot = &object.AddComponent<anim::SkeletonAnimation>();
  view.parrot->skeletonDataName = SkeletonName;
  view.parrot->sortingLayerName = "UI";
}

}  // namespace tilvane::board_view
