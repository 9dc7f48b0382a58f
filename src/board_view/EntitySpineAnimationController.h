// The skeletal-animation player of an entity's view, on the engine's skeletal animation of the same object.
//
// Callback timing: a callback given to Play runs once the animation's stored duration has passed since that call,
// even when the animation is replaced or its track cleared meanwhile, so a presentation never hangs on a view that
// was interrupted. A callback given to AddToPlayList waits for the runtime's completion of that animation on that
// track. A view destroyed early runs its timed callbacks at once. TryPlay of an animation the view lacks runs the
// callback at once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/model/entities/IEntitySpineAnimationController.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class AnimationState;
class SkeletonAnimation;
class TrackEntry;
}  // namespace tilvane::anim
namespace tilvane::board {
class EntityModel;
class TargetManager;
class TargetTracker;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class ITargetCounterLocator;

class EntitySpineAnimationController final : public engine::Component, public board::IEntitySpineAnimationController {
 public:
  // The skeleton it plays on; found on the object or its children when not set.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  // Where goal counters are when the level's goal manager shows none for a goal kind (a board without its heads-up
  // display); without either, target bones stay where they are.
  const ITargetCounterLocator* targetCounterLocator = nullptr;

  // The level's goal manager, which SetupTargetBone asks for a goal and its counter.
  void Inject(di::Injector& in);

  void Setup(std::string_view skeletonDataAsset, std::string_view skin) override;
  // Set up from the model's skeletal data and skin; the model is kept for SetupTargetBone(facade).
  void Setup(const board::EntityModel& entityModel);
  void Play(std::string_view name, board::Action onComplete = {}, bool loop = false, std::int32_t track = 0) override;
  bool TryPlay(std::string_view name, board::Action onComplete = {}, bool loop = false,
               std::int32_t track = 0) override;
  void AddToPlayList(std::string_view name, board::Action onComplete = {}, bool loop = false,
                     std::int32_t track = 0) override;
  // A second registration for a name that is still waiting is ignored: its callback never runs.
  void AddActionToRunAfterAnimationDuration(std::string_view name, board::Action callback) override;
  // Keeps one waiting callback per animation and track: a second one replaces the first.
  void AddOnCompleteAction(std::string_view name, std::int32_t track, board::Action callback);
  float GetAnimationDuration(std::string_view name) const override;
  board::SortingLayerData GetSortingLayerData() const override;
  void ChangeSortingLayerAndOrder(std::string_view name, std::int32_t order) override;
  void ChangeSortingOrder(std::int32_t order) override;
  // The three forms move the facade's target bone onto the goal counter of the goal kind, of the goal that counts
  // the given model, or of the goal that counts the model the player was set up from; nothing when the facade has
  // no target bone or the level has no such goal.
  void SetupTargetBone(board::EntityFacade& facade, board::TargetItem targetItem) override;
  void SetupTargetBone(board::EntityFacade& facade, const board::EntityModel& entityModel) override;
  void SetupTargetBone(board::EntityFacade& facade) override;
  void SetEmptyAnimation(std::int32_t track) override;

  bool HasAnimation(std::string_view name) const;
  void ClearTrack(std::int32_t track);
  // Queues the empty animation on the track after the current one (no mix, no delay).
  void AddEmptyAnimation(std::int32_t track);
  void SetTimeScale(float timeScale) override;
  // The speed at which the named animation lasts desiredDuration seconds; a zero duration keeps the speed.
  void SetTimeScale(std::string_view animationName, float desiredDuration);
  // The speed at which an animation of realDuration seconds lasts desiredDuration.
  void SetTimeScale(float realDuration, float desiredDuration);
  bool SetSkin(std::string_view skinName) override;
  // The index of the skeleton's slot of that name, or -1.
  std::int32_t GetSlotIndex(std::string_view slotName) const;
  // Hide and show the skeleton's object.
  void FadeOut();
  void FadeIn();
  // Runs callback at the skeleton's next animation event, once; a later call replaces a callback still waiting.
  void AddEventCallback(board::Action callback);
  // None for a view made without a skeleton.
  anim::SkeletonAnimation* GetSkeletonAnimation() const { return FindSkeleton(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Timed {
    float remaining;
    board::Action callback;
    // Set for the callbacks of AddActionToRunAfterAnimationDuration, which keep their name pending.
    std::string pendingName;
  };
  struct SpineAnimationCompletionActionData {
    std::string AnimationName;
    std::int32_t Track;
    board::Action OnCompleteCallback;
  };
  anim::SkeletonAnimation& Skeleton() const;
  // The view's skeleton, or null for a view made without one.
  anim::SkeletonAnimation* FindSkeleton() const;
  void AfterDuration(std::string_view name, board::Action callback, std::string pendingName);
  void PlaceTargetBone(board::EntityFacade& facade, board::TargetItem targetItem, const board::TargetTracker* tracker);
  void OnAnimationComplete(anim::TrackEntry& entry);
  void ListenToCompletions();
  void ListenToEvents();
  void RunDue();

  board::TargetManager* _targetManager = nullptr;
  const board::EntityModel* _entityModel = nullptr;
  std::vector<Timed> _timed;
  std::vector<Timed> _due;
  std::vector<SpineAnimationCompletionActionData> _actions;
  std::vector<std::string> _animationsWithActionAfterDuration;
  // The state whose completions it listens to; a new skeleton set-up makes a new state.
  anim::AnimationState* _subscribedState = nullptr;
  std::uint64_t _completeSubscription = 0;
  board::Action _onEventCallback;
  anim::AnimationState* _eventState = nullptr;
  std::uint64_t _eventSubscription = 0;
};

}  // namespace tilvane::board_view
