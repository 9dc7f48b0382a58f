// The in-house live-event families: each map starts with the event's live-event base and adds its own keys.
#include <algorithm>
#include <stdexcept>

#include "analytics/INuvelaGameQueries.h"
#include "analytics/NuvelaCatEvent.h"
#include "analytics/NuvelaChainOfferEvent.h"
#include "analytics/NuvelaLuckyBetEvent.h"
#include "analytics/NuvelaMedalRaceEvent.h"
#include "analytics/NuvelaMissionsEvent.h"
#include "analytics/NuvelaNLEvent.h"
#include "analytics/NuvelaNewSquidGameEvent.h"
#include "analytics/NuvelaParrotEvent.h"
#include "analytics/NuvelaProgressiveDiscountEvent.h"
#include "analytics/NuvelaRocketCannonEvent.h"
#include "analytics/NuvelaSeasonPassEvent.h"
#include "analytics/NuvelaSquidGameEvent.h"
#include "app/config/MedalRaceConfig.h"
#include "app/services/DateTime.h"
#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/LiveOpsData.h"
#include "storage/MedalRaceData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/NLData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/SeasonPassData.h"
#include "storage/SquidGameData.h"

namespace tilvane::analytics {

using app::ResourceType;
using app::RewardType;

// Binds the helper that the event maps below read through, so it has to run before a family builds
// one. A family with further dependencies calls this first and then binds its own, as the medal
// race does.
void NuvelaLiveEventFamily::Inject(di::Injector& in) { in(_helper); }

// Takes the start from the client's copy of the event, so the figure counts from that stored time
// and not from a server schedule. The NL family has no such record to pass here and works out its
// hours itself.
int NuvelaLiveEventFamily::HoursSinceStart(const live_events::LiveEventClientData& client) {
  return app::Utils::GetTotalHoursToNow(client.startTime);
}

namespace {

// Linear search in which the first entry for the step wins. A step with no entry counts as 0, so a
// finish event can still be built: with entries 1→4 and 2→1, step 2 gives 1 and step 3 gives 0.
int StepFrequency(const std::vector<storage::StepFrequency>& table, int step) {
  for (const storage::StepFrequency& entry : table)
    if (entry.step == step) return entry.frequency;
  return 0;
}

// Sends one number under both item_lvl and item_name, so index 2 appears as 2 in each. What it
// stands for depends on the caller: cat and missions pass a reward index, the two squid games pass
// a mission id.
void AddRewardKeys(EventParameters& p, int rewardIndex) {
  p.Add("item_type", "reward");
  p.Add("item_lvl", rewardIndex);
  p.Add("item_name", rewardIndex);
}

}  // namespace

// ---- cat

EventParameters NuvelaCatEvent::GetEventParameters() const {
  // The stored data is dereferenced without a check, so the prefs must already hold it when an
  // event is built. The other families that read their own store this way have the same
  // precondition.
  storage::ProgressionEventsData& d = *Prefs().ProgressionEventsData;
  EventParameters p = LiveBase(d.CatLiveEventServerData(), d.CatLiveEventClientData());
  p.Add("activity_type", d.CatEventLevelPack());
  p.Add("activity_name", "cat");
  p.Add("liveops_name", "cat");
  return p;
}

// Start and finish differ only in activity_step: a literal 0 here, the stored step in GetOnFinish.
// The finish value is read at the moment of the call, so the finish map has to be built before
// that step is cleared.
EventParameters NuvelaCatEvent::GetOnStart() const {
  EventParameters p = GetEventParameters();
  p.Add("activity_step", 0);
  return p;
}

EventParameters NuvelaCatEvent::GetOnFinish() const {
  EventParameters p = GetEventParameters();
  p.Add("activity_step", Prefs().ProgressionEventsData->CatEventStep());
  return p;
}

// Reuses the item keys for progress figures: item_lvl holds the hours since the event started and
// item_name the player's current level. The 100 in activity_step is a fixed value and does not
// come from CatEventStep.
EventParameters NuvelaCatEvent::GetOnComplete() const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "complete");
  p.Add("item_lvl", HoursSinceStart(Prefs().ProgressionEventsData->CatLiveEventClientData()));
  p.Add("item_name", CurrentLevel());
  p.Add("activity_step", 100);
  return p;
}

