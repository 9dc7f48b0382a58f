/*
 * Drives the cat event's path, its flower refill and the wardrobe's outfit rules against saved
 * player data. The cat event manager and the flower timer do not know each other: the timer is
 * given only the saved data and the config, so it learns from these whether the event runs and how
 * many flowers are left. Time comes from a manual clock, which makes the refill results exact. The
 * wardrobe tests use a separate fixture with a small catalogue of two characters.
 */
#include <gtest/gtest.h>

#include "PlayerPrefsFixture.h"
#include "app/config/ProgressionEventsConfig.h"
#include "app/config/WardrobeConfig.h"
#include "live_events/CatEventFlowersTimerManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/WardrobeManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/core/Clock.h"
#include "storage/CoreGameData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/TasksData.h"
#include "storage/WardrobeData.h"

namespace tilvane::live_events {
namespace {

class CatEventManagerTest : public testing::PlayerPrefsFixture {
 protected:
  // Level 30 is past the required 25 and task 12 just meets its requirement, so a test needs only
  // a saved schedule before CheckEventActivation succeeds. The values are in place before
  // Initialize runs.
  CatEventManagerTest() {
    config.catEventUnlockLevelNumber = 25;
    config.catEventUnlockTaskNumber = 12;
    config.catEventMaximumStep = 3;
    config.catEventFlowersCount = 5;
    cat.SetPlayerPrefs(prefs.get(), &config);
    prefs->CoreGameData->SetCurrentLevel(30);
    prefs->TasksData->SetLastDoneTaskNumber(12);
    cat.Initialize();
  }
  // The times are relative to the manual clock at the moment of the call: the start is a minute
  // past and the end three days ahead, so the event is already open.
  LiveEventServerData Block(int number) const {
    const std::int64_t now = clock.UnixSeconds();
    LiveEventServerData block;
    block.number = number;
    block.preStartTime = now - 7200;
    block.startTime = now - 60;
    block.endTime = now + 3 * 86400;
    block.duration = 72;
    block.deadline = now + 3 * 86400;
    block.postActiveDuration = 24;
    return block;
  }

