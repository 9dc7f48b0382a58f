/*
 * Starts and stops the music tracks through AudioManager, taking the item from the catalogue at
 * each call. Nothing here records what is playing, so a caller has to stop one track itself before
 * starting another.
 */
#include "app/audio/MusicManager.h"

#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "app/services/CoreMetaData.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void MusicManager::Inject(di::Injector& in) { in(_audioManager)(_audioItems)(_coreMetaData); }

void MusicManager::Initialize() { PlayMetaMusic(); }

// Chosen anew at each call from the current level context. PlayCoreMusic and StopCoreMusic
// therefore address the same track only while the context stays the same between them.
const AudioItem* MusicManager::CoreMusic() const {
  const Music& music = _audioItems->Music;
  return ItemOf(_coreMetaData->CoreLevelContext == CoreLevelContext::NL ? music.CoreNLMusic : music.CoreMusic);
}

void MusicManager::PlayMetaMusic() { _audioManager->PlayMusic(ItemOf(_audioItems->Music.MetaMusic)); }
void MusicManager::StopMetaMusic() { _audioManager->StopAudio(ItemOf(_audioItems->Music.MetaMusic)); }

void MusicManager::SetMetaMusicVolume(float volume) {
  _audioManager->ChangeVolume(ItemOf(_audioItems->Music.MetaMusic), volume);
}

void MusicManager::ResetMetaMusicVolume() {
  // Restores the volume authored in the item, undoing SetMetaMusicVolume. The null check is needed
  // because the item itself is read here.
  if (const AudioItem* item = ItemOf(_audioItems->Music.MetaMusic)) _audioManager->ChangeVolume(item, item->Volume);
}

void MusicManager::PlayCoreMusic() { _audioManager->PlayMusic(CoreMusic()); }
void MusicManager::StopCoreMusic() { _audioManager->StopAudio(CoreMusic()); }
void MusicManager::PlayFashionMusic() { _audioManager->PlayMusic(ItemOf(_audioItems->Music.FashionMusic)); }
void MusicManager::StopFashionMusic() { _audioManager->StopAudio(ItemOf(_audioItems->Music.FashionMusic)); }
void MusicManager::PlayMiniGameMusic() { _audioManager->PlayMusic(ItemOf(_audioItems->Music.MiniGameMusic)); }
void MusicManager::StopMiniGameMusic() { _audioManager->StopAudio(ItemOf(_audioItems->Music.MiniGameMusic)); }

}  // namespace tilvane::app
