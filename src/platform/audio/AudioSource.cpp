#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"

namespace tilvane::audio {
namespace {

float Seconds(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// Writes the object's path as GameObject::Path gives it (names from the root down, joined with '/') into `out`,
// in the storage `out` has.
void WritePath(const engine::GameObject& object, std::string& out) {
  std::array<const std::string*, 8> names{};
  std::size_t depth = 0;
  std::size_t length = 0;
  for (const engine::GameObject* at = &object;;) {
    if (depth == names.size()) {
      out = object.Path();  // deeper than any source the game makes
      return;
    }
    names[depth++] = &at->Name();
    length += at->Name().size();
    const engine::Transform* parent = at->transform().Parent();
    if (parent == nullptr) break;
    at = &parent->gameObject();
  }
  out.resize(length + depth - 1);
  char* write = out.data();
  for (std::size_t i = depth; i-- > 0;) {
    write = std::copy(names[i]->begin(), names[i]->end(), write);
    if (i > 0) *write++ = '/';
  }
}

}  // namespace

AudioSource::~AudioSource() {
  AudioOutput::StopVoice(_voice);
  for (const auto& shot : _oneShots) AudioOutput::StopVoice(shot.voice);
}

float AudioSource::Rate() const { return std::isfinite(pitch) ? std::fabs(pitch) : 1.0f; }

float AudioSource::EffectiveVolume() const {
  if (mute) return 0.0f;
  float gain = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->EffectiveVolume();
  return gain;
}

void AudioSource::Record(AudioEventType type, const AudioClip* which, float gain, bool looping) const {
  AudioRecorder& recorder = AudioOutput::Recorder();
  // The names are worked out only for a log that keeps them, and written into the storage of the event the
  // new one replaces.
  if (!recorder.Keeping()) return;
  AudioEvent& e = recorder.NextEvent();
  e.type = type;
  if (which) {
    e.clip.assign(which->Name());
  } else {
    e.clip.clear();
  }
  if (outputAudioMixerGroup) {
    e.group.assign(outputAudioMixerGroup->Path());
  } else {
    e.group.clear();
  }
  WritePath(gameObject(), e.source);
  e.volume = gain;
  e.loop = looping;
  e.time = core::Time::UnscaledTime();
  e.frame = core::Time::FrameCount();
}

void AudioSource::Play() {
  if (!clip) {
    if (!_warnedNoClip) core::Log::Warning("[Audio]: \"" + gameObject().Path() + "\" was asked to play without a clip");
    _warnedNoClip = true;
    return;
  }
  AudioOutput::StopVoice(_voice);
  _voice = 0;
  _paused = false;
  _playing = clip;
  Begin(0.0f);
  WakeUpdates();
}

void AudioSource::PlayDelayed(float delay) {
  delay = Seconds(delay);
  if (delay <= 0.0f || !clip) {
    Play();
    return;
  }
  AudioOutput::StopVoice(_voice);
  _voice = 0;
  _paused = false;
  _playing = clip;
  _state = State::Delayed;
  _delay = delay;
  _time = 0.0f;
  WakeUpdates();
}

void AudioSource::Begin(float startTime) {
  _state = State::Playing;
  _time = startTime;
  _playingLoop = loop;
  const float gain = EffectiveVolume();
  Record(AudioEventType::Play, _playing.get(), gain, _playingLoop);
  _voice = AudioOutput::StartVoice(*_playing, startTime, gain, Rate(), _playingLoop);
  _sentGain = gain;
  _sentRate = Rate();
  _sentPaused = false;
}

void AudioSource::EndMain(AudioEventType how) {
  if (_state == State::Playing) Record(how, _playing.get(), EffectiveVolume(), _playingLoop);
  AudioOutput::StopVoice(_voice);
  _voice = 0;
  _state = State::Stopped;
  _time = 0.0f;
  _delay = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    core::Log::Warning("[Audio]: \"" + gameObject().Path() + "\" was given no clip for a one-shot");
    return;
  }
  OneShot shot;
  shot.clip = std::move(oneShot);
  shot.volumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  if (_state == State::Stopped && _oneShots.empty()) {
    // The first voice of a silent source: the rate it starts at is the one sent. (A resting source's Update
    // no longer takes the rate each frame.)
    _sentRate = Rate();
    _sentPaused = _paused;
    WakeUpdates();
  }
  const float gain = EffectiveVolume() * shot.volumeScale;
  Record(AudioEventType::PlayOneShot, shot.clip.get(), gain, false);
  shot.voice = AudioOutput::StartVoice(*shot.clip, 0.0f, gain, Rate(), false);
  shot.sentGain = gain;
  _oneShots.push_back(std::move(shot));
}

void AudioSource::Stop() {
  if (_state == State::Delayed) {
    // It never sounded; the log shows the stop so a cancelled sound is visible.
    Record(AudioEventType::Stop, _playing.get(), EffectiveVolume(), loop);
  }
  EndMain(AudioEventType::Stop);
  for (const auto& shot : _oneShots) {
    Record(AudioEventType::Stop, shot.clip.get(), EffectiveVolume() * shot.volumeScale, false);
    AudioOutput::StopVoice(shot.voice);
  }
  _oneShots.clear();
  _paused = false;
}

void AudioSource::Pause() {
  if (_paused || (_state == State::Stopped && _oneShots.empty())) return;
  _paused = true;
  Record(AudioEventType::Pause, Audible(), EffectiveVolume(), loop);
  SyncVoices();
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  if (_state == State::Stopped && _oneShots.empty()) return;
  Record(AudioEventType::UnPause, Audible(), EffectiveVolume(), loop);
  SyncVoices();
}

bool AudioSource::IsPlaying() const { return !_paused && (_state != State::Stopped || !_oneShots.empty()); }

void AudioSource::SetTime(float seconds) {
  if (_state != State::Playing || !_playing) return;
  const float length = _playing->Length();
  seconds = Seconds(seconds);
  _time = length > 0.0f ? std::min(seconds, std::nextafter(length, 0.0f)) : 0.0f;
  // The device restarts the sound at the new place.
  AudioOutput::StopVoice(_voice);
  _voice = AudioOutput::StartVoice(*_playing, _time, EffectiveVolume(), Rate(), _playingLoop);
  _sentPaused = false;
  SyncVoices();
}

void AudioSource::SyncVoices() {
  const float rate = Rate();
  bool voiced = _voice != 0;
  for (const auto& shot : _oneShots) voiced = voiced || shot.voice != 0;
  if (!voiced) {
    // Nothing reaches a device (headless play, clips without sound files): no gain to work out.
    _sentRate = rate;
    _sentPaused = _paused;
    return;
  }
  const float gain = EffectiveVolume();
  const bool changed = rate != _sentRate || _paused != _sentPaused;
  if (_voice && (changed || gain != _sentGain)) {
    AudioOutput::SetVoice(_voice, gain, rate, _paused);
    _sentGain = gain;
  }
  for (auto& shot : _oneShots) {
    const float shotGain = gain * shot.volumeScale;
    if (shot.voice && (changed || shotGain != shot.sentGain)) {
      AudioOutput::SetVoice(shot.voice, shotGain, rate, _paused);
      shot.sentGain = shotGain;
    }
  }
  _sentRate = rate;
  _sentPaused = _paused;
}

const AudioClip* AudioSource::Audible() const {
  if (_state != State::Stopped && _playing) return _playing.get();
  return _oneShots.empty() ? nullptr : _oneShots.front().clip.get();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (IsPlaying() || _paused || _state != State::Stopped) Stop();
}

void AudioSource::Update() {
  if (_paused) return;
  if (_state == State::Stopped && _oneShots.empty()) {
    // Nothing sounds: no clock to advance and no voice to update. The source rests until something plays.
    _sentRate = Rate();
    _sentPaused = false;
    RestUpdates();
    return;
  }
  // The frame's seconds and the rate are read once: every use below gives the same values as reading them afresh.
  const float seconds = Seconds(core::Time::UnscaledDeltaTime());
  const float rate = Rate();
  const float step = seconds * rate;
  if (_state == State::Delayed) {
    _delay -= seconds;
    if (_delay <= 0.0f) {
      const float late = -_delay * rate;
      Begin(0.0f);
      _time = late;
    }
  } else if (_state == State::Playing) {
    _time += step;
  }
  if (_state == State::Playing) {
    const float length = _playing->Length();
    // A clip of no length cannot loop: it ends at once rather than "playing" silence for ever.
    if (length <= 0.0f || (!_playingLoop && _time >= length))
      EndMain(AudioEventType::End);
    else if (_playingLoop && !(std::fabs(_time) < length))  // within the clip the remainder is the time itself
      _time = std::fmod(_time, length);
  }
  bool voiced = _voice != 0;
  for (auto it = _oneShots.begin(); it != _oneShots.end();) {
    it->time += step;
    if (it->time >= it->clip->Length()) {
      Record(AudioEventType::End, it->clip.get(), EffectiveVolume() * it->volumeScale, false);
      AudioOutput::StopVoice(it->voice);
      it = _oneShots.erase(it);
    } else {
      voiced = voiced || it->voice != 0;
      ++it;
    }
  }
  if (!voiced) {
    // As SyncVoices finds it with nothing reaching a device (headless play, clips without sound files).
    _sentRate = rate;
    _sentPaused = _paused;
    return;
  }
  SyncVoices();
}

}  // namespace tilvane::audio
