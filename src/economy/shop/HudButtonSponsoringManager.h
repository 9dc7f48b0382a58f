// The sponsor's button on the map's HUD: active while its entry of the sponsors' configuration runs. Its
// icon is downloaded while it is active; the button itself arrives with its feature. Main thread only.
#pragma once
#include <string>

#include "server/BaseSponsoringManager.h"

namespace tilvane::server {
class RemoteContentManager;
}

namespace tilvane::economy {

class HudButtonSponsoringManager : public server::BaseSponsoringManager {
 public:
  static constexpr const char* ActivationKey = "HudButton";

  void Inject(di::Injector& in);

 protected:
  const server::BaseSponsoringConfig* GetConfig(const server::SponsorConfig& sponsorConfig) override;
  std::string GetActivationKey() const override { return ActivationKey; }
  void OnActivation(bool newActivation) override;
  void OnDeactivation() override {}

 private:
  server::RemoteContentManager* _remoteContentManager = nullptr;
};

}  // namespace tilvane::economy
