// Told when a particle system on the same object stops, if its stop action is Callback.
#pragma once

namespace tilvane::anim {

class IParticleSystemStoppedHandler {
 public:
  virtual ~IParticleSystemStoppedHandler() = default;
  virtual void OnParticleSystemStopped() = 0;
};

}  // namespace tilvane::anim
