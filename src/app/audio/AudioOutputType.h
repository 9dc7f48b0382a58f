// The mixer group that plays a sound, with the group's path in the mixer and the exposed parameter that sets
// its volume. The numbers are part of the authored sound catalogue.
#pragma once
#include <cstdint>

namespace tilvane::app {

enum class AudioOutputType : std::int32_t {
  Music = 0,
  Voice = 1,
  UISFX = 2,
  CoreSFX = 3,
  MetaSFX = 4,
  MiniGameSFX = 5,
};

// Both throw std::out_of_range, naming "outputType", for a value outside the enumeration.
const char* MixerGroupPath(AudioOutputType outputType);
const char* VolumeParameter(AudioOutputType outputType);

}  // namespace tilvane::app
