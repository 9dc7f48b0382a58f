// Plays the map's and the story's sounds. Story steps name a sound by its kind, optionally looping for a
// while; music started here is remembered, and leaving the map stops all of it.
#pragma once
#include <vector>

#include "app/audio/MetaEditorSfxType.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class AudioManager;
class CoroutineHandler;
struct AudioItem;
struct AudioItems;

class MetaSfxManager {
 public:
  virtual ~MetaSfxManager() = default;
  void Inject(di::Injector& in);

  // `None` or an unknown kind plays nothing. A looping sound with a positive duration fades out that many
  // seconds after it was asked for.
  void PlayMetaSfx(MetaEditorSfxType type, bool loop, float duration, float delay);
  void PlayMusic(const AudioItem* item);
  void StopMusic(const AudioItem* item);
  void StopSfx(const AudioItem* item);
  void ChangeVolume(const AudioItem* item, float volume);
  // Stops every music started through PlayMusic.
  virtual void StopAll();

  // The kind's entry; null for `None`, an unknown kind or an empty entry.
  const AudioItem* GetMetaSfx(MetaEditorSfxType type) const;
  static bool IsSound(MetaEditorSfxType type);

 private:
  AudioManager* _audioManager = nullptr;
  AudioItems* _audioItems = nullptr;
  CoroutineHandler* _coroutineHandler = nullptr;
  // A set by identity, kept in start order so stopping all goes in a fixed order.
  std::vector<const AudioItem*> _music;
};

}  // namespace tilvane::app
