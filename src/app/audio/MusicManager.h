// Plays the music of the current scene: map music from start-up, level music by level context, fashion and
// mini-game music. The scene-loading screen stops the other music and starts the one of the scene it loads.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class AudioManager;
struct AudioItem;
struct AudioItems;
class CoreMetaData;

class MusicManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  // Starts the map music.
  void Initialize() override;

  void PlayMetaMusic();
  void StopMetaMusic();
  void SetMetaMusicVolume(float volume);
  void ResetMetaMusicVolume();
  // Levels of the NL context have their own music.
  void PlayCoreMusic();
  void StopCoreMusic();
  void PlayFashionMusic();
  void StopFashionMusic();
  void PlayMiniGameMusic();
  void StopMiniGameMusic();

 private:
  const AudioItem* CoreMusic() const;

  AudioManager* _audioManager = nullptr;
  AudioItems* _audioItems = nullptr;
  CoreMetaData* _coreMetaData = nullptr;
};

}  // namespace tilvane::app
