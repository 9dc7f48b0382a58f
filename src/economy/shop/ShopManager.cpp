/*
 * Finds shop packages in the hybrid configuration, picks the values that fit the player's cohort
 * and edition, and starts purchases. Each lookup fetches the configuration anew and walks its
 * groups, then their cohort rows, then the packages in a row. The foreign or domestic edition
 * decides which store identifier and which purchase figures are used. A purchase is prepared by
 * writing it into the shared shop data and then moving the shop's state machine, which carries it
 * from there. Collaborators injected as optional may be null, and the methods that use them then
 * fall back to a neutral answer.
 */
#include "economy/shop/ShopManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/BuildConfigs.h"
#include "app/config/ShopPackages.h"
#include "app/services/IsolateModeManager.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/di/Injector.h"
#include "server/HybridConfigManager.h"
#include "server/PellionInfoConfig.h"
#include "server/ShopPackagesConfig.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {
namespace {

using app::ShopPackage;
using app::ShopPackageCohort;
using app::ShopPackagesOfTypeCohort;

// The result points into the row, so it is valid only while the configuration that owns the row is
// held. If an id occurs twice in a row, the first one is returned.
const ShopPackage* FindIn(const ShopPackageCohort& row, const std::string& id) {
  const auto it = std::ranges::find(row.packages, id, &ShopPackage::UniqueId);
  return it == row.packages.end() ? nullptr : &*it;
}

// The player's row, then the default row, then every row in order.
const ShopPackage* FindInGroup(const ShopPackagesOfTypeCohort& group, const std::string& id, const std::string& cohort) {
  // An empty cohort skips this pass, so a row with a blank cohort name is not taken for the
  // player's own.
  for (const ShopPackageCohort& row : group.cohorts)
    if (!cohort.empty() && row.cohort == cohort)
      if (const ShopPackage* found = FindIn(row, id)) return found;
  if (const ShopPackageCohort* row = app::GetDefaultCohortRow(group.cohorts))
    if (const ShopPackage* found = FindIn(*row, id)) return found;
  // This last pass lets an id that exists only in another cohort's row still resolve, rather than
  // count as unknown.
  for (const ShopPackageCohort& row : group.cohorts)
    if (const ShopPackage* found = FindIn(row, id)) return found;
  return nullptr;
}

// The first group in configuration order wins if an id occurs in several. The result points into
// `config`, which the caller must keep alive.
const ShopPackagesOfTypeCohort* GroupHolding(const server::ShopPackagesConfig& config, const std::string& id) {
  for (const ShopPackagesOfTypeCohort& group : config.cohortPackages)
    for (const ShopPackageCohort& row : group.cohorts)
      if (FindIn(row, id)) return &group;
  return nullptr;
}

}  // namespace

void ShopManager::Inject(di::Injector& in) {
  // The first two are asked for without Optional, and the code relies on them: the configuration
  // manager is used with no null check.
  in(_buildConfigs)(_hybridConfigManager)
      .Optional(_shopData)
      .Optional(_shopStateManager)
      .Optional(_iapManager)
      .Optional(_playerPrefsManager)
      .Optional(_playerCohort)
      .Optional(_shopPackages)
      .Optional(_isolateModeManager);
}

void ShopManager::SaveLiveConfig(const server::ShopConfig& shopConfig) {
  const auto& targets = shopConfig.targetVersion;
  // With version code 120, the targets {118, 120} and {-1} name this build and {118} does not. An
  // empty list names no build.
  const bool namesThisBuild = std::ranges::find(targets, -1) != targets.end() ||
                              std::ranges::find(targets, _buildConfigs->versionCode) != targets.end();
  // This can only switch the shop off. A later configuration with the flag cleared does not switch
  // it on again.
  if (namesThisBuild && shopConfig.isShopDeactivated) DeactivateShop();
}

