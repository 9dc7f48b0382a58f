// The SDL2 audio device behind AudioOutput: decoded WAV data, the voices and the mixing callback. SDL's own
// header stays in the source file.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tilvane::audio {

class SdlAudioDevice {
 public:
  using VoiceId = std::uint64_t;

  // Interleaved float samples at the device's rate and channel count.
  struct Pcm {
    std::vector<float> samples;
    std::size_t frames = 0;
  };

  // Null (after a log line) when SDL audio cannot start.
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Null (logged once per file) when the file cannot be read or converted. Main thread only.
  std::shared_ptr<const Pcm> Load(const std::string& resourcePath);

  // Ids are given by the caller, so they stay unique across devices opened one after another.
  void Start(VoiceId voice, std::shared_ptr<const Pcm> pcm, float startSeconds, float gain, float pitch, bool loop);
  void Set(VoiceId voice, float gain, float pitch, bool paused);
  void Stop(VoiceId voice);

  std::uint64_t MixedFrames() const { return _mixedFrames.load(); }
  std::size_t ActiveVoices() const { return _activeVoices.load(); }

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const Pcm> pcm;
    double position = 0.0;  // in frames
    float gain = 1.0f;
    float rate = 1.0f;
    bool loop = false;
    bool paused = false;
  };
  struct Command {
    enum class Kind { Start, Set, Stop } kind;
    Voice voice;
  };

  SdlAudioDevice() = default;
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  void Mix(float* out, int frames);
  void Submit(Command command);

  std::uint32_t _device = 0;
  int _frequency = 48000;
  int _channels = 2;
  std::map<std::string, std::shared_ptr<const Pcm>> _cache;  // main thread; null for files that failed
  // The frame appends here; the audio thread takes the whole list at the start of each callback.
  std::mutex _commandsMutex;
  std::vector<Command> _commands;
  std::vector<Command> _taken;     // audio thread only
  std::vector<Voice> _voices;      // audio thread only
  std::atomic<std::uint64_t> _mixedFrames{0};
  std::atomic<std::size_t> _activeVoices{0};
};

}  // namespace tilvane::audio
