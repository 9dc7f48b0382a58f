// Plays one video full screen from its URL. It shows its loading state until the video is prepared (a video
// that never is keeps it, with no close button); then it plays, its bar follows the playback, and its close
// button shows `closeDelayTime` seconds later. Watched to the end it runs `onFinishWatching`, closed by the
// player `onCloseVideo` (either may be empty); then it goes. The mute button mutes the video's first audio
// track. The map music pauses while it lives. Made by VideoPlayerManager's factory; main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class VideoPlayer;
}
namespace tilvane::app {
class MusicManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Slider;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class VideoPlayerController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<VideoPlayerController*, std::string, int, std::function<void()>, std::function<void()>> {};

  gui::Button* closeButton = nullptr;
  anim::VideoPlayer* videoPlayer = nullptr;
  engine::GameObject* loader = nullptr;
  engine::GameObject* muteRedLine = nullptr;
  gui::Button* soundButton = nullptr;
  engine::GameObject* playMode = nullptr;
  gui::Slider* progressBar = nullptr;

  void Inject(di::Injector& in) override;

  const std::string& Url() const { return _url; }
  int CloseDelayTime() const { return _closeDelayTime; }
  const std::function<void()>& OnCloseVideo() const { return _onCloseVideo; }
  const std::function<void()>& OnFinishWatching() const { return _onFinishWatching; }

  float GetVideoLength() const { return videoLength; }
  bool IsVideoFinished() const;
  void ToggleMute();
  void OnClose();
  bool IsMuted() const { return isMuted; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartPlaying();
  void Finish(bool byUser);

  std::string _url;
  int _closeDelayTime = 0;
  std::function<void()> _onCloseVideo;
  std::function<void()> _onFinishWatching;
  UIEventManager* _uiEventManager = nullptr;
  app::MusicManager* _musicManager = nullptr;
  bool isMuted = false;
  float videoLength = 0.0f;
  float _closeButtonIn = -1.0f;  // seconds until the close button shows; negative: not counting
  bool _wired = false;
  bool _waitingForPreparation = false;
  bool _playing = false;
  bool _finished = false;
};

}  // namespace tilvane::ui
