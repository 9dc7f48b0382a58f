/*
 * Routes calls on the pass events' interfaces to the feature objects behind them, choosing between
 * the season pass and the reward pass where both exist. The container calls Inject once it has
 * made an adapter; until then the pointers are null. Targets are requested as optional, so each
 * forwarding method tests its pointer first: with no target bound, a report or gift is dropped
 * without an error and the activity query answers false. The adapters hold no state beyond these
 * pointers.
 */
#include "app/composition/PassAdapters.h"

#include "analytics/RewardPassEventEmitter.h"
#include "analytics/SeasonPassEventEmitter.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "storage/ChatMessage.h"
#include "teams/ChatSpecialMessageCacher.h"

namespace tilvane::app {

void PassAnalyticsAdapter::Inject(di::Injector& in) { in.Optional(_seasonPass).Optional(_rewardPass); }

void PassAnalyticsAdapter::OnPurchaseGoldenTicket(live_events::LiveEventType pass, const std::string& sku) {
  // Just RewardPass is tested for, so any other event type lands on the season pass emitter. A
  // third kind of pass would need its own branch here and in the two claim methods below.
  if (pass == live_events::LiveEventType::RewardPass) {
    if (_rewardPass) _rewardPass->OnPurchaseGoldenTicket(sku);
  } else if (_seasonPass) {
    // The pass type is used up by the choice of emitter and not passed on; the emitter gets the
    // sku alone.
    _seasonPass->OnPurchaseGoldenTicket(sku);
  }
}

void PassAnalyticsAdapter::OnClaimReward(live_events::LiveEventType pass, bool isGoldenTicketReward,
                                         const RewardContent& rewardContent, int scenarioNumber) {
  if (pass == live_events::LiveEventType::RewardPass) {
    if (_rewardPass) _rewardPass->OnClaimReward(isGoldenTicketReward, rewardContent, scenarioNumber);
  } else if (_seasonPass) {
    _seasonPass->OnClaimReward(isGoldenTicketReward, rewardContent, scenarioNumber);
  }
}

void PassAnalyticsAdapter::OnClaimFinalChestReward(live_events::LiveEventType pass, const std::vector<ShopItem>& items) {
  if (pass == live_events::LiveEventType::RewardPass) {
    if (_rewardPass) _rewardPass->OnClaimFinalChestReward(items);
  } else if (_seasonPass) {
    _seasonPass->OnClaimFinalChestReward(items);
  }
}

void PassChatGiftAdapter::Inject(di::Injector& in) { in.Optional(_cacher); }

void PassChatGiftAdapter::CacheSpecialBaseSeasonPassMessage(std::int64_t expirationDate, int messageType) {
  // The interface carries the message type as a plain int, which keeps the teams' enum out of it.
  // The cast checks no range, so the caller must pass a value of teams::MessageType.
  if (_cacher) _cacher->CacheSpecialBaseSeasonPassMessage(expirationDate, static_cast<teams::MessageType>(messageType));
}

void PassEventsActivityAdapter::Inject(di::Injector& in) { in.Optional(_seasonPass).Optional(_rewardPass); }

bool PassEventsActivityAdapter::IsAnyPassActive() const {
  // One running pass is enough, and the reward pass is not asked when the season pass is active.
  return (_seasonPass && _seasonPass->IsEventActive()) || (_rewardPass && _rewardPass->IsEventActive());
}

}  // namespace tilvane::app
