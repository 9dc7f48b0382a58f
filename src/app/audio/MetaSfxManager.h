// Plays the map's sound effects. Leaving the map stops every one that is playing.
#pragma once

namespace tilvane::app {

class MetaSfxManager {
 public:
  virtual ~MetaSfxManager() = default;
  // Stops every playing map sound effect.
  virtual void StopAll();
};

}  // namespace tilvane::app
