// Adjust's providers of the core families: each operation sends its in-house map with its token, plain, with
// its transactions or as the purchase's revenue event.
#include <string>

#include "analytics/AdjustEventConstants.h"
#include "analytics/AdjustEventHelper.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "analytics/AdjustTechnicalEventEmitter.h"
#include "analytics/NuvelaTechnicalEvent.h"
#include "analytics/AdjustTutorialEventEmitter.h"
#include "analytics/NuvelaTutorialEvent.h"
#include "analytics/AdjustMonetizationEventEmitter.h"
#include "analytics/NuvelaMonetizationEvent.h"
#include "analytics/AdjustDesignEventEmitter.h"
#include "analytics/NuvelaDesignEvent.h"
#include "analytics/AdjustMetaProgressEventEmitter.h"
#include "analytics/NuvelaMetaProgressEvent.h"
#include "analytics/AdjustMiniGameEventEmitter.h"
#include "analytics/NuvelaMiniGameEvent.h"
#include "analytics/AdjustAdNetworkEventEmitter.h"
#include "analytics/NuvelaAdNetworkEvent.h"
#include "analytics/AdjustSponsoringEventEmitter.h"
#include "analytics/NuvelaSponsoringEvent.h"
#include "analytics/AdjustCoreGameEventEmitter.h"
#include "analytics/AdjustResourceEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/NuvelaCoreGameEvent.h"
#include "analytics/NuvelaResourceEvent.h"

namespace tilvane::analytics {

// ---- AdjustTechnicalEventEmitter

void AdjustTechnicalEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
// The operations read the helper, family and tokens without a null test, so Inject must have
// filled them before the first event.
void AdjustTechnicalEventEmitter::OnFirstAppOpen() {
  _helper->TrackAdjustEvent(_tokens->FirstLoadEventToken, _family->GetOnFirstAppOpen());
}
void AdjustTechnicalEventEmitter::OnAppOpen() {
  _helper->TrackAdjustEvent(_tokens->AppOpenEventToken, _family->GetOnAppOpen());
}

// ---- AdjustTutorialEventEmitter

void AdjustTutorialEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
void AdjustTutorialEventEmitter::OnTutorialStart() {
  _helper->TrackAdjustEvent(_tokens->TutorialStartEventToken, _family->GetOnTutorialStart());
}
void AdjustTutorialEventEmitter::OnTutorialFinish() {
  _helper->TrackAdjustEvent(_tokens->TutorialFinishEventToken, _family->GetOnTutorialFinish());
}
void AdjustTutorialEventEmitter::OnTutorialStep(const TutorialStepAnalyticData& data) {
  _helper->TrackAdjustEvent(_tokens->TutorialEventToken, _family->GetOnTutorialStep(data));
}

// ---- AdjustMonetizationEventEmitter

void AdjustMonetizationEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
// Price and currency are used twice, to build the map and again as arguments of the revenue call,
// so the two must stay the same pair of values.
void AdjustMonetizationEventEmitter::Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken, float price, const std::string& currency) {
  // The numbered lines bracket the two calls: a log that ends at 1 means GetPurchase did not
  // return, one that ends at 2 means the revenue call did not.
  app::LogHelper::WriteLog("[Adjust] 1 before purchase");
  const EventParameters map = _family->GetPurchase(shopPackage, purchaseToken, price, currency);
  app::LogHelper::WriteLog("[Adjust] 2 get purchase dict");
  _helper->TrackAdjustRevenueEvent(_tokens->PurchaseEventToken, map, price, currency);
  app::LogHelper::WriteLog("[Adjust] 3 after purchase dict");
}
// Does nothing, so a domestic purchase adds no event and no revenue here.
void AdjustMonetizationEventEmitter::DomesticPurchase(const app::ShopPackage&, const std::string&, float, const std::string&) {}
// A plain event, not a revenue one: the price goes into the map request alone, so a failed
// purchase is not sent as revenue.
void AdjustMonetizationEventEmitter::PurchaseFailed(const app::ShopPackage& shopPackage, float price) {
  _helper->TrackAdjustEvent(_tokens->PurchaseFailedEventToken, _family->GetPurchaseFailed(shopPackage, price));
}
void AdjustMonetizationEventEmitter::FirstPurchase(const app::ShopPackage& shopPackage, float price) {
  _helper->TrackAdjustEvent(_tokens->FirstPurchaseEventToken, _family->GetFirstPurchase(shopPackage, price));
}
void AdjustMonetizationEventEmitter::RewardClaim() {
  _helper->TrackAdjustEvent(_tokens->RewardClaimToken, _family->GetRewardClaim());
}

