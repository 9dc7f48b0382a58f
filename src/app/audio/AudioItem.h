// One sound of the catalogue: its clip, the volume it starts at, whether it loops and the mixer group that
// plays it. Players are matched to items by identity, so an item is used where the catalogue holds it.
#pragma once
#include <memory>
#include <string>

#include "app/audio/AudioOutputType.h"

namespace tilvane::audio {
class AudioClip;
}

namespace tilvane::app {

struct AudioItem {
  std::string Name;  // a label for authors
  std::shared_ptr<audio::AudioClip> Clip;
  float Volume = 1.0f;  // 0..1
  float Pitch = 1.0f;   // carried, not applied
  bool IsRepeat = false;
  app::AudioOutputType AudioOutputType = app::AudioOutputType::Music;
};

}  // namespace tilvane::app