EventParameters NuvelaCatEvent::GetOnReward(int rewardIndex) const {
  EventParameters p = GetEventParameters();
  AddRewardKeys(p, rewardIndex);
  return p;
}

// ---- chain offer

EventParameters NuvelaChainOfferEvent::GetEventParameters() const {
  storage::LiveOpsData& d = *Prefs().LiveOpsData;
  EventParameters p = LiveBase(d.ChainOfferLiveEventServerData(), d.ChainOfferLiveEventClientData());
  p.Add("activity_name", "chainoffer");
  p.Add("liveops_name", "chainoffer");
  return p;
}

// The bundle's index goes into activity_step, which the map-item claim below fills with a constant
// instead; item_type tells the two kinds of event apart.
EventParameters NuvelaChainOfferEvent::GetOnPurchase(const std::string& sku, int bundleIndex) const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "purchase");
  p.Add("item_name", sku);
  p.Add("activity_step", bundleIndex);
  return p;
}

EventParameters NuvelaChainOfferEvent::GetOnMapItemClaimed(const std::string& itemName) const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "meta");
  p.Add("item_name", itemName);
  // This step is a literal and does not follow the bundle index that GetOnPurchase sends under the
  // same key.
  p.Add("activity_step", 3);
  return p;
}

// ---- lucky bet

EventParameters NuvelaLuckyBetEvent::GetEventParameters() const {
  storage::MonetizationEventsData& d = *Prefs().MonetizationEventsData;
  EventParameters p = LiveBase(d.LuckyBetLiveEventServerData(), d.LuckyBetLiveEventClientData());
  p.Add("activity_name", "luckybet");
  p.Add("liveops_name", "luckybet");
  return p;
}

EventParameters NuvelaLuckyBetEvent::GetOnStart() const {
  EventParameters p = GetEventParameters();
  p.Add("activity_step", 0);
  return p;
}

EventParameters NuvelaLuckyBetEvent::GetOnBetRewarded() const {
  EventParameters p = GetEventParameters();
  // The + 1 makes the count include the level on which the bet began: a start at 40 and a current
  // level of 42 give 3, and a bet rewarded on its starting level gives 1. The result depends on
  // both values at call time, so the start level must not be overwritten before this map is built.
  const int levels = CurrentLevel() - Prefs().MonetizationEventsData->BetStartLevel() + 1;
  p.Add("item_type", "bet");
  p.Add("item_lvl", levels);
  p.Add("item_name", levels);
  // The running total of bets, unlike the level count above, which covers just the current bet.
  p.Add("activity_step", Prefs().MonetizationEventsData->NumberOfTotalBets());
  return p;
}

// ---- medal race

void NuvelaMedalRaceEvent::Inject(di::Injector& in) {
  // The base call binds the helper, which every map here needs; leaving it out would bind the
  // config alone. The config is read by GetOnFinish.
  NuvelaLiveEventFamily::Inject(in);
  in(_config);
}

EventParameters NuvelaMedalRaceEvent::GetEventParameters() const {
  storage::MedalRaceData& d = *Prefs().MedalRaceData;
  EventParameters p = LiveBase(d.LiveEventServerData(), d.LiveEventClientData());
  p.Add("liveops_name", "medalrace");
  p.Add("activity_name", "medalrace");
  return p;
}

// Medal race events are told apart by item_type and item_name together: start and finish use
// event_activation, while reward, reset and complete use event_action. The meaning of item_lvl
// changes with them: the current level for the first two, a reward index or a reset count for the
// others.
EventParameters NuvelaMedalRaceEvent::GetOnStart() const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "event_activation");
  p.Add("item_lvl", CurrentLevel());
  p.Add("item_name", "start");
  return p;
}

