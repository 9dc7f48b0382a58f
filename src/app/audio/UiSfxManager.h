// Plays the interface's sound effects. Its catalogue and playback arrive with the sound catalogues.
#pragma once

namespace tilvane::app {

class UiSfxManager {
 public:
  virtual ~UiSfxManager() = default;
};

}  // namespace tilvane::app
