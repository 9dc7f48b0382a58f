// The pin puzzle's in-house events; a level without a number has an unsent item_lvl.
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

class NuvelaMiniGameEvent {
 public:
  // Leaves _helper null, so an object made this way needs its helper supplied before
  // Helper-dependent parameters can be built.
  NuvelaMiniGameEvent() = default;
  explicit NuvelaMiniGameEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  // The level is optional so that a missing number stays distinct from level 0; pass std::nullopt,
  // not a placeholder number.
  EventParameters GetWin(bool hasSkipped, int retryCountInLevel, std::optional<int> level) const;
  EventParameters GetDefeat(int retryCountInLevel, std::optional<int> level) const;
  EventParameters GetResultChoices(std::optional<int> level) const;
  EventParameters GetLoadMatch(int loseCount, std::optional<int> level) const;
  EventParameters GetExit(std::optional<int> level) const;

 private:
  // Not owned: the constructor stores the address of the caller's helper, which must therefore
  // outlive this object.
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
