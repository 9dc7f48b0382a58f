/*
 * Plays map and story sounds through AudioManager and keeps a list of the music it started. Story
 * sounds come in as an enum value, are checked by IsSound, looked up by GetMetaSfx and started,
 * with a delayed stop for timed loops. Music comes in as a catalogue item and is added to the list
 * by PlayMusic and removed by StopMusic. StopAll works from that list alone, so sounds begun by
 * PlayMetaSfx are not stopped by it.
 */
#include "app/audio/MetaSfxManager.h"

#include <algorithm>

#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "app/services/CoroutineHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void MetaSfxManager::Inject(di::Injector& in) { in(_audioManager)(_audioItems)(_coroutineHandler); }

// Pairs each kind with its entry by explicit cases, so the order of the entries in the catalogue
// does not matter.
const AudioItem* MetaSfxManager::GetMetaSfx(MetaEditorSfxType type) const {
  const MetaSfx& sfx = _audioItems->MetaSFX;
  switch (type) {
    using enum MetaEditorSfxType;
    case Cat:
      return ItemOf(sfx.cat);
    case TilaTila1:
      return ItemOf(sfx.tilaTila1);
    case TilaTila2:
      return ItemOf(sfx.tilaTila2);
    case TilaTila3:
      return ItemOf(sfx.tilaTila3);
    case TilaTila4:
      return ItemOf(sfx.tilaTila4);
    case Clap1:
      return ItemOf(sfx.clap1);
    case Clap2:
      return ItemOf(sfx.clap2);
    case DoorBell:
      return ItemOf(sfx.doorBell);
    case Dreaming:
      return ItemOf(sfx.dreaming);
    case Gardening:
      return ItemOf(sfx.gardening);
    case Sweeping:
      return ItemOf(sfx.sweeping);
    case NewYear1:
      return ItemOf(sfx.newYear1);
    case NewYear2:
      return ItemOf(sfx.newYear2);
    case JenabKhanLabeDarya:
      return ItemOf(sfx.jenabKhanLabeDarya);
    case JenabKhanTavallod:
      return ItemOf(sfx.jenabKhanTavallod);
    case Goat1:
      return ItemOf(sfx.goat1);
    case Goat2:
      return ItemOf(sfx.goat2);
    case GoatMusic:
      return ItemOf(sfx.goatMusic);
    case GoatSad:
      return ItemOf(sfx.goatSad);
    case ClockAlarm:
      return ItemOf(sfx.clockAlarm);
    case Hammer:
      return ItemOf(sfx.hammer);
    case Monster:
      return ItemOf(sfx.monster);
    case ObjectTransform:
      return ItemOf(sfx.objectTransform);
    case Shocked:
      return ItemOf(sfx.shocked);
    case ShockedLight:
      return ItemOf(sfx.shockedLight);
    case StartNewDay:
      return ItemOf(sfx.startNewDay);
    case Telephone:
      return ItemOf(sfx.telephone);
    case Rooster:
      return ItemOf(sfx.rooster);
    case Guitar:
      return ItemOf(sfx.guitar);
    case Piano:
      return ItemOf(sfx.piano);
    case Dog:
      return ItemOf(sfx.dog);
    case CheerSound:
      return ItemOf(sfx.cheerSound);
    case CompIdle:
      return ItemOf(sfx.compIdle);
    case SeasonPassScreen:
      return ItemOf(sfx.seasonPassScreen);
    case TVCountDown:
      return ItemOf(sfx.tvCountDown);
    case Camera:
      return ItemOf(sfx.camera);
    case Ambulance:
      return ItemOf(sfx.ambulance);
    case Guitar2:
      return ItemOf(sfx.guitar2);
    case AbdoSad:
      return ItemOf(sfx.abdoSad);
    case Pirates:
      return ItemOf(sfx.pirates);
    case Japanese:
      return ItemOf(sfx.japanese);
    case LoudThunder:
      return ItemOf(sfx.loudThunder);
    default:
      return nullptr;
  }
}

// The bounds are those of the enum, without None at 0. A kind numbered 43 would need a higher
// bound here as well as a case in GetMetaSfx; otherwise PlayMetaSfx returns early.
bool MetaSfxManager::IsSound(MetaEditorSfxType type) {
  const auto value = static_cast<std::int32_t>(type);
  return value >= 1 && value <= 42;
}

void MetaSfxManager::PlayMetaSfx(MetaEditorSfxType type, bool loop, float duration, float delay) {
  if (!IsSound(type)) return;
  const AudioItem* item = GetMetaSfx(type);
  _audioManager->PlayMetaSfx(item, loop, delay);
  // A sound that does not loop ignores its duration. The time counts from this call, so a duration
  // of 5 with a delay of 2 leaves about 3 seconds of sound.
  if (duration > 0.0f && loop) {
    // The callback captures the two pointers it needs rather than this, so it does not touch this
    // manager when it runs later.
    AudioManager* audioManager = _audioManager;
    _coroutineHandler->ActionAfterDelay(duration, [audioManager, item] { audioManager->StopAudio(item); });
  }
}

void MetaSfxManager::PlayMusic(const AudioItem* item) {
  _audioManager->PlayMetaSfx(item, 0.0f);
  // Starting the same item twice leaves one entry, so StopAll stops it once and keeps its first
  // place in the order.
  if (std::find(_music.begin(), _music.end(), item) == _music.end()) _music.push_back(item);
}

void MetaSfxManager::StopMusic(const AudioItem* item) {
  _audioManager->StopAudio(item);
  std::erase(_music, item);
}

// Leaves the music list alone; an item started through PlayMusic should end through StopMusic so
// that it is also forgotten.
void MetaSfxManager::StopSfx(const AudioItem* item) { _audioManager->StopAudio(item); }

void MetaSfxManager::ChangeVolume(const AudioItem* item, float volume) { _audioManager->ChangeVolume(item, volume); }

void MetaSfxManager::StopAll() {
  // Iterates over a copy because StopMusic erases from _music, which would invalidate the loop's
  // iterators.
  const std::vector<const AudioItem*> playing = _music;
  for (const AudioItem* item : playing) StopMusic(item);
  _music.clear();
}

}  // namespace tilvane::app
