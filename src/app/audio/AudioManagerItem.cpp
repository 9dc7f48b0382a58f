/*
 * Runs one audio source for the item handed over at spawn. Play and PlayWithDelay both end in
 * Start, which reloads clip, volume and loop flag from the item, while Stop begins a fade that
 * lowers the source's own volume. _volumeBeforeFade belongs to that fade: it is saved as the fade
 * begins and written back when the fade completes or is cancelled.
 */
#include "app/audio/AudioManagerItem.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace tilvane::app {

AudioManagerItem::~AudioManagerItem() { CancelFade(); }

void AudioManagerItem::Awake() { Source(); }

// Finds or adds the source on first use, so it also works for a call that comes before Awake.
audio::AudioSource& AudioManagerItem::Source() {
  if (_audioSource == nullptr) {
    _audioSource = gameObject().GetComponent<audio::AudioSource>();
    if (_audioSource == nullptr) _audioSource = &gameObject().AddComponent<audio::AudioSource>();
    _audioSource->playOnAwake = false;
  }
  return *_audioSource;
}

void AudioManagerItem::OnSpawned(const AudioItem& item, di::IMemoryPool<AudioManagerItem>* pool) {
  // Keeps the address only; the item must outlive the player's use of it.
  _audioItem = &item;
  _pool = pool;
  gameObject().SetActive(true);
}

void AudioManagerItem::OnDespawned() {
  CancelFade();
  _pool = nullptr;
  _audioItem = nullptr;
  _onDispose = nullptr;
  gameObject().SetActive(false);
}

void AudioManagerItem::Release() {
  if (_pool) _pool->Despawn(this);
}

void AudioManagerItem::Dispose() {
  if (_pool == nullptr) return;
  // Told before the despawn, while GetAudioItem still answers.
  if (_onDispose) _onDispose(this);
  _pool->Despawn(this);
}

void AudioManagerItem::CancelFade() {
  if (!_fade.IsActive()) return;
  _fade.Kill();
  // A fade from 0.8 caught at 0.3 returns to 0.8.
  if (_audioSource) _audioSource->volume = _volumeBeforeFade;
}

void AudioManagerItem::Start(float delay, bool loop) {
  if (_audioItem == nullptr) return;
  // A start during a fade-out wins: the fade would otherwise stop the new start.
  CancelFade();
  audio::AudioSource& source = Source();
  _lastStartTime = core::Time::CurrentTime();
  source.clip = _audioItem->Clip;
  source.volume = _audioItem->Volume;
  source.loop = loop;
  if (delay > 0.0f) {
    source.PlayDelayed(delay);
  } else {
    source.Play();
  }
}

void AudioManagerItem::Play() { Start(0.0f, _audioItem ? _audioItem->IsRepeat : false); }

void AudioManagerItem::PlayWithDelay(float delay, bool loop) { Start(delay, loop); }

// Leaves _audioItem alone, so the player still counts as its own item's. The start time is stamped
// even without a clip.
void AudioManagerItem::PlayAudio(const AudioItem& item) {
  audio::AudioSource& source = Source();
  _lastStartTime = core::Time::CurrentTime();
  source.clip = item.Clip;
  source.loop = item.IsRepeat;
  source.volume = item.Volume;
  if (item.Clip) source.PlayOneShot(item.Clip, item.Volume);
}

void AudioManagerItem::PlayOnShut() {
  if (_audioItem == nullptr) return;
  // After a start at 10.0, a call at 10.1 is dropped and one at 10.3 plays. The initial time of
  // -1e9 lets the first call through.
  if (core::Time::CurrentTime() - _lastStartTime < OneShotGuardSeconds) return;
  PlayAudio(*_audioItem);
}

void AudioManagerItem::Stop() {
  audio::AudioSource& source = Source();
  // Must precede the save below, or a second Stop would record a half-faded volume as the one to
  // restore.
  if (_fade.IsActive()) return;  // already fading out
  _volumeBeforeFade = source.volume;
  // No fade to run: stops at once with the volume unchanged.
  if (_fadeOutDuration <= 0.0f) {
    source.Stop();
    return;
  }
  _fade = tween::To<float>([&source] { return source.volume; }, [&source](float v) { source.volume = v; }, 0.0f,
                           _fadeOutDuration)
              .SetTarget(this)
              .SetUpdate(true)  // sounds run on unscaled time, so a paused game still ends its fades
              .OnComplete([this] {
                _audioSource->Stop();
                _audioSource->volume = _volumeBeforeFade;
              });
}

void AudioManagerItem::ChangeVolume(float value) { Source().volume = value; }

void AudioManagerItem::SetOutputGroup(const std::shared_ptr<audio::AudioMixerGroup>& group) {
  // A player keeps its item, and so its group: mostly this is the group it has.
  std::shared_ptr<audio::AudioMixerGroup>& output = Source().outputAudioMixerGroup;
  if (output != group) output = group;
}

}  // namespace tilvane::app
