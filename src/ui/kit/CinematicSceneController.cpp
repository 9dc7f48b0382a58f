/*
 * Runs the film from set-up to removal. Begin stores the callback, picks the cut and hides the
 * blockers; Start plays the cut and takes its length as a countdown, which Update lowers by frame
 * time. The countdown and the button both end in Finish, where `_finished` lets the work happen
 * once. Begin has to come before Start, which ends the film at once when no cut was picked.
 */
#include "ui/kit/CinematicSceneController.h"

#include <utility>

#include "app/audio/MusicManager.h"
#include "app/config/BuildConfigs.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"

namespace tilvane::ui {

void CinematicSceneController::Inject(di::Injector& in) {
  std::function<void()> onClose;
  const app::BuildConfigs* buildConfigs = nullptr;
  app::MusicManager* musicManager = nullptr;
  in.Arg(onClose).Optional(buildConfigs).Optional(musicManager);
  Begin(std::move(onClose), buildConfigs, musicManager);
}

void CinematicSceneController::Begin(std::function<void()> onClose, const app::BuildConfigs* buildConfigs,
                                     app::MusicManager* musicManager) {
  _onClose = std::move(onClose);
  _musicManager = musicManager;
  engine::Ref<CinematicSceneController> alive(this);
  // The handler goes through a Ref, so a click that arrives after the component is gone does
  // nothing.
  if (button != nullptr) button->onClick.Add([alive] {
    if (CinematicSceneController* self = alive.Get()) self->Finish();
  });
  const bool foreign = buildConfigs != nullptr && buildConfigs->isForeign;
  _videoPlayer = foreign ? foreignVideoPlayer : domesticVideoPlayer;
  // Only the edition's cut shows.
  for (anim::VideoPlayer* cut : {domesticVideoPlayer, foreignVideoPlayer}) {
    if (cut != nullptr) cut->gameObject().SetActive(cut == _videoPlayer);
  }
  if (_musicManager != nullptr) _musicManager->StopMetaMusic();
  for (engine::GameObject* blocker : engine::GameObject::FindGameObjectsWithTag(BlockerTag)) {
    blocker->SetActive(false);
    _blockers.emplace_back(blocker);
  }
}

void CinematicSceneController::Start() {
  // Finish may already have run, and then the cut must not begin to play.
  if (_finished) return;
  if (_videoPlayer == nullptr) {
    Finish();
    return;
  }
  _videoPlayer->Prepare();
  _videoPlayer->Play();
  _left = _videoPlayer->Length();
}

void CinematicSceneController::Update() {
  if (_finished || _left < 0.0f) return;
  // The stand-in prepares over a few frames: start it as soon as it can.
  if (_videoPlayer != nullptr && !_videoPlayer->IsPlaying() && _videoPlayer->IsPrepared() && _videoPlayer->Time() <= 0.0f)
    _videoPlayer->Play();
  // Frame time ends the film, not the player's position: a length of 5 s ends after 5 s of frames
  // even if playback began late, and a length of 0 ends on the first update.
  if ((_left -= core::Time::DeltaTime()) <= 0.0f) Finish();
}

void CinematicSceneController::Finish() {
  if (_finished) return;
  // Set before the callback runs, so a call to Finish from inside `_onClose` returns at once.
  _finished = true;
  _left = -1.0f;
  if (_onClose) _onClose();
  if (button != nullptr) button->interactable = false;
  engine::Destroy(gameObject());
  // Blockers are held as Refs because one may have been destroyed while the film played; such a
  // one is skipped.
  for (const engine::Ref<engine::GameObject>& blocker : _blockers) {
    if (engine::GameObject* object = blocker.Get()) object->SetActive(true);
  }
  _blockers.clear();
}

void CinematicSceneController::OnDestroy() {
  // Resumed here and not in Finish, so the music also returns when the object is destroyed before
  // the film has ended.
  if (_musicManager != nullptr) _musicManager->PlayMetaMusic();
}

}  // namespace tilvane::ui
