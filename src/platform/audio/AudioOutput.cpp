/*
 * Holds the process-wide recorder and the optional SDL device, and passes voice calls on to the
 * device while one is open. StartVoice hands out the id that SetVoice and StopVoice take later;
 * without a device these calls do nothing, so callers need no check of their own.
 */
#include "platform/audio/AudioOutput.h"

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlAudioDevice.h"

namespace tilvane::audio {
namespace {

struct OutputState {
  AudioRecorder recorder;
  std::unique_ptr<SdlAudioDevice> device;
  AudioOutput::VoiceId nextVoice = 0;
};

OutputState& State() {
  static OutputState state;
  return state;
}

}  // namespace

AudioRecorder& AudioOutput::Recorder() { return State().recorder; }

bool AudioOutput::EnableSdl() {
  auto& s = State();
  // An open device is kept on a repeated call, while a failed opening is tried again.
  if (!s.device) s.device = SdlAudioDevice::Open();
  return s.device != nullptr;
}

void AudioOutput::DisableSdl() { State().device.reset(); }

bool AudioOutput::IsSdlEnabled() { return State().device != nullptr; }

// The voice counter is left running, so an id held from before the reset does not come to name a
// new voice.
void AudioOutput::Reset() {
  auto& s = State();
  s.device.reset();
  s.recorder.Clear();
}

AudioOutput::VoiceId AudioOutput::StartVoice(const AudioClip& clip, float startSeconds, float gain, float pitch,
                                             bool loop) {
  auto& s = State();
  if (!s.device || clip.File().empty()) return 0;
  auto pcm = s.device->Load(clip.File());
  if (!pcm) return 0;
  // Counting up before use makes the first id 1, which leaves 0 to mean no voice.
  const VoiceId voice = ++s.nextVoice;
  s.device->Start(voice, std::move(pcm), startSeconds, gain, pitch, loop);
  return voice;
}

void AudioOutput::SetVoice(VoiceId voice, float gain, float pitch, bool paused) {
  auto& s = State();
  if (s.device && voice) s.device->Set(voice, gain, pitch, paused);
}

void AudioOutput::StopVoice(VoiceId voice) {
  auto& s = State();
  if (s.device && voice) s.device->Stop(voice);
}

std::uint64_t AudioOutput::MixedFrames() { return State().device ? State().device->MixedFrames() : 0; }

std::size_t AudioOutput::ActiveVoices() { return State().device ? State().device->ActiveVoices() : 0; }

}  // namespace tilvane::audio