EventParameters NuvelaMedalRaceEvent::GetOnReward(int rewardIndex) const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "event_action");
  p.Add("item_lvl", rewardIndex);
  p.Add("item_name", "reward");
  return p;
}

EventParameters NuvelaMedalRaceEvent::GetOnReset() const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "event_action");
  // Sends the stored reset count as it stands, so whether this reset is already included depends
  // on when the caller raises the counter.
  p.Add("item_lvl", Prefs().MedalRaceData->ResetFrequency());
  p.Add("item_name", "reset");
  return p;
}

EventParameters NuvelaMedalRaceEvent::GetOnFinish() const {
  const storage::MedalRaceData& d = *Prefs().MedalRaceData;
  EventParameters p = GetEventParameters();
  p.Add("item_type", "event_activation");
  p.Add("item_lvl", CurrentLevel());
  p.Add("item_name", "finish");
  p.Add("item_cost", d.TotalTickets());
  // The comparison is strict, so the race counts as done once the level number has moved past the
  // last level: with 10 levels in total, 10 is still "undone" and 11 is "done". The config must
  // have been injected by then.
  p.Add("activity_type", d.CurrentLevelNumber() > _config->medalRaceTotalLevels ? "done" : "undone");
  p.Add("activity_step", d.LastRanking());
  return p;
}

EventParameters NuvelaMedalRaceEvent::GetOnComplete() const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "event_action");
  // One more than the number of resets, which gives the number of the run being completed: no
  // resets gives 1, two resets give 3. Resetting the counter before this call would lose the
  // earlier runs.
  p.Add("item_lvl", Prefs().MedalRaceData->ResetFrequency() + 1);
  p.Add("item_name", "complete");
  return p;
}

// ---- missions

EventParameters NuvelaMissionsEvent::GetEventParameters() const {
  storage::LiveOpsData& d = *Prefs().LiveOpsData;
  EventParameters p = LiveBase(d.MissionLiveEventServerData(), d.MissionLiveEventClientData());
  p.Add("activity_name", "mission");
  p.Add("liveops_name", "mission");
  return p;
}

EventParameters NuvelaMissionsEvent::GetOnStart() const {
  EventParameters p = GetEventParameters();
  p.Add("activity_step", 0);
  return p;
}

// Has the same layout as the cat completion, with hours in item_lvl and the level in item_name,
// but the closing step is 1 here and not 100. Code that compares completions across families has
// to allow for that.
EventParameters NuvelaMissionsEvent::GetOnComplete() const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "complete");
  p.Add("item_lvl", HoursSinceStart(Prefs().LiveOpsData->MissionLiveEventClientData()));
  p.Add("item_name", CurrentLevel());
  p.Add("activity_step", 1);
  return p;
}

EventParameters NuvelaMissionsEvent::GetOnReward(int rewardIndex) const {
  EventParameters p = GetEventParameters();
  AddRewardKeys(p, rewardIndex);
  return p;
}

// ---- NL

EventParameters NuvelaNLEvent::GetEventParameters() const {
  // Timing and minimum version come from the running game, not from stored server data, hence the
  // helper overload that takes them separately. The event number is the one part of the base read
  // from prefs.
  const INuvelaGameQueries& game = Helper().Game();
  EventParameters p = Helper().GetLiveOpsEventParameters(game.GetNLEventTiming(), game.GetNLMinVersion(),
                                                         Prefs().NLData->LiveEventData().lastEventNumber);
  p.Add("activity_name", "neighborhoodleague");
  p.Add("liveops_name", "neighborhoodleague");
  p.Add("activity_type", game.GetNLTournamentId());
  return p;
}

// The ranking comes from the caller and is passed on unchanged, whereas the squid games query
// theirs while building the map.
EventParameters NuvelaNLEvent::GetOnNLFinish(int ranking) const {
  EventParameters p = GetEventParameters();
  p.Add("activity_step", ranking);
  return p;
}

