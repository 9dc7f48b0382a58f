#include "app/composition/EconomyAdapters.h"

#include <algorithm>

#include "app/config/NLConfigs.h"
#include "economy/offers/LuckyBetManager.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/NLTicketManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void LuckyBetRewardAdapter::Inject(di::Injector& in) { in(_luckyBetManager); }

int LuckyBetRewardAdapter::GetRewardCount(int reward) { return _luckyBetManager->GetRewardCount(reward); }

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

}  // namespace tilvane::app
