// Plays the music of the current scene; it starts with the application. Its playback arrives with the audio.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::app {

class MusicManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::app