void ShopManager::DeactivateShop() {
  // The flag is set before observers are notified, so one that asks IsShopDeactivated in its
  // handler already gets true.
  _isShopDeactivated = true;
  if (_shopData) _shopData->IsShopDeactivatedRx.SetValueAndForceNotify(true);
}

bool ShopManager::IsForeign() const { return _buildConfigs && _buildConfigs->isForeign; }

std::string ShopManager::PlayerCohort() const { return _playerCohort ? _playerCohort->GetCohort() : std::string(); }

bool ShopManager::CanShowAlternativePaymentNotif() const {
  if (!IsForeign() || _iapManager == nullptr || !_iapManager->HasAlternativePaymentMethod()) return false;
  if (_playerPrefsManager == nullptr || _playerPrefsManager->GameData->IsAlternativePaymentNotifShown()) return false;
  // Without shop packages the minimum is 0, so the level check sets no real bar.
  const int minLevel = _shopPackages ? _shopPackages->alternativePaymentNotifMinLevel : 0;
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= minLevel;
}

bool ShopManager::CanShowReceiptEmailCheckbox() const {
  return IsForeign() && _isolateModeManager != nullptr && _isolateModeManager->IsIsolateModeActive;
}

std::shared_ptr<const server::ShopPackagesConfig> ShopManager::GetCohortPackagesContainer() const {
  return _hybridConfigManager->GetConfig<server::ShopPackagesConfig>();
}

std::shared_ptr<const server::SibAppIdsConfig> ShopManager::GetSibIdsContainer() const {
  return _hybridConfigManager->GetConfig<server::SibAppIdsConfig>();
}

// The local shared pointer keeps the configuration alive until the package has been copied out. No
// configuration at all ends in the same exception as an unknown id.
app::ShopPackage ShopManager::GetPackageWithId(const std::string& id) const {
  const auto config = GetCohortPackagesContainer();
  const ShopPackagesOfTypeCohort* group = config ? GroupHolding(*config, id) : nullptr;
  const ShopPackage* found = group ? FindInGroup(*group, id, PlayerCohort()) : nullptr;
  if (found == nullptr) throw std::out_of_range(PackageNotFound);
  return *found;
}

// The cohort plays no part here, since the type belongs to the whole group.
app::PackageType ShopManager::GetPackageTypeWithId(const std::string& id) const {
  const auto config = GetCohortPackagesContainer();
  const ShopPackagesOfTypeCohort* group = config ? GroupHolding(*config, id) : nullptr;
  if (group == nullptr) throw std::out_of_range(PackageNotFound);
  return group->type;
}

std::vector<app::ShopPackage> ShopManager::GetPackagesOfType(app::PackageType type) const {
  std::vector<ShopPackage> packages;
  const auto config = GetCohortPackagesContainer();
  if (!config) return packages;
  // Only the first group of this type is read.
  const auto group = std::ranges::find(config->cohortPackages, type, &ShopPackagesOfTypeCohort::type);
  if (group == config->cohortPackages.end()) return packages;
  const std::string cohort = PlayerCohort();
  // The rows are never mixed: if the player's own row exists but holds no packages, the result is
  // empty and the default row is not tried.
  const auto own = std::ranges::find(group->cohorts, cohort, &ShopPackageCohort::cohort);
  const ShopPackageCohort* row = own != group->cohorts.end() ? &*own : app::GetDefaultCohortRow(group->cohorts);
  if (row == nullptr) return packages;
  packages = row->packages;
  // Packages with equal SortOrder keep their configured order: A, B, C with orders 2, 1, 2 come
  // out as B, A, C. Only the copy is sorted.
  std::ranges::stable_sort(packages, {}, &ShopPackage::SortOrder);
  return packages;
}

