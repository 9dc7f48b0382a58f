/*
 * Plays the puzzle's music and effects, and limits how often collisions sound. A collision must
 * reach its kind's minimum impact and come after the time stored for that kind; each one that
 * sounds then moves that time on. The music starts with Initialize, ends with OnGameOver or
 * Dispose, and starts again with OnRestart.
 */
#include "app/audio/MiniGameSfxManager.h"

#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void MiniGameSfxManager::Inject(di::Injector& in) { in(_audioManager)(_audioItems); }

void MiniGameSfxManager::Initialize() { _audioManager->Play(ItemOf(_audioItems->MiniGameSFX.gameplayMusic)); }

void MiniGameSfxManager::Dispose() { _audioManager->StopAudio(ItemOf(_audioItems->MiniGameSFX.gameplayMusic)); }

void MiniGameSfxManager::OnPinInteraction() { _audioManager->Play(ItemOf(_audioItems->MiniGameSFX.pinInteraction)); }

void MiniGameSfxManager::OnBombExplosion() { _audioManager->Play(ItemOf(_audioItems->MiniGameSFX.bombExplosion)); }

void MiniGameSfxManager::OnRestart() { _audioManager->Play(ItemOf(_audioItems->MiniGameSFX.gameplayMusic)); }

void MiniGameSfxManager::OnGameOver(bool won) {
  const MiniGameSfx& sfx = _audioItems->MiniGameSFX;
  // The music stops before the result sound starts, and stays off until OnRestart or Initialize
  // plays it again.
  _audioManager->StopAudio(ItemOf(sfx.gameplayMusic));
  _audioManager->Play(ItemOf(won ? sfx.win : sfx.lose));
}

const MiniGameItemCollisionAudio* MiniGameSfxManager::GetAudioInfo(MiniGameItemType type) const {
  const MiniGameSfx& sfx = _audioItems->MiniGameSFX;
  switch (type) {
    case MiniGameItemType::Coin:
      return &sfx.coinCollision;
    case MiniGameItemType::Water:
      return &sfx.waterCollision;
    // Coal and stone share sound and limits, but their next times are stored per kind, so one does
    // not silence the other.
    case MiniGameItemType::Coal:
    case MiniGameItemType::Stone:
      return &sfx.coalCollision;
    case MiniGameItemType::Ice:
      return &sfx.iceCollision;
    default:
      return nullptr;
  }
}

// Plays without looking at impact or time; the throttling is all in OnItemCollision.
void MiniGameSfxManager::PlayItemCollision(MiniGameItemType type) {
  if (const MiniGameItemCollisionAudio* info = GetAudioInfo(type)) _audioManager->Play(ItemOf(info->audioItem));
}

void MiniGameSfxManager::OnItemCollision(MiniGameItemType type, float impactSpeed) {
  const MiniGameItemCollisionAudio* info = GetAudioInfo(type);
  // A kind without collision data ends here, before the map is touched. An impact exactly equal to
  // the minimum still counts.
  if (info == nullptr || impactSpeed < info->minImpact) return;
  const double now = core::Time::CurrentTime();
  const auto stored = _nextCollisionTimes.find(type);
  if (stored == _nextCollisionTimes.end()) {
    // The first collision stores only the current time, so the kind's next one in a later frame sounds too.
    PlayItemCollision(type);
    _nextCollisionTimes.emplace(type, now);
    return;
  }
  // With a first collision at 10.0, another at 10.0 is silent. One at 10.1 sounds and, if the
  // random interval is 0.3, stores 10.4; the next must then come later than 10.4.
  if (stored->second >= now) return;
  PlayItemCollision(type);
  stored->second = now + core::Random::Range(info->minInterval, info->maxInterval);
}

}  // namespace tilvane::app
