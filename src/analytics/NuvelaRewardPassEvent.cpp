/*
 * Builds the reward pass's analytics parameters as an ordered list of key and value pairs. Each
 * event starts from the same base, read afresh from the player's stored pass data, and then
 * appends its own keys. Claimed rewards are also mapped to a schema item type and, separately, to
 * source transactions; those mappings are static and need no stored data. The injector must have
 * filled the preferences reference before a method that builds parameters runs.
 */
#include "analytics/NuvelaRewardPassEvent.h"

#include <cstdint>
#include <stdexcept>

#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"

namespace tilvane::analytics {
namespace {

using app::ResourceType;
using app::RewardType;

// The in-house schema's common keys of a live event's run: its number and its schedule as stored.
void AddLiveOpsParameters(NuvelaRewardPassEvent::Parameters& p, const live_events::LiveEventServerData& server,
                          int eventNumber) {
  // Keys are appended without a check for duplicates, so a key added here must not be added again
  // by a caller; it would then appear twice in the list.
  p.emplace_back("feature_name", std::string("liveops"));
  // Braces make the widening to 64 bits explicit and would refuse to compile a narrowing
  // conversion.
  p.emplace_back("liveops_number", std::int64_t{eventNumber});
  p.emplace_back("liveops_prestarttime", std::int64_t{server.preStartTime});
  p.emplace_back("liveops_starttime", std::int64_t{server.startTime});
  p.emplace_back("liveops_endtime", std::int64_t{server.endTime});
  p.emplace_back("liveops_deadlinetime", std::int64_t{server.deadline});
  p.emplace_back("liveops_duration", std::int64_t{server.duration});
  p.emplace_back("liveops_postactivation", std::int64_t{server.postActiveDuration});
  p.emplace_back("liveops_minversion", std::int64_t{server.minVersion});
}

}  // namespace

void NuvelaRewardPassEvent::Inject(di::Injector& in) { in(_playerPrefsManager); }

NuvelaRewardPassEvent::Parameters NuvelaRewardPassEvent::GetRewardPassEventParameters() const {
  // Bound by reference, so the run's number, schedule and step all come from the same stored
  // record, without copying it.
  storage::RewardPassData& data = *_playerPrefsManager.Get().RewardPassData;
  Parameters p;
  AddLiveOpsParameters(p, data.LiveEventServerData(), data.LiveEventClientData().lastEventNumber);
  p.emplace_back("activity_name", std::string("miniseasonpass"));
  p.emplace_back("liveops_name", std::string("miniseasonpass"));
  p.emplace_back("activity_step", std::int64_t{data.SeasonPassStep()});
  return p;
}

NuvelaRewardPassEvent::Parameters NuvelaRewardPassEvent::GetOnPurchaseGoldenTicket(const std::string& sku) const {
  Parameters p = GetRewardPassEventParameters();
  p.emplace_back("item_type", std::string("purchase"));
  p.emplace_back("item_name", sku);
  p.emplace_back("activity_type", std::string("gold"));
  return p;
}

NuvelaRewardPassEvent::Parameters NuvelaRewardPassEvent::GetOnClaimReward(bool isGoldenTicketReward,
                                                                          const app::RewardContent& rewardContent,
                                                                          int scenarioNumber) const {
  // The item type first: a reward the schema has no name for sends nothing.
  std::string itemType = GetItemType(rewardContent);
  // The base is built only after the item type is known, so an unsupported reward throws before
  // the stored pass is read.
  Parameters p = GetRewardPassEventParameters();
  p.emplace_back("item_type", std::move(itemType));
  p.emplace_back("activity_type", std::string(isGoldenTicketReward ? "gold" : "normal"));
  if (rewardContent.rewardType == RewardType::Scenario) {
    // Here item_name is an integer, while the life limit branch sends text under the same key.
    // Resource and chest rewards get no item_name at all; their contents are described by
    // GetTransactionDetails.
    p.emplace_back("item_name", std::int64_t{scenarioNumber});
  } else if (rewardContent.rewardType == RewardType::LifeLimitIncrease) {
    // The schema names the perk by its authored size, whatever limit the game configures.
    p.emplace_back("item_name", std::string("8heart"));
    // Sent as text, not as a number, unlike the integer transaction_id that follows.
    p.emplace_back("amount", std::string("8"));
    p.emplace_back("transaction_id", std::int64_t{0});
  }
  return p;
}

std::vector<TransactionData> NuvelaRewardPassEvent::GetTransactionDetails(const app::RewardContent& rewardContent) {
  std::vector<TransactionData> transactions;
  if (rewardContent.rewardType == RewardType::Resource) {
    transactions.push_back({TransactionType::Source, rewardContent.resourceType, rewardContent.amount});
  } else if (rewardContent.rewardType == RewardType::Chest) {
    // Items are neither merged nor filtered: a chest with 3 coins and then 2 coins gives two
    // transactions, of 3 and 2, and an empty chest gives an empty list.
    for (const app::ShopItem& item : rewardContent.chestItems) {
      transactions.push_back({TransactionType::Source, item.ResourceType, item.Count});
    }
  }
  return transactions;
}

// The reward type is decided first, and the resource type is looked at only for Resource rewards.
// For example, a Coin resource gives "currency", but a chest holding coins gives "chest".
std::string NuvelaRewardPassEvent::GetItemType(const app::RewardContent& rewardContent) {
  switch (rewardContent.rewardType) {
    case RewardType::Resource:
      switch (rewardContent.resourceType) {
        case ResourceType::BombBlasterPowerUp:
        case ResourceType::RainbowPowerUp:
        case ResourceType::DoubleRocketPowerUp:
        case ResourceType::HammerBooster:
        case ResourceType::HandBooster:
        case ResourceType::LineBlastBooster:
        case ResourceType::InfiniteBombBlaster:
        case ResourceType::InfiniteRainbow:
        case ResourceType::InfiniteDoubleRocket:
        case ResourceType::ExtraMoveBooster:
          return "powerups";
        case ResourceType::Star:
        case ResourceType::Coin:
        case ResourceType::InfiniteLife:
        case ResourceType::Life:
          return "currency";
        // A resource type newly added to the pass ends up here and throws until it is listed in
        // one of the groups above.
        default:
          throw std::out_of_range("type: " + std::to_string(static_cast<int>(rewardContent.resourceType)) +
                                  " is not a reward pass resource");
      }
    case RewardType::Scenario:
      return "meta";
    case RewardType::LifeLimitIncrease:
      return "8heart";
    case RewardType::Chest:
      return "chest";
  }
  // Reached only when the reward type matches no case, such as a number cast to the enum; every
  // listed case returns or throws.
  throw std::out_of_range("rewardType: " + std::to_string(static_cast<int>(rewardContent.rewardType)) +
                          " is not a reward type");
}

// Must name the same reward types that GetTransactionDetails handles. It looks at the type alone,
// so a chest without items still gives true although its transaction list is empty.
bool NuvelaRewardPassEvent::HasSource(const app::RewardContent& rewardContent) {
  return rewardContent.rewardType == RewardType::Resource || rewardContent.rewardType == RewardType::Chest;
}

}  // namespace tilvane::analytics
