/*
 * Drives the skeletal animation of an entity's view and makes sure that game logic waiting on an
 * animation is released. Callbacks wait in two places: timers in _timed, counted down by Update
 * and run by RunDue, and entries in _actions, matched by name and track when the animation state
 * reports a completion. A single event callback waits beside them. Setup replaces the animation
 * state, so the listeners are attached again to the new one. Without a skeleton most calls do
 * nothing, and callbacks given to the play methods run at once.
 */
#include "board_view/EntitySpineAnimationController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/EntityModel.h"
#include "board/model/entities/EntityFacade.h"
#include "platform/di/Injector.h"
#include "board_view/EntityViewParts.h"
#include "board_view/ITargetCounterLocator.h"
#include "platform/anim/AnimationState.h"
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

}  // namespace

// Looks the skeleton up on first need and caches it, through a const_cast because const queries
// need it too. A failed search is not remembered, so a skeleton added later is still found.
anim::SkeletonAnimation* EntitySpineAnimationController::FindSkeleton() const {
  if (!skeletonAnimation) {
    auto* self = const_cast<EntitySpineAnimationController*>(this);
    self->skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
  }
  return skeletonAnimation;
}

// For callers that need a skeleton: throws when there is none, where FindSkeleton returns null.
// Most methods test FindSkeleton first, so the throw does not reach them.
anim::SkeletonAnimation& EntitySpineAnimationController::Skeleton() const {
  anim::SkeletonAnimation* skeleton = FindSkeleton();
  if (!skeleton) throw std::invalid_argument("the view " + gameObject().Name() + " has no skeleton");
  return *skeleton;
}

