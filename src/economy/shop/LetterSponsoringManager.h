// The sponsor's inbox letters: active while their entry of the sponsors' configuration runs. The letters'
// pictures and backgrounds are downloaded while it is active; the inbox shows them with its feature. Main
// thread only.
#pragma once
#include <string>

#include "server/BaseSponsoringManager.h"

namespace tilvane::server {
class RemoteContentManager;
}

namespace tilvane::economy {

class LetterSponsoringManager : public server::BaseSponsoringManager {
 public:
  static constexpr const char* ActivationKey = "Letter";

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
