/*
 * Plays decoded WAV data through SDL2. The game's side opens the device, loads files and posts
 * Start, Set and Stop commands; SDL's audio thread calls Callback, which has Mix take those
 * commands and add the voices into the output. The two sides share the command list under
 * `_commandsMutex` and two atomic counters, while the voices belong to the audio thread alone.
 * Open settles the rate and channel count before it unpauses the device, since both Load and the
 * mixing depend on them.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

namespace tilvane::audio {
namespace {

// Sound files are authored, but still read defensively: nothing this large is a sound effect or a song.
constexpr Uint32 kMaxWavBytes = 64u * 1024u * 1024u;

std::string SdlError() {
  const char* e = SDL_GetError();
  return e && *e ? e : "unknown error";
}

// ALSA writes each step of a failed device lookup to standard error itself (eight lines on a machine
// without a sound card). The game says in one line that there is no sound device, so the library's own
// report is turned off. SDL loads the library when audio starts; loading it first gives both the same copy.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The handle is not closed, because unloading the library would lose the installed handler.
// Without the library or the symbol nothing changes.
void QuietenAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorHandler = int (*)(ErrorHandler);
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaMessage);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    core::Log::Warning("[Audio]: no sound device (" + SdlError() + "); the game plays without sound");
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());  // from here on its destructor quits the subsystem
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  // The callback gets this raw pointer, so the object must stay at one address until the device is
  // closed.
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // Only the rate may differ from the request; SDL itself converts the float stereo output if the
  // hardware wants another format.
  device->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->_device == 0) {
    core::Log::Warning("[Audio]: no sound device (" + SdlError() + "); the game plays without sound");
    return nullptr;
  }
  // SDL opens the device paused, so these values are in place before the first callback reads
  // them.
  device->_frequency = have.freq > 0 ? have.freq : want.freq;
  device->_channels = have.channels > 0 ? have.channels : want.channels;
  device->_voices.reserve(64);
  device->_taken.reserve(64);
  SDL_PauseAudioDevice(device->_device, 0);
  core::Log::Info("[Audio]: SDL audio output at " + std::to_string(device->_frequency) + " Hz");
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a running callback, so nothing mixes once the voices go.
  if (_device) SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Answers from the cache first, failures included, so a bad file is logged once and not tried
// again. Otherwise it decodes the file and converts it to this device's rate and channels, which
// is why the cache belongs to the device. Failing branches leave `pcm` null and still reach the
// cache write at the end.
std::shared_ptr<const SdlAudioDevice::Pcm> SdlAudioDevice::Load(const std::string& resourcePath) {
  if (auto it = _cache.find(resourcePath); it != _cache.end()) return it->second;
  std::shared_ptr<Pcm> pcm;
  auto located = engine::Resources::Locate(resourcePath);
  if (!located) {
    core::Log::Warning("[Audio]: sound file \"" + resourcePath + "\" is not in the assets; it plays silently");
  } else {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(located->c_str(), &wav, &buffer, &length)) {
      core::Log::Warning("[Audio]: sound file \"" + resourcePath + "\" could not be read (" + SdlError() + ")");
    } else if (length > kMaxWavBytes) {
      core::Log::Warning("[Audio]: sound file \"" + resourcePath + "\" is too large to play");
    } else {
      SDL_AudioCVT cvt;
      // Negative means no conversion exists, 0 that the data already fits, 1 that it must be
      // converted.
      const int built =
          SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, static_cast<Uint8>(_channels), _frequency);
      if (built < 0) {
        core::Log::Warning("[Audio]: sound file \"" + resourcePath + "\" has a format that cannot be played (" +
                           SdlError() + ")");
      } else {
        // SDL converts in place, so the buffer needs `len_mult` times the input's size.
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(work.data(), buffer, length);
        int converted = static_cast<int>(length);
        bool ok = true;
        if (built > 0) {
          cvt.buf = work.data();
          cvt.len = static_cast<int>(length);
          ok = SDL_ConvertAudio(&cvt) == 0;
          converted = cvt.len_cvt;
        }
        if (!ok) {
          core::Log::Warning("[Audio]: sound file \"" + resourcePath + "\" could not be converted (" + SdlError() + ")");
        } else {
          pcm = std::make_shared<Pcm>();
          const std::size_t samples = static_cast<std::size_t>(converted) / sizeof(float);
          // Whole frames only: with two channels, 8,000 converted bytes are 2,000 floats and 1,000
          // frames.
          pcm->frames = samples / static_cast<std::size_t>(_channels);
          pcm->samples.resize(pcm->frames * static_cast<std::size_t>(_channels));
          std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
        }
      }
    }
    if (buffer) SDL_FreeWAV(buffer);
  }
  _cache[resourcePath] = pcm;
  return pcm;
}

// Commands keep their order, so a Set posted after a Start finds its voice.
void SdlAudioDevice::Submit(Command command) {
  std::lock_guard<std::mutex> lock(_commandsMutex);
  _commands.push_back(std::move(command));
}

void SdlAudioDevice::Start(VoiceId voice, std::shared_ptr<const Pcm> pcm, float startSeconds, float gain, float pitch,
                           bool loop) {
  Voice v;
  v.id = voice;
  v.pcm = std::move(pcm);
  // Half a second at 48,000 Hz starts at frame 24,000; a negative or non-finite time starts at 0.
  v.position = std::isfinite(startSeconds) && startSeconds > 0.0f ? startSeconds * static_cast<double>(_frequency) : 0.0;
  v.gain = gain;
  // The sign is dropped: a pitch of -1 plays forward at normal speed.
  v.rate = std::isfinite(pitch) ? std::fabs(pitch) : 1.0f;
  v.loop = loop;
  Submit({Command::Kind::Start, std::move(v)});
}

void SdlAudioDevice::Set(VoiceId voice, float gain, float pitch, bool paused) {
  Voice v;
  v.id = voice;
  v.gain = gain;
  v.rate = std::isfinite(pitch) ? std::fabs(pitch) : 1.0f;
  v.paused = paused;
  Submit({Command::Kind::Set, std::move(v)});
}

void SdlAudioDevice::Stop(VoiceId voice) {
  Voice v;
  v.id = voice;
  Submit({Command::Kind::Stop, std::move(v)});
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // For two channels, 8,192 bytes are 2,048 floats or 1,024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float)) / device->_channels;
  device->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Mix(float* out, int frames) {
  {
    std::lock_guard<std::mutex> lock(_commandsMutex);
    // The lock covers just this swap, so the game's side hardly waits for the mixer. `_taken` was
    // emptied by the previous callback, so `_commands` is empty again.
    _taken.swap(_commands);
  }
  for (auto& command : _taken) {
    switch (command.kind) {
      case Command::Kind::Start:
        _voices.push_back(std::move(command.voice));
        break;
      case Command::Kind::Set:
        for (auto& v : _voices)
          if (v.id == command.voice.id) {
            v.gain = command.voice.gain;
            v.rate = command.voice.rate;
            v.paused = command.voice.paused;
          }
        break;
      case Command::Kind::Stop:
        std::erase_if(_voices, [&](const Voice& v) { return v.id == command.voice.id; });
        break;
    }
  }
  _taken.clear();

  const int channels = _channels;
  // SDL2 does not clear the buffer, and the voices below add to what is there.
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  for (auto& v : _voices) {
    // A paused voice keeps its position and stays in the list.
    if (v.paused || v.rate <= 0.0f || !v.pcm) continue;
    const std::size_t n = v.pcm->frames;
    const float* samples = v.pcm->samples.data();
    for (int i = 0; i < frames; ++i) {
      if (v.position >= static_cast<double>(n)) {
        if (!v.loop || n == 0) {
          v.pcm.reset();  // finished
          break;
        }
        // Wrapping keeps the fraction, so the loop stays in time: position 100.5 in a clip of 100
        // frames becomes 0.5.
        v.position = std::fmod(v.position, static_cast<double>(n));
      }
      // The fraction is cut off, not interpolated: rate 2 skips every second frame, rate 0.5 plays
      // each one twice.
      const std::size_t at = static_cast<std::size_t>(v.position) * static_cast<std::size_t>(channels);
      for (int c = 0; c < channels; ++c) out[i * channels + c] += samples[at + static_cast<std::size_t>(c)] * v.gain;
      v.position += v.rate;
    }
  }
  std::erase_if(_voices, [](const Voice& v) { return !v.pcm; });
  // Several loud voices can add up to more than full scale.
  for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  _activeVoices.store(_voices.size());
  _mixedFrames.fetch_add(static_cast<std::uint64_t>(frames));
}

}  // namespace tilvane::audio