bool EntitySpineAnimationController::HasAnimation(std::string_view name) const {
  try {
    return Skeleton().HasAnimation(name);
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// The goal manager is optional; it stays null when none is bound, and the SetupTargetBone forms
// test for that.
void EntitySpineAnimationController::Inject(di::Injector& in) { in.Optional(_targetManager); }

void EntitySpineAnimationController::Setup(const board::EntityModel& entityModel) {
  // Kept as a pointer, not a copy: the model must outlive any later SetupTargetBone(facade).
  _entityModel = &entityModel;
  Setup(entityModel.skeletonDataAsset, entityModel.skin);
}

void EntitySpineAnimationController::Setup(std::string_view skeletonDataAsset, std::string_view skin) {
  // A view whose skeleton cannot be set up is left without animation; its callbacks still run by their timers.
  try {
    anim::SkeletonAnimation& skeleton = Skeleton();
    skeleton.skeletonDataName = std::string(skeletonDataAsset);
    skeleton.initialSkinName = std::string(skin);
    skeleton.Initialize(true);
    // The set-up made a fresh state: completions are listened to there.
    _subscribedState = nullptr;
    _eventState = nullptr;
    if (!_actions.empty()) ListenToCompletions();
    if (_onEventCallback) ListenToEvents();
    if (!skin.empty()) skeleton.SetSkin(skin);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[EntitySpineAnimationController]: skeleton set-up failed: ") + e.what());
  }
}

void EntitySpineAnimationController::AfterDuration(std::string_view name, board::Action callback,
                                                   std::string pendingName) {
  _timed.push_back({GetAnimationDuration(name), std::move(callback), std::move(pendingName)});
}

void EntitySpineAnimationController::Play(std::string_view name, board::Action onComplete, bool loop,
                                          std::int32_t track) {
  // A view without a skeleton shows nothing, but what waits for the animation (a locked slot, a destruction)
  // must not wait for ever.
  if (!FindSkeleton()) {
    if (onComplete) RunGuarded(onComplete);
    return;
  }
  anim::SkeletonAnimation& skeleton = Skeleton();
  if (!skeleton.HasAnimation(name))
    throw std::invalid_argument("the view " + gameObject().Name() + " has no animation " + std::string(name));
  // The name was checked above, so the duration lookup cannot throw for a missing animation. A
  // looping animation also gets one timer, hence one callback, after its first pass.
  if (onComplete) AfterDuration(name, std::move(onComplete), {});
  skeleton.GetAnimationState().SetAnimation(track, name, loop);
}

bool EntitySpineAnimationController::TryPlay(std::string_view name, board::Action onComplete, bool loop,
                                             std::int32_t track) {
  // Also false for a view without a skeleton, so Play is reached only when its own
  // missing-animation check will pass.
  if (!HasAnimation(name)) {
    if (onComplete) RunGuarded(onComplete);
    return false;
  }
  Play(name, std::move(onComplete), loop, track);
  return true;
}

void EntitySpineAnimationController::AddToPlayList(std::string_view name, board::Action onComplete, bool loop,
                                                   std::int32_t track) {
  if (!FindSkeleton()) {
    if (onComplete) RunGuarded(onComplete);
    return;
  }
  anim::SkeletonAnimation& skeleton = Skeleton();
  if (!skeleton.HasAnimation(name))
    throw std::invalid_argument("the view " + gameObject().Name() + " has no animation " + std::string(name));
  // Registered before the animation is queued, so the completion entry is in place when the state
  // first reports it.
  AddOnCompleteAction(name, track, std::move(onComplete));
  skeleton.GetAnimationState().AddAnimation(track, name, loop, 0.0f);
}

void EntitySpineAnimationController::AddOnCompleteAction(std::string_view name, std::int32_t track,
                                                         board::Action callback) {
  if (!callback) return;
  // A replaced callback is dropped without being run. The key is name plus track, so the same
  // animation may wait on tracks 0 and 1 at once.
  std::erase_if(_actions, [&](const SpineAnimationCompletionActionData& action) {
    return action.AnimationName == name && action.Track == track;
  });
  _actions.push_back({std::string(name), track, std::move(callback)});
  ListenToCompletions();
}

void EntitySpineAnimationController::ListenToCompletions() {
  if (!FindSkeleton()) return;
  anim::AnimationState& state = Skeleton().GetAnimationState();
  // Makes repeated calls harmless: a second subscription to the same state would report each
  // completion twice.
  if (&state == _subscribedState) return;
  _subscribedState = &state;
  _completeSubscription = state.Complete.Add([this](anim::TrackEntry& entry) { OnAnimationComplete(entry); });
}

void EntitySpineAnimationController::OnAnimationComplete(anim::TrackEntry& entry) {
  auto it = std::find_if(_actions.begin(), _actions.end(), [&](const SpineAnimationCompletionActionData& action) {
    return action.AnimationName == entry.AnimationName() && action.Track == entry.TrackIndex();
  });
  if (it == _actions.end()) return;
  // Taken out and erased before it runs: the callback may queue another animation, which changes
  // _actions and would invalidate the iterator. It also means that a looping animation releases
  // its callback on the first completion only.
  board::Action callback = std::move(it->OnCompleteCallback);
  _actions.erase(it);
  RunGuarded(callback);
}

void EntitySpineAnimationController::AddActionToRunAfterAnimationDuration(std::string_view name,
                                                                          board::Action callback) {
  if (std::find(_animationsWithActionAfterDuration.begin(), _animationsWithActionAfterDuration.end(), name) !=
      _animationsWithActionAfterDuration.end())
    return;
  // Read before the name is marked as pending: a missing animation throws here and must not leave
  // a name that blocks later registrations. Without a skeleton the duration is 0, so the callback
  // runs at the next Update.
  const float duration = GetAnimationDuration(name);
  _animationsWithActionAfterDuration.emplace_back(name);
  _timed.push_back({duration, std::move(callback), std::string(name)});
}

void EntitySpineAnimationController::ClearTrack(std::int32_t track) {
  // Waiting callbacks are left alone: timers in _timed go on counting after the track is cleared.
  if (FindSkeleton()) Skeleton().GetAnimationState().ClearTrack(track);
}

void EntitySpineAnimationController::SetTimeScale(float timeScale) {
  if (FindSkeleton()) Skeleton().timeScale = timeScale;
}

void EntitySpineAnimationController::SetTimeScale(std::string_view animationName, float desiredDuration) {
  // Tested before the lookup, so a zero or negative target never reaches the duration query, which
  // throws for an unknown animation.
  if (desiredDuration <= 0.0f) return;
  SetTimeScale(GetAnimationDuration(animationName), desiredDuration);
}

void EntitySpineAnimationController::SetTimeScale(float realDuration, float desiredDuration) {
  // An animation told to last no time, or one of no length, keeps its speed rather than freezing or racing.
  if (desiredDuration <= 0.0f || realDuration <= 0.0f) return;
  // Speed is real length over wanted length: 1.5 seconds squeezed into 0.5 gives 3, and 1 second
  // stretched to 2 gives 0.5.
  SetTimeScale(realDuration / desiredDuration);
}

void EntitySpineAnimationController::AddEmptyAnimation(std::int32_t track) {
  if (FindSkeleton()) Skeleton().GetAnimationState().AddEmptyAnimation(track, 0.0f, 0.0f);
}

bool EntitySpineAnimationController::SetSkin(std::string_view skinName) {
  return FindSkeleton() && Skeleton().SetSkin(skinName);
}

std::int32_t EntitySpineAnimationController::GetSlotIndex(std::string_view slotName) const {
  return FindSkeleton() ? Skeleton().GetSkeleton().FindSlotIndex(slotName) : -1;
}

void EntitySpineAnimationController::FadeOut() {
  if (FindSkeleton()) Skeleton().gameObject().SetActive(false);
}

void EntitySpineAnimationController::FadeIn() {
  if (FindSkeleton()) Skeleton().gameObject().SetActive(true);
}

void EntitySpineAnimationController::AddEventCallback(board::Action callback) {
  _onEventCallback = std::move(callback);
  ListenToEvents();
}

void EntitySpineAnimationController::ListenToEvents() {
  if (!FindSkeleton()) return;
  anim::AnimationState& state = Skeleton().GetAnimationState();
  if (&state == _eventState) return;
  _eventState = &state;
  _eventSubscription = state.Event.Add([this](anim::TrackEntry&, const anim::EventData&) {
    if (!_onEventCallback) return;
    // Moved out and explicitly nulled before the call, so further events are ignored and the
    // callback may register its successor. The subscription itself stays for that next callback.
    board::Action callback = std::move(_onEventCallback);
    _onEventCallback = nullptr;
    RunGuarded(callback);
  });
}

// Two kinds of absence differ: a view with no skeleton answers 0, while a skeleton lacking the
// named animation throws.
float EntitySpineAnimationController::GetAnimationDuration(std::string_view name) const {
  if (!FindSkeleton()) return 0.0f;
  anim::SkeletonAnimation& skeleton = Skeleton();
  if (!skeleton.HasAnimation(name))
    throw std::invalid_argument("the view " + gameObject().Name() + " has no animation " + std::string(name));
  return skeleton.GetAnimationDuration(name);
}

board::SortingLayerData EntitySpineAnimationController::GetSortingLayerData() const {
  if (!FindSkeleton()) return {};
  const anim::SkeletonAnimation& skeleton = Skeleton();
  return {skeleton.sortingLayerName, skeleton.sortingOrder};
}

void EntitySpineAnimationController::ChangeSortingLayerAndOrder(std::string_view name, std::int32_t order) {
  if (!FindSkeleton()) return;
  anim::SkeletonAnimation& skeleton = Skeleton();
  skeleton.sortingLayerName = std::string(name);
  skeleton.sortingOrder = order;
}

void EntitySpineAnimationController::ChangeSortingOrder(std::int32_t order) {
  if (FindSkeleton()) Skeleton().sortingOrder = order;
}

void EntitySpineAnimationController::SetupTargetBone(board::EntityFacade& facade, board::TargetItem targetItem) {
  // A null tracker is passed on, so the locator can still place the bone by goal kind. The form
  // taking a model stops instead, because without a tracker it does not know the kind.
  PlaceTargetBone(facade, targetItem, _targetManager ? _targetManager->GetTargetTracker(targetItem) : nullptr);
}

void EntitySpineAnimationController::SetupTargetBone(board::EntityFacade& facade,
                                                     const board::EntityModel& entityModel) {
  const board::TargetTracker* tracker = _targetManager ? _targetManager->GetTargetTracker(entityModel) : nullptr;
  // Without a goal for the model there is no counter to aim at.
  if (tracker) PlaceTargetBone(facade, tracker->Type, tracker);
}

void EntitySpineAnimationController::SetupTargetBone(board::EntityFacade& facade) {
  // Has an effect only after Setup with a model; the form taking asset and skin names stores none.
  if (_entityModel) SetupTargetBone(facade, *_entityModel);
}

void EntitySpineAnimationController::PlaceTargetBone(board::EntityFacade& facade, board::TargetItem targetItem,
                                                     const board::TargetTracker* tracker) {
  auto* parts = dynamic_cast<EntityViewParts*>(&facade);
  if (!parts || !parts->targetBone) return;
  // The goal's own counter first; a level without counters may still say where they are drawn.
  if (const board::ITargetCounter* counter = tracker ? tracker->GetTargetPresentationController() : nullptr) {
    parts->targetBone->SetPosition(counter->TargetWorldPosition());
    return;
  }
  // Reached when there is no tracker or its goal has no counter. If the locator does not know the
  // position either, the bone is not moved.
  engine::Vector3 position;
  if (targetCounterLocator && targetCounterLocator->TryGetCounterPosition(targetItem, position))
    parts->targetBone->SetPosition(position);
}

void EntitySpineAnimationController::SetEmptyAnimation(std::int32_t track) {
  if (FindSkeleton()) Skeleton().GetAnimationState().SetEmptyAnimation(track, 0.0f);
}

void EntitySpineAnimationController::Update() {
  if (_timed.empty()) return;
  const float dt = core::Time::DeltaTime();
  // All timers are reduced before any callback runs, so a timer registered by a callback starts
  // counting in the next frame. With 0.05 seconds left and a frame of 0.1, remaining becomes -0.05
  // and the timer is due.
  for (Timed& timed : _timed) timed.remaining -= dt;
  RunDue();
}

// Runs the expired timers in the order they were registered, not the order in which they ran out.
// Both Update and OnDestroy end here.
void EntitySpineAnimationController::RunDue() {
  // Callbacks may register new timers: take the due ones out first. The scratch list keeps its storage.
  _due.clear();
  for (auto it = _timed.begin(); it != _timed.end();) {
    if (it->remaining <= 0.0f) {
      _due.push_back(std::move(*it));
      it = _timed.erase(it);
    } else {
      ++it;
    }
  }
  // The loop walks a local list, because a nested RunDue, such as one from OnDestroy, clears _due.
  std::vector<Timed> due = std::move(_due);
  for (Timed& timed : due) {
    // The name is released before its callback runs, so the callback can register the same
    // animation again.
    if (!timed.pendingName.empty()) std::erase(_animationsWithActionAfterDuration, timed.pendingName);
    if (timed.callback) RunGuarded(timed.callback);
  }
  // Clearing keeps the capacity, and the move back gives it to the next call.
  due.clear();
  _due = std::move(due);
}

void EntitySpineAnimationController::OnDestroy() {
  // The state is reached only while its skeleton is not being destroyed. The listeners capture
  // this, so they must be removed from a state that lives on after this component.
  if (_subscribedState && skeletonAnimation && !skeletonAnimation->IsDestroying())
    _subscribedState->Complete.Remove(_completeSubscription);
  if (_eventState && skeletonAnimation && !skeletonAnimation->IsDestroying())
    _eventState->Event.Remove(_eventSubscription);
  _subscribedState = nullptr;
  _eventState = nullptr;
  // A view destroyed early still releases what waits on it.
  for (Timed& timed : _timed) timed.remaining = 0.0f;
  // With remaining set to 0 every timer meets the due test, so its callback runs now instead of
  // being lost with the component.
  RunDue();
}

}  // namespace tilvane::board_view
