/*
 * Works out what a purchase cost and reports it to the bound services in up to three passes:
 * Purchase, then DomesticPurchase in the domestic edition, then FirstPurchase. The passes share
 * one guard, so an error in an early pass also cancels the later ones.
 */
#include "analytics/BusinessEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IBusinessEventEmitter.h"
#include "analytics/INuvelaGameQueries.h"
#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::analytics {

void BusinessEventEmitter::Inject(di::Injector& in) { in(_eventEmitters)(_game)(_buildConfigs)(_playerPrefsManager); }

float BusinessEventEmitter::ListPrice(const app::ShopPackage& item) {
  // The cast comes before the division, so the fraction is kept: a Price of 19900 without a
  // discount gives 1.99.
  return static_cast<float>(item.HasDiscount ? item.DiscountedPrice : item.Price) / 10000.0f;
}

void BusinessEventEmitter::Purchase(const app::ShopPackage& item, const std::string& purchaseToken) {
  GuardFamilyOperation("Business.Purchase", [&] {
    INuvelaGameQueries& game = _game.Get();
    // Both conditions must hold, so another SKU in a chain offer is still reported. The return
    // leaves the lambda before any service is called.
    if (game.GetPackageTypeWithId(item.UniqueId) == app::PackageType::ChainOffer &&
        game.GetPackageSku(item) == UnreportedChainOfferSku)
      return;
    const bool foreign = _buildConfigs.Get().isForeign;
    float price = 0.0f;
    std::string currency;
    if (foreign) {
      price = game.GetCurrentPrice(item);
      currency = game.GetCurrentCurrency(item);
      app::LogHelper::WriteLog("BusinessEventEmitter: isGooglePlayIAP and isoCurrencyCode is: " + currency +
                               " ,price is: " + std::to_string(price));
    } else {
      price = ListPrice(item);
      currency = "USD";
    }
    // Every service gets Purchase before any gets the next event.
    for (IBusinessEventEmitter* e : _eventEmitters) e->Purchase(item, purchaseToken, price, currency);
    if (!foreign) {
      for (IBusinessEventEmitter* e : _eventEmitters) e->DomesticPurchase(item, purchaseToken, price, currency);
      app::LogHelper::WriteLog("BusinessEventEmitter: sending metrix event because it is ");
    }
    // The flag must still be unset while the first purchase is being reported, so the sale has to
    // be stored as done after this call; otherwise FirstPurchase is never sent.
    if (_playerPrefsManager.Get().AnalyticsData->IsFirstPurchaseDone()) return;
    // The list price is used in both editions, so in the foreign one it can differ from the store
    // price sent above.
    const float listPrice = ListPrice(item);
    for (IBusinessEventEmitter* e : _eventEmitters) e->FirstPurchase(item, listPrice);
  });
}

void BusinessEventEmitter::PurchaseFailed(const app::ShopPackage& item) {
  const float price = ListPrice(item);
  ForwardToAll(_eventEmitters, "Business.PurchaseFailed", [&](IBusinessEventEmitter& e) { e.PurchaseFailed(item, price); });
}

void BusinessEventEmitter::RewardClaim() {
  ForwardToAll(_eventEmitters, "Business.RewardClaim", [](IBusinessEventEmitter& e) { e.RewardClaim(); });
}

}  // namespace tilvane::analytics
