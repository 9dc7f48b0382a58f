/*
 * Plays the sponsor's downloaded video as a rewarded advert and turns the player's outcome into an
 * advert result. VideoFile decides both whether adverts are served and what is played, so it is
 * asked again at the moment of showing.
 */
#include "economy/shop/VideoAdSponsoringNetworkManager.h"

#include <memory>
#include <utility>

#include "economy/shop/VideoAdSponsoringManager.h"
#include "platform/di/Injector.h"
#include "platform/services/VideoPlayerSandbox.h"
#include "server/HttpDownloadAdapter.h"

namespace tilvane::economy {

void VideoAdSponsoringNetworkManager::Inject(di::Injector& in) {
  in.Optional(_sponsoring).Optional(_downloads).Optional(_player);
}

std::optional<std::string> VideoAdSponsoringNetworkManager::VideoFile() const {
  // All three services are needed to play, so lacking one counts as having no video.
  if (_sponsoring == nullptr || _downloads == nullptr || _player == nullptr) return std::nullopt;
  const auto item = _sponsoring->GetSelectedItem();
  if (!item || item->videoUrl.empty()) return std::nullopt;
  return _downloads->GetCachedPath(item->videoUrl);
}

void VideoAdSponsoringNetworkManager::ShowRewardedAd(const std::string& placement, std::function<void()> onShown,
                                                     std::function<void(RewardedAdResult)> onClosed) {
  const std::optional<std::string> file = VideoFile();
  if (!file) {
    // The base class answers the request, so the caller's callbacks go to it untouched.
    AdNetworkSdkManager::ShowRewardedAd(placement, std::move(onShown), std::move(onClosed));
    return;
  }
  // Passed on once, whatever the player does after.
  auto closed = std::make_shared<std::function<void(RewardedAdResult)>>(std::move(onClosed));
  _player->Play(
      *file,
      [closed](services::VideoPlayerSandbox::Outcome outcome) {
        // Emptied before the call, so a second outcome, even one arriving during onEnd, finds
        // nothing to run.
        auto onEnd = std::exchange(*closed, nullptr);
        if (!onEnd) return;
        using Outcome = services::VideoPlayerSandbox::Outcome;
        if (outcome == Outcome::Failed) {
          onEnd({false, AdErrorType::InternalError});
        } else {
          // Closing early is no error: it gives no reward and reports None.
          onEnd({outcome == Outcome::Completed, AdErrorType::None});
        }
      },
      std::move(onShown));
}

}  // namespace tilvane::economy