EventParameters NuvelaNLEvent::GetOnNLReward() const {
  EventParameters p = GetEventParameters();
  const app::DateTime start = Helper().Game().GetNLEventTiming().start;
  const std::int64_t ticks = app::DateTime::Now().Ticks - start.Ticks;
  p.Add("item_type", "reward");
  // Whole hours since the start, cut toward zero: 5 hours 59 minutes gives 5, and a start 90
  // minutes in the future gives -1. The cast comes after the division because a raw tick count
  // soon outgrows 32 bits, while the hours fit.
  p.Add("item_lvl", static_cast<std::int32_t>(ticks / (app::DateTime::TicksPerSecond * 3600)));
  p.Add("item_name", CurrentLevel());
  return p;
}

// The usage count fills both item_lvl and item_name, just as the reward keys repeat their index,
// but under the item type shuffle_button.
EventParameters NuvelaNLEvent::GetOnNLChangeLevel(int numberOfUsage) const {
  EventParameters p = GetEventParameters();
  p.Add("item_type", "shuffle_button");
  p.Add("item_lvl", numberOfUsage);
  p.Add("item_name", numberOfUsage);
  return p;
}

// ---- parrot

EventParameters NuvelaParrotEvent::GetEventParameters() const {
  storage::ProgressionEventsData& d = *Prefs().ProgressionEventsData;
  EventParameters p = LiveBase(d.ParrotLiveEventServerData(), d.ParrotLiveEventClientData());
  p.Add("activity_name", "parrot");
  p.Add("liveops_name", "parrot");
  // The current step is asked from the game at call time, while GetOnFinish looks up the iteration
  // its caller passes. The two can differ if the game has already moved on when the finish event
  // is built.
  p.Add("activity_type", Helper().Game().GetParrotCurrentStep());
  return p;
}

EventParameters NuvelaParrotEvent::GetOnFinish(int currentIteration) const {
  EventParameters p = GetEventParameters();
  // Sends how often the step was recorded, not the step itself; an iteration with no record gives
  // 0.
  p.Add("activity_step", StepFrequency(Prefs().AnalyticsClientSideData->ParrotStepsFrequency(), currentIteration));
  return p;
}

// ---- rocket cannon

EventParameters NuvelaRocketCannonEvent::GetEventParameters() const {
  storage::ProgressionEventsData& d = *Prefs().ProgressionEventsData;
  EventParameters p = LiveBase(d.RocketCannonLiveEventServerData(), d.RocketCannonLiveEventClientData());
  // Both name keys say papergenerator and not rocket cannon, so that is the name to look for in
  // the event data.
  p.Add("activity_name", "papergenerator");
  p.Add("liveops_name", "papergenerator");
  // Two per consecutive win, capped at 6: 0, 1, 2 and 3 wins give 0, 2, 4 and 6, and 5 wins still
  // give 6. This is twice what GetStep returns, so a change to one cap needs the matching change
  // to the other.
  p.Add("activity_type", std::min(2 * d.ConsecutiveWinsCount(), 6));
  return p;
}

// Caps the streak at 3, so every longer one shares the frequency entry of step 3. It reads the
// live win count: if the streak is cleared before GetOnFinish runs, the lookup is made for step 0.
int NuvelaRocketCannonEvent::GetStep() const { return std::min(Prefs().ProgressionEventsData->ConsecutiveWinsCount(), 3); }

EventParameters NuvelaRocketCannonEvent::GetOnFinish() const {
  EventParameters p = GetEventParameters();
  p.Add("activity_step", StepFrequency(Prefs().AnalyticsClientSideData->RocketCannonStepsFrequency(), GetStep()));
  return p;
}

// ---- progressive discount

