/*
 * Drives one video through loading, playing and finished, using flags that Update reads each
 * frame. Start asks for preparation, Update waits for it and then calls StartPlaying, and both the
 * close button and the end of the video lead to Finish. Inject stops the map music and OnDestroy
 * starts it again.
 */
#include "ui/kit/VideoPlayerController.h"

#include "app/audio/MusicManager.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Slider.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void VideoPlayerController::Inject(di::Injector& in) {
  // The order matches the parameter list of Factory: address, delay, close action, finish action.
  in.Arg(_url).Arg(_closeDelayTime).Arg(_onCloseVideo).Arg(_onFinishWatching);
  in.Optional(_uiEventManager).Optional(_musicManager);
  if (loader != nullptr) loader->SetActive(true);
  if (playMode != nullptr) playMode->SetActive(false);
  if (closeButton != nullptr) closeButton->gameObject().SetActive(false);
  if (muteRedLine != nullptr) muteRedLine->SetActive(false);
  if (_musicManager != nullptr) _musicManager->StopMetaMusic();
  // An OnEnable that ran before injection returned without wiring, as it had no event manager;
  // this call makes up for it, and _wired keeps the listeners from being set twice.
  OnEnable();
}

void VideoPlayerController::OnEnable() {
  if (_wired || _uiEventManager == nullptr) return;
  _wired = true;
  _uiEventManager->SetButtonListener(closeButton, [this] { OnClose(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(soundButton, [this] { ToggleMute(); }, true, 0.5f);
}

void VideoPlayerController::Start() {
  if (videoPlayer == nullptr) return;
  videoPlayer->url = _url;
  videoPlayer->Prepare();
  _waitingForPreparation = true;
}

void VideoPlayerController::StartPlaying() {
  _waitingForPreparation = false;
  videoPlayer->Play();
  _playing = true;
  if (loader != nullptr) loader->SetActive(false);
  if (playMode != nullptr) playMode->SetActive(true);
  videoLength = videoPlayer->Length();
  _closeButtonIn = static_cast<float>(_closeDelayTime);
  if (_closeButtonIn <= 0.0f && closeButton != nullptr) {
    closeButton->gameObject().SetActive(true);
    _closeButtonIn = -1.0f;
  }
}

void VideoPlayerController::Update() {
  if (_finished || videoPlayer == nullptr) return;
  if (_waitingForPreparation) {
    if (videoPlayer->IsPrepared()) StartPlaying();
    return;
  }
  if (!_playing) return;
  // With a delay of 3 and frames of 0.5 s, the sixth countdown step reaches 0 and shows the
  // button; the -1 then keeps this branch from running again.
  if (_closeButtonIn >= 0.0f && (_closeButtonIn -= core::Time::DeltaTime()) <= 0.0f) {
    _closeButtonIn = -1.0f;
    if (closeButton != nullptr) closeButton->gameObject().SetActive(true);
  }
  if (progressBar != nullptr && videoLength > 0.0f) progressBar->SetValueWithoutNotify(videoPlayer->Time() / videoLength);
  // The end watcher: the video stopped by itself.
  if (!videoPlayer->IsPlaying() && gameObject().ActiveInHierarchy()) Finish(false);
}

bool VideoPlayerController::IsVideoFinished() const { return videoPlayer == nullptr || !videoPlayer->IsPlaying(); }

void VideoPlayerController::ToggleMute() {
  isMuted = !isMuted;
  if (videoPlayer != nullptr) videoPlayer->SetDirectAudioMute(0, isMuted);
  if (muteRedLine != nullptr) muteRedLine->SetActive(isMuted);
}

void VideoPlayerController::OnClose() { Finish(true); }

void VideoPlayerController::Finish(bool byUser) {
  if (_finished) return;
  // Set before the action runs, so a call that leads back here does nothing, and one player cannot
  // report both a close and a finish.
  _finished = true;
  if (videoPlayer != nullptr) videoPlayer->Stop();
  const auto& action = byUser ? _onCloseVideo : _onFinishWatching;
  if (action) action();
  engine::Destroy(gameObject());
}

void VideoPlayerController::OnDestroy() {
  if (_musicManager != nullptr) _musicManager->PlayMetaMusic();
}

}  // namespace tilvane::ui
