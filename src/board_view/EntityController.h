// The view controller of a tile or item: shows the entity's layer with its skeletal animations, or hands
// layer changes to the kind's strategy when the kind presents them itself.
#pragma once
#include <cstdint>
#include <string>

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

  // "idle_<layer>", layers below 2 using 1.
  static std::string GetIdleAnimationName(std::int32_t layer);
  // "transition_<from>_to_<to>".
  static std::string GetTransitionAnimationName(std::int32_t from, std::int32_t to);

 protected:
  void OnDestroy() override;

 private:
  EntitySpineAnimationController* Player();

  board::Entity* _entity = nullptr;
  board::Subscription _layerChanged;
  std::int32_t _shownLayer = 0;
};

}  // namespace tilvane::board_view
