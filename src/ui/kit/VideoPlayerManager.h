// Plays a video full screen from anywhere in the game: PlayVideo makes a new player with the address, the
// seconds before it may be closed and the two actions, then runs onStartVideo at once (before the video
// is ready). Every action may be empty.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "ui/kit/VideoPlayerController.h"

namespace tilvane::ui {

class VideoPlayerManager : public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  VideoPlayerController& PlayVideo(const std::string& videoUrl, int closeDelayTime,
                                   const std::function<void()>& onStartVideo, std::function<void()> onCloseVideo,
                                   std::function<void()> onFinishVideo);

 private:
  VideoPlayerController::Factory* _videoPlayerFactory = nullptr;
};

}  // namespace tilvane::ui
