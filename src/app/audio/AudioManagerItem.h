// One audio player: an audio source on its own object, made up front from its object template and kept by
// the pool. It is handed out for one catalogue item and plays only that item from then on.
#pragma once
#include <functional>
#include <memory>

#include "app/audio/AudioItem.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::audio {
class AudioSource;
class AudioMixerGroup;
}  // namespace tilvane::audio

namespace tilvane::app {

class AudioManagerItem : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<AudioManagerItem*, const AudioItem&> {};
  // A one-shot started sooner than this after the last start is dropped.
  static constexpr double OneShotGuardSeconds = 0.2;

  ~AudioManagerItem() override;

  void Play();
  void PlayWithDelay(float delay, bool loop);
  // Plays `item`'s clip once over whatever this player plays.
  void PlayAudio(const AudioItem& item);
  // A guarded one-shot of the player's item, for authored events of the template.
  void PlayOnShut();
  // Fades out over the fade duration, then stops and puts the volume back.
  void Stop();
  void ChangeVolume(float value);
  void SetOutputGroup(const std::shared_ptr<audio::AudioMixerGroup>& group);
  void SetFadeOutDuration(float seconds) { _fadeOutDuration = seconds; }
  const AudioItem* GetAudioItem() const { return _audioItem; }
  void SetOnDisposeListener(std::function<void(AudioManagerItem*)> listener) { _onDispose = std::move(listener); }
  // Only while the player belongs to a pool: tells the listener and goes back to the pool.
  void Dispose();
  // Back to the pool without telling the listener.
  void Release();

  void OnSpawned(const AudioItem& item, di::IMemoryPool<AudioManagerItem>* pool);
  void OnDespawned();

  bool IsInUse() const { return _pool != nullptr; }
  audio::AudioSource& Source();
  double LastStartTime() const { return _lastStartTime; }

 protected:
  void Awake() override;

 private:
  void Start(float delay, bool loop);
  void CancelFade();

  audio::AudioSource* _audioSource = nullptr;
  di::IMemoryPool<AudioManagerItem>* _pool = nullptr;
  std::function<void(AudioManagerItem*)> _onDispose;
  const AudioItem* _audioItem = nullptr;
  double _lastStartTime = -1.0e9;
  float _fadeOutDuration = 0.0f;
  tween::Tween _fade;
  float _volumeBeforeFade = 1.0f;
};

}  // namespace tilvane::app
