/*
 * Runs a level's leave warnings through WarningSystemManager and reads which card is on screen
 * after each step. A test switches events on either through their managers' own state or by
 * writing a finished line into the events collection with Report. FindAndDisplayWarnings then
 * weighs that state with the level's ending data and starts one sequence of cards, and closing a
 * card brings up the next. The container hands out the fixture's own objects, so a test changes a
 * field between two sequences and the next one sees it. A sequence has to be closed or reset
 * before another can start.
 */
#include "level_scene/popups/WarningTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/DesignConfigs.h"
#include "app/config/Sprites.h"
#include "app/config/UIPrefabs.h"
#include "app/config/WarningConfig.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/data/LevelModel.h"
#include "board/testing/BoardTestScope.h"
#include "level_scene/BaseWarningController.h"
#include "level_scene/CatEventWarningController.h"
#include "level_scene/InstantShowDownLevelExplosives.h"
#include "level_scene/LiveEventsCollection.h"
#include "level_scene/MultipleWarningController.h"
#include "level_scene/WarningSystemManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/new_mission/NewMissionRig.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/PassRig.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/DDAData.h"
#include "storage/InstantShowDownData.h"
#include "storage/KnightRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "support/HarnessTest.h"
#include "support/TestSecurity.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using live_events::LiveEventType;

// The level scene's six warnings with their cards, over stand-in live events that the test turns on.
class WarningCardsTest : public tilvane::testing::HarnessTest {
 protected:
  WarningCardsTest() {
    board::testing::BindRecords(container);
    container.Bind<board::LevelModel>().FromInstance(level);
    container.Bind<live_events::SeasonPassManager>().FromInstance(seasonPass);
    container.Bind<live_events::RewardPassManager>().FromInstance(rewardPass);
    container.Bind<live_events::InstantShowDownManager>().FromInstance(instantShowDown);
    container.Bind<live_events::NewMissionManager>().FromInstance(newMission);
    container.Bind<live_events::SuperBallManager>().FromInstance(superBall);
    container.Bind<LiveEventsCollection>().FromInstance(events);
    // The key is the event type's integer value. Just these two events have a text here, so a line
    // of another event has words only if it brings its own multipleText.
    config.warningTexts = {{static_cast<int>(LiveEventType::KnightRace), "your knight race place"},
                           {static_cast<int>(LiveEventType::TeamChest), "your team chest points"}};
    // {0} takes the progress texts when there are any, joined by connectorText, and the position
    // texts go to {1} when both kinds occur. Progress texts "a" and "b" with a position text "c"
    // would read "You lose a, b and fall from c".
    config.progressionOnlyText = "You lose {0}";
    config.positionOnlyText = "You fall from {0}";
    config.positionAndProgressText = "You lose {0} and fall from {1}";
    config.connectorText = ", ";
    container.Bind<app::WarningConfig>().FromInstance(config);
    container.Bind<app::DesignConfigs>().FromInstance(design);
    container.Bind<app::Sprites>().FromInstance(sprites);
    container.Bind<ui::UIHelper>().AsSingle();
    container.Bind<WarningSystemManager, board::IWarningSystemManager>().AsSingle();
    InstallWarnings(container, app::ConfigAssets::Load<app::UIPrefabs>(), nullptr);
  }

  WarningSystemManager& Manager() { return container.Resolve<WarningSystemManager>(); }
  // Gives an empty string when no card is up, so a test can check the end of a sequence with the
  // same comparison it uses for a card's name.
  std::string OnScreen() {
    BaseWarningController* card = Manager().CurrentDisplayingWarning();
    return card != nullptr ? card->gameObject().Name() : "";
  }
  // A card must be showing when this is called. Time runs before the click and again after it, so
  // that on return the current card is already the next of the sequence, or none if this was the
  // last.
  void CloseCurrent() {
    harness.RunFor(0.25);
    Manager().CurrentDisplayingWarning()->button->onClick.Invoke();
    harness.RunFor(0.3);
  }
  // The level's side of the duel, attached for the test, with the bombs the level has collected so far.
  void BombsSoFar(int bombs) {
    // The binding and Initialize happen on the first call alone; later calls change just the
    // count. A test that never calls this has no level side of the duel at all.
    if (!_levelExplosives) {
      container.Bind<InstantShowDownLevelExplosives>().AsSingle();
      _levelExplosives = &container.Resolve<InstantShowDownLevelExplosives>();
      _levelExplosives->Initialize();
    }
    auto& collected = container.Resolve<board::SessionDataContainer>().GetData<board::CollectiveItemsData>();
    // The records add up, so they are emptied first and the argument becomes the total: a call
    // with 2 followed by a call with 0 leaves no bombs. For 0 no entry is written, as in a level
    // where none was collected.
    collected.NumberOfCollectedExplosives.clear();
    if (bombs > 0) collected.AddCollectedExplosive(board::ExplosionType::Bomb, bombs);
  }
  // Makes an event speak in the combined card without its manager: the event counts as active, and
  // the given item becomes its line. The flag for the combined card is set here, so callers leave
  // it out. The type must be one the collection holds, because the result of Find is used
  // directly.
  void Report(LiveEventType type, WarningItemData item) {
    LiveEventsCollection::Event& event = *events.Find(type);
    event.isEventActive = true;
    item.shouldShowInMultipleWarning = true;
    event.warningData = std::move(item);
  }

