// The parts of an entity's view that only the view side uses: the sub-object tied to a bone that some kinds
// move onto a target, the hit particle, the view's sub-objects and its movement and particle helpers.
#pragma once
#include <vector>

namespace tilvane::engine {
class Transform;
}
namespace tilvane::anim {
class ParticleSystem;
}

namespace tilvane::board_view {

class EntityParticleSystemController;
class EntityTransformController;

class EntityViewParts {
 public:
  virtual ~EntityViewParts() = default;
  engine::Transform* targetBone = nullptr;
  anim::ParticleSystem* hitParticle = nullptr;
  std::vector<engine::Transform*> components;
  EntityTransformController* entityTransformController = nullptr;
  EntityParticleSystemController* entityParticleSystemController = nullptr;
};

}  // namespace tilvane::board_view