  // The clock must be declared before the scoped guard that is built from it, and so also outlives
  // it.
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  app::ProgressionEventsConfig config;
  CatEventManager cat;
};

TEST_F(CatEventManagerTest, AScheduleActivatesThePathAtStepOneWithAFullSetOfFlowers) {
  prefs->TasksData->SetLastDoneTaskNumber(11);
  cat.SaveLiveEventData(Block(2));
  EXPECT_FALSE(cat.CheckEventActivation()) << "the story task is not done yet";
  prefs->TasksData->SetLastDoneTaskNumber(12);
  ASSERT_TRUE(cat.CheckEventActivation());
  EXPECT_TRUE(prefs->ProgressionEventsData->CatLiveEventClientData().isActive) << "saved";
  EXPECT_EQ(cat.Step(), 1);
  EXPECT_EQ(cat.Flowers(), 5);
  EXPECT_EQ(cat.Attempts(), 1);
  EXPECT_TRUE(cat.IsEventActiveInContext(app::CoreLevelContext::CatEvent));
  EXPECT_FALSE(cat.IsEventActiveInContext(app::CoreLevelContext::Main));

  LiveEventServerData none = Block(3);
  none.endTime = 0;
  cat.SaveLiveEventData(none);
  EXPECT_EQ(prefs->ProgressionEventsData->CatLiveEventServerData().number, 2) << "a block without an end is ignored";
}

TEST_F(CatEventManagerTest, WinsWalkThePathToItsLastStepAndLossesSpendFlowersThenStartOver) {
  cat.SaveLiveEventData(Block(1));
  ASSERT_TRUE(cat.CheckEventActivation());
  int lastSteps = 0;
  cat.OnLastStepReached.Add([&] { ++lastSteps; });
  // Starting from step 1, the four calls give 2, 3, 3 and 3. The callback counts one arrival at
  // the last step, not the two calls made after it.
  for (int i = 0; i < 4; ++i) cat.IncrementStep();
  EXPECT_EQ(cat.Step(), 3) << "not past the last step";
  EXPECT_EQ(lastSteps, 1);

  // Moving the clock off the moment of activation lets the check below tell a fresh charge start
  // from one stamped back then.
  clock.Advance(std::chrono::minutes(5));
  cat.ConsumeFlower();
  EXPECT_EQ(cat.Flowers(), 4);
  EXPECT_EQ(prefs->ProgressionEventsData->CatEventFlowersChargeStartTime(), ToBinaryDate(clock.UtcNow()))
      << "the refill clock restarts";
  prefs->ProgressionEventsData->SetCatEventFlowers(0);
  cat.ConsumeFlower();
  EXPECT_EQ(cat.Flowers(), 0) << "none left to take";

  // Starting over puts the step back from 3 to 1 and counts a second attempt, but gives no flowers
  // back.
  cat.ResetProgression();
  EXPECT_EQ(cat.Flowers(), 0);
  EXPECT_EQ(cat.Step(), 1);
  EXPECT_EQ(cat.Attempts(), 2);
}

TEST_F(CatEventManagerTest, WithoutTheEventAWinStepsNothingAndTheDeveloperPanelSetsTheSteps) {
  cat.IncrementStep();
  EXPECT_EQ(cat.Step(), 1);
  // The step is stored as given, even though the configured maximum is 3. The bad value does not
  // stop the valid ones beside it from being saved.
  cat.SaveCustomParameters({{"step", "4"}, {"lastSubmittedStep", "3"}, {"lastRewardedStep", "x"}, {"other", "9"}});
  EXPECT_EQ(cat.Step(), 4);
  EXPECT_EQ(prefs->ProgressionEventsData->CatEventLastSubmittedStep(), 3);
  EXPECT_EQ(prefs->ProgressionEventsData->CatEventLastRewardedStep(), 0) << "a value that is not a number is skipped";
}

TEST_F(CatEventManagerTest, FlowersComeBackOneEachChargeTimeUpToAFullSet) {
  config.flowersChargeTime.Minute = 30;
  CatEventFlowersTimerManager timer;
  timer.Set(prefs.get(), &config);
  auto& data = *prefs->ProgressionEventsData;
  data.SetCatEventFlowers(2);
  data.SetCatEventFlowersChargeStartTime(ToBinaryDate(clock.UtcNow() - std::chrono::minutes(65)));
  timer.Tick();
  EXPECT_EQ(data.CatEventFlowers(), 2) << "not while the event is off";

  cat.SaveLiveEventData(Block(1));
  ASSERT_TRUE(cat.CheckEventActivation());
  // Activation handed out a full set of five flowers, so the count and the charge start have to be
  // set again before the refill can be seen.
  data.SetCatEventFlowers(2);
  data.SetCatEventFlowersChargeStartTime(ToBinaryDate(clock.UtcNow() - std::chrono::minutes(65)));
  // With a charge time of 30 minutes, 65 minutes hold two full charges and 5 minutes over: 2 + 2 =
  // 4 flowers, and 30 - 5 = 25 minutes to the next.
  timer.Tick();
  EXPECT_EQ(data.CatEventFlowers(), 4) << "two charge times have passed";
  EXPECT_EQ(timer.RemainingTime.Value(), std::chrono::minutes(25)) << "the spare five minutes are kept";
  // The 5 spare minutes and these 24 make 29, one short of a charge. After 90 more, three charges
  // are due, but 4 + 3 is held at 5 and no time remains to count down.
  clock.Advance(std::chrono::minutes(24));
  timer.Tick();
  EXPECT_EQ(data.CatEventFlowers(), 4);
  clock.Advance(std::chrono::minutes(90));
  timer.Tick();
  EXPECT_EQ(data.CatEventFlowers(), 5) << "never above the full set";
  EXPECT_EQ(timer.RemainingTime.Value(), std::chrono::seconds::zero());
}

class WardrobeManagerTest : public testing::PlayerPrefsFixture {
 protected:
  // The outfits cover each way to get one: a default for each character, c_1 for coins, c_2
  // through a store package, and d_1 free, with neither price nor package. The 5 and 9 are
  // compared with the last done task when characters are unlocked.
  WardrobeManagerTest() {
    app::WardrobeCharacterOutfits catOutfits{app::CharacterType::Cat, 5, "", {}};
    catOutfits.outfits = {Outfit("c_0", true, 0, ""), Outfit("c_1", false, 500, ""), Outfit("c_2", false, 0, "outfit_c_2")};
    app::WardrobeCharacterOutfits dogOutfits{app::CharacterType::Dog, 9, "", {}};
    dogOutfits.outfits = {Outfit("d_0", true, 0, ""), Outfit("d_1", false, 0, "")};
    config.characterOutfits = {catOutfits, dogOutfits};
    wardrobe.Set(&config, prefs.get());
  }
  static app::WardrobeOutfit Outfit(std::string id, bool isDefault, int coins, std::string packageId) {
    app::WardrobeOutfit outfit;
    outfit.id = std::move(id);
    outfit.isDefault = isDefault;
    outfit.coins = coins;
    outfit.packageId = std::move(packageId);
    return outfit;
  }

