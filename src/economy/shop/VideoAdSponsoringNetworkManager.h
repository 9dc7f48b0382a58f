// The sponsor's videos as an advert network (Sponsoring): while the video placement is active and its selected
// video is downloaded, a rewarded advert of any zone plays that video in the device's video player. A video
// watched to its end rewards; one closed early does not; one that cannot play fails (InternalError). Without
// a video it serves no adverts, and a request closes at once with NoFill. The end is passed on once.
// Main thread only.
#pragma once
#include <optional>
#include <string>

#include "economy/shop/AdNetworkSdkManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class HttpDownloadAdapter;
}
namespace tilvane::services {
class VideoPlayerSandbox;
}

namespace tilvane::economy {

class VideoAdSponsoringManager;

class VideoAdSponsoringNetworkManager : public AdNetworkSdkManager {
 public:
  void Inject(di::Injector& in);

  storage::AdNetwork Network() const override { return storage::AdNetwork::Sponsoring; }
  bool ServesRewardedAdverts() const override { return VideoFile().has_value(); }
  void ShowRewardedAd(const std::string& placement, std::function<void()> onShown,
                      std::function<void(RewardedAdResult)> onClosed) override;

  // The downloaded file of the selected video; none while there is nothing to play.
  std::optional<std::string> VideoFile() const;

 private:
  VideoAdSponsoringManager* _sponsoring = nullptr;
  server::HttpDownloadAdapter* _downloads = nullptr;
  services::VideoPlayerSandbox* _player = nullptr;
};

}  // namespace tilvane::economy
