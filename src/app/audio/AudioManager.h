// The application's audio front: mixer groups, music and effect sources. It is a component of its own
// object, "AudioManager", under which the pool keeps its players. Its playback arrives with the audio.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::app {

class AudioManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "AudioManager";
  ~AudioManager() override;
};

}  // namespace tilvane::app
