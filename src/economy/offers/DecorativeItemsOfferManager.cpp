/*
 * Runs the decorative items offer from a stored schedule and turns shop rewards into one event for
 * the map. Received blocks go to LiveOpsData and return through Initialize into Setup, so the base
 * class works from the saved records. Purchase starts the sale of the segment's package, and
 * OnPurchase raises OnDecorationsBought once the shop has given it. The handlers capture this
 * object, so each subscription has to be removed before the object goes.
 */
#include "economy/offers/DecorativeItemsOfferManager.h"

#include "app/config/DecorativeItemsConfig.h"
#include "app/services/LogHelper.h"
#include "app/config/ShopPackage.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/LiveOpsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {

DecorativeItemsOfferManager::~DecorativeItemsOfferManager() {
  if (_receivers && _reinitializeSubscription) _receivers->decorativeItems.OnReinitialize.Remove(_reinitializeSubscription);
}

void DecorativeItemsOfferManager::Dispose() {
  if (_shopData && _purchaseSubscription) _shopData->OnPostRewardGivePurchase.Remove(_purchaseSubscription);
  // Zero marks the subscription as gone, so a repeated Dispose removes nothing.
  _purchaseSubscription = 0;
}

void DecorativeItemsOfferManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_prefs).Optional(_config).Optional(_receivers).Optional(_shopManager).Optional(_shopData);
}

// Also called after each stored block; the id checks keep one handler per event, as a second
// purchase handler would raise OnDecorationsBought twice for one sale.
void DecorativeItemsOfferManager::Initialize() {
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->decorativeItems.OnReinitialize.Add(
        [this](const live_events::LiveEventServerData& block) { SaveLiveEventData(block); });
  if (_shopData && !_purchaseSubscription)
    _purchaseSubscription =
        _shopData->OnPostRewardGivePurchase.Add([this](const app::ShopPackage& package, bool) { OnPurchase(package); });
  if (_prefs && _prefs->LiveOpsData) Setup(_prefs->LiveOpsData->DILiveEventServerData(), _prefs->LiveOpsData->DILiveEventClientData());
}

void DecorativeItemsOfferManager::SaveLiveEventData(const live_events::LiveEventServerData& block) {
  // A block lacking a positive start or end leaves the current schedule untouched.
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (_prefs && _prefs->LiveOpsData) {
    _prefs->LiveOpsData->SetDILiveEventServerData(block);
    Initialize();
  } else {
    // With no storage the new schedule applies at once and keeps the progress held in memory.
    Setup(block, liveEventClientData);
  }
}

void DecorativeItemsOfferManager::SetActivationData() {
  if (_prefs && _prefs->LiveOpsData) _prefs->LiveOpsData->SetIsDIActivationScenarioShown(false);
}

void DecorativeItemsOfferManager::SaveData() {
  if (_prefs && _prefs->LiveOpsData) _prefs->LiveOpsData->SetDILiveEventClientData(liveEventClientData);
}

// An absent configuration or level counts as 0, so without a configuration the level is no
// barrier. The limit itself is enough: level 15 passes a minimum of 15.
bool DecorativeItemsOfferManager::CanActiveEvent() {
  const int unlock = _config ? _config->activationMinLevel : 0;
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  return level >= unlock;
}

const app::PurchasablePackage* DecorativeItemsOfferManager::GetSegmentPackage() const {
  if (_config == nullptr || _shopManager == nullptr) return nullptr;
  return _shopManager->GetSegmentPackage(_config->foreignMonetizationFormula, _config->monetizationFormula,
                                         _config->shopPackages);
}

bool DecorativeItemsOfferManager::Purchase() {
  const app::PurchasablePackage* segment = GetSegmentPackage();
  // GetSegmentPackage gives null when the shop manager is missing, so this check also covers the
  // use of _shopManager below.
  if (!IsEventActive() || segment == nullptr) return false;
  try {
    return _shopManager->Purchase(segment->packageId, ShopStateEntity::Default);
  } catch (const std::out_of_range&) {
    // The shop reports an unknown package id by out_of_range; it is logged with the id and the
    // caller just gets false.
    app::LogHelper::WriteError("[DecorativeItemsOfferManager]: no shop package " + segment->packageId);
    return false;
  }
}

void DecorativeItemsOfferManager::OnPurchase(const app::ShopPackage& package) {
  if (_config == nullptr) return;
  // Compares with every package of the offer, not just the current segment's, so a purchase still
  // counts if the player's segment changed after it began.
  for (const app::PurchasablePackage& offered : _config->shopPackages)
    if (offered.packageId == package.UniqueId) {
      OnDecorationsBought.Invoke();
      // Stops at the first match, so one purchase raises the event once even if the id is listed
      // twice.
      return;
    }
}

}  // namespace tilvane::economy
