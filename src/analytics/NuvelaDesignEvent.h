// The in-house events of the shop's opening, the rating prompt and the social pages.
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

class NuvelaEventHelper;
class CoreLevelAnalyticsData;
using EventWithTransactions = std::pair<EventParameters, std::vector<TransactionData>>;

// The shop event extends the helper's business parameters, the rating and social ones its social
// parameters.
class NuvelaDesignEvent {
 public:
  NuvelaDesignEvent() = default;
  explicit NuvelaDesignEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  // Its activity_step is the saved count of shop openings, so the value depends on whether that
  // count is raised before or after this call.
  EventParameters GetShopOpen() const;
  // Differs from GetRateUsConfirm in activity_name only.
  EventParameters GetRateUsClose() const;
  EventParameters GetRateUsConfirm() const;
  EventParameters GetSocialFlow() const;

 private:
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
