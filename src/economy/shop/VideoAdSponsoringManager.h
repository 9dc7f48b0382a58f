// The sponsor's videos, offered as adverts: active while their entry of the sponsors' configuration runs,
// with one of the entry's videos selected at each activation and kept until the next one. The selected
// video is downloaded while the placement is active; the advert network plays it with its feature. Main
// thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "server/BaseSponsoringManager.h"

namespace tilvane::server {
class RemoteContentManager;
}

namespace tilvane::economy {

class VideoAdSponsoringManager : public server::BaseSponsoringManager {
 public:
  static constexpr const char* ActivationKey = "VideoAd";

  void Inject(di::Injector& in);

  // The selected video; none while inactive, without the sponsors' configuration or without videos.
  std::optional<server::VideoAdSponsoringItemConfig> GetSelectedItem() const;

 protected:
  const server::BaseSponsoringConfig* GetConfig(const server::SponsorConfig& sponsorConfig) override;
  std::string GetActivationKey() const override { return ActivationKey; }
  void OnActivation(bool newActivation) override;
  void OnDeactivation() override {}

 private:
  server::RemoteContentManager* _remoteContentManager = nullptr;
  std::uint64_t _draw = 0;
};

}  // namespace tilvane::economy