EventParameters NuvelaProgressiveDiscountEvent::GetEventParameters(int discountPercentage, int segmentNumber) const {
  // The discount and segment are supplied by the caller, so the start and purchase of one offer
  // match only if both calls are given the same pair. Note that item_cost carries a percentage
  // here, not a price.
  storage::LiveOpsData& d = *Prefs().LiveOpsData;
  EventParameters p = LiveBase(d.ProgressiveDiscountLiveEventServerData(), d.ProgressiveDiscountLiveEventClientData());
  p.Add("activity_name", "progressivediscountoffer");
  p.Add("liveops_name", "progressivediscountoffer");
  p.Add("item_cost", discountPercentage);
  p.Add("activity_type", segmentNumber);
  return p;
}

EventParameters NuvelaProgressiveDiscountEvent::GetOnPurchase(const std::string& sku, int discountIndex,
                                                              int discountPercentage, int segmentNumber) const {
  EventParameters p = GetEventParameters(discountPercentage, segmentNumber);
  p.Add("item_type", "purchase");
  p.Add("item_lvl", HoursSinceStart(Prefs().LiveOpsData->ProgressiveDiscountLiveEventClientData()));
  p.Add("item_name", sku);
  p.Add("activity_step", discountIndex);
  return p;
}

EventParameters NuvelaProgressiveDiscountEvent::GetOnStart(int discountPercentage, int segmentNumber) const {
  EventParameters p = GetEventParameters(discountPercentage, segmentNumber);
  p.Add("activity_step", 0);
  return p;
}

// ---- season pass

EventParameters NuvelaSeasonPassEvent::GetSeasonPassEventParameters() const {
  storage::SeasonPassData& d = *Prefs().SeasonPassData;
  EventParameters p = LiveBase(d.LiveEventServerData(), d.LiveEventClientData());
  p.Add("activity_name", "seasonpass");
  p.Add("liveops_name", "seasonpass");
  // The step is part of the season-pass base, so the purchase and claim maps inherit it and do not
  // set activity_step themselves. It is the step stored at call time.
  p.Add("activity_step", d.SeasonPassStep());
  return p;
}

EventParameters NuvelaSeasonPassEvent::GetOnPurchaseGoldenTicket(const std::string& sku) const {
  EventParameters p = GetSeasonPassEventParameters();
  p.Add("item_type", "purchase");
  p.Add("item_name", sku);
  p.Add("activity_type", "gold");
  return p;
}

// Boosters and power-ups are tested first, then the four resources that count as currency, lives
// included. Any other resource throws std::out_of_range with its number. GetOnClaimReward calls
// this without catching, so a new resource type must be placed here before it can be given as a
// pass reward.
std::string NuvelaSeasonPassEvent::GetItemType(const app::RewardContent& reward) {
  switch (reward.rewardType) {
    case RewardType::Resource: {
      const ResourceType type = reward.resourceType;
      if (NuvelaEventHelper::IsBoosterOrPowerUp(type)) return "powerups";
      if (type == ResourceType::Star || type == ResourceType::Coin || type == ResourceType::InfiniteLife ||
          type == ResourceType::Life)
        return "currency";
      throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " has no season-pass item type");
    }
    case RewardType::Scenario: return "meta";
    case RewardType::LifeLimitIncrease: return "8heart";
    case RewardType::Chest: return "chest";
  }
  // Reached when the value matches no case above, such as a reward type added to the enum without
  // a case here. Throwing keeps an event with no item type from being built.
  throw std::out_of_range("rewardType: " + std::to_string(static_cast<int>(reward.rewardType)) + " is not a reward type");
}

// False for the two reward types that bring no resources into the player's balance.
// GetTransactionDetails does not make this test itself; for anything but a plain resource it
// simply walks the chest items.
bool NuvelaSeasonPassEvent::HasSource(const app::RewardContent& reward) {
  return reward.rewardType != RewardType::Scenario && reward.rewardType != RewardType::LifeLimitIncrease;
}

