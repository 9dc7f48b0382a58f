/*
 * Makes a new player through the injected factory for each call, so Inject must come before
 * PlayVideo.
 */
#include "ui/kit/VideoPlayerManager.h"

#include <utility>

#include "platform/di/Injector.h"

namespace tilvane::ui {

void VideoPlayerManager::Inject(di::Injector& in) { in(_videoPlayerFactory); }

VideoPlayerController& VideoPlayerManager::PlayVideo(const std::string& videoUrl, int closeDelayTime,
                                                     const std::function<void()>& onStartVideo,
                                                     std::function<void()> onCloseVideo,
                                                     std::function<void()> onFinishVideo) {
  VideoPlayerController* player =
      _videoPlayerFactory->Create(videoUrl, closeDelayTime, std::move(onCloseVideo), std::move(onFinishVideo));
  if (onStartVideo) onStartVideo();
  // The player destroys its own object when it finishes, so a caller must not keep this reference
  // past the close or finish action.
  return *player;
}

}  // namespace tilvane::ui