// The search covers all cohorts' rows, so a SKU outside the player's own row is still recognised.
// The outputs are left untouched when the result is false.
bool ShopManager::FindPackageWithSku(const std::string& sku, app::ShopPackage& package, app::PackageType& type) const {
  const auto config = GetCohortPackagesContainer();
  // An empty SKU is refused because it would match the first package that has no identifier for
  // this edition.
  if (!config || sku.empty()) return false;
  for (const ShopPackagesOfTypeCohort& group : config->cohortPackages) {
    for (const ShopPackageCohort& row : group.cohorts) {
      for (const ShopPackage& candidate : row.packages) {
        if (GetPackageSku(candidate) != sku) continue;
        // The player's own row prices the package; the first row that holds the SKU names it.
        const ShopPackage* own = FindInGroup(group, candidate.UniqueId, PlayerCohort());
        package = own ? *own : candidate;
        type = group.type;
        return true;
      }
    }
  }
  return false;
}

std::string ShopManager::GetPackageSku(const app::ShopPackage& package) const {
  return IsForeign() ? package.foreignSku : package.SKU;
}

int ShopManager::GetUserPurchaseAmount() const {
  if (_playerPrefsManager == nullptr) return 0;
  const storage::AnalyticsData& data = *_playerPrefsManager->AnalyticsData;
  return IsForeign() ? data.PurchaseValue() : data.UserPurchaseAmount();
}

// All four inputs stay 0 when there is no purchase or no stored data, and the formula is still
// evaluated with them.
int ShopManager::GetMonetizationFormulaResult(const app::MonetizationFormula& foreign,
                                              const app::MonetizationFormula& domestic) const {
  int min = 0, max = 0, sum = 0;
  int count = 0;
  if (_playerPrefsManager != nullptr) {
    const storage::AnalyticsData& data = *_playerPrefsManager->AnalyticsData;
    count = data.UserPurchaseFrequency();
    if (count > 0) {
      min = IsForeign() ? data.MinPurchaseValue() : data.UserMinPurchaseAmount();
      max = IsForeign() ? data.MaxPurchaseValue() : data.UserMaxPurchaseAmount();
      sum = IsForeign() ? data.PurchaseValue() : data.UserPurchaseAmount();
    }
  }
  // Integer division drops the remainder, and the count check prevents a division by zero.
  // Purchases of 10, 20 and 70 give min 10, max 70, sum 100 and average 33.
  const int average = count > 0 ? sum / count : 0;
  return (IsForeign() ? foreign : domestic).GetFormulaResult(min, max, sum, average);
}

float ShopManager::GetCurrentPrice(const app::ShopPackage& package) const {
  return _iapManager ? _iapManager->GetLocalizedPrice(GetPackageSku(package)) : 0.0f;
}

std::string ShopManager::GetCurrentCurrency(const app::ShopPackage& package) const {
  return _iapManager ? _iapManager->GetCurrencyCode(GetPackageSku(package)) : std::string();
}

// The lookup runs before the other overload's checks, so an unknown id throws even while the shop
// is switched off.
bool ShopManager::Purchase(const std::string& id, ShopStateEntity beforePurchaseState) {
  return Purchase(GetPackageWithId(id), beforePurchaseState);
}

// True means that the purchase was started, not that it succeeded; the outcome comes later through
// the state machine.
bool ShopManager::Purchase(const app::ShopPackage& package, ShopStateEntity beforePurchaseState) {
  if (_shopData == nullptr || _shopStateManager == nullptr || _isShopDeactivated) return false;
  if (_shopStateManager->IsPurchasing()) return false;
  // The shop data must be complete before ChangeState, because entering Purchase reads the package
  // at once and the later states read the type and the state to return to.
  _shopData->PackageToBuy = package;
  const auto config = GetCohortPackagesContainer();
  const ShopPackagesOfTypeCohort* group = config ? GroupHolding(*config, package.UniqueId) : nullptr;
  // A package that the configuration does not hold is still bought, with type None.
  _shopData->PackageToBuyType = group ? group->type : app::PackageType::None;
  _shopData->BeforePurchaseState = beforePurchaseState;
  _shopStateManager->ChangeState(ShopStateEntity::Purchase);
  return true;
}

}  // namespace tilvane::economy
