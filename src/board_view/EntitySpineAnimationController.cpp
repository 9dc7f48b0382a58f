#include "board_view/EntitySpineAnimationController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/OnceAction.h"
#include "board_view/EntityViewParts.h"
#include "board_view/ITargetCounterLocator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {
void RunGuarded(const board::Action& action) {
  // One broken callback must not keep the others (and their locked slots) waiting.
  try {
    action();
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[EntitySpineAnimationController]: a completion callback threw: ") + e.what());
  }
}

void CompleteOnce(anim::TrackEntry* entry, board::Action onComplete) {
  if (!onComplete) return;
  const board::OnceAction once(std::move(onComplete));
  entry->Complete += [once](anim::TrackEntry&) { once(); };
}
}  // namespace

anim::SkeletonAnimation& EntitySpineAnimationController::Skeleton() const {
  if (!skeletonAnimation) {
    auto* self = const_cast<EntitySpineAnimationController*>(this);
    self->skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
  }
  if (!skeletonAnimation) throw std::invalid_argument("the view " + gameObject().Name() + " has no skeleton");
  return *skeletonAnimation;
}

bool EntitySpineAnimationController::HasAnimation(std::string_view name) const {
  try {
    return Skeleton().HasAnimation(name);
  } catch (const std::invalid_argument&) {
    return false;
  }
}

void EntitySpineAnimationController::Setup(std::string_view skeletonDataAsset, std::string_view skin) {
  anim::SkeletonAnimation& skeleton = Skeleton();
  skeleton.skeletonDataName = std::string(skeletonDataAsset);
  skeleton.initialSkinName = std::string(skin);
  skeleton.Initialize(true);
  if (!skin.empty()) skeleton.SetSkin(skin);
}

void EntitySpineAnimationController::Play(std::string_view name, board::Action onComplete, bool loop,
                                          std::int32_t track) {
  anim::SkeletonAnimation& skeleton = Skeleton();
  if (!skeleton.HasAnimation(name))
    throw std::invalid_argument("the view " + gameObject().Name() + " has no animation " + std::string(name));
  CompleteOnce(skeleton.GetAnimationState().SetAnimation(track, name, loop), std::move(onComplete));
}

bool EntitySpineAnimationController::TryPlay(std::string_view name, board::Action onComplete, bool loop,
                                             std::int32_t track) {
  if (!HasAnimation(name)) {
    if (onComplete) RunGuarded(onComplete);
    return false;
  }
  Play(name, std::move(onComplete), loop, track);
  return true;
}

void EntitySpineAnimationController::AddToPlayList(std::string_view name, board::Action onComplete, bool loop,
                                                   std::int32_t track) {
  anim::SkeletonAnimation& skeleton = Skeleton();
  if (!skeleton.HasAnimation(name))
    throw std::invalid_argument("the view " + gameObject().Name() + " has no animation " + std::string(name));
  CompleteOnce(skeleton.GetAnimationState().AddAnimation(track, name, loop, 0.0f), std::move(onComplete));
}

void EntitySpineAnimationController::AddActionToRunAfterAnimationDuration(std::string_view name,
                                                                          board::Action callback) {
  if (!callback) return;
  for (Timed& timed : _timed)
    if (timed.name == name) {
      timed.callbacks.push_back(std::move(callback));
      return;
    }
  _timed.push_back({std::string(name), GetAnimationDuration(name), {std::move(callback)}});
}

float EntitySpineAnimationController::GetAnimationDuration(std::string_view name) const {
  anim::SkeletonAnimation& skeleton = Skeleton();
  if (!skeleton.HasAnimation(name))
    throw std::invalid_argument("the view " + gameObject().Name() + " has no animation " + std::string(name));
  return skeleton.GetAnimationDuration(name);
}

board::SortingLayerData EntitySpineAnimationController::GetSortingLayerData() const {
  const anim::SkeletonAnimation& skeleton = Skeleton();
  return {skeleton.sortingLayerName, skeleton.sortingOrder};
}

void EntitySpineAnimationController::ChangeSortingLayerAndOrder(std::string_view name, std::int32_t order) {
  anim::SkeletonAnimation& skeleton = Skeleton();
  skeleton.sortingLayerName = std::string(name);
  skeleton.sortingOrder = order;
}

void EntitySpineAnimationController::ChangeSortingOrder(std::int32_t order) { Skeleton().sortingOrder = order; }

void EntitySpineAnimationController::SetupTargetBone(board::EntityFacade& facade, board::TargetItem targetItem) {
  auto* parts = dynamic_cast<EntityViewParts*>(&facade);
  if (!parts || !parts->targetBone || !targetCounterLocator) return;
  engine::Vector3 position;
  if (targetCounterLocator->TryGetCounterPosition(targetItem, position)) parts->targetBone->SetPosition(position);
}

void EntitySpineAnimationController::SetEmptyAnimation(std::int32_t track) {
  Skeleton().GetAnimationState().SetEmptyAnimation(track, 0.0f);
}

void EntitySpineAnimationController::Update() {
  if (_timed.empty()) return;
  const float dt = core::Time::DeltaTime();
  for (Timed& timed : _timed) timed.remaining -= dt;
  RunDue();
}

void EntitySpineAnimationController::RunDue() {
  // Callbacks may register new timers: take the due ones out first.
  std::vector<Timed> due;
  for (auto it = _timed.begin(); it != _timed.end();) {
    if (it->remaining <= 0.0f) {
      due.push_back(std::move(*it));
      it = _timed.erase(it);
    } else {
      ++it;
    }
  }
  for (Timed& timed : due)
    for (const board::Action& callback : timed.callbacks) RunGuarded(callback);
}

void EntitySpineAnimationController::OnDestroy() {
  // A view destroyed early still releases what waits on it.
  for (Timed& timed : _timed) timed.remaining = 0.0f;
  RunDue();
}

}  // namespace tilvane::board_view
