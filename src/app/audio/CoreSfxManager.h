// Plays the level's sound effects. Its catalogue and playback arrive with the sound catalogues.
#pragma once

namespace tilvane::app {

class CoreSfxManager {
 public:
  virtual ~CoreSfxManager() = default;
};

}  // namespace tilvane::app
