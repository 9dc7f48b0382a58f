// The sponsor's inbox letters: active while their entry of the sponsors' configuration runs. The letters'
// pictures and backgrounds are downloaded while it is active, and the inbox reads them back from the
// download cache. A claim opens the sponsor's link, which must be an http or https address: the link is the
// sponsor's outside input, so no other scheme is ever opened. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "server/BaseSponsoringManager.h"

namespace tilvane::render {
struct Sprite;
}
namespace tilvane::server {
class HttpDownloadAdapter;
class RemoteContentManager;
struct SponsorLetterConfig;
}  // namespace tilvane::server

namespace tilvane::economy {

class LetterSponsoringManager : public server::BaseSponsoringManager {
 public:
  static constexpr const char* ActivationKey = "Letter";

  void Inject(di::Injector& in);

  // The downloaded picture (imageOnLetterUrl) or background (backgroundLetterImageUrl) of the sponsor's
  // letter `index`; null while inactive, for an index outside the letters or before the download.
  std::shared_ptr<render::Sprite> GetLetterPicture(int index) const;
  std::shared_ptr<render::Sprite> GetLetterBackground(int index) const;
  // The claim button of a sponsored letter: opens its link when that is an http or https address, and
  // returns whether it did.
  bool OnClaimButtonClicked(const server::SponsorLetterConfig& letter);
  // Whether the link is one the game opens for a sponsor: http or https with a host.
  static bool IsOpenableLink(const std::string& url);

 protected:
  const server::BaseSponsoringConfig* GetConfig(const server::SponsorConfig& sponsorConfig) override;
  std::string GetActivationKey() const override { return ActivationKey; }
  void OnActivation(bool newActivation) override;
  void OnDeactivation() override {}

 private:
  const server::SponsorLetterConfig* Letter(int index) const;
  std::shared_ptr<render::Sprite> CachedSprite(const std::string& url) const;

  server::RemoteContentManager* _remoteContentManager = nullptr;
  server::HttpDownloadAdapter* _downloads = nullptr;
};

}  // namespace tilvane::economy
