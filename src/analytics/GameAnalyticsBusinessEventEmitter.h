// The game-analytics service's store purchases (in cents, by the package's group) and purchase design events.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "analytics/IBusinessEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class GameAnalyticsHelper;

class INuvelaGameQueries;

class GameAnalyticsBusinessEventEmitter final : public IBusinessEventEmitter {
 public:
  void Inject(di::Injector& in);
  void Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price,
                const std::string& currency) override;
  void DomesticPurchase(const app::ShopPackage&, const std::string&, float, const std::string&) override {}
  void PurchaseFailed(const app::ShopPackage& shopPackage, float price) override;
  void FirstPurchase(const app::ShopPackage& shopPackage, float price) override;
  void RewardClaim() override;

  // The item type and cart type of a package group; none for a group without an event.
  static std::optional<std::pair<std::string, std::string>> ItemAndCartType(app::PackageType type);

 private:
  GameAnalyticsHelper* _helper = nullptr;
  const INuvelaGameQueries* _game = nullptr;
};

}  // namespace tilvane::analytics
