// The root of a character's visual model: the props it shows while an animation plays (a broom while
// sweeping, a can while watering).
#pragma once
#include <vector>

#include "app/config/CharacterType.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

struct AnimationObject {
  app::CharacterAnimation animation = app::CharacterAnimation::None;
  engine::GameObject* obj = nullptr;
};

class CharacterModelContainerController final : public engine::Component {
 public:
  std::vector<AnimationObject> animationObjects;
};

}  // namespace tilvane::meta
