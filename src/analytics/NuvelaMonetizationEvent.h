// The shop's purchase events: the shop base, the SKU and two keys per item of the package.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/TransactionData.h"
#include "app/config/CoreLevelContext.h"
#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class LevelModel;
}

namespace tilvane::analytics {

// A forward declaration is enough here because the header only holds a pointer and a reference to
// the helper; code that calls its methods needs the full definition.
class NuvelaEventHelper;
class CoreLevelAnalyticsData;
using EventWithTransactions = std::pair<EventParameters, std::vector<TransactionData>>;

class NuvelaMonetizationEvent {
 public:
  NuvelaMonetizationEvent() = default;
  // Explicit, so a helper is never silently converted into an event builder. It keeps the address
  // of the argument and makes no copy.
  explicit NuvelaMonetizationEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  // The converted price and its currency travel as separate arguments, so a caller must keep the
  // two matching.
  EventParameters GetPurchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken,
                              float convertedPrice, const std::string& currency) const;
  EventParameters GetPurchaseFailed(const app::ShopPackage& shopPackage, float convertedPrice) const;
  EventParameters GetFirstPurchase(const app::ShopPackage& shopPackage, float price) const;
  EventParameters GetRewardClaim() const;
  std::string GetPurchaseActivityType(const app::ShopPackage& shopPackage) const;

 private:
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
