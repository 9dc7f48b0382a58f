/*
 * Turns the sponsoring manager's state into what to download: the sponsors' whole record as text
 * for the identifier, and the active entry's picture addresses as the keys.
 */
#include "economy/shop/LuckyWheelSponsoringContentProvider.h"

#include "economy/shop/LuckyWheelSponsoringManager.h"
#include "server/GeneralConfigContainer.h"

namespace tilvane::economy {

std::optional<std::string> LuckyWheelSponsoringContentProvider::GetKeySetIdentifier() {
  const auto config = _manager->GetSponsorConfig();
  if (!config || !_manager->IsActive()) return std::string();
  return server::ConfigRecordText(*config);
}

std::set<std::string> LuckyWheelSponsoringContentProvider::GetKeys() { return _manager->PictureUrls(); }

}  // namespace tilvane::economy
