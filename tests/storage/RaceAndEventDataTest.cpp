// The two races, the instant showdown, the super ball and the lava quest data.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/InstantShowDownData.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"
#include "storage/SpaceRaceData.h"
#include "storage/SuperBallData.h"

namespace tilvane::storage {
namespace {

using RaceAndEventDataTest = DataObjectsTest;

// Only the id and the name differ between rivals. The score starts at 1.5, which a later test uses
// to show that a refused call changed nothing.
BotData Rival(int id) { return BotData(id, 1.5f, 1, false, "Rival " + std::to_string(id), "avatar_2", 0, false); }

TEST_F(RaceAndEventDataTest, NewRacesAndQuestsStartOutsideTheCompetition) {
  EXPECT_EQ(manager->KnightRaceData->ContestStatus(), ContestStatus::None);
  EXPECT_TRUE(manager->KnightRaceData->BotData().empty());
  EXPECT_EQ(manager->SpaceRaceData->ContestStatus(), ContestStatus::None);
  EXPECT_EQ(manager->LavaQuestData->LavaQuestState(), LavaQuestState::OutOfCompetition);
  EXPECT_TRUE(manager->LavaQuestData->Bots().empty());
  EXPECT_EQ(manager->InstantShowDownData->InstantShowDownGameState(), InstantShowDownGameMode::None);
  EXPECT_EQ(BotData().staticRank, -1);
  EXPECT_EQ(Rival(3).staticRank, -1) << "whatever else is given";
}

TEST_F(RaceAndEventDataTest, BotOperationsChangeOneRivalAndSave) {
  KnightRaceData& race = *manager->KnightRaceData;
  race.AddBotData(Rival(1));
  race.AddBotData(Rival(2));
  // The first argument is a position in the list and not a bot id: position 1 holds the rival with
  // id 2.
  race.SetBotScore(1, 12.25f);
  race.SetLastSeenScore(1, 12);
  race.SetHasReachedEnd(0, true);
  race.SetStaticRank(0, 2);
  const app::DateTime submitted = app::DateTime::Create(2026, 1, 1, 10, 0, 0, app::DateTimeKind::Local);
  race.SetLastScoreSubmissionTime(1, submitted);
  // Replaces the whole rival at position 0, so the rank 2 and the reached end set just before are
  // gone. That is why its rank reads -1 after the restart.
  race.SetKnightRaceBot(0, Rival(9));
  // Two added rivals and six changes make 8, one write for each call.
  EXPECT_EQ(WritesOf("KnightRaceData"), 8u);

  RestartGame();
  const auto& bots = manager->KnightRaceData->BotData();
  ASSERT_EQ(bots.size(), 2u);
  EXPECT_EQ(bots[0].botId, 9);
  EXPECT_EQ(bots[0].staticRank, -1);
  EXPECT_FLOAT_EQ(bots[1].score, 12.25f);
  EXPECT_EQ(bots[1].lastSeenScore, 12);
  // The bot keeps the time in its binary form, so the expected value is converted the same way
  // before comparing.
  EXPECT_EQ(bots[1].lastScoreSubmittedTime, submitted.ToBinary());
}

TEST_F(RaceAndEventDataTest, APositionOutsideTheRivalsIsRefusedAndSavesNothing) {
  KnightRaceData& race = *manager->KnightRaceData;
  race.AddBotData(Rival(1));
  race.AddBotData(Rival(2));
  const std::string stored = Stored("KnightRaceData");
  const std::size_t writes = server.writes.size();
  // With two rivals the valid positions are 0 and 1. The calls try 2, the first one past the end,
  // as well as 7, -1 and -3, so both limits are covered.
  const std::vector<std::function<void()>> calls = {
      [&] { race.SetBotScore(2, 5); },
      [&] { race.SetBotScore(-1, 5); },
      [&] { race.SetLastSeenScore(7, 1); },
      [&] { race.SetHasReachedEnd(2, true); },
      [&] { race.SetStaticRank(-3, 1); },
      [&] { race.SetLastScoreSubmissionTime(2, app::DateTime::Now()); },
      [&] { race.SetKnightRaceBot(2, Rival(5)); },
  };
  // The index is printed with a failure, because the calls look alike and the message alone would
  // not tell which one did not throw.
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_THROW(calls[i](), std::out_of_range) << i;
  EXPECT_EQ(Stored("KnightRaceData"), stored);
  EXPECT_EQ(server.writes.size(), writes);
  // The model in memory is checked too: the refusal has to come before any change, or the next
  // save would store it.
  EXPECT_FLOAT_EQ(race.BotData()[1].score, 1.5f);
}

TEST_F(RaceAndEventDataTest, ARivalChangedInPlaceIsStoredByTheNextSave) {
  KnightRaceData& race = *manager->KnightRaceData;
  race.AddBotData(Rival(1));
  const std::string stored = Stored("KnightRaceData");
  // BotData hands out a reference to the stored list's own elements, so this changes the model in
  // memory without any setter noticing it.
  race.BotData()[0].hasLost = true;
  EXPECT_EQ(Stored("KnightRaceData"), stored);
  // Saves the change made through the reference. Without this call the restart would bring back a
  // rival that has not lost.
  race.OnBotDataChanged();
  RestartGame();
  EXPECT_TRUE(manager->KnightRaceData->BotData()[0].hasLost);
}

TEST_F(RaceAndEventDataTest, TheTwoRacesKeepTheirOwnData) {
  const std::string space = Stored("SpaceRaceData");
  manager->KnightRaceData->AddBotData(Rival(1));
  manager->KnightRaceData->SetUserScore(14);
  // Compared before the space race gets its own change on the next line, so any difference here
  // could come only from the knight race.
  EXPECT_EQ(Stored("SpaceRaceData"), space);
  manager->SpaceRaceData->SetContestStatus(ContestStatus::InCompetition);
  RestartGame();
  EXPECT_EQ(manager->KnightRaceData->UserScore(), 14);
  EXPECT_EQ(manager->KnightRaceData->ContestStatus(), ContestStatus::None);
  EXPECT_EQ(manager->SpaceRaceData->ContestStatus(), ContestStatus::InCompetition);
  EXPECT_TRUE(manager->SpaceRaceData->BotData().empty());
}

TEST_F(RaceAndEventDataTest, TheShowdownStoresItsRivalButNotWhetherThePopupIsOpen) {
  InstantShowDownData& showdown = *manager->InstantShowDownData;
  showdown.SetIsPopupOpen(true);
  // Opening the popup sends nothing. After the restart the flag is false again, so it lives only
  // in memory.
  EXPECT_TRUE(server.writes.empty());
  showdown.SetPlayerRecord(InstantShowDownPlayerData("Sara", "avatar_1", 40));
  showdown.SetInstantShowDownBot(live_events::BotConfig{4, 0.5f, 2.25f, 0.1f});
  showdown.SetInstantShowDownBotData(Rival(4));
  // The score is changed through the reference, from 1.5 to 20, and nothing is saved until
  // OnBotDataChanged runs on the next line.
  showdown.InstantShowDownBotData().score = 20;
  showdown.OnBotDataChanged();

  RestartGame();
  InstantShowDownData& restarted = *manager->InstantShowDownData;
  EXPECT_FALSE(restarted.IsPopupOpen());
  EXPECT_EQ(restarted.PlayerRecord().displayName, "Sara");
  EXPECT_EQ(restarted.PlayerRecord().score, 40);
  // The whole configuration is compared with its own equality, so the fractions have to come back
  // as exactly the same values they were stored with.
  EXPECT_EQ(restarted.InstantShowDownBot(), (live_events::BotConfig{4, 0.5f, 2.25f, 0.1f}));
  EXPECT_FLOAT_EQ(restarted.InstantShowDownBotData().score, 20);
}

TEST_F(RaceAndEventDataTest, QuestBotsAndEventRunsReadBack) {
  manager->LavaQuestData->SetBots(
      {live_events::LavaQuestBotData{3, true, 0, false}, live_events::LavaQuestBotData{5, false, 4, true}});
  manager->LavaQuestData->SetLavaQuestState(LavaQuestState::CoolDown);
  // This change through the reference does not save by itself. The setter on the next line stores
  // the whole model and takes the 2 along, so the order of the two lines matters.
  manager->SuperBallData->LiveEventData().lastEventIteration = 2;
  manager->SuperBallData->SetCurrentWinCount(3);
  RestartGame();
  ASSERT_EQ(manager->LavaQuestData->Bots().size(), 2u);
  // The second bot differs from the first in every field, so a mix-up between the two or a field
  // left out of the stored form would show here.
  EXPECT_EQ(manager->LavaQuestData->Bots()[1], (live_events::LavaQuestBotData{5, false, 4, true}));
  EXPECT_EQ(manager->LavaQuestData->LavaQuestState(), LavaQuestState::CoolDown);
  EXPECT_EQ(manager->SuperBallData->LiveEventData().lastEventIteration, 2);
  EXPECT_EQ(manager->SuperBallData->CurrentWinCount(), 3);
}

}  // namespace
}  // namespace tilvane::storage
