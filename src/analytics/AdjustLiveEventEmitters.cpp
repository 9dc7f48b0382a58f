// Adjust's live-event providers: each operation sends its in-house map under the event's token, as a start,
// a finish or a plain event.
#include <string>
#include <vector>

#include "analytics/AdjustEventConstants.h"
#include "analytics/AdjustEventHelper.h"
#include "analytics/NuvelaEventHelper.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"
#include "analytics/AdjustCatEventEmitter.h"
#include "analytics/NuvelaCatEvent.h"
#include "analytics/AdjustChainOfferEventEmitter.h"
#include "analytics/NuvelaChainOfferEvent.h"
#include "analytics/AdjustLuckyBetEventEmitter.h"
#include "analytics/NuvelaLuckyBetEvent.h"
#include "analytics/AdjustMedalRaceEventEmitter.h"
#include "analytics/NuvelaMedalRaceEvent.h"
#include "analytics/AdjustMissionsEventEmitter.h"
#include "analytics/NuvelaMissionsEvent.h"
#include "analytics/AdjustNLEventEmitter.h"
#include "analytics/NuvelaNLEvent.h"
#include "analytics/AdjustParrotEventEmitter.h"
#include "analytics/NuvelaParrotEvent.h"
#include "analytics/AdjustProgressiveDiscountEventEmitter.h"
#include "analytics/NuvelaProgressiveDiscountEvent.h"
#include "analytics/AdjustRocketCannonEventEmitter.h"
#include "analytics/NuvelaRocketCannonEvent.h"
#include "analytics/AdjustSeasonPassEventEmitter.h"
#include "analytics/NuvelaSeasonPassEvent.h"
#include "analytics/AdjustSquidGameEventEmitter.h"
#include "analytics/NuvelaSquidGameEvent.h"
#include "analytics/AdjustNewSquidGameEventEmitter.h"
#include "analytics/NuvelaNewSquidGameEvent.h"

namespace tilvane::analytics {

// ---- AdjustCatEventEmitter

void AdjustCatEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
// Returns a reference into the shared token set, not a copy, so that set must outlive the emitter.
// All operations of this emitter use the one token; only the parameters tell a start from a
// reward.
const std::string& AdjustCatEventEmitter::Token() const { return _tokens->LiveOpsCatToken; }
// Starts go through the live-event helper, which passes the map through the in-house start step
// before sending. Sending it as a plain event would skip that step.
void AdjustCatEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
// Leaves out the item name, so the finish step receives an empty optional rather than an empty
// text.
void AdjustCatEventEmitter::OnFinish() {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(), Token());
}
// Completion is a plain event: the family's map goes out without the start or finish step.
void AdjustCatEventEmitter::OnComplete() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnComplete());
}
// The index is handed to the family unchecked, so the caller is responsible for its range.
void AdjustCatEventEmitter::OnReward(int rewardIndex) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnReward(rewardIndex));
}

// ---- AdjustChainOfferEventEmitter

void AdjustChainOfferEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustChainOfferEventEmitter::Token() const { return _tokens->LiveOpsChainOfferToken; }
void AdjustChainOfferEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
void AdjustChainOfferEventEmitter::OnFinish() {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(), Token());
}
// A purchase here is a plain event under the offer's token. It carries no revenue, since it does
// not use the revenue call.
void AdjustChainOfferEventEmitter::OnPurchase(const std::string& sku, int bundleIndex) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnPurchase(sku, bundleIndex));
}
// Claims share the token with purchases, so the map built by the family has to tell them apart.
void AdjustChainOfferEventEmitter::OnMapItemClaimed(const std::string& itemName) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnMapItemClaimed(itemName));
}

// ---- AdjustLuckyBetEventEmitter

void AdjustLuckyBetEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustLuckyBetEventEmitter::Token() const { return _tokens->LiveOpsLuckyBetToken; }
void AdjustLuckyBetEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
void AdjustLuckyBetEventEmitter::OnFinish() {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(), Token());
}
// Takes no arguments, so whatever describes the bet must come from the family when the map is
// built; call it while that state still belongs to the rewarded bet.
void AdjustLuckyBetEventEmitter::OnBetRewarded() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnBetRewarded());
}

