// The in-house events of the app's start.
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

class NuvelaTechnicalEvent {
 public:
  NuvelaTechnicalEvent() = default;
  // Keeps a pointer to the given helper, so passing a temporary object or one destroyed earlier
  // would leave the pointer dangling.
  explicit NuvelaTechnicalEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  // Neither this nor GetOnAppOpen takes an argument, so the caller chooses between first and
  // ordinary opening by the method it calls.
  EventParameters GetOnFirstAppOpen() const;
  EventParameters GetOnAppOpen() const;

 private:
  // Const methods can still call non-const methods of the helper, because constness covers the
  // pointer and not its target.
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
