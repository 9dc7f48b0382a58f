// The view controller of a tile, item or attachment: shows the entity's layer with its skeletal animations ("idle_n"
// at rest, "transition_n+1_to_n" on each layer lost), or hands layer changes to the kind's strategy when the kind
// presents them itself. Kinds with a transition queue play their transitions one after the other, then the
// animations requested meanwhile, then the new idle. Animations the view lacks are skipped, never waited for.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "board/model/data/Event.h"
#include "board/model/entities/Entity.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class EntitySpineAnimationController;

class EntityController : public engine::Component {
 public:
  // The skeletal player of the view; found on the object or its children when not set.
  EntitySpineAnimationController* entitySpineAnimationController = nullptr;

  // Remembers the entity, follows its layer changes, prepares the skeleton from the model and shows the
  // starting layer.
  virtual void Setup(board::Entity& entity);
  void ChangeLayer(bool isInitial);
  board::Entity* CurrentEntity() const { return _entity; }

  // Plays the animation once on track 0 now, or after the queued transitions of a kind with a transition queue.
  void AddAnimationToLayerAnimationsQueue(const std::string& animName, board::Action onComplete);
  void ClearTransitionQueue();
  bool IsPlayingTransitionAnimation() const { return _isPlayingTransitionAnimation; }

  // "idle_<layer>", layers below 2 using 1.
  static std::string GetIdleAnimationName(std::int32_t layer);
  // "transition_<layer + 1>_to_<layer>".
  static std::string GetTransitionAnimationName(std::int32_t layer);

 protected:
  void OnDestroy() override;

 private:
  EntitySpineAnimationController* Player();
  bool HasTransitionQueue() const;
  void HandleTransitionAnimation(std::int32_t layer);
  void PlayTransitionAnimation(std::int32_t layer);
  void OnTransitionAnimationComplete();
  void PlayOnce(const std::string& name, board::Action onComplete);

  board::Entity* _entity = nullptr;
  board::Subscription _layerChanged;
  std::deque<std::int32_t> _transitionAnimationsQueue;
  std::deque<std::pair<std::string, board::Action>> _requestedAnimationsQueue;
  bool _isPlayingTransitionAnimation = false;
};

}  // namespace tilvane::board_view