// ---- AdjustMedalRaceEventEmitter

void AdjustMedalRaceEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustMedalRaceEventEmitter::Token() const { return _tokens->LiveOpsMedalRaceToken; }
// Unlike the other emitters here that have a start, this one sends its start and finish as plain
// events. Moving them to the live-event calls would run the maps through the in-house start and
// finish steps and could change what is sent.
void AdjustMedalRaceEventEmitter::OnStart() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnStart());
}
void AdjustMedalRaceEventEmitter::OnFinish() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnFinish());
}
// A reset is an event of its own and sends no finish or start; a caller that wants those must call
// them too.
void AdjustMedalRaceEventEmitter::OnReset() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnReset());
}
void AdjustMedalRaceEventEmitter::OnComplete() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnComplete());
}
void AdjustMedalRaceEventEmitter::OnReward(int rewardIndex) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnReward(rewardIndex));
}

// ---- AdjustMissionsEventEmitter

void AdjustMissionsEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustMissionsEventEmitter::Token() const { return _tokens->LiveOpsMissionsToken; }
// Start and finish take the live-event route, while completion and rewards below are sent as plain
// events.
void AdjustMissionsEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
void AdjustMissionsEventEmitter::OnFinish() {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(), Token());
}
// Does not send a finish as well: completing and finishing are reported by separate calls.
void AdjustMissionsEventEmitter::OnComplete() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnComplete());
}
void AdjustMissionsEventEmitter::OnReward(int rewardIndex) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnReward(rewardIndex));
}

// ---- AdjustNLEventEmitter

void AdjustNLEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustNLEventEmitter::Token() const { return _tokens->LiveOpsNLEventToken; }
void AdjustNLEventEmitter::OnNLStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnNLStart(), Token());
}
// The ranking goes only into the family's map and is not given as an item name, unlike the
// iteration or step in some finishes below.
void AdjustNLEventEmitter::OnNLFinish(int ranking) {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnNLFinish(ranking), Token());
}
void AdjustNLEventEmitter::OnNLReward() {
  _helper->TrackAdjustEvent(Token(), _family->GetOnNLReward());
}
// The usage count is passed on as received; nothing here counts or accumulates it.
void AdjustNLEventEmitter::OnNLChangeLevel(int numberOfUsage) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnNLChangeLevel(numberOfUsage));
}

// ---- AdjustParrotEventEmitter

void AdjustParrotEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustParrotEventEmitter::Token() const { return _tokens->LiveOpsParrotToken; }
void AdjustParrotEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
// The iteration is used twice: as a number for the family's map and as text for the item name, so
// iteration 4 also gives "4".
void AdjustParrotEventEmitter::OnFinish(int currentIteration) {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(currentIteration), Token(), std::to_string(currentIteration));
}

// ---- AdjustProgressiveDiscountEventEmitter

void AdjustProgressiveDiscountEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustProgressiveDiscountEventEmitter::Token() const { return _tokens->LiveOpsProgressiveDiscountToken; }
// Three integers follow the sku, so swapping index, percentage and segment compiles silently. The
// order must match the family's call.
void AdjustProgressiveDiscountEventEmitter::OnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnPurchase(sku, discountIndex, discountPercentage, segmentNumber));
}
void AdjustProgressiveDiscountEventEmitter::OnStart(int discountPercentage, int segmentNumber) {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(discountPercentage, segmentNumber), Token());
}
// The step does not reach the family; it becomes the item name only. OnFinish(2, 30, 1) builds the
// map from 30 and 1 and passes "2" as the name.
void AdjustProgressiveDiscountEventEmitter::OnFinish(int currentEventStep, int discountPercentage, int segmentNumber) {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(discountPercentage, segmentNumber), Token(), std::to_string(currentEventStep));
}

// ---- AdjustRocketCannonEventEmitter

void AdjustRocketCannonEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustRocketCannonEventEmitter::Token() const { return _tokens->LiveOpsRocketCannonToken; }
void AdjustRocketCannonEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
// The step is read from the family at the time of the call, so report the finish before that step
// is advanced or reset. The language does not fix which argument is evaluated first, so
// GetOnFinish and GetStep must not depend on each other's effects.
void AdjustRocketCannonEventEmitter::OnFinish() {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(), Token(), std::to_string(_family->GetStep()));
}

