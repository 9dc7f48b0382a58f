// The tutorial's in-house events.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/TransactionData.h"
#include "analytics/TutorialStepAnalyticData.h"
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

class NuvelaTutorialEvent {
 public:
  NuvelaTutorialEvent() = default;
  // The helper is borrowed, not copied: the caller keeps ownership and must not destroy it before
  // this object.
  explicit NuvelaTutorialEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  EventParameters GetOnTutorialStart() const;
  EventParameters GetOnTutorialFinish() const;
  // The step's details arrive in one record, passed by const reference, so building the parameters
  // leaves the caller's record unchanged; start and finish need no such input.
  EventParameters GetOnTutorialStep(const TutorialStepAnalyticData& data) const;

 private:
  // Starts as null, so a default-constructed object has no helper to work with yet.
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