  di::DiContainer container;
  board::LevelModel level;
  board::LevelEndingData ending;
  live_events::SeasonPassManager seasonPass;
  live_events::RewardPassManager rewardPass;
  live_events::InstantShowDownManager instantShowDown;
  live_events::NewMissionManager newMission;
  live_events::SuperBallManager superBall;
  storage::PlayerPrefsManager prefs{tilvane::testing::TestSecurity(), nullptr};
  LiveEventsCollection events;
  app::WarningConfig config;
  app::DesignConfigs design;
  app::Sprites sprites = app::ConfigAssets::Load<app::Sprites>();
  // Null until the first BombsSoFar call, which uses it to tell whether the binding has been made.
  // The object belongs to the container.
  InstantShowDownLevelExplosives* _levelExplosives = nullptr;
};

TEST_F(WarningCardsTest, TheCapKeepsTheSuperBallAheadOfTheDuelAndTheCombinedCardFollows) {
  // With a cap of 1, the super ball and the duel compete for a single place. The combined card
  // stands outside the cap: it still follows as the one remaining warning.
  design.customWarningCount = 1;
  // A duel runs and the level has collected a bomb.
  instantShowDown.SetPlayerPrefs(&prefs);
  instantShowDown.liveEventClientData.isActive = true;
  prefs.InstantShowDownData->SetInstantShowDownGameState(storage::InstantShowDownGameMode::InCompetition);
  BombsSoFar(1);
  // Shows that the duel is running in this level, so that its missing card is explained by the cap
  // and not by an inactive event.
  ASSERT_TRUE(instantShowDown.IsActiveInCoreGame(CoreLevelContext::Main, false));
  superBall.SetEventState(true, {CoreLevelContext::Main}, 0, 0);
  Report(LiveEventType::KnightRace, {.count = 3, .multipleWarningType = MultipleWarningType::Position});
  ASSERT_TRUE(Manager().FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  harness.Frame();
  EXPECT_EQ(OnScreen(), "SuperBallWarning");
  // A refused second call also leaves the running sequence as it was: the combined card is still
  // waiting afterwards.
  EXPECT_FALSE(Manager().FindAndDisplayWarnings(CoreLevelContext::Main, ending)) << "one sequence at a time";
  EXPECT_EQ(Manager().GetRemainingWarningsCount(), 1u);

  CloseCurrent();
  EXPECT_EQ(OnScreen(), "MultipleWarning");
  CloseCurrent();
  EXPECT_EQ(OnScreen(), "");
  EXPECT_FALSE(Manager().IsShowingWarnings());

  // Nothing runs in another context.
  EXPECT_FALSE(Manager().FindAndDisplayWarnings(CoreLevelContext::NL, ending));
}

TEST_F(WarningCardsTest, PassesAndTheMissionWarnOnlyWhenThisLevelWouldCompleteTheirStep) {
  // The cap is above the three warnings in question, so a card that stays away here does so
  // because its step is not reached.
  design.customWarningCount = 5;
  // Both passes count pieces, and their first step takes 4.
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonRig{seasonPass, {CoreLevelContext::Main}};
  live_events::testing::PassRig<live_events::RewardPassManager> rewardRig{rewardPass, {CoreLevelContext::Main}};
  seasonRig.config.listOfStepLists = {{app::StepProgressionType::CollectiveItems, {4, 10}}};
  rewardRig.config.listOfStepLists = {{app::StepProgressionType::CollectiveItems, {4, 10}}};
  ASSERT_TRUE(seasonRig.Start());
  ASSERT_TRUE(rewardRig.Start());
  // Reaching the step exactly is enough: 4 pieces against a step of 4 warn, 3 against 4 do not.
  ending.NumberOfCollectedSeasonPassItems = 4;
  ending.NumberOfCollectedRewardPassItems = 3;
  // The mission counts red beads; the seen step ends at 100 and 95 are scored.
  live_events::testing::NewMissionRig missionRig{newMission, {50, 100}};
  ASSERT_TRUE(missionRig.Start());
  missionRig.SetScores(95, 50);
  // This is a reference to the session's own record. Beads added through it pile up over the three
  // sequences below, and each new search for warnings counts them again.
  auto& collected = container.Resolve<board::SessionDataContainer>().GetData<board::CollectiveItemsData>();
  // 95 scored and 4 red beads make 99, one below the step's end at 100.
  collected.AddCollectedBead(board::BeadColor::Red, 4);
  ASSERT_TRUE(Manager().FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  harness.Frame();
  EXPECT_EQ(OnScreen(), "SeasonPassWarning");
  EXPECT_EQ(Manager().GetRemainingWarningsCount(), 0u) << "the reward pass is one item short, the mission one point";

  CloseCurrent();
  // If blue beads counted, 99 + 3 = 102 would pass the step and a mission card would follow the
  // season pass. The season pass itself warns again in each round because its 4 pieces are
  // untouched.
  collected.AddCollectedBead(board::BeadColor::Blue, 3);
  ASSERT_TRUE(Manager().FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  harness.Frame();
  CloseCurrent();
  EXPECT_EQ(OnScreen(), "") << "blue beads do not count for the mission";
  // Now 95 + 5 = 100, which meets the end of the step exactly.
  collected.AddCollectedBead(board::BeadColor::Red, 1);
  ASSERT_TRUE(Manager().FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  harness.Frame();
  EXPECT_EQ(OnScreen(), "SeasonPassWarning");
  CloseCurrent();
  EXPECT_EQ(OnScreen(), "NewMissionWarning") << "the fifth red bead reaches the step";
}

TEST_F(WarningCardsTest, TheCombinedCardShowsFiveLinesCrossedFirstAndWordsThem) {
  using Type = MultipleWarningType;
  // Seven events report. Parrot falls out for its uncrossed 0, which leaves six, and the space
  // race is the one that finds no room among five. The crossed reward pass and rocket cannon move
  // to the front, and within each group the lines keep the order they have here.
  Report(LiveEventType::SeasonPass, {.count = 3, .iconSprite = "pass", .multipleText = "pass", .multipleWarningType = Type::Progression});
  Report(LiveEventType::RewardPass, {.count = 0, .hasCross = true, .multipleText = "reward", .multipleWarningType = Type::Progression});
  Report(LiveEventType::Parrot, {.count = 0, .multipleText = "jars", .multipleWarningType = Type::Progression});
  Report(LiveEventType::TeamChest, {.count = 2, .multipleWarningType = Type::Progression});
  Report(LiveEventType::KnightRace, {.count = 1, .multipleWarningType = Type::Position});
  Report(LiveEventType::RocketCannon, {.count = 1, .hasCross = true, .multipleWarningType = Type::Progression});
  Report(LiveEventType::SpaceRace, {.count = 5, .multipleWarningType = Type::Position});
  ASSERT_TRUE(Manager().FindAndDisplayWarnings(CoreLevelContext::Main, ending));
  harness.RunFrames(4);
  // The manager hands out the base type, while the lines and the description belong to the
  // combined card. The assertion ends the test before a null pointer could be used.
  auto* card = dynamic_cast<MultipleWarningController*>(Manager().CurrentDisplayingWarning());
  ASSERT_NE(card, nullptr);

  // The uncrossed 0 is left out; the crossed 0 is listed; six lines fit five, crossed first.
  // Lines without an icon of their own take their event's.
  const std::vector<std::string> icons = {sprites.rewardPassCollectiveItemAddOn, sprites.rocketCannonIcon, "pass",
                                          sprites.teamChestIcon, sprites.knightRaceIcon};
  // The sizes must agree before the loop, since it indexes both lists with the same i.
  ASSERT_EQ(card->Lines().size(), icons.size());
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(i);
    const WarningItemController& line = *card->Lines()[i];
    EXPECT_EQ(line.image->sprite, icons[i]);
    // The first two places are the crossed lines. A crossed line shows its cross in place of its
    // number, so exactly one of the two objects is active.
    const bool crossed = i < 2;
    EXPECT_EQ(line.crossImage->gameObject().ActiveSelf(), crossed);
    EXPECT_EQ(line.text->gameObject().ActiveSelf(), !crossed);
  }
  // Index 2 is the season pass, the first uncrossed line, with its reported count.
  EXPECT_EQ(card->Lines()[2]->text->GetText(), "3");
  // The team chest's text comes from the configuration; the rocket cannon has none and shows its icon alone.
  EXPECT_EQ(card->descriptionText->GetText(),
            "You lose reward, pass, your team chest points and fall from your knight race place");
}

TEST_F(WarningCardsTest, TheCollectionAsksTheRunningEventsThemselvesForTheirLines) {
  // Both passes count pieces; a duel runs and the level has collected two bombs; a knight race runs.
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonRig{seasonPass, {CoreLevelContext::Main}};
  live_events::testing::PassRig<live_events::RewardPassManager> rewardRig{rewardPass, {CoreLevelContext::Main}};
  seasonRig.config.listOfStepLists = {{app::StepProgressionType::CollectiveItems, {4, 10}}};
  rewardRig.config.listOfStepLists = {{app::StepProgressionType::CollectiveItems, {4, 10}}};
  ASSERT_TRUE(seasonRig.Start());
  ASSERT_TRUE(rewardRig.Start());
  instantShowDown.SetPlayerPrefs(&prefs);
  instantShowDown.liveEventClientData.isActive = true;
  prefs.InstantShowDownData->SetInstantShowDownGameState(storage::InstantShowDownGameMode::InCompetition);
  BombsSoFar(2);
  live_events::KnightRaceManager knightRace;
  knightRace.SetPlayerPrefs(&prefs);
  knightRace.liveEventClientData.isActive = true;
  prefs.KnightRaceData->SetContestStatus(storage::ContestStatus::InCompetition);
  // The fixture's container already binds the collection to its plain member. The child container
  // gets a binding of its own, so that this collection is built from the running events, and it
  // reaches the passes and the duel through its parent.
  di::DiContainer wired(&container);
  wired.Bind<live_events::KnightRaceManager>().FromInstance(knightRace);
  wired.Bind<LiveEventsCollection>().AsSingle();
  LiveEventsCollection& collection = wired.Resolve<LiveEventsCollection>();

  // The reward pass is running but has 0 pieces, which is what drops its line, while the season
  // pass shows its 3 pieces although its step of 4 is not complete.
  live_events::LeaveWarningLevel left{.numberOfCollectedSeasonPassItems = 3,
                                      .numberOfCollectedRewardPassItems = 0,
                                      .collectedExplosives = {{2, 2}}};
  struct Line {
    LiveEventType type;
    int count;
    bool crossed;
    MultipleWarningType kind;
  };
  // Asks the collection afresh on each call and captures by reference, so the changes made to the
  // records and to `left` further down show up in the next call.
  auto lines = [&] {
    std::vector<Line> shown;
    for (const auto& [type, item] : collection.GetWarningItems(CoreLevelContext::Main, left))
      if (IsShownInMultipleWarning(item)) shown.push_back({type, item.count, item.hasCross, item.multipleWarningType});
    return shown;
  };
  const std::vector<Line> expected = {
      {LiveEventType::SeasonPass, 3, false, MultipleWarningType::Progression},
      {LiveEventType::InstantShowDown, 2, false, MultipleWarningType::Position},
      {LiveEventType::KnightRace, 1, true, MultipleWarningType::Position},
  };
  const std::vector<Line> got = lines();
  ASSERT_EQ(got.size(), expected.size()) << "the reward pass's line of 0 items is left out";
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].type, expected[i].type);
    EXPECT_EQ(got[i].count, expected[i].count);
    EXPECT_EQ(got[i].crossed, expected[i].crossed);
    EXPECT_EQ(got[i].kind, expected[i].kind);
  }

  // A race that has ended for the player and a duel of a level without bombs say nothing; no event runs in NL.
  prefs.KnightRaceData->SetContestStatus(storage::ContestStatus::RewardMode);
  // The bombs are held in two places, the session's records and the explosives of `left`. Both are
  // emptied, so the duel finds none in either.
  BombsSoFar(0);
  left.collectedExplosives.clear();
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0].type, LiveEventType::SeasonPass);
  EXPECT_TRUE(collection.GetWarningItems(CoreLevelContext::NL, left).empty());
}

