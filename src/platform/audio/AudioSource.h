// A sound player on an object: one clip at a time (Play, PlayDelayed) plus overlapping one-shots, routed to a
// mixer group. It counts as playing for the clip's length divided by the pitch (a looping clip until stopped),
// and during a delay before it starts. Audio runs on unscaled time: pausing the game does not stretch sounds.
//
// Every start, one-shot, stop, natural end, pause and resume goes to the output's recorder; the SDL output also
// plays clips that have a sound file. A clip of length 0 (one the catalogue lacks) ends on the next update.
// Disabling the object stops it; enabling it plays the clip again when `playOnAwake` is set.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/engine/Component.h"

namespace tilvane::audio {

class AudioSource final : public engine::Component {
 public:
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  // Starts `clip` from the beginning (again, if it plays).
  void Play();
  void PlayDelayed(float delay);
  // Plays over whatever sounds, at `volumeScale` times the source's volume; never loops.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void UnPause();

  bool IsPlaying() const;
  bool IsPaused() const { return _paused; }
  // Seconds into the clip (0 while waiting for a delayed start).
  float Time() const { return _state == State::Playing ? _time : 0.0f; }
  void SetTime(float seconds);
  // Volume, mute and the group chain together: what the output scales the clip by.
  float EffectiveVolume() const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Delayed, Playing };
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    float time = 0.0f;
    std::uint64_t voice = 0;
    float sentGain = -1.0f;
  };

  void Begin(float startTime);
  void EndMain(AudioEventType how);
  void Record(AudioEventType type, const AudioClip* which, float gain, bool looping) const;
  float Rate() const;
  void SyncVoices();
  // The clip a pause or resume is about: the playing clip, else the first one-shot.
  const AudioClip* Audible() const;

  State _state = State::Stopped;
  bool _paused = false;
  float _delay = 0.0f;
  float _time = 0.0f;
  std::shared_ptr<AudioClip> _playing;  // the clip as it was when started
  bool _playingLoop = false;
  std::uint64_t _voice = 0;
  float _sentGain = -1.0f;
  float _sentRate = -1.0f;
  bool _sentPaused = false;
  std::vector<OneShot> _oneShots;
  bool _warnedNoClip = false;
};

}  // namespace tilvane::audio
