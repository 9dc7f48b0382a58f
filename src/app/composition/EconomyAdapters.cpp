#include "app/composition/EconomyAdapters.h"

#include <algorithm>
#include <cstdint>

#include "app/config/NLConfigs.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/ShopPackage.h"
#include "economy/offers/LuckyBetManager.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/NLTicketManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/di/Injector.h"
#include "platform/services/AnalyticsRecorder.h"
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

std::optional<int> PassLifeLimitAdapter::GetRaisedLifeLimit() const {
  if (_rewardPass && _rewardPassConfigs && _rewardPass->IsLifeLimitIncreased()) return _rewardPassConfigs->seasonPassMaxLifeLimit;
  if (_seasonPass && _seasonPassConfigs && _seasonPass->IsLifeLimitIncreased()) return _seasonPassConfigs->seasonPassMaxLifeLimit;
  return std::nullopt;
}

void NLTicketRefillAdapter::Inject(di::Injector& in) { in(_nlTicketManager).Optional(_nlConfigs); }

void NLTicketRefillAdapter::RefillNLTickets() {
  if (_nlConfigs == nullptr) return;
  _nlTicketManager->Tickets = std::max(_nlTicketManager->Tickets, _nlConfigs->maxNLTicket);
}

void SquidGameMissionsAdapter::Inject(di::Injector& in) { in(_squidGameMissionsManager)(_newSquidGameMissionsManager); }

void SquidGameMissionsAdapter::CountCollectedCoins(int coins) {
  _squidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::CollectCoins, coins);
  _newSquidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::CollectCoins, coins);
}

void SquidGameMissionsAdapter::CountPurchase(int price) {
  _squidGameMissionsManager->HandleInfiniteMissionProgression(app::SquidGameMissionType::Purchase, price);
  _newSquidGameMissionsManager->HandleInfiniteMissionProgression(app::SquidGameMissionType::Purchase, price);
}

void SquidGameMissionsAdapter::CountChainOfferPurchase() {
  _squidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::ChainOfferPurchase, 1);
  _newSquidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::ChainOfferPurchase, 1);
}

void SquidGameMissionsAdapter::CountProgressiveDiscountStep() {
  _squidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::ProgressiveDiscountStep, 1);
  _newSquidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::ProgressiveDiscountStep, 1);
}

void EconomyAnalyticsAdapter::Inject(di::Injector& in) { in.Optional(_recorder); }

void EconomyAnalyticsAdapter::Purchase(const app::ShopPackage& package, const std::string& /*purchaseToken*/) {
  if (_recorder == nullptr) return;
  const int price = package.HasDiscount ? package.DiscountedPrice : package.Price;
  _recorder->Record({BusinessService,
                     "purchase",
                     {{"package_id", package.UniqueId},
                      {"sku", package.SKU},
                      {"price", std::int64_t{price}},
                      {"value", std::int64_t{package.value}}}});
}

void EconomyAnalyticsAdapter::SinkBoosterOrPowerUp(app::ResourceType type, int count, bool isPrepaid) {
  if (_recorder == nullptr) return;
  _recorder->Record({ResourceService,
                     "sink_booster_or_power_up",
                     {{"resource", std::int64_t{static_cast<int>(type)}},
                      {"count", std::int64_t{count}},
                      {"is_prepaid", isPrepaid}}});
}

void EconomyAnalyticsAdapter::SinkCoins(int amount) {
  if (_recorder == nullptr) return;
  _recorder->Record({ResourceService,
                     "sink",
                     {{"resource", std::int64_t{static_cast<int>(app::ResourceType::Coin)}},
                      {"amount", std::int64_t{amount}}}});
}

void EconomyAnalyticsAdapter::SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) {
  if (_recorder == nullptr) return;
  for (const app::ShopItem& item : items)
    _recorder->Record({ResourceService,
                       "source",
                       {{"origin", std::string("lucky_wheel")},
                        {"step", std::int64_t{step}},
                        {"resource", std::int64_t{static_cast<int>(item.ResourceType)}},
                        {"amount", std::int64_t{item.Count}}}});
}

}  // namespace tilvane::app
