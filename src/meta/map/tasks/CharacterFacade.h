// A map character's front: its type and the components that place, walk, animate, dress and comment it, and
// its current visual model (a container of props and the clip player that animates it). Changing the model
// (a new outfit) raises ModelChanged so the current animation restarts on the new figure.
//
// The camera and the task state hold characters through engine::Ref, so a destroyed character reads as none.
#pragma once
#include "app/config/CharacterType.h"
#include "app/services/SharedEvent.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class ClipPlayer;
}

namespace tilvane::meta {

class CharacterCommentController;
class CharacterController;
class CharacterModelContainerController;
class CharacterMovementController;
class CharacterOutfitController;
class NewCharacterAnimationController;

class CharacterFacade : public engine::Component {
 public:
  app::CharacterType characterType = app::CharacterType::None;
  app::CharacterCategory characterCategory = app::CharacterCategory::None;  // an authoring note
  CharacterController* characterController = nullptr;
  CharacterOutfitController* characterOutfitController = nullptr;
  NewCharacterAnimationController* newCharacterAnimationController = nullptr;
  CharacterCommentController* characterCommentController = nullptr;
  CharacterMovementController* characterMovementController = nullptr;

  CharacterModelContainerController* ModelContainer() const { return _modelContainer; }
  anim::ClipPlayer* Animation() const { return _animation; }
  void SetModelContainer(CharacterModelContainerController* container, anim::ClipPlayer* animation) {
    _modelContainer = container;
    _animation = animation;
    ModelChanged.Invoke();
  }

  app::SharedEvent<> ModelChanged;

 private:
  CharacterModelContainerController* _modelContainer = nullptr;
  anim::ClipPlayer* _animation = nullptr;
};

}  // namespace tilvane::meta
