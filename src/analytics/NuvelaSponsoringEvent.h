// The sponsor placements' in-house events; rewards count only when the placement gives them.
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

class NuvelaSponsoringEvent {
 public:
  NuvelaSponsoringEvent() = default;
  // Stores the helper's address without taking ownership, so the helper has to stay alive as long
  // as this object is used.
  explicit NuvelaSponsoringEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  // Both flags are plain bools side by side, link first and reward second; a swapped pair compiles
  // unnoticed.
  EventParameters GetSponsoringParameters(bool hasLink, bool hasReward) const;
  // The optional link flag has three states: true, false and not given. A caller with no answer
  // passes std::nullopt instead of claiming there is no link.
  EventParameters GetSponsoringVideoAdParameters(storage::AdZone adZone, const std::string& sponsorName,
                                                 std::optional<bool> hasLink) const;
  // Takes a list, since one click may bring several rewards, while the letter and map object
  // clicks take a single item.
  EventWithTransactions GetOnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward) const;
  EventWithTransactions GetOnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward, int letterId) const;
  EventWithTransactions GetOnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward, int mapObjectId) const;
  EventParameters GetOnTaskListSideBannerClick(bool hasLink) const;
  EventParameters GetOnTaskListBannerClick(bool hasLink) const;
  EventParameters GetOnVideoAdReady(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) const;
  EventParameters GetOnVideoAdRequest(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) const;
  EventParameters GetOnVideoAdIncomplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) const;
  // Accepts an optional link flag, unlike the ready, request, incomplete and complete events,
  // where the caller must state true or false.
  EventParameters GetOnVideoAdNotAvailable(storage::AdZone adZone, const std::string& sponsorName,
                                           std::optional<bool> hasLink) const;
  // Of the video ad events, only completion takes a reward item and returns transactions beside
  // the parameters; the others return parameters alone.
  EventWithTransactions GetOnVideoAdComplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink,
                                             const app::ShopItem& rewardItem) const;
  EventWithTransactions GetOnLuckyWheelRewardClaim(int step, const std::vector<app::ShopItem>& items) const;
  EventParameters GetOnRemoteTaskSeen(int id, bool hasLink) const;
  EventParameters GetOnLuckyWheelTaskSeen(int id, bool hasLink) const;

 private:
  // Null after default construction; the helper constructor sets it at once.
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
