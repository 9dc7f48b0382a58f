/*
 * Passes each live event's block from a received configuration to that event's data object in the
 * player's storage. The constructor gives the receivers a store function that writes through
 * _prefs, and SaveLiveEventData feeds them one after another. Inject has to run before the first
 * SaveLiveEventData, because the store functions dereference _prefs. Within a receiver the data
 * object is written before OnReinitialize is raised, so a handler already finds its own event's
 * new values there.
 */
#include "server/LiveEventConfigReceivers.h"

#include "platform/di/Injector.h"
#include "server/PellionInfoConfig.h"
#include "storage/ClanData.h"
#include "storage/InstantShowDownData.h"
#include "storage/KnightRaceData.h"
#include "storage/LiveOpsData.h"
#include "storage/MedalRaceData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/NewMissionData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SquidGameData.h"
#include "storage/TeamData.h"

namespace tilvane::server {
namespace {

// The schedule alone, as the data objects keep it.
LiveEventServerData Schedule(const LiveEventServerData& block) { return block; }

// Serves both passes, whose data objects must offer these same five setters. The schedule is cut
// out of the block, so the cohort lists and discount values have to be passed on separately; a
// field added to the block needs its own line here.
template <class Data>
void StorePass(Data& data, const SeasonPassServerBlock& block) {
  data.SetLiveEventServerData(Schedule(block));
  data.SetCohortIndices(block.cohortIndices);
  data.SetDiscountHourFromEndToShow(block.discountHourFromEndToShow);
  data.SetDiscountHourDuration(block.discountHourDuration);
  data.SetDiscountMinStepToShow(block.discountMinStepToShow);
}

}  // namespace

// The functions capture this and read _prefs only when a block arrives, so building the object
// before injection is fine. They stay tied to this object's address: a copy's receivers would
// still write through the original.
LiveEventConfigReceivers::LiveEventConfigReceivers()
    : seasonPass([this](const SeasonPassServerBlock& b) { StorePass(*_prefs->SeasonPassData, b); }),
      rewardPass([this](const SeasonPassServerBlock& b) { StorePass(*_prefs->RewardPassData, b); }),
      parrot([this](const LiveEventServerData& b) { _prefs->ProgressionEventsData->SetParrotLiveEventServerData(b); }),
      cat([this](const LiveEventServerData& b) { _prefs->ProgressionEventsData->SetCatLiveEventServerData(b); }),
      chainOffer([this](const ChainOfferServerBlock& b) {
        // Schedule copies only the base part, so groupId is not stored here. It remains readable
        // in the receiver's StoredBlock and in the block handed to OnReinitialize.
        _prefs->LiveOpsData->SetChainOfferLiveEventServerData(Schedule(b));
        // The run's group is the chain offer's manager's to take (only between runs), on re-initialisation.
      }),
      prizeInBox([this](const LiveEventServerData& b) {
        _prefs->MonetizationEventsData->SetPrizeInBoxLiveEventServerData(b);
      }),
      progressiveDiscount([this](const LiveEventServerData& b) {
        _prefs->LiveOpsData->SetProgressiveDiscountLiveEventServerData(b);
      }),
      luckyBet([this](const LiveEventServerData& b) { _prefs->MonetizationEventsData->SetLuckyBetLiveEventServerData(b); }),
      rocketCannon([this](const LiveEventServerData& b) {
        _prefs->ProgressionEventsData->SetRocketCannonLiveEventServerData(b);
      }),
      missions([this](const LiveEventServerData& b) { _prefs->LiveOpsData->SetMissionLiveEventServerData(b); }),
      fashionGame([this](const LiveEventServerData& b) {
        _prefs->ProgressionEventsData->SetFashionGameLiveEventServerData(b);
      }),
      helpTeammate([this](const LiveEventServerData& b) { _prefs->ClanData->SetHelpTeammateServerData(b); }),
      squidGame([this](const SquidGameLiveEventServerData& b) { _prefs->SquidGameData->SetLiveEventServerData(b); }),
      newSquidGame([this](const NewSquidGameLiveEventServerData& b) { _prefs->NewSquidGameData->SetLiveEventServerData(b); }),
      doubleCoin([this](const LiveEventServerData& b) {
        _prefs->MonetizationEventsData->SetDoubleCoinLiveEventServerData(b);
      }),
      endlessTreasure([this](const LiveEventServerData& b) {
        _prefs->MonetizationEventsData->SetEndlessTreasureLiveEventServerData(b);
      }),
      knightRace([this](const LiveEventServerData& b) { _prefs->KnightRaceData->SetLiveEventServerData(b); }),
      newMission([this](const NewMissionLiveEventServerData& b) {
        // Only the schedule reaches the data object; the titles and missionSetId have to be taken
        // from the receiver's block.
        _prefs->NewMissionData->SetLiveEventServerData(Schedule(b));
      }),
      decorativeItems([this](const LiveEventServerData& b) { _prefs->LiveOpsData->SetDILiveEventServerData(b); }),
      medalRace([this](const MedalRaceLiveEventServerData& b) { _prefs->MedalRaceData->SetLiveEventServerData(b); }),
      teamsTournament([this](const TeamsTournamentServerBlock& b) {
        // The size is written as it came. The receiver checks the start and end times alone, so a
        // block with valid times and size 0 stores 0.
        _prefs->TeamData->SetTeamsTournamentLiveEventServerData(Schedule(b));
        _prefs->TeamData->SetTournamentSize(b.size);
      }),
      teamChest([this](const LiveEventServerData& b) { _prefs->TeamData->SetTeamChestLiveEventServerData(b); }),
      instantShowDown([this](const LiveEventServerData& b) { _prefs->InstantShowDownData->SetLiveEventServerData(b); }),
      // The space race's data object keeps no schedule yet; the receiver holds the block for the event.
      spaceRace() {}

void LiveEventConfigReceivers::Inject(di::Injector& in) { in(_prefs); }

// Each block is judged on its own. One with startTime 0 is skipped, which leaves the event's
// earlier schedule in place instead of clearing it. Nothing is compared with the previous block,
// so the same configuration delivered twice stores and re-initialises twice. Handlers run between
// the lines below: a seasonPass handler that looks at the reward pass still sees its earlier data.
void LiveEventConfigReceivers::SaveLiveEventData(const PellionInfoConfig& c) {
  seasonPass.SaveLiveEventData(c.seasonPassServerData);
  // The reward pass is fed from miniSeasonPass. Many receivers share a block type, so the compiler
  // would not notice two swapped fields; check each pair by name when adding an event.
  rewardPass.SaveLiveEventData(c.miniSeasonPass);
  parrot.SaveLiveEventData(c.parrotServerData);
  cat.SaveLiveEventData(c.catServerData);
  chainOffer.SaveLiveEventData(c.chainOfferServerData);
  prizeInBox.SaveLiveEventData(c.prizeInBoxServerData);
  progressiveDiscount.SaveLiveEventData(c.progressiveDiscountData);
  luckyBet.SaveLiveEventData(c.luckyBetData);
  rocketCannon.SaveLiveEventData(c.rocketCannonData);
  missions.SaveLiveEventData(c.missionsData);
  fashionGame.SaveLiveEventData(c.fashionGameData);
  helpTeammate.SaveLiveEventData(c.helpTeammate);
  squidGame.SaveLiveEventData(c.squidGame);
  newSquidGame.SaveLiveEventData(c.newSquidGame);
  doubleCoin.SaveLiveEventData(c.doubleCoin);
  endlessTreasure.SaveLiveEventData(c.endlessTreasure);
  knightRace.SaveLiveEventData(c.knightRace);
  newMission.SaveLiveEventData(c.newMission);
  decorativeItems.SaveLiveEventData(c.decorativeItems);
  medalRace.SaveLiveEventData(c.medalRaceData);
  teamsTournament.SaveLiveEventData(c.teamsTournament);
  teamChest.SaveLiveEventData(c.teamChest);
  instantShowDown.SaveLiveEventData(c.instantShowDown);
  // This receiver was built without a store function, so a valid block is only kept in StoredBlock
  // and announced through OnReinitialize.
  spaceRace.SaveLiveEventData(c.spaceRace);
}

}  // namespace tilvane::server
