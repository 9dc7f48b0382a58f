// The sponsor's lucky wheel: active while its entry of the sponsors' configuration runs. The entry gives the
// wheel's title, four pictures (title, board, holder, mini level holder) and a wheel of its own whose custom
// fields name an icon and a reward picture; every picture is downloaded while the placement is active and read
// back from the download cache. The wheel uses the sponsor's configuration (SponsoredMode) once the placement
// is active and every picture it names is downloaded. Main thread only.
#pragma once
#include <memory>
#include <set>
#include <string>

#include "server/BaseSponsoringManager.h"

namespace tilvane::render {
struct Sprite;
}
namespace tilvane::server {
class HttpDownloadAdapter;
class RemoteContentManager;
}  // namespace tilvane::server

namespace tilvane::economy {

class LuckyWheelSponsoringManager : public server::BaseSponsoringManager {
 public:
  static constexpr const char* ActivationKey = "LuckyWheel";

  void Inject(di::Injector& in);

  // The sponsor's entry while the placement is active; null otherwise.
  const server::LuckyWheelSponsoringConfig* config() const;
  // The downloaded pictures of the entry; null while inactive, when the entry names none or before the
  // download.
  std::shared_ptr<render::Sprite> GetTitleImage() const;
  std::shared_ptr<render::Sprite> GetBoardImage() const;
  std::shared_ptr<render::Sprite> GetHolderImage() const;
  std::shared_ptr<render::Sprite> GetMiniLevelHolderImage() const;
  // The downloaded icon (customIconUrl) or reward picture (customRewardImageUrl) of field `field` of step
  // `step` of the sponsor's wheel; null for a step or field outside it.
  std::shared_ptr<render::Sprite> GetIconImage(int step, int field) const;
  std::shared_ptr<render::Sprite> GetRewardImage(int step, int field) const;

  // Every picture the active entry names, in no particular order; empty while inactive.
  std::set<std::string> PictureUrls() const;
  // Active, and every picture it names is in the download cache.
  bool IsContentReady() const;

 protected:
  const server::BaseSponsoringConfig* GetConfig(const server::SponsorConfig& sponsorConfig) override;
  std::string GetActivationKey() const override { return ActivationKey; }
  void OnActivation(bool newActivation) override;
  void OnDeactivation() override {}

 private:
  const app::LuckyWheelField* Field(int step, int field) const;
  std::shared_ptr<render::Sprite> CachedSprite(const std::string& url) const;

  server::RemoteContentManager* _remoteContentManager = nullptr;
  server::HttpDownloadAdapter* _downloads = nullptr;
  // The family's record, held while its entry is read.
  mutable std::shared_ptr<const server::SponsorConfig> _sponsorConfig;
};

}  // namespace tilvane::economy
