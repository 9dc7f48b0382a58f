// Where sound goes. Headless by default: sources only write to the recorder. The window run calls EnableSdl,
// after which clips with a loadable WAV file also play through SDL2 audio; when the device cannot open, the
// output logs it and stays headless. Mixing runs on SDL's audio thread; the frame only hands it changes through
// a short-held queue, so it never waits for mixing.
#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/AudioRecorder.h"

namespace tilvane::audio {

class AudioClip;

class AudioOutput {
 public:
  using VoiceId = std::uint64_t;

  static AudioRecorder& Recorder();

  static bool EnableSdl();
  static void DisableSdl();
  static bool IsSdlEnabled();
  // Closes the device and clears the recorder (between tests, on restart).
  static void Reset();

  // For sources, on the main thread. StartVoice gives 0 when nothing can be heard (headless, or no file).
  static VoiceId StartVoice(const AudioClip& clip, float startSeconds, float gain, float pitch, bool loop);
  static void SetVoice(VoiceId voice, float gain, float pitch, bool paused);
  static void StopVoice(VoiceId voice);

  // Frames mixed and voices sounding on the device, for tests and diagnostics.
  static std::uint64_t MixedFrames();
  static std::size_t ActiveVoices();
};

}  // namespace tilvane::audio