// A resource reward yields one entry and a chest one entry per item, in chest order, with repeated
// resources left unmerged: 100 coins and 2 lives give two entries. An empty chest gives an empty
// list, so callers cannot count on a first element.
std::vector<TransactionData> NuvelaSeasonPassEvent::GetTransactionDetails(const app::RewardContent& reward) {
  if (reward.rewardType == RewardType::Resource)
    return {NuvelaEventHelper::GetTransactionData(TransactionType::Source, reward.resourceType, reward.amount)};
  std::vector<TransactionData> list;
  for (const app::ShopItem& item : reward.chestItems)
    list.push_back(NuvelaEventHelper::GetTransactionData(TransactionType::Source, item.ResourceType, item.Count));
  return list;
}

EventParameters NuvelaSeasonPassEvent::GetOnClaimReward(bool isGoldenTicketReward, const app::RewardContent& reward,
                                                        int scenarioNumber) const {
  EventParameters p = GetSeasonPassEventParameters();
  // Can throw for an unmapped reward, in which case the caller gets no map at all.
  p.Add("item_type", GetItemType(reward));
  p.Add("activity_type", isGoldenTicketReward ? "gold" : "normal");
  // scenarioNumber matters for scenario rewards alone. Resource and chest rewards get no item_name
  // here; their contents are described by GetTransactionDetails.
  if (reward.rewardType == RewardType::Scenario) {
    p.Add("item_name", scenarioNumber);
  } else if (reward.rewardType == RewardType::LifeLimitIncrease) {
    p.Add("item_name", "8heart");
    // Fixed values that ignore reward.amount. The amount is added as text and the transaction id
    // as a number, so changing either literal's form also changes the type of the value sent.
    p.Add("amount", "8");
    p.Add("transaction_id", 0);
  }
  return p;
}

// ---- squid games

namespace {

// These strings are sent as page_type, so renaming an enumerator should leave its text alone if
// the event data is to stay comparable.
const char* MissionTypeName(app::SquidGameMissionType type) {
  using T = app::SquidGameMissionType;
  switch (type) {
    case T::InvitationMessage: return "InvitationMessage";
    case T::Instagram: return "Instagram";
    case T::WinsInARow: return "WinsInARow";
    case T::Wins: return "Wins";
    case T::CollectBeads: return "CollectBeads";
    case T::UsePowerUps: return "UsePowerUps";
    case T::InvitationCode: return "InvitationCode";
    case T::CollectCoins: return "CollectCoins";
    case T::CatEvent: return "CatEvent";
    case T::ProgressiveDiscountStep: return "ProgressiveDiscountStep";
    case T::SeasonPassGoldenTicket: return "SeasonPassGoldenTicket";
    case T::SeasonPassStep: return "SeasonPassStep";
    case T::ParrotEventStep: return "ParrotEventStep";
    case T::NLLevel: return "NLLevel";
    case T::EndlessTreasureStep: return "EndlessTreasureStep";
    case T::ProgressiveDiscountPurchase: return "ProgressiveDiscountPurchase";
    case T::Purchase: return "Purchase";
    case T::FashionGameTask: return "FashionGameTask";
    case T::ChainOfferPurchase: return "ChainOfferPurchase";
    case T::LevelPlay: return "LevelPlay";
    case T::CollectExplosives: return "CollectExplosives";
    case T::RewardPassGoldenTicket: return "RewardPassGoldenTicket";
  }
  // A value with no case gives an empty name, so the mission event is still built; GetItemType, by
  // contrast, throws.
  return "";
}

void AddRanking(EventParameters& p, const INuvelaGameQueries& game, bool newSquidGame) {
  // With no ranking available the key is not added, which keeps "unranked" distinct from a real
  // number such as 0. The flag selects which of the two squid games is asked.
  if (const std::optional<int> ranking = game.GetSquidGameRanking(newSquidGame)) p.Add("activity_step", *ranking);
}

// Describes one mission through the page keys: its type, its id, whether it is done, and the
// progress count, which goes under page_source. The id is looked up from the game with the same
// flag as the ranking, so the flag has to match the game that the mission state belongs to.
void AddMissionKeys(EventParameters& p, const INuvelaGameQueries& game, bool newSquidGame,
                    const storage::SquidGameMissionState& mission) {
  AddRanking(p, game, newSquidGame);
  p.Add("page_type", MissionTypeName(mission.type));
  p.Add("page_number", game.GetSquidGameMissionId(newSquidGame, mission));
  p.Add("page_name", mission.isDone ? "completed" : "not_completed");
  p.Add("page_source", mission.numberOfDoneCnt);
}

}  // namespace

