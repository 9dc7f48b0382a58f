#include "app/composition/EconomyAdapters.h"

#include <algorithm>

#include "app/config/NLConfigs.h"
#include "economy/offers/LuckyBetManager.h"
#include "live_events/NLTicketManager.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void LuckyBetRewardAdapter::Inject(di::Injector& in) { in(_luckyBetManager); }

int LuckyBetRewardAdapter::GetRewardCount(int reward) { return _luckyBetManager->GetRewardCount(reward); }

void NLTicketRefillAdapter::Inject(di::Injector& in) { in(_nlTicketManager).Optional(_nlConfigs); }

void NLTicketRefillAdapter::RefillNLTickets() {
  if (_nlConfigs == nullptr) return;
  _nlTicketManager->Tickets = std::max(_nlTicketManager->Tickets, _nlConfigs->maxNLTicket);
}

}  // namespace tilvane::app
