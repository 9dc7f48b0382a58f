// The sponsored letters' pictures, then their backgrounds, wanted while the placement is active. Its key-set
// id is the sponsors' whole configuration, so any change of it makes the keys be read again; empty while
// nothing is wanted.
#pragma once
#include "economy/shop/SponsoringContentProvider.h"

namespace tilvane::economy {

class LetterSponsoringManager;

class LetterSponsoringContentProvider final : public SponsoringContentProvider<LetterSponsoringManager, 80> {
 public:
  using SponsoringContentProvider::SponsoringContentProvider;
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
};

}  // namespace tilvane::economy
