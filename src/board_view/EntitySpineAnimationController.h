// The skeletal-animation player of an entity's view, on the engine's skeletal animation of the same object.
// Completion callbacks run exactly once: when the animation ends, when it is replaced, or at once when the
// view cannot play it.
#pragma once
#include <string>
#include <vector>

#include "board/model/entities/IEntitySpineAnimationController.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}

namespace tilvane::board_view {

class ITargetCounterLocator;

class EntitySpineAnimationController final : public engine::Component, public board::IEntitySpineAnimationController {
 public:
  // The skeleton it plays on; found on the object or its children when not set.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  // Answers SetupTargetBone; without it target bones stay where they are.
  const ITargetCounterLocator* targetCounterLocator = nullptr;

  void Setup(std::string_view skeletonDataAsset, std::string_view skin) override;
  void Play(std::string_view name, board::Action onComplete = {}, bool loop = false, std::int32_t track = 0) override;
  bool TryPlay(std::string_view name, board::Action onComplete = {}, bool loop = false,
               std::int32_t track = 0) override;
  void AddToPlayList(std::string_view name, board::Action onComplete = {}, bool loop = false,
                     std::int32_t track = 0) override;
  // A second registration for a name that is still waiting joins the first: both run when it ends.
  void AddActionToRunAfterAnimationDuration(std::string_view name, board::Action callback) override;
  float GetAnimationDuration(std::string_view name) const override;
  board::SortingLayerData GetSortingLayerData() const override;
  void ChangeSortingLayerAndOrder(std::string_view name, std::int32_t order) override;
  void ChangeSortingOrder(std::int32_t order) override;
  void SetupTargetBone(board::EntityFacade& facade, board::TargetItem targetItem) override;
  void SetEmptyAnimation(std::int32_t track) override;

  bool HasAnimation(std::string_view name) const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Timed {
    std::string name;
    float remaining;
    std::vector<board::Action> callbacks;
  };
  anim::SkeletonAnimation& Skeleton() const;
  void RunDue();

  std::vector<Timed> _timed;
};

}  // namespace tilvane::board_view
