/*
 * A single URL is both the key-set identifier and the only key: GetKeys builds its set from
 * GetKeySetIdentifier, so the two follow the same conditions and cannot disagree.
 */
#include "economy/shop/HudButtonSponsoringContentProvider.h"

#include "economy/shop/HudButtonSponsoringManager.h"

namespace tilvane::economy {

std::optional<std::string> HudButtonSponsoringContentProvider::GetKeySetIdentifier() {
  const auto config = _manager->GetSponsorConfig();
  if (!config || !_manager->IsActive() || !config->hudButtonSponsoringConfig) return std::string();
  return config->hudButtonSponsoringConfig->hudIconImageUrl;
}

std::set<std::string> HudButtonSponsoringContentProvider::GetKeys() {
  const std::string url = GetKeySetIdentifier().value_or(std::string());
  if (url.empty()) return {};
  return {url};
}

}  // namespace tilvane::economy
