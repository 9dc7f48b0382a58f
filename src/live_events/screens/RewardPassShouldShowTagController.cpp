/*
 * Picks two package ids from the player's current pack and switches each tag by its package's shop
 * discount, reading the pack and the discount flag a single time.
 */
#include "live_events/screens/RewardPassShouldShowTagController.h"

#include <string>

#include "economy/shop/ShopManager.h"
#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/season_pass/BaseSeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::live_events {

void RewardPassShouldShowTagController::Inject(di::Injector& in) { in(_shopManager); }

void RewardPassShouldShowTagController::Start() {
  // The facade must be set and the shop manager injected before this runs; only the tags may be
  // null.
  const app::SeasonPassPack& pack = facade->GetConfig().GetPack(facade->GetManager().GetUserPackIndex());
  const bool discount = facade->GetData().DiscountFlag();
  // A pack without a package of that kind shows no tag for it.
  auto hasDiscount = [this](const std::string& id) {
    // The empty check comes first, so the shop is never asked for an empty id.
    return !id.empty() && _shopManager->GetPackageWithId(id).HasDiscount;
  };
  if (tag1) tag1->SetActive(hasDiscount(discount ? pack.discountedPackageId : pack.packageId));
  if (tag2) tag2->SetActive(hasDiscount(discount ? pack.discountedSecondPackageId : pack.secondPackageId));
}

}  // namespace tilvane::live_events