  app::WardrobeConfig config;
  WardrobeManager wardrobe;
};

TEST_F(WardrobeManagerTest, APurchasedPackageUnlocksAndSelectsItsOutfitAndIsAnnounced) {
  std::vector<std::string> purchased, selected;
  wardrobe.OutfitPurchased.Add([&](const app::WardrobeOutfit& o) { purchased.push_back(o.id); });
  wardrobe.OutfitSelected.Add([&](const app::WardrobeOutfit& o) { selected.push_back(o.id); });
  EXPECT_EQ(wardrobe.GetSelectedOrDefaultOutfit(app::CharacterType::Cat)->id, "c_0") << "the default until one is chosen";

  // The call is given a package id, not an outfit id. The manager finds the outfit that carries
  // it, then marks it owned and selects it, announcing each once.
  wardrobe.OnOutfitPurchased("outfit_c_2");
  EXPECT_TRUE(wardrobe.IsOutfitOwned("c_2", false, false));
  EXPECT_EQ(wardrobe.GetSelectedOrDefaultOutfit(app::CharacterType::Cat)->id, "c_2");
  EXPECT_EQ(purchased, (std::vector<std::string>{"c_2"}));
  EXPECT_EQ(selected, (std::vector<std::string>{"c_2"}));

  // The dog's choice leaves the cat's alone, whereas c_1 pushes out c_2 because both belong to the
  // cat. The expected list follows the order of selection.
  wardrobe.SelectOutfit("d_1");
  wardrobe.SelectOutfit("c_1");
  EXPECT_EQ(prefs->WardrobeData->SelectedOutfitIds(), (std::vector<std::string>{"d_1", "c_1"}))
      << "one selected outfit per character";
  EXPECT_TRUE(wardrobe.IsOutfitSelectedOrDefault("c_1"));
  EXPECT_FALSE(wardrobe.IsOutfitSelectedOrDefault("c_2"));

  wardrobe.OnOutfitPurchased("no_such_package");
  wardrobe.UnlockOutfit("c_2");
  EXPECT_EQ(prefs->WardrobeData->OwnedOutfitIds(), (std::vector<std::string>{"c_2"})) << "no outfit twice";
}

TEST_F(WardrobeManagerTest, OwnershipFreeAndDefaultOutfitsAndWhenTheWardrobeOpens) {
  // The second argument lets free outfits count as owned and the third does so for defaults.
  // Nothing has been unlocked in this test, so each true result comes from one of these flags, and
  // a price or a package overrules both.
  EXPECT_FALSE(wardrobe.IsOutfitOwned("c_1", true, true)) << "costs coins";
  EXPECT_TRUE(wardrobe.IsOutfitOwned("d_1", true, false)) << "free";
  EXPECT_FALSE(wardrobe.IsOutfitOwned("d_1", false, false));
  EXPECT_TRUE(wardrobe.IsOutfitOwned("d_0", false, true)) << "the default";
  EXPECT_FALSE(wardrobe.IsOutfitOwned("c_2", true, true)) << "sold in the store";
  EXPECT_FALSE(wardrobe.IsOutfitOwned("nope", true, true));
  EXPECT_EQ(wardrobe.GetCharacterOf("d_1"), app::CharacterType::Dog);
  EXPECT_EQ(wardrobe.GetAllOutfitIds(app::CharacterType::Cat), (std::vector<std::string>{"c_0", "c_1", "c_2"}));

  prefs->TasksData->SetLastDoneTaskNumber(5);
  EXPECT_EQ(wardrobe.GetUnlockedCharacters(), (std::vector<app::CharacterType>{app::CharacterType::Cat}));

  struct Case {
    int level;
    bool tutorialDone, force;
    WardrobePopupKind kind;
    bool preActivation;
  };
  // The rows step over the bounds: nothing at 34, pre-activation at 35, and the activation popup
  // at 40. There, either forcing or a finished tutorial leads to the wardrobe itself. The fixture
  // sets no levels in the config, so these bounds do not come from it.
  for (const Case c : {Case{34, false, false, WardrobePopupKind::None, false},
                       Case{35, false, false, WardrobePopupKind::None, true},
                       Case{40, false, false, WardrobePopupKind::Activation, false},
                       Case{40, false, true, WardrobePopupKind::Wardrobe, false},
                       Case{41, true, false, WardrobePopupKind::Wardrobe, false}}) {
    prefs->CoreGameData->SetCurrentLevel(c.level);
    prefs->WardrobeData->SetIsTutorialDone(c.tutorialDone);
    EXPECT_EQ(wardrobe.GetCurrentPopupHandlerType(c.force), c.kind) << c.level;
    EXPECT_EQ(wardrobe.IsInPreActivationPhase(), c.preActivation) << c.level;
  }
}

}  // namespace
}  // namespace tilvane::live_events
