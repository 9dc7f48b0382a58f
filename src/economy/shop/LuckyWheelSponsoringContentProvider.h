// The sponsor's lucky-wheel pictures, wanted while the placement is active. Its key-set id is the sponsors'
// whole configuration, so any change of it makes the keys be read again; empty while nothing is wanted.
#pragma once
#include "economy/shop/SponsoringContentProvider.h"

namespace tilvane::economy {

class LuckyWheelSponsoringManager;

class LuckyWheelSponsoringContentProvider final : public SponsoringContentProvider<LuckyWheelSponsoringManager, 30> {
 public:
  using SponsoringContentProvider::SponsoringContentProvider;
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
};

}  // namespace tilvane::economy
