// The sponsor's selected video. Its key-set id is the video's URL; with no video selected it has none, so
// the keys are read again at every check.
#pragma once
#include "economy/shop/SponsoringContentProvider.h"

namespace tilvane::economy {

class VideoAdSponsoringManager;

class VideoAdSponsoringContentProvider final : public SponsoringContentProvider<VideoAdSponsoringManager, 50> {
 public:
  using SponsoringContentProvider::SponsoringContentProvider;
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
};

}  // namespace tilvane::economy