// A level whose events none of the scene's warnings weighs shows the card of the first event taking part in
// it, alone: the cat event's flowers, the medal race's medal at stake.
TEST_F(WarningCardsTest, ALevelWithoutAWarningOfItsOwnShowsItsFirstEventsCardAlone) {
  live_events::CatEventManager cat;
  live_events::MedalRaceManager medalRace;
  cat.liveEventClientData.isActive = true;
  // These bindings are made before the first call to Manager() in this test, which is when the
  // manager is built.
  container.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  container.Bind<live_events::CatEventManager>().FromInstance(cat);
  container.Bind<live_events::MedalRaceManager>().FromInstance(medalRace);
  prefs.ProgressionEventsData->SetCatEventFlowers(3);

  // Asking whether a warning is available starts nothing: the call that follows can still open the
  // sequence.
  ASSERT_TRUE(Manager().IsAnyWarningAvailable(CoreLevelContext::CatEvent, ending));
  ASSERT_TRUE(Manager().FindAndDisplayWarnings(CoreLevelContext::CatEvent, ending));
  harness.Frame();
  ASSERT_EQ(OnScreen(), "CatEventWarning");
  auto* flowers = Manager().CurrentDisplayingWarning()->gameObject().GetComponent<CatEventWarningController>();
  ASSERT_NE(flowers, nullptr);
  ASSERT_EQ(flowers->flowers.size(), 5u);
  std::vector<bool> used;
  for (const CatEventWarningFlowerController* flower : flowers->flowers) used.push_back(flower->IsUsed());
  // IsUsed is true for as many flowers as the stored count, filled from the end of the list: with
  // 3 of 5, the first 5 - 3 = 2 are false.
  EXPECT_EQ(used, (std::vector<bool>{false, false, true, true, true})) << "three flowers left";
  EXPECT_FALSE(Manager().FindAndDisplayWarnings(CoreLevelContext::CatEvent, ending)) << "one sequence at a time";
  CloseCurrent();
  EXPECT_EQ(OnScreen(), "");
  EXPECT_FALSE(Manager().IsShowingWarnings()) << "a sequence of one";

  // The record is a copy, so the changed lose count takes effect only once SaveDDAData has written
  // it back.
  storage::DDAContextData record = prefs.DDAData->GetDDaContextData(CoreLevelContext::MedalRace);
  record.loseCountInCurrentLevel = 1;
  prefs.DDAData->SaveDDAData(record);
  ASSERT_TRUE(Manager().FindAndDisplayWarnings(CoreLevelContext::MedalRace, ending));
  harness.RunFor(0.25);
  ASSERT_EQ(OnScreen(), "MedalRaceWarning");
  const auto& card = Manager().CurrentDisplayingWarning()->gameObject();
  // After one loss the silver medal is at stake, and bronze is what another loss would leave.
  EXPECT_EQ(card.transform().Find("Panel/TopMedal")->gameObject().GetComponent<gui::Image>()->sprite, "medal_silver");
  EXPECT_EQ(card.transform().Find("Panel/BottomMedal")->gameObject().GetComponent<gui::Image>()->sprite, "medal_bronze");
  // Ends the sequence without a click. It has to be gone before the last part, where a refusal
  // must mean that there is nothing to warn of and not that a card is still up.
  Manager().ResetWarningSystem();
  harness.RunFor(0.3);

  // A running season pass whose step this level does not complete: its own warning has weighed the loss.
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonRig{seasonPass, {CoreLevelContext::Main}};
  seasonRig.config.listOfStepLists = {{app::StepProgressionType::CollectiveItems, {4, 10}}};
  ASSERT_TRUE(seasonRig.Start());
  ending.NumberOfCollectedSeasonPassItems = 1;
  // The pass does take part in this level, with 1 piece of the 4 its step needs. The refusals
  // below therefore come from the weighing and not from an event that is off.
  ASSERT_TRUE(seasonPass.IsActiveInCoreGame(CoreLevelContext::Main, false));
  EXPECT_FALSE(Manager().IsAnyWarningAvailable(CoreLevelContext::Main, ending));
  EXPECT_FALSE(Manager().FindAndDisplayWarnings(CoreLevelContext::Main, ending));
}

}  // namespace
}  // namespace tilvane::level