// ---- AdjustSeasonPassEventEmitter

void AdjustSeasonPassEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustSeasonPassEventEmitter::Token() const { return _tokens->LiveOpsSeasonPassToken; }
// Reports the ticket as a plain event with its sku and attaches no revenue.
void AdjustSeasonPassEventEmitter::OnPurchaseGoldenTicket(const std::string& sku) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnPurchaseGoldenTicket(sku));
}
// Builds the map once for both routes below. Depending on the reward's content, one claim can lead
// to a single event or to several.
void AdjustSeasonPassEventEmitter::OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent, int scenarioNumber) {
  EventParameters map = _family->GetOnClaimReward(isGoldenTicketReward, rewardContent, scenarioNumber);
  // Without a source in the reward there are no transactions to describe, so the map goes out
  // alone, with no amount keys or transaction id added.
  if (!NuvelaSeasonPassEvent::HasSource(rewardContent)) {
    _helper->TrackAdjustEvent(Token(), map);
    return;
  }
  // The helper splits the reward: two boosters give two events under the same token, with any
  // coin, star or life amounts on the first only. A reward without boosters or power-ups still
  // gives one event.
  _helper->TrackEventWithTransactions(Token(), map, NuvelaSeasonPassEvent::GetTransactionDetails(rewardContent));
}

// ---- AdjustSquidGameEventEmitter

void AdjustSquidGameEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
const std::string& AdjustSquidGameEventEmitter::Token() const { return _tokens->LiveOpsSquidGameToken; }
void AdjustSquidGameEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
void AdjustSquidGameEventEmitter::OnFinish() {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(), Token());
}
// Sends one finish event per stored mission, so three missions give three events and an empty list
// gives none. The event's own finish is separate and is not sent from here.
void AdjustSquidGameEventEmitter::OnSquidGameFinishMissions() {
  // A copy: sending must not depend on the stored list staying put.
  const std::vector<storage::SquidGameMissionState> missions = _helper->Nuvela().Prefs().SquidGameData->MissionsState();
  for (const storage::SquidGameMissionState& mission : missions)
    _helper->EmitOnFinishLiveOpsEvent(_family->GetOnSquidGameFinishMissions(mission), Token());
}
// Identifies the reward by mission id, not by a position in the list as the reward indexes above
// do.
void AdjustSquidGameEventEmitter::OnReward(int missionId) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnReward(missionId));
}

// ---- AdjustNewSquidGameEventEmitter

void AdjustNewSquidGameEventEmitter::Inject(di::Injector& in) { in(_helper)(_family)(_tokens); }
// Has its own token field, separate from the older emitter's, so the two can be configured
// independently even though their operations look alike.
const std::string& AdjustNewSquidGameEventEmitter::Token() const { return _tokens->LiveOpsNewSquidGameToken; }
void AdjustNewSquidGameEventEmitter::OnStart() {
  _helper->EmitOnStartLiveOpsEvent(_family->GetOnStart(), Token());
}
void AdjustNewSquidGameEventEmitter::OnFinish() {
  _helper->EmitOnFinishLiveOpsEvent(_family->GetOnFinish(), Token());
}
// Works like the emitter above but gets the missions from the family instead of the stored
// preferences. Each state returned becomes one finish event, so any filtering has to happen in the
// family.
void AdjustNewSquidGameEventEmitter::OnSquidGameFinishMissions() {
  for (const storage::SquidGameMissionState& mission : _family->GetAllMissionStates())
    _helper->EmitOnFinishLiveOpsEvent(_family->GetOnSquidGameFinishMissions(mission), Token());
}
// The activity type is accepted but left unnamed and is not passed on; only the mission id is
// handed to the family.
void AdjustNewSquidGameEventEmitter::OnReward(int missionId, const std::string& /*activityType*/) {
  _helper->TrackAdjustEvent(Token(), _family->GetOnReward(missionId));
}

}  // namespace tilvane::analytics
