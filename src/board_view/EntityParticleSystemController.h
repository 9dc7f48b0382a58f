// The particle effects of an entity's view: its hit particle, played in place or copied as a one-shot effect.
#pragma once
#include <functional>

#include "platform/anim/IParticleSystemStoppedHandler.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class ParticleSystem;
}
namespace tilvane::board {
class EntityFacade;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

// On a particle system's object: hides the object and runs a one-shot callback when the particles stop.
class ParticleSystemController final : public engine::Component, public anim::IParticleSystemStoppedHandler {
 public:
  void SetOnFinishCallback(std::function<void()> callback) { _onFinishCallback = std::move(callback); }
  void OnParticleSystemStopped() override;

 private:
  std::function<void()> _onFinishCallback;
};

class EntityParticleSystemController final : public engine::Component {
 public:
  anim::ParticleSystem* _hitParticle = nullptr;

  // Nothing, and no callback, without a hit particle. Otherwise shows and plays it; when its object carries a
  // ParticleSystemController, the particle hides itself when it stops and then runs callback.
  void PlayHitParticle(std::function<void()> callback);

  // A copy of the facade's hit particle, parented to the view, playing; nothing when the view has none.
  static void SpawnHitParticleUnder(board::EntityFacade* facade);
  // A copy at the view's position, not parented, destroyed after lifetime seconds; nothing without a particle.
  static void SpawnHitParticleAt(board::EntityFacade* facade, float lifetime);

 private:
  static anim::ParticleSystem* HitParticleOf(board::EntityFacade* facade);
  static anim::ParticleSystem& Copy(const anim::ParticleSystem& original, engine::Transform* parent);
};

}  // namespace tilvane::board_view