// ---- AdjustDesignEventEmitter

void AdjustDesignEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
void AdjustDesignEventEmitter::ShopOpenOnCoinBarClick() {}
void AdjustDesignEventEmitter::ShopOpenOnNoGem() {}
void AdjustDesignEventEmitter::ShopOpen() {
  _helper->TrackAdjustEvent(_tokens->ShopOpenEventToken, _family->GetShopOpen());
}
void AdjustDesignEventEmitter::RateUsClose() {
  _helper->TrackAdjustEvent(_tokens->RateUsCloseEventToken, _family->GetRateUsClose());
}
void AdjustDesignEventEmitter::RateUsConfirm() {
  _helper->TrackAdjustEvent(_tokens->RateUsConfirmEventToken, _family->GetRateUsConfirm());
}
// The three follow operations send the same token with a map requested without arguments, so the
// network that was followed is not passed on from here.
void AdjustDesignEventEmitter::OnFollowTelegram() {
  _helper->TrackAdjustEvent(_tokens->SocialFlowEventToken, _family->GetSocialFlow());
}
void AdjustDesignEventEmitter::OnFollowInstagram() {
  _helper->TrackAdjustEvent(_tokens->SocialFlowEventToken, _family->GetSocialFlow());
}
void AdjustDesignEventEmitter::OnFollowFacebook() {
  _helper->TrackAdjustEvent(_tokens->SocialFlowEventToken, _family->GetSocialFlow());
}
void AdjustDesignEventEmitter::OnEnterInvitationCode() {}

// ---- AdjustMetaProgressEventEmitter

void AdjustMetaProgressEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
void AdjustMetaProgressEventEmitter::TaskReady(const TaskProgressEvent& task) {
  _helper->TrackAdjustEvent(_tokens->TaskReadyEventToken, _family->GetTaskReady(task.taskNumber));
}
// The stars go along with the task number, and the family answers with a map and a list of
// transactions, hence the transaction call where TaskReady uses the plain one.
void AdjustMetaProgressEventEmitter::TaskDone(const TaskProgressEvent& task) {
  auto [map, transactions] = _family->GetTaskDone(task.taskNumber, task.stars);
    _helper->TrackEventWithTransactions(_tokens->TaskDoneEventToken, map, transactions);
}
// Three of the arguments are int and three are bool, so a swapped pair would still compile and put
// wrong values in the map; keep the order the family expects.
void AdjustMetaProgressEventEmitter::DialogueSkip(int dialogueNumber, const std::string& characterName, int taskNum, bool isTaskFirstPart, int stepNum, bool skipAll, bool isMandatory) {
  _helper->TrackAdjustEvent(_tokens->DialogueSkipEventToken, _family->GetDialogueSkip(dialogueNumber, characterName, taskNum, isTaskFirstPart, stepNum, skipAll, isMandatory));
}
void AdjustMetaProgressEventEmitter::ObjectVariation(const std::string& objectName, int variationIndex, int taskNumber) {
  _helper->TrackAdjustEvent(_tokens->TaskReadyEventToken, _family->GetObjectVariation(objectName, variationIndex, taskNumber));
}

// ---- AdjustMiniGameEventEmitter

void AdjustMiniGameEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
// Mini-games reuse the core levels' tokens for load, win, defeat, exit and result choice, so the
// token alone does not tell the two apart. An empty levelNumber is passed through as it is, not
// replaced by a number.
void AdjustMiniGameEventEmitter::OnLoadMatch(int loseCount, std::optional<int> levelNumber) {
  _helper->TrackAdjustEvent(_tokens->LoadMatchEventToken, _family->GetLoadMatch(loseCount, levelNumber));
}
// A skipped level is also reported as a win, marked by isSkipped. Unlike the core-level win it
// carries no transactions.
void AdjustMiniGameEventEmitter::OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) {
  _helper->TrackAdjustEvent(_tokens->WinEventToken, _family->GetWin(isSkipped, retryCount, levelNumber));
}
void AdjustMiniGameEventEmitter::OnLoseLevel(int retryCount, std::optional<int> levelNumber) {
  _helper->TrackAdjustEvent(_tokens->DefeatEventToken, _family->GetDefeat(retryCount, levelNumber));
}
void AdjustMiniGameEventEmitter::OnExit(std::optional<int> levelNumber) {
  _helper->TrackAdjustEvent(_tokens->ExitMatchEventToken, _family->GetExit(levelNumber));
}
void AdjustMiniGameEventEmitter::ResultChoices(std::optional<int> levelNumber) {
  _helper->TrackAdjustEvent(_tokens->ResultChoiceEventToken, _family->GetResultChoices(levelNumber));
}

