// The NL event, new mission, the two mission leagues and the medal race data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/BinaryDate.h"
#include "storage/MedalRaceData.h"
#include "storage/NLData.h"
#include "storage/NewMissionData.h"
#include "storage/NewSquidGameData.h"
#include "storage/RecordJson.h"
#include "storage/SquidGameData.h"

namespace tilvane::storage {
namespace {

using MissionLeagueMedalDataTest = DataObjectsTest;

TEST_F(MissionLeagueMedalDataTest, ANewPlayerHasFiveNLTicketsChargedNow) {
  NLData& nl = *manager->NLData;
  EXPECT_EQ(nl.Tickets(), 5);
  // The reactive value is not filled from the model, so at startup it reads 0 while Tickets()
  // gives 5.
  EXPECT_EQ(nl.TicketsRx.Value(), 0) << "follows changes only";
  EXPECT_EQ(nl.TicketsLastChargeTime(), BinaryDate::LocalNow());
  EXPECT_TRUE(nl.LevelsIndexPlayedByUser().empty());
  EXPECT_EQ(nl.LiveEventData().eventState, live_events::EventState::None);
  EXPECT_EQ(manager->MedalRaceData->CurrentLevelNumber(), 1);
  EXPECT_EQ(manager->NewSquidGameData->LastScoreCachedTime(), BinaryDate::LocalNow());
}

TEST_F(MissionLeagueMedalDataTest, TicketsChangeOnlyForANewCount) {
  NLData& nl = *manager->NLData;
  std::vector<int> notified;
  auto subscription = nl.TicketsRx.SubscribeToChanges([&](const int& tickets) { notified.push_back(tickets); });

  // 5 is what a new model already holds, so the setter does nothing: no subscriber is told and no
  // save is made.
  nl.SetTickets(5);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(WritesOf("NLData"), 0u) << "an unchanged count is not saved";

  // 0 is also what the reactive value starts with: the subscribers are told all the same.
  nl.SetTickets(0);
  nl.SetTickets(3);
  // Going from 5 to 0 and then to 3 makes two changes, hence two notifications and two writes. A
  // setter that compared with the reactive value instead of the model would have missed the first.
  EXPECT_EQ(notified, (std::vector<int>{0, 3}));
  EXPECT_EQ(WritesOf("NLData"), 2u);
  RestartGame();
  EXPECT_EQ(manager->NLData->Tickets(), 3);
}

TEST_F(MissionLeagueMedalDataTest, TheNLRunIsStoredWithItsOwnFields) {
  NLData& nl = *manager->NLData;
  // The level is added twice on purpose: the list keeps repeats in the order they were played, as
  // the check after the restart shows.
  nl.AddLevelsIndexPlayedByUser(4);
  nl.AddLevelsIndexPlayedByUser(4);
  // A reference to the model's own record, so the assignments below change the model at once.
  // Handing the same record to SetLiveEventData afterwards serves to save it.
  auto& run = nl.LiveEventData();
  run.lastActiveRemoteData.number = 3;
  run.lastActiveRemoteData.size = 50;
  run.lastActiveRemoteData.title = "Cup";
  run.eventState = live_events::EventState::Active;
  run.modulesData.pairs.push_back({"leaderboard", "{}"});
  nl.SetLiveEventData(run);

  RestartGame();
  const auto& stored = manager->NLData->LiveEventData();
  EXPECT_EQ(manager->NLData->LevelsIndexPlayedByUser(), (std::vector<int>{4, 4}));
  EXPECT_EQ(stored.lastActiveRemoteData.number, 3);
  EXPECT_EQ(stored.lastActiveRemoteData.size, 50);
  EXPECT_EQ(stored.lastActiveRemoteData.title, "Cup");
  EXPECT_EQ(stored.eventState, live_events::EventState::Active);
  // The modules are stored as a list of key and value pairs; ToDictionary makes a map of them for
  // the lookup by key.
  EXPECT_EQ(stored.modulesData.ToDictionary().at("leaderboard"), "{}");
}

TEST_F(MissionLeagueMedalDataTest, ANewMissionStateHasNoPowerUp) {
  const SquidGameMissionState state;
  EXPECT_EQ(state.powerUpType, app::PowerUpType::None);
  // None is stored as 3 and not as 0, so a field left at zero would not mean None. The default has
  // to be set in the record itself.
  EXPECT_NE(ToJsonText(state).find(R"("powerUpType":3)"), std::string::npos);

  SquidGameMissionState mission;
  mission.type = SquidGameMissionType::CollectBeads;
  mission.beadColor = board::BeadColor::Pink;
  mission.targetNumber = 40;
  manager->SquidGameData->SetMissionsState({mission});
  DailyMissionsState day;
  // The untouched state goes in beside the filled one, and the count of 2 after the restart shows
  // that a mission with only default values is not dropped.
  day.dayMissionStates = {mission, state};
  manager->NewSquidGameData->SetDailyMissionsStates({day});

  RestartGame();
  ASSERT_EQ(manager->SquidGameData->MissionsState().size(), 1u);
  EXPECT_EQ(manager->SquidGameData->MissionsState()[0].beadColor, board::BeadColor::Pink);
  // The mission never had a power-up assigned, so this None is the default, and it must come
  // through storage unchanged.
  EXPECT_EQ(manager->SquidGameData->MissionsState()[0].powerUpType, app::PowerUpType::None);
  ASSERT_EQ(manager->NewSquidGameData->DailyMissionsStates().size(), 1u);
  EXPECT_EQ(manager->NewSquidGameData->DailyMissionsStates()[0].dayMissionStates.size(), 2u);
}

TEST_F(MissionLeagueMedalDataTest, ActiveMissionIdsAppendWithoutADuplicateTestAndClear) {
  NewSquidGameData& league = *manager->NewSquidGameData;
  league.AddActiveMissionId(7);
  league.AddActiveMissionId(7);
  EXPECT_EQ(league.ActiveMissionsIds(), (std::vector<int>{7, 7}));
  league.ClearActiveMissionIds();
  EXPECT_TRUE(league.ActiveMissionsIds().empty());
  // Two additions and one clear make three writes, as each call saves by itself.
  EXPECT_EQ(WritesOf("NewSquidGameData"), 3u) << "mirrored as it changes";
}

TEST_F(MissionLeagueMedalDataTest, PrizesKeepTheirLocalizedNames) {
  live_events::DefinitePrizeServerData prize;
  prize.id = "gold";
  prize.name = "Golden chest";
  // A name outside ASCII, paired with its language number, must come back from the stored JSON
  // character for character.
  prize.localizedName.entries = {{"صندوق طلایی", 3}};
  manager->MedalRaceData->SetFirstPrize(prize);
  // The title belongs to another data object, which is saved under its own name and must survive
  // the same restart.
  manager->NewMissionData->SetTitle("Beads");
  RestartGame();
  const auto& stored = manager->MedalRaceData->FirstPrize();
  EXPECT_EQ(stored.id, "gold");
  ASSERT_EQ(stored.localizedName.entries.size(), 1u);
  EXPECT_EQ(stored.localizedName.entries[0].text, "صندوق طلایی");
  EXPECT_EQ(manager->NewMissionData->Title(), "Beads");
}

}  // namespace
}  // namespace tilvane::storage
