// The game's opening film, played full screen over everything. It plays the edition's cut (foreign or
// domestic), hides the scene objects tagged "CinematicBlocker" and pauses the map music while it lives. When
// the cut has run its length, or the skip button is pressed, it runs `onClose` once, goes, and shows the
// blockers again. Made by its factory (or the splash's CinematicFactory) from `onClose`; main thread only.
#pragma once
#include <functional>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::anim {
class VideoPlayer;
}
namespace tilvane::app {
struct BuildConfigs;
class MusicManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::ui {

class CinematicSceneController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<CinematicSceneController*, std::function<void()>> {};

  static constexpr const char* BlockerTag = "CinematicBlocker";

  anim::VideoPlayer* domesticVideoPlayer = nullptr;
  anim::VideoPlayer* foreignVideoPlayer = nullptr;
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  // What Inject does, for a film made without the container (the trailer scene): `onClose` may be empty,
  // and without build configs the domestic cut plays.
  void Begin(std::function<void()> onClose, const app::BuildConfigs* buildConfigs, app::MusicManager* musicManager);

  const std::function<void()>& OnClose() const { return _onClose; }
  // The cut in use, or null when the template has none for the edition.
  anim::VideoPlayer* VideoPlayer() const { return _videoPlayer; }
  bool IsFinished() const { return _finished; }

  // Ends the film now: the skip button's action, and what the film's end runs.
  void Finish();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::function<void()> _onClose;
  app::MusicManager* _musicManager = nullptr;
  anim::VideoPlayer* _videoPlayer = nullptr;
  std::vector<engine::Ref<engine::GameObject>> _blockers;
  float _left = -1.0f;  // seconds until the film ends by itself; negative: not counting
  bool _finished = false;
};

}  // namespace tilvane::ui