// ---- AdjustAdNetworkEventEmitter

void AdjustAdNetworkEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
void AdjustAdNetworkEventEmitter::OnAdReady(storage::AdZone adZone) {
  _helper->TrackAdjustEvent(_tokens->AdReadyEventToken, _family->GetOnAdReady(adZone));
}
void AdjustAdNetworkEventEmitter::OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  _helper->TrackAdjustEvent(_tokens->AdRequestEventToken, _family->GetOnAdRequest(adZone, adNetwork));
}
void AdjustAdNetworkEventEmitter::OnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  _helper->TrackAdjustEvent(_tokens->AdIncompleteEventToken, _family->GetOnAdIncomplete(adZone, adNetwork));
}
void AdjustAdNetworkEventEmitter::OnAdNotAvailable(storage::AdZone adZone) {
  _helper->TrackAdjustEvent(_tokens->AdNotAvailableEventToken, _family->GetOnAdNotAvailable(adZone));
}
// The reward stays out of the map request: it becomes the transaction list through a static call
// on the family class, while the map is built from zone and network.
void AdjustAdNetworkEventEmitter::OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward, storage::AdNetwork adNetwork) {
  _helper->TrackEventWithTransactions(_tokens->AdCompleteEventToken, _family->GetOnAdComplete(adZone, adNetwork),
                                      NuvelaAdNetworkEvent::GetTransactionDetails(reward));
}

// ---- AdjustSponsoringEventEmitter

void AdjustSponsoringEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
// The rewards reach the family whatever the flag says; hasReward then decides in Send whether the
// resulting transactions are sent or dropped.
void AdjustSponsoringEventEmitter::OnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward) {
  Send(_family->GetOnHudButtonClicked(rewards, hasLink, hasReward), hasReward);
}
void AdjustSponsoringEventEmitter::OnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t letterId) {
  Send(_family->GetOnLetterLinkClick(reward, hasLink, hasReward, letterId), hasReward);
}
void AdjustSponsoringEventEmitter::OnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t mapObjectId) {
  Send(_family->GetOnMapObjectClick(reward, hasLink, hasReward, mapObjectId), hasReward);
}
// A banner click has no reward, so it skips Send and uses the plain call. The token is a static
// member, not a field of the injected object, and is the same for all sponsoring events; the map
// has to tell them apart.
void AdjustSponsoringEventEmitter::OnTaskListSideBannerClick(bool hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnTaskListSideBannerClick(hasLink));
}
void AdjustSponsoringEventEmitter::OnTaskListBannerClick(bool hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnTaskListBannerClick(hasLink));
}
void AdjustSponsoringEventEmitter::OnVideoAdReady(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnVideoAdReady(adZone, sponsorName, hasLink));
}
void AdjustSponsoringEventEmitter::OnVideoAdRequest(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnVideoAdRequest(adZone, sponsorName, hasLink));
}
void AdjustSponsoringEventEmitter::OnVideoAdIncomplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnVideoAdIncomplete(adZone, sponsorName, hasLink));
}
// hasLink may be empty here, unlike in the other video operations, and goes to the family as it
// is; turning empty into false would lose that third state.
void AdjustSponsoringEventEmitter::OnVideoAdNotAvailable(storage::AdZone adZone, const std::string& sponsorName, std::optional<bool> hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnVideoAdNotAvailable(adZone, sponsorName, hasLink));
}
// The flag is a literal true because this operation takes a reward item by its signature; ready,
// request and incomplete take none and use the plain call.
void AdjustSponsoringEventEmitter::OnVideoAdComplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink, const app::ShopItem& rewardItem) {
  Send(_family->GetOnVideoAdComplete(adZone, sponsorName, hasLink, rewardItem), true);
}
// There is no hasReward flag, so an empty items list still goes through the transaction call.
void AdjustSponsoringEventEmitter::OnLuckyWheelRewardClaim(std::int32_t step, const std::vector<app::ShopItem>& items) {
  Send(_family->GetOnLuckyWheelRewardClaim(step, items), true);
}
void AdjustSponsoringEventEmitter::OnRemoteTaskSeen(std::int32_t id, bool hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnRemoteTaskSeen(id, hasLink));
}
void AdjustSponsoringEventEmitter::OnLuckyWheelTaskSeen(std::int32_t id, bool hasLink) {
  _helper->TrackAdjustEvent(std::string(AdjustEventConstants::SponsoringToken), _family->GetOnLuckyWheelTaskSeen(id, hasLink));
}

