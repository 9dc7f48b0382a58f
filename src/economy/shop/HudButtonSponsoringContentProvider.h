// The sponsored HUD button's icon, wanted while the placement is active. Its key-set id is the icon's URL,
// so a new icon is read at once; empty while nothing is wanted.
#pragma once
#include "economy/shop/SponsoringContentProvider.h"

namespace tilvane::economy {

class HudButtonSponsoringManager;

class HudButtonSponsoringContentProvider final : public SponsoringContentProvider<HudButtonSponsoringManager, 90> {
 public:
  using SponsoringContentProvider::SponsoringContentProvider;
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
};

}  // namespace tilvane::economy
