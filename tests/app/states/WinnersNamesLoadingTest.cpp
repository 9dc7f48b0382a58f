/*
 * Checks the loading display that names the winners of the last medal race, using a fake source of
 * winners and a scene built in code. Each test adjusts the fake and the level context first, then
 * makes a display, because the display works out what to show once it runs. One test covers a
 * record with gaps, the other the three conditions that keep the winners hidden.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/MedalRaceWinners.h"
#include "app/states/WinnersNamesLoadingController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"

namespace tilvane::app {
namespace {

// Hands out references and pointers into its own members, so it has to outlive their use by a
// display. An unknown reward id gives null, not an empty reward.
struct FakeWinners final : IMedalRaceWinners {
  bool received = true;
  WinnersNames names;
  std::map<std::string, MedalRaceLeaderboardReward> rewards;
  bool HasGotWinners() const override { return received; }
  const WinnersNames& GetWinnersNames() const override { return names; }
  const MedalRaceLeaderboardReward* GetRewardWithId(const std::string& id) const override {
    const auto found = rewards.find(id);
    return found == rewards.end() ? nullptr : &found->second;
  }
};

class WinnersNamesLoadingTest : public testing::HarnessTest {
 protected:
  WinnersNamesLoadingTest() {
    // Two names for three places, and below three prize ids but rewards for just two of them:
    // third place is left incomplete on purpose, in its name and in its picture.
    winners.names.winnersNames = {"Sara", "Omid"};
    winners.names.lastEventName = "Spring Race";
    winners.names.firstPrizeId = "gold";
    winners.names.secondPrizeId = "silver";
    winners.names.thirdPrizeId = "bronze";
    winners.rewards["gold"].loadingPrizeImage = "prize_gold";
    winners.rewards["silver"].loadingPrizeImage = "prize_silver";
    meta.CoreLevelContext = CoreLevelContext::MedalRace;
  }

  // A container of its own per display, as each case binds its own source.
  WinnersNamesLoadingController& MakeDisplay(bool withSource = true) {
    // The vector holds pointers, so this reference stays valid when a later call makes the vector
    // grow.
    auto& container = *containers.emplace_back(std::make_unique<di::DiContainer>());
    container.Bind<CoroutineHandler>().FromInstance(engine::GameObject::Create("Routines").AddComponent<CoroutineHandler>());
    container.Bind<CoreMetaData>().FromInstance(meta);
    // Leaving the binding out is a case of its own: the display must cope with having no source at
    // all.
    if (withSource) container.Bind<IMedalRaceWinners>().FromInstance(winners);
    // Open until the function returns, so the component is added, wired and injected within one
    // batch.
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& root = engine::GameObject::Create("SceneLoading");
    auto& display = root.AddComponent<WinnersNamesLoadingController>();
    // The texts and images are created beneath this object, so switching it off hides them
    // together.
    display.winnersContainer = &engine::GameObject::Create("Winners", &root.transform());
    auto text = [&](const char* name) { return &engine::GameObject::Create(name, &display.winnersContainer->transform()).AddComponent<gui::Text>(); };
    auto image = [&](const char* name) { return &engine::GameObject::Create(name, &display.winnersContainer->transform()).AddComponent<gui::Image>(); };
    display.firstWinnerText = text("First");
    display.secondWinnerText = text("Second");
    display.thirdWinnerText = text("Third");
    display.medalRaceTitleText = text("Title");
    display.firstWinnerImage = image("FirstPrize");
    display.secondWinnerImage = image("SecondPrize");
    display.thirdWinnerImage = image("ThirdPrize");
    // The event name takes the place of {0}, giving "Winners of Spring Race".
    display.loadingMedalRaceTitleLocalizedString = "Winners of {0}";
    container.Inject(display);
    return display;
  }

  // Owned by the fixture so that a container lives on after MakeDisplay returns, while the test
  // still runs the display injected from it.
  std::vector<std::unique_ptr<di::DiContainer>> containers;
  CoreMetaData meta;
  FakeWinners winners;
};

TEST_F(WinnersNamesLoadingTest, FillsWhatTheRecordHasLeavingTheMissingPlaceBlank) {
  WinnersNamesLoadingController& display = MakeDisplay();
  harness.RunFor(0.1);
  EXPECT_TRUE(display.IsShowingWinners());
  EXPECT_TRUE(display.winnersContainer->ActiveSelf());
  EXPECT_EQ(display.firstWinnerText->GetText(), "Sara");
  EXPECT_EQ(display.secondWinnerText->GetText(), "Omid");
  // The list of names ends after two, so the third text is left blank; the names before it are
  // still shown.
  EXPECT_EQ(display.thirdWinnerText->GetText(), "");
  EXPECT_EQ(display.medalRaceTitleText->GetText(), "Winners of Spring Race");
  EXPECT_EQ(display.firstWinnerImage->sprite, "prize_gold");
  EXPECT_EQ(display.secondWinnerImage->sprite, "prize_silver");
  // Just the object of this picture is switched off; the container around it stays active.
  EXPECT_FALSE(display.thirdWinnerImage->gameObject().ActiveSelf()) << "no reward with that id: no picture";
}

TEST_F(WinnersNamesLoadingTest, StaysHiddenOutsideAMedalRaceLevelOrBeforeTheWinnersArrive) {
  struct Case {
    const char* name;
    bool received;
    CoreLevelContext context;
    bool withSource;
  };
  // Each case breaks one of the three conditions and keeps the other two, so a failure points at
  // the condition that was ignored.
  for (const Case& c : {Case{"winners not yet received", false, CoreLevelContext::MedalRace, true},
                        Case{"a main level", true, CoreLevelContext::Main, true},
                        Case{"no medal-race source", true, CoreLevelContext::MedalRace, false}}) {
    SCOPED_TRACE(c.name);
    // The fake and the context are shared by the cases, so both are written anew before the
    // display is made.
    winners.received = c.received;
    meta.CoreLevelContext = c.context;
    WinnersNamesLoadingController& display = MakeDisplay(c.withSource);
    harness.RunFor(0.1);
    EXPECT_FALSE(display.IsShowingWinners());
    EXPECT_FALSE(display.winnersContainer->ActiveSelf());
    // The text is checked as well as the container, so a display that filled in the names and
    // merely hid them would fail.
    EXPECT_EQ(display.firstWinnerText->GetText(), "");
  }
}

}  // namespace
}  // namespace tilvane::app
