// The shop's packages and purchases. Packages come from the hybrid configuration by package group and
// cohort; lookups search the player's cohort row first, then the default row, then every row. Purchases go
// through the shop's state machine one at a time. The live general configuration can switch the shop off
// for chosen builds (version codes, -1 for every build). Application-wide; main thread only.
//
// The player's purchase figures (smallest, largest, total, count) are the edition's: store values in the
// foreign edition, paid amounts in the domestic one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/config/MonetizationFormula.h"
#include "app/config/PurchasablePackage.h"
#include "app/config/ShopPackage.h"
#include "economy/shop/ShopStateEntity.h"
#include "platform/di/Interfaces.h"
#include "server/ILiveShopConfigStore.h"

namespace tilvane::app {
struct BuildConfigs;
struct ShopPackages;
class IsolateModeManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class HybridConfigManager;
struct ShopPackagesConfig;
struct SibAppIdsConfig;
}  // namespace tilvane::server
namespace tilvane::storage {
class IPlayerCohort;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::economy {

class IAPManager;
class ShopData;
class ShopStateManager;

class ShopManager : public server::ILiveShopConfigStore {
 public:
  using Interfaces = di::Interfaces<server::ILiveShopConfigStore>;
  // The message of a lookup that finds no package.
  static constexpr const char* PackageNotFound = "shop package not found with the given id";

  void Inject(di::Injector& in);

  // Switches the shop off when the configuration names this build (or every build) and deactivates it;
  // a configuration that does not name this build leaves the switch as it was.
  void SaveLiveConfig(const server::ShopConfig& shopConfig) override;
  // Switches the shop off for this run, telling the shop data's observers even when it was off already.
  void DeactivateShop();
  bool IsShopDeactivated() const { return _isShopDeactivated; }

  // The foreign edition tells the player once of another way to pay: when a method other than the store's
  // is available, from the shop packages' `alternativePaymentNotifMinLevel` on.
  bool CanShowAlternativePaymentNotif() const;
  // The receipt e-mail box shows in the foreign edition while its isolate mode is on.
  bool CanShowReceiptEmailCheckbox() const;

  std::shared_ptr<const server::ShopPackagesConfig> GetCohortPackagesContainer() const;
  // Null outside the SibApp market, whose build registers no such configuration.
  std::shared_ptr<const server::SibAppIdsConfig> GetSibIdsContainer() const;

  // The package with this UniqueId in its group; throws std::out_of_range(PackageNotFound) when none has it.
  app::ShopPackage GetPackageWithId(const std::string& id) const;
  // The group of the package with this UniqueId in any cohort; throws std::out_of_range(PackageNotFound).
  app::PackageType GetPackageTypeWithId(const std::string& id) const;
  // The packages of a group for the player's cohort (its row, else the default row), by SortOrder.
  std::vector<app::ShopPackage> GetPackagesOfType(app::PackageType type) const;
  // The package and group whose store identifier (GetPackageSku) is `sku`; false when none is.
  bool FindPackageWithSku(const std::string& sku, app::ShopPackage& package, app::PackageType& type) const;
  // The store identifier: `foreignSku` in the foreign edition, else `SKU`.
  std::string GetPackageSku(const app::ShopPackage& package) const;

  // The player's purchase total of the edition.
  int GetUserPurchaseAmount() const;
  // The edition's formula over the player's smallest, largest, total and average purchase.
  int GetMonetizationFormulaResult(const app::MonetizationFormula& foreign, const app::MonetizationFormula& domestic) const;
  // The package of the player's segment (see app::GetSegmentPackage); null for an empty list.
  template <class Segment>
  const Segment* GetSegmentPackage(const app::MonetizationFormula& foreign, const app::MonetizationFormula& domestic,
                                   const std::vector<Segment>& packages) const {
    return GetSegmentPackage(GetMonetizationFormulaResult(foreign, domestic), packages);
  }
  template <class Segment>
  const Segment* GetSegmentPackage(const app::MonetizationFormula& formula, const std::vector<Segment>& packages) const {
    return GetSegmentPackage(GetMonetizationFormulaResult(formula, formula), packages);
  }
  template <class Segment>
  const Segment* GetSegmentPackage(int value, const std::vector<Segment>& packages) const {
    return app::GetSegmentPackage(value, packages, IsForeign());
  }

  // The price and currency the active store reports for the package; 0 and empty without a store.
  float GetCurrentPrice(const app::ShopPackage& package) const;
  std::string GetCurrentCurrency(const app::ShopPackage& package) const;

  // Starts buying the package (looked up by id: an unknown id throws): stores it as the package to buy with
  // the state to return to and enters the Purchase state. False, with nothing changed, while another
  // purchase is under way or the shop is switched off.
  bool Purchase(const std::string& id, ShopStateEntity beforePurchaseState);
  bool Purchase(const app::ShopPackage& package, ShopStateEntity beforePurchaseState);

 private:
  bool IsForeign() const;
  std::string PlayerCohort() const;

  const app::BuildConfigs* _buildConfigs = nullptr;
  server::HybridConfigManager* _hybridConfigManager = nullptr;
  ShopData* _shopData = nullptr;
  ShopStateManager* _shopStateManager = nullptr;
  IAPManager* _iapManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  storage::IPlayerCohort* _playerCohort = nullptr;
  const app::ShopPackages* _shopPackages = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  bool _isShopDeactivated = false;
};

}  // namespace tilvane::economy
