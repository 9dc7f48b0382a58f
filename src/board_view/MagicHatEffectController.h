// The burst at a firing magic hat's centre: its skeleton plays "explosion_double" once, then its particles are
// let off under it and, `explosionEffectDestroyDelay` seconds later, the view goes with them.
#pragma once
#include <string>

#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::board_view {

class MagicHatEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<MagicHatEffectController*> {};

  // Set by the template.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string explosionEffectParticle;
  float explosionEffectDestroyDelay = 1.0f;

  void Inject(di::Injector& in);
  void PlayExplosionAnimation(engine::Vector3 position);
  // Whether the particles have been let off.
  bool Exploded() const { return _exploded; }

 private:
  void OnExplosionComplete();

  app::CoroutineHandler* _coroutineHandler = nullptr;
  bool _exploded = false;
};

}  // namespace tilvane::board_view
