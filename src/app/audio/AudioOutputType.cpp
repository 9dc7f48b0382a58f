/*
 * Turns an output type into its mixer path or volume parameter by using the enum's number as an
 * index into one constant table, after a range check that throws.
 */
#include "app/audio/AudioOutputType.h"

#include <stdexcept>
#include <string>

namespace tilvane::app {
namespace {

struct Route {
  const char* path;
  const char* parameter;
};

// Row order must follow the enum's numbers: UISFX is 2, so it gets the third row, "Master/SFX"
// with "SFXVolume".
constexpr Route kRoutes[] = {
    {"Master/Music", "MusicVolume"},     {"Master/Voice", "VoiceVolume"},
    {"Master/SFX", "SFXVolume"},         {"Master/CoreSFX", "CoreSFXVolume"},
    {"Master/MetaSFX", "MetaSFXVolume"}, {"Master/MiniGameSFX", "MiniGameSFXVolume"},
};

const Route& RouteOf(AudioOutputType outputType) {
  const auto index = static_cast<std::int32_t>(outputType);
  // The signed comparison also catches negative numbers; with six rows, 5 passes and 6 throws.
  if (index < 0 || index >= static_cast<std::int32_t>(std::size(kRoutes))) {
    throw std::out_of_range("outputType: " + std::to_string(index) + " is not an audio output type");
  }
  return kRoutes[index];
}

}  // namespace

const char* MixerGroupPath(AudioOutputType outputType) { return RouteOf(outputType).path; }
const char* VolumeParameter(AudioOutputType outputType) { return RouteOf(outputType).parameter; }

}  // namespace tilvane::app
