// The pin puzzle's sounds: its music, pin and bomb sounds, the result, and item collisions throttled per
// item kind so a pile of coins settling does not sound every frame. The mini-game scene binds it and calls
// Initialize and Dispose with the scene; its level's events reach the five handlers.
#pragma once
#include <cstdint>
#include <map>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class AudioManager;
struct AudioItem;
struct AudioItems;
struct MiniGameItemCollisionAudio;

// The pin puzzle's item kinds that can collide.
enum class MiniGameItemType : std::int32_t {
  None = 0,
  Coin = 1,
  Water = 2,
  Coal = 3,
  Stone = 4,
  Ice = 5,
};

class MiniGameSfxManager : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  // Starts the gameplay music.
  void Initialize() override;
  // Stops the gameplay music.
  void Dispose() override;

  void OnItemCollision(MiniGameItemType type, float impactSpeed);
  void OnPinInteraction();
  void OnGameOver(bool won);
  void OnRestart();
  void OnBombExplosion();

  // The kind's collision sound, or null when it has none.
  const MiniGameItemCollisionAudio* GetAudioInfo(MiniGameItemType type) const;
  void PlayItemCollision(MiniGameItemType type);

 private:
  AudioManager* _audioManager = nullptr;
  AudioItems* _audioItems = nullptr;
  // Per kind, the game time before which it may not sound again.
  std::map<MiniGameItemType, double> _nextCollisionTimes;
};

}  // namespace tilvane::app