EventParameters NuvelaSquidGameEvent::GetEventParameters() const {
  storage::SquidGameData& d = *Prefs().SquidGameData;
  EventParameters p = LiveBase(d.LiveEventServerData(), d.LiveEventClientData());
  p.Add("liveops_name", "squidgame");
  p.Add("activity_name", "squidgame");
  // The week number is specific to this older variant; the new squid game's base sets no
  // activity_type of its own.
  p.Add("activity_type", d.WeekNumber());
  return p;
}

EventParameters NuvelaSquidGameEvent::GetOnFinish() const {
  EventParameters p = GetEventParameters();
  AddRanking(p, Helper().Game(), false);
  return p;
}

EventParameters NuvelaSquidGameEvent::GetOnSquidGameFinishMissions(const storage::SquidGameMissionState& mission) const {
  EventParameters p = GetEventParameters();
  AddMissionKeys(p, Helper().Game(), false, mission);
  return p;
}

// Reports a mission id where the cat and missions families report a reward index, through the same
// shared keys.
EventParameters NuvelaSquidGameEvent::GetOnReward(int missionId) const {
  EventParameters p = GetEventParameters();
  AddRewardKeys(p, missionId);
  return p;
}

EventParameters NuvelaNewSquidGameEvent::GetEventParameters() const {
  storage::NewSquidGameData& d = *Prefs().NewSquidGameData;
  EventParameters p = LiveBase(d.LiveEventServerData(), d.LiveEventClientData());
  p.Add("liveops_name", "new_squidgame");
  p.Add("activity_name", "new_squidgame");
  return p;
}

EventParameters NuvelaNewSquidGameEvent::GetOnFinish() const {
  EventParameters p = GetEventParameters();
  // The true here, and in the mission event below, directs the queries to the new game; false
  // would put the other game's ranking on this event.
  AddRanking(p, Helper().Game(), true);
  return p;
}

EventParameters NuvelaNewSquidGameEvent::GetOnSquidGameFinishMissions(const storage::SquidGameMissionState& mission) const {
  EventParameters p = GetEventParameters();
  AddMissionKeys(p, Helper().Game(), true, mission);
  // The league name is added for finished missions only; the finish and reward maps of this family
  // do not carry it.
  p.Add("activity_type", Helper().Game().GetNewSquidGameLeagueName());
  return p;
}

EventParameters NuvelaNewSquidGameEvent::GetOnReward(int missionId) const {
  EventParameters p = GetEventParameters();
  AddRewardKeys(p, missionId);
  return p;
}

std::vector<storage::SquidGameMissionState> NuvelaNewSquidGameEvent::GetAllMissionStates() const {
  storage::NewSquidGameData& d = *Prefs().NewSquidGameData;
  // Starts from a copy, so appending the daily missions leaves the stored list as it was. The
  // static ones come first, then each day's in stored order, with nothing filtered or merged: 2
  // static missions and two days of 3 give 8 entries. With no days stored, the result is the
  // static list alone.
  std::vector<storage::SquidGameMissionState> all = d.StaticInfiniteMissionStates();
  for (const storage::DailyMissionsState& day : d.DailyMissionsStates())
    all.insert(all.end(), day.dayMissionStates.begin(), day.dayMissionStates.end());
  return all;
}

}  // namespace tilvane::analytics
