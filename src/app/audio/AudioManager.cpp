/*
 * Hands catalogue items to pooled players and moves the mixer's group volumes. The play methods
 * all pass through Prepare, which resolves the group, finds the item's player or takes one from
 * the factory, and refreshes its settings; the player itself does the delays and fades. The list
 * of players does not own them: a disposed player drops out through its listener. Inject has to
 * supply the factory before the first start.
 */
#include "app/audio/AudioManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/AudioMixer.h"
#include "platform/di/Injector.h"
#include "platform/tween/Tweens.h"

namespace tilvane::app {

// One fade slot per kind number, 0 to 5, indexed as _groupOfKind is.
AudioManager::AudioManager() : _mixer(audio::AudioMixer::Load()), _groupFades(6) {}

// A running fade writes to the mixer through a plain reference, so it must end before the members
// are destroyed.
AudioManager::~AudioManager() {
  for (auto& fade : _groupFades) fade.Kill();
}

void AudioManager::Inject(di::Injector& in) { in(_factory); }

std::shared_ptr<audio::AudioMixerGroup> AudioManager::GetAudioMixerGroup(const AudioItem& item) const {
  return GroupOf(item);
}

const std::shared_ptr<audio::AudioMixerGroup>& AudioManager::GroupOf(const AudioItem& item) const {
  // The mixer and its groups are fixed once made, so each kind's group is looked up once.
  const auto kind = static_cast<std::size_t>(item.AudioOutputType);
  // A negative kind turns into a huge index and fails the bound check. `known` is kept apart from
  // the group so that a missing group, which is null, is remembered too.
  if (kind < _groupOfKind.size() && _groupOfKind[kind].known) return _groupOfKind[kind].group;
  std::shared_ptr<audio::AudioMixerGroup> group = _mixer->FindGroup(MixerGroupPath(item.AudioOutputType));
  if (kind < _groupOfKind.size()) {
    _groupOfKind[kind] = {std::move(group), true};
    return _groupOfKind[kind].group;
  }
  // One slot shared by such kinds: the returned reference shows the next group once another is
  // looked up.
  _groupOfOtherKind = std::move(group);
  return _groupOfOtherKind;
}

// Compares addresses, so an equal copy of an item finds nothing. Null gives null here instead of
// throwing.
AudioManagerItem* AudioManager::FindCurrentAudioManagerItem(const AudioItem* item) const {
  if (item == nullptr) return nullptr;
  const auto found =
      std::find_if(_items.begin(), _items.end(), [item](const AudioManagerItem* p) { return p->GetAudioItem() == item; });
  return found == _items.end() ? nullptr : *found;
}

AudioManagerItem& AudioManager::Prepare(const AudioItem* item) {
  if (item == nullptr) throw std::logic_error(NullItemMessage);
  // Routing first: an item of an unknown kind throws before it takes a player from the pool.
  const std::shared_ptr<audio::AudioMixerGroup>& group = GroupOf(*item);
  AudioManagerItem* player = FindCurrentAudioManagerItem(item);
  const bool spawned = player == nullptr;
  if (spawned) {
    if (_factory == nullptr) throw std::logic_error("[AudioManager]: no player factory was injected");
    player = _factory->Create(*item);
  }
  player->SetOutputGroup(group);
  player->SetFadeOutDuration(_audioFadeOutDuration);
  // Set on each start, because a player loses its listener when it goes back to the pool.
  player->SetOnDisposeListener([this](AudioManagerItem* disposed) { std::erase(_items, disposed); });
  if (spawned) _items.push_back(player);
  return *player;
}

void AudioManager::Play(const AudioItem* item) { Prepare(item).Play(); }

void AudioManager::PlayUiSfx(const AudioItem* item, float delay) {
  // Prepare runs before the arguments are evaluated, so a null item throws before its flag is
  // read.
  Prepare(item).PlayWithDelay(delay, item->IsRepeat);
}

void AudioManager::PlayCoreSfx(const AudioItem* item, float delay) {
  Prepare(item).PlayWithDelay(delay, item->IsRepeat);
}

void AudioManager::PlayVoice(const AudioItem* item, float delay) {
  Prepare(item).PlayWithDelay(delay, item->IsRepeat);
}

void AudioManager::PlayMetaSfx(const AudioItem* item, float delay) {
  // Checked here as well, since the flag is read before the other overload reaches Prepare.
  if (item == nullptr) throw std::logic_error(NullItemMessage);
  PlayMetaSfx(item, item->IsRepeat, delay);
}

void AudioManager::PlayMetaSfx(const AudioItem* item, bool loop, float delay) {
  Prepare(item).PlayWithDelay(delay, loop);
}

void AudioManager::PlayMusic(const AudioItem* item) { Prepare(item).Play(); }

void AudioManager::StopAudio(const AudioItem* item) {
  if (AudioManagerItem* player = FindCurrentAudioManagerItem(item)) {
    player->SetFadeOutDuration(_audioFadeOutDuration);
    player->Stop();
  }
}

void AudioManager::ChangeVolume(const AudioItem* item, float volume) {
  if (AudioManagerItem* player = FindCurrentAudioManagerItem(item)) player->ChangeVolume(volume);
}

void AudioManager::SetAudioMixerGroupVolume(AudioOutputType outputType, float value) {
  // Comes first so that an unknown kind throws before it is used as an index.
  const std::string parameter = VolumeParameter(outputType);
  auto& fade = _groupFades[static_cast<std::size_t>(outputType)];
  fade.Kill();  // the latest switch wins over a change still under way
  audio::AudioMixer& mixer = *_mixer;
  float current = 0.0f;
  if (!mixer.GetFloat(parameter, current)) return;  // the mixer exposes no such parameter
  if (_audioFadeOutDuration <= 0.0f) {
    mixer.SetFloat(parameter, value);
    return;
  }
  // Starts from the value the mixer has now: a change stopped at -20 on its way to -80 goes on
  // from -20, without a jump.
  fade = tween::Virtual<float>(current, value, _audioFadeOutDuration,
                               [&mixer, parameter](float v) { mixer.SetFloat(parameter, v); })
             .SetTarget(this)
             .SetUpdate(true);
}

}  // namespace tilvane::app
