// A map character as the camera and the task state know it: its object and its type.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/CharacterType.h"
#include "platform/engine/Component.h"

namespace tilvane::meta {

class CharacterFacade : public engine::Component {
 public:
  app::CharacterType characterType = app::CharacterType::None;
};

}  // namespace tilvane::meta