// Picks the helper call for the sponsoring events that can carry rewards. The pair is taken by
// value, so it stays alive until the helper returns. With withTransactions false, event.second is
// ignored even when filled: two transactions and a false flag give a plain event.
void AdjustSponsoringEventEmitter::Send(std::pair<EventParameters, std::vector<TransactionData>> event, bool withTransactions) {
  const std::string token = AdjustEventConstants::SponsoringToken;
  if (withTransactions) _helper->TrackEventWithTransactions(token, event.first, event.second);
  else _helper->TrackAdjustEvent(token, event.first);
}

// ---- levels and resources



using app::ResourceType;

// Also needs the level data: MovePurchased and the three booster operations read _data, so it must
// be bound and current when they run.
void AdjustCoreGameEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens)(_data); }

void AdjustCoreGameEventEmitter::Start(const board::LevelModel& level, app::CoreLevelContext context) {
  _helper->TrackAdjustEvent(_tokens->LoadMatchEventToken, _family->GetStart(level, context));
}

void AdjustCoreGameEventEmitter::Exit(const board::LevelModel& level, int remainingMoves, app::CoreLevelContext context) {
  _helper->TrackAdjustEvent(_tokens->ExitMatchEventToken, _family->GetExit(level, remainingMoves, context));
}

// The level number is ignored. The level comes from _data->LevelModel, so the map describes
// whichever level the shared data holds at the time of the call, and that data must not have moved
// on to another level first.
void AdjustCoreGameEventEmitter::MovePurchased(std::int32_t /*level*/, bool isWin, std::int32_t turn) {
  auto [map, transactions] = _family->GetMovePurchased(_data->LevelModel, isWin, turn);
  _helper->TrackEventWithTransactions(_tokens->ExtraMovesEventToken, map, transactions);
}

// Common end of the six Consumed operations. isBooster and the average are not checked against
// type, so callers must keep them in step: true with a stored average for boosters, false with 0
// for power-ups.
void AdjustCoreGameEventEmitter::PowerUp(ResourceType type, int count, bool isBooster, float averageRemainedTarget) {
  auto [map, transactions] = _family->GetPowerUp(type, count, isBooster, averageRemainedTarget);
  _helper->TrackEventWithTransactions(_tokens->PowerUpEventToken, map, transactions);
}

// The unnamed first and last arguments are not used. With count 2 and a stored average of 3.5 this
// becomes PowerUp(HammerBooster, 2, true, 3.5).
void AdjustCoreGameEventEmitter::ConsumedHammerBoosters(std::int32_t, std::int32_t count, bool) {
  PowerUp(ResourceType::HammerBooster, count, true, _data->AverageRemainedTargetOnHammerBooster);
}
// The operation and the average say sledgehammer while the resource type is LineBlastBooster; the
// glove below is paired with HandBooster in the same way. Keep these pairings when either name
// changes.
void AdjustCoreGameEventEmitter::ConsumedSledgehammerBoosters(std::int32_t, std::int32_t count, bool) {
  PowerUp(ResourceType::LineBlastBooster, count, true, _data->AverageRemainedTargetOnSledgehammerBooster);
}
void AdjustCoreGameEventEmitter::ConsumedGloveBoosters(std::int32_t, std::int32_t count, bool) {
  PowerUp(ResourceType::HandBooster, count, true, _data->AverageRemainedTargetOnGloveBooster);
}
// 0.0f fills the average for the three power-ups, as none is read from _data for them; it is not a
// measured value.
void AdjustCoreGameEventEmitter::ConsumedRainbowPowerUps(std::int32_t, std::int32_t count, bool) {
  PowerUp(ResourceType::RainbowPowerUp, count, false, 0.0f);
}
void AdjustCoreGameEventEmitter::ConsumedBombBlasterPowerUps(std::int32_t, std::int32_t count, bool) {
  PowerUp(ResourceType::BombBlasterPowerUp, count, false, 0.0f);
}
void AdjustCoreGameEventEmitter::ConsumedDoublePlanePowerUps(std::int32_t, std::int32_t count, bool) {
  PowerUp(ResourceType::DoubleRocketPowerUp, count, false, 0.0f);
}

