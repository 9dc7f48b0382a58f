/*
 * Passes the economy's calls on to the feature managers and analytics emitters that answer them,
 * adapting the arguments where the two sides differ. Each adapter's Inject fills its pointers and
 * has to run before its other methods. Members requested through Optional are tested for null
 * wherever they are used, and a null one means the call is skipped; members requested plainly are
 * dereferenced without a test. The adapters keep no state beyond these members, so each answer
 * reflects the managers at the moment of the call.
 */
#include "app/composition/EconomyAdapters.h"

#include "analytics/BusinessEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "analytics/SponsoringEventEmitter.h"

#include <algorithm>
#include <cstdint>

#include "app/config/NLConfigs.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/ShopPackage.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/ShopManager.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"

namespace tilvane::app {

void LuckyBetRewardAdapter::Inject(di::Injector& in) { in(_luckyBetManager); }

int LuckyBetRewardAdapter::GetRewardCount(int reward) { return _luckyBetManager->GetRewardCount(reward); }

void PassLifeLimitAdapter::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_rewardPass)
      .Optional(_seasonPass)
      .Optional(_rewardPassConfigs)
      .Optional(_seasonPassConfigs);
}

// An empty result means that neither pass raises the limit, which is not the same as a limit of
// zero. The first pass that qualifies wins and the two limits are not compared: with both raised,
// 8 from the reward pass and 10 from the season pass, the answer is 8.
std::optional<int> PassLifeLimitAdapter::GetRaisedLifeLimit() const {
  // Both configurations name the field seasonPassMaxLifeLimit, so take care to read it from the
  // one that belongs to the pass being asked.
  if (_rewardPass && _rewardPassConfigs && _rewardPass->IsLifeLimitIncreased()) return _rewardPassConfigs->seasonPassMaxLifeLimit;
  if (_seasonPass && _seasonPassConfigs && _seasonPass->IsLifeLimitIncreased()) return _seasonPassConfigs->seasonPassMaxLifeLimit;
  return std::nullopt;
}

void IsolateModeShopAdapter::Inject(di::Injector& in) { in(_iapManager)(_shopManager); }
void IsolateModeShopAdapter::DeActivePrimaryIAP() { _iapManager->DeActivePrimaryIAP(); }
void IsolateModeShopAdapter::DeactivateShop() { _shopManager->DeactivateShop(); }

void NLTicketRefillAdapter::Inject(di::Injector& in) { in(_nlTicketManager).Optional(_nlConfigs); }

// The manager takes a change, not a new total, hence the subtraction: with a maximum of 5 and 2
// tickets held it is given 3, and with 5 held it is given 0.
void NLTicketRefillAdapter::RefillNLTickets() {
  // Without the configuration there is no maximum to fill up to, so the tickets stay as they are.
  if (_nlConfigs == nullptr) return;
  // The refill fills to the maximum and leaves the charge time as it is.
  _nlTicketManager->ChangeNumberOfNLTickets(_nlConfigs->maxNLTicket - _nlTicketManager->GetNumberOfCurrentTickets());
}

void SquidGameMissionsAdapter::Inject(di::Injector& in) { in(_squidGameMissionsManager)(_newSquidGameMissionsManager); }

// The coins themselves are the progress: collecting 50 reports 50 to each manager, not one
// collection.
void SquidGameMissionsAdapter::CountCollectedCoins(int coins) {
  _squidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::CollectCoins, coins);
  _newSquidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::CollectCoins, coins);
}

// Purchases take the managers' infinite progression call instead of the ordinary one, with the
// price as the amount, so a price of 300 reports 300.
void SquidGameMissionsAdapter::CountPurchase(int price) {
  _squidGameMissionsManager->HandleInfiniteMissionProgression(app::SquidGameMissionType::Purchase, price);
  _newSquidGameMissionsManager->HandleInfiniteMissionProgression(app::SquidGameMissionType::Purchase, price);
}

// Shared path for events that count once per occurrence, whatever their price or size. A new
// mission of that kind should go through here so that both managers hear of it.
void SquidGameMissionsAdapter::Count(app::SquidGameMissionType type) {
  _squidGameMissionsManager->HandleMissionProgression(type, 1);
  _newSquidGameMissionsManager->HandleMissionProgression(type, 1);
}

void SquidGameMissionsAdapter::CountChainOfferPurchase() { Count(app::SquidGameMissionType::ChainOfferPurchase); }

void SquidGameMissionsAdapter::CountProgressiveDiscountStep() { Count(app::SquidGameMissionType::ProgressiveDiscountStep); }

void SquidGameMissionsAdapter::CountProgressiveDiscountPurchase() {
  Count(app::SquidGameMissionType::ProgressiveDiscountPurchase);
}

void SquidGameMissionsAdapter::CountEndlessTreasureCard() { Count(app::SquidGameMissionType::EndlessTreasureStep); }

void EconomyAnalyticsAdapter::Inject(di::Injector& in) {
  in.Optional(_business).Optional(_resources).Optional(_sponsoring);
}

// One purchase gives one business report and a resource report for each coin item. A package with
// 500 coins, 100 coins and a booster sends two resource reports, 500 and 100, both under the
// package's SKU.
void EconomyAnalyticsAdapter::Purchase(const app::ShopPackage& package, const std::string& purchaseToken) {
  if (_business != nullptr) _business->Purchase(package, purchaseToken);
  // Tested only after the business report, so that a missing resource emitter does not suppress
  // it.
  if (_resources == nullptr) return;
  for (const app::ShopItem& item : package.Items)
    if (item.ResourceType == app::ResourceType::Coin) _resources->SourceGemFromShopPurchase(package.SKU, item.Count);
}

void EconomyAnalyticsAdapter::SinkBoosterOrPowerUp(app::ResourceType type, int count, bool isPrepaid) {
  if (_resources != nullptr) _resources->SinkBoosterOrPowerUp(type, count, isPrepaid);
}

void EconomyAnalyticsAdapter::SinkCoins(int amount) {
  if (_resources != nullptr) _resources->SinkCoins(amount);
}

void EconomyAnalyticsAdapter::BuyBoosterOrPowerUp(app::ResourceType type, int count, int price, bool isPrepaid,
                                                  app::CoreLevelContext context) {
  if (_resources != nullptr) _resources->BuyBoosterOrPowerUp(type, count, price, isPrepaid, context);
}

// A life purchase is two movements: the price goes out as a sink and the lives come in as a
// source. For 5 lives at 900, the first call gets 900 and the second gets 5 and 900.
void EconomyAnalyticsAdapter::LivesBought(int count, int price) {
  if (_resources == nullptr) return;
  _resources->SinkGemForRefillLife(price);
  _resources->SourceLifeOnBuy(count, price);
}

void EconomyAnalyticsAdapter::SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) {
  if (_resources != nullptr) _resources->SourceResourcesFromLuckyWheel(step, items);
}

void EconomyAnalyticsAdapter::SponsoredLuckyWheelRewardClaimed(int step, const std::vector<app::ShopItem>& items) {
  if (_sponsoring != nullptr) _sponsoring->OnLuckyWheelRewardClaim(step, items);
}

}  // namespace tilvane::app
