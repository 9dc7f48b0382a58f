// The rewarded adverts' in-house events.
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

// The helper is borrowed and must be set, by the constructor or Inject, before any call except the
// static one.
class NuvelaAdNetworkEvent {
 public:
  NuvelaAdNetworkEvent() = default;
  explicit NuvelaAdNetworkEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  // The base that the six GetOnAd methods extend with their activity keys.
  EventParameters GetAdNetworkEventParameters(storage::AdZone adZone, storage::AdNetwork adNetwork) const;
  // Takes no network, so page_source gets the name of AdNetwork::None; GetOnAdNotAvailable does
  // the same.
  EventParameters GetOnAdReady(storage::AdZone adZone) const;
  EventParameters GetOnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) const;
  EventParameters GetOnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork) const;
  EventParameters GetOnAdNotAvailable(storage::AdZone adZone) const;
  // This event and GetOnAdShow add no activity_type, unlike the other four.
  EventParameters GetOnAdComplete(storage::AdZone adZone, storage::AdNetwork adNetwork) const;
  EventParameters GetOnAdShow(storage::AdZone adZone, storage::AdNetwork adNetwork) const;
  // Needs no helper: the reward item becomes one Source transaction with its type and count.
  static std::vector<TransactionData> GetTransactionDetails(const app::ShopItem& rewardItem);

 private:
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