// An aborted level goes out under the same token as a lost one; isLevelAbort in the map request is
// what separates them.
void AdjustCoreGameEventEmitter::Defeat(const board::LevelModel& level, bool isLevelAbort, app::CoreLevelContext context) {
  auto [map, transactions] = _family->GetDefeat(level, isLevelAbort, context);
  _helper->TrackEventWithTransactions(_tokens->DefeatEventToken, map, transactions);
}

// remainingMoves is dropped, and the last two arguments change places: the family takes the
// context before the score.
void AdjustCoreGameEventEmitter::Win(const board::LevelModel& level, std::int32_t /*remainingMoves*/,
                                     std::int32_t finalScore, app::CoreLevelContext context) {
  auto [map, transactions] = _family->GetWin(level, context, finalScore);
  _helper->TrackEventWithTransactions(_tokens->WinEventToken, map, transactions);
}

void AdjustCoreGameEventEmitter::ResultChoice(const board::LevelModel& level, app::CoreLevelContext context) {
  _helper->TrackAdjustEvent(_tokens->ResultChoiceEventToken, _family->GetResultChoice(level, context));
}

void AdjustResourceEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }

// Accepts an origin as a name or as its number in decimal text, matched exactly. "Hammer" and "4"
// both give the value 4; "hammer", "04", "10" and an empty string match nothing and give None.
InventoryFailedOrigin AdjustResourceEventEmitter::ParseOrigin(const std::string& origin) {
  // A name's position is the value cast to the enum, so the order must follow
  // InventoryFailedOrigin, and a new origin needs its name at the matching index.
  static constexpr const char* Names[] = {"None", "Rainbow", "BombBlaster", "DoubleRocket", "Hammer",
                                          "SledgeHammer", "Glove", "ExtraMove", "Heart", "Task"};
  // The bound is the table's length written by hand: a larger one would read past the end, a
  // smaller one would leave the last names unmatched.
  for (int i = 0; i < 10; ++i)
    if (origin == Names[i] || origin == std::to_string(i)) return static_cast<InventoryFailedOrigin>(i);
  // An unknown origin is not an error: InventoryFailed still sends its event, which then looks the
  // same as one with a real None.
  return InventoryFailedOrigin::None;
}

void AdjustResourceEventEmitter::InventoryFailed(const std::string& origin, int missingCoins, int count) {
  _helper->TrackAdjustEvent(_tokens->InventoryEventToken, _family->GetInventoryFailed(ParseOrigin(origin), missingCoins, count));
}

// boxTaskNumber is not passed on. Day completion, daily reward, lucky wheel and life recharge
// share the bonus token, so the source has to be read from what the family builds.
void AdjustResourceEventEmitter::SourceResourcesFromDayComplete(int dayNumber, int /*boxTaskNumber*/,
                                                                const std::vector<app::ShopItem>& rewardItems) {
  Track(_tokens->BonusEventToken, _family->GetSourceResourcesFromDayComplete(dayNumber, rewardItems));
}

void AdjustResourceEventEmitter::SourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items) {
  Track(_tokens->BonusEventToken, _family->GetSourceResourcesFromDailyReward(day, items));
}

void AdjustResourceEventEmitter::SourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) {
  Track(_tokens->BonusEventToken, _family->GetSourceResourcesFromLuckyWheel(step, items));
}

void AdjustResourceEventEmitter::SourceLifeOnCharge(int count) {
  Track(_tokens->BonusEventToken, _family->GetSourceLifeOnCharge(count));
}

void AdjustResourceEventEmitter::SourceLifeOnBuy(int count, int price) {
  Track(_tokens->PowerUpPurchaseEventToken, _family->GetSourceLifeOnBuy(count, price));
}

// The flag is turned round: callers say whether the item was prepaid, the family is told the
// opposite, so isPrepaid true arrives as false. Dropping the negation would swap the two cases.
// The level context is unused.
void AdjustResourceEventEmitter::BuyBoosterOrPowerUp(app::ResourceType type, int count, int price, bool isPrepaid,
                                                     app::CoreLevelContext) {
  Track(_tokens->PowerUpPurchaseEventToken, _family->GetBuyBoosterOrPowerUp(type, count, price, !isPrepaid));
}

// Splits the pair for the helper's three-argument call, so the operations above can pass the
// family's result straight in. An empty transaction list takes the same path; there is no switch
// to the plain call as in the sponsoring Send.
void AdjustResourceEventEmitter::Track(const std::string& token, const EventWithTransactions& event) {
  _helper->TrackEventWithTransactions(token, event.first, event.second);
}

}  // namespace tilvane::analytics
