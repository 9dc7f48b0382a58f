// The one place that makes sound. Every catalogue item gets one player the first time it starts, routed to
// the mixer group of the item's output kind, and keeps it: a second start of the same item restarts that
// player, so a sound never overlaps with itself. It is a component of its own object, "AudioManager", under
// which the pool keeps its players.
//
// Items are passed by address, as the catalogue holds them; an absent item (a catalogue entry left empty) is
// an authoring fault and throws std::logic_error.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "app/audio/AudioItem.h"
#include "app/audio/AudioManagerItem.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::audio {
class AudioMixer;
class AudioMixerGroup;
}  // namespace tilvane::audio

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class AudioManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "AudioManager";
  static constexpr const char* NullItemMessage = "Audio Item Is Null Please Check Audio Setting";
  // Seconds of every fade-out and group-volume change until the design constants set theirs.
  static constexpr float DefaultAudioFadeOutDuration = 0.5f;

  AudioManager();
  ~AudioManager() override;
  void Inject(di::Injector& in);

  void Play(const AudioItem* item);
  void PlayUiSfx(const AudioItem* item, float delay = 0.0f);
  void PlayCoreSfx(const AudioItem* item, float delay = 0.0f);
  void PlayVoice(const AudioItem* item, float delay = 0.0f);
  void PlayMetaSfx(const AudioItem* item, float delay = 0.0f);
  // `loop` overrides the item's own flag.
  void PlayMetaSfx(const AudioItem* item, bool loop, float delay);
  void PlayMusic(const AudioItem* item);
  // Fades out the item's player; nothing when the item never started.
  void StopAudio(const AudioItem* item);
  // At once, without a fade; the next start puts the item's own volume back.
  void ChangeVolume(const AudioItem* item, float volume);
  // Moves the group's volume parameter to `value` decibels over the fade duration. Throws std::out_of_range
  // for a kind outside the enumeration.
  void SetAudioMixerGroupVolume(AudioOutputType outputType, float value);

  // The group of the item's output kind (null when the mixer lacks it); throws std::out_of_range for a kind
  // outside the enumeration.
  std::shared_ptr<audio::AudioMixerGroup> GetAudioMixerGroup(const AudioItem& item) const;
  AudioManagerItem* FindCurrentAudioManagerItem(const AudioItem* item) const;

  void SetAudioFadeOutDuration(float seconds) { _audioFadeOutDuration = seconds; }
  float AudioFadeOutDuration() const { return _audioFadeOutDuration; }
  audio::AudioMixer& Mixer() const { return *_mixer; }
  const std::vector<AudioManagerItem*>& Players() const { return _items; }

 private:
  AudioManagerItem& Prepare(const AudioItem* item);
  // The group of the item's kind, held by the manager.
  const std::shared_ptr<audio::AudioMixerGroup>& GroupOf(const AudioItem& item) const;

  AudioManagerItem::Factory* _factory = nullptr;
  std::vector<AudioManagerItem*> _items;
  std::shared_ptr<audio::AudioMixer> _mixer;
  // The group of each output kind, by its number, once asked.
  struct KindGroup {
    std::shared_ptr<audio::AudioMixerGroup> group;
    bool known = false;
  };
  mutable std::array<KindGroup, 6> _groupOfKind;
  mutable std::shared_ptr<audio::AudioMixerGroup> _groupOfOtherKind;
  float _audioFadeOutDuration = DefaultAudioFadeOutDuration;
  std::vector<tween::Tween> _groupFades;
};

}  // namespace tilvane::app
