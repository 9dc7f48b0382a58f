// A shine that sweeps over an interface element: how long one sweep takes, the pause between sweeps, and
// whether it repeats.
#pragma once

namespace tilvane::app {

class IShineEffect {
 public:
  virtual ~IShineEffect() = default;
  virtual void SetDuration(float seconds) = 0;
  virtual void SetLoopDelay(float seconds) = 0;
  virtual void SetLoop(bool loop) = 0;
  // Starts the sweep from its beginning.
  virtual void Play() = 0;
};

}  // namespace tilvane::app
