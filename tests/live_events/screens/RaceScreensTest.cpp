// The races' map popups, made from their templates and driven as the map drives them, with the map's side
// recorded by a stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/config/DesignConfigs.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/SpaceRaceConfig.h"
#include "app/config/UIPrefabs.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/IRaceMapFlow.h"
#include "live_events/screens/RaceButtonController.h"
#include "live_events/screens/RaceMiniPopupController.h"
#include "live_events/screens/RacePopups.h"
#include "live_events/screens/RaceScreenTemplates.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "storage/KnightRaceData.h"
#include "storage/SpaceRaceData.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::live_events {
namespace {

using storage::BotData;
using storage::ContestStatus;

// Creates the knight and space races' popups, the map button and the mini popup, and checks them
// against stored race data. Each test writes the bots, the player's score and the contest status
// into storage, creates the view through its factory and runs frames until the cars or crafts have
// moved. The gap between a racer's score and its last seen score is what gets animated, so the
// tests choose both numbers with care. Requests to open another popup, queue one or enter a level
// end up in `MapFlow`, where they can be counted.
struct MapFlow final : IRaceMapFlow {
  void ShowPopup(RaceKind race, RaceMapPopup popup) override { shown.emplace_back(race, popup); }
  void QueuePopupNext(RaceKind race, RaceMapPopup popup) override { queued.emplace_back(race, popup); }
  void GoToLevel() override { ++levels; }
  // Keeps the popups off the tutorial path. `StartTutorial` below never runs its callback, so
  // anything waiting for it would not go on.
  bool HasTutorial(RaceKind) override { return false; }
  void StartTutorial(RaceKind, gui::RectTransform&, gui::RectTransform&, std::function<void()>) override {}
  std::vector<std::pair<RaceKind, RaceMapPopup>> shown, queued;
  int levels = 0;
};

// Four bots and the player race over five levels, and ranks 1 to 3 are rewarded. Scores in the
// tests are therefore out of 5 and ranks run to 5.
app::KnightRaceConfig Race() {
  app::KnightRaceConfig config;
  config.botsCount = 4;
  config.levelsCount = 5;
  config.firstRewardRank = 1;
  config.lastRewardRank = 3;
  for (int rank = 1; rank <= 3; ++rank) {
    app::KnightRaceReward reward;
    reward.rank = rank;
    // The better the rank, the larger the reward: 300 coins for rank 1, 200 for rank 2 and 100 for
    // rank 3.
    reward.rewardItems.push_back({app::ResourceType::Coin, 100 * (4 - rank)});
    config.rewards.push_back(reward);
  }
  return config;
}

// Only the values that the tests vary are parameters. A `lastSeen` below `score` leaves the racer
// a distance to move when the popup opens, and `lost` marks a knocked-out racer.
BotData Bot(float score, int lastSeen, std::string name, bool lost = false) {
  return BotData(11, score, lastSeen, false, std::move(name), "3", 0, lost);
}

class RaceScreensTest : public ui::UIKitFixture {
 protected:
  RaceScreensTest() {
    // Fills `prefabs` before the factory bindings below read the templates from it.
    RegisterRaceScreenTemplates(prefabs);
    knight = Race();
    // Assigns only the part that the space config inherits from the knight config. Fields of its
    // own keep their initial values.
    static_cast<app::KnightRaceConfig&>(space) = Race();
    auto& c = container;
    c.Bind<app::KnightRaceConfig>().FromInstance(knight);
    c.Bind<app::SpaceRaceConfig>().FromInstance(space);
    // Long names are cut to this length. "Shahrzad" has exactly 8 letters.
    design.nameLength = 8;
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<IRaceMapFlow>().FromInstance(flow);
    c.Bind<KnightRaceHelper>().AsSingle();
    c.Bind<KnightRaceManager>().AsSingle();
    c.Bind<SpaceRaceManager>().AsSingle();
    c.BindFactory<KnightRaceMainPopupController::Factory>().FromComponentInNewTemplate(prefabs.knightRaceMainPopup);
    c.BindFactory<SpacePopupFactory>().FromComponentInNewTemplate(prefabs.spaceRaceMainPopup);
    c.BindFactory<KnightRaceActivationPopupController::Factory>().FromComponentInNewTemplate(prefabs.knightRaceActivationPopup);
    c.BindFactory<KnightRaceChestController::Factory>().FromComponentInNewTemplate(prefabs.knightRaceChest);
    c.BindFactory<SpaceRaceChestController::Factory>().FromComponentInNewTemplate(prefabs.spaceRaceChest);
    c.BindFactory<KnightButtonFactory>().FromComponentInNewTemplate(KnightRaceButtonPath);
    Initialize();
  }
  ~RaceScreensTest() override {
    // Finds popups only, inactive ones included. The button and the mini popup's host are not
    // among them, so the tests that create those destroy them themselves.
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupController>(true))
      harness.Engine().DestroyImmediate(popup->gameObject());
  }
  class SpacePopupFactory : public di::PlaceholderFactory<SpaceRacePopupController*> {};
  class KnightButtonFactory : public di::PlaceholderFactory<KnightRaceButtonController*> {};

  storage::KnightRaceData& Knight() { return *prefs->KnightRaceData; }
  // Returned as the knight type that the space data derives from, so `ThirdAtTheFinish` can fill
  // either race.
  storage::KnightRaceData& Space() { return *prefs->SpaceRaceData; }
  // Two bots at the finish ahead of the player's third place, two behind.
  void ThirdAtTheFinish(storage::KnightRaceData& data, int userLastSeen) {
    std::vector<BotData> bots = {Bot(5, 5, "Nilou"), Bot(5, 5, "Kian"), Bot(2, 2, "Mina"), Bot(1, 1, "Omid")};
    // Both leading bots and the player have a score of 5, so the score cannot order them. The
    // fixed ranks 1, 2 and 3 do.
    bots[0].hasReachedEnd = true;
    bots[0].staticRank = 1;
    bots[1].hasReachedEnd = true;
    bots[1].staticRank = 2;
    data.SetBotData(bots);
    data.SetUserScore(5);
    data.SetHasUserReachedEnd(true);
    data.SetUserStaticRank(3);
    // Decides whether there is anything to animate: 3 leaves the player's car two levels to drive,
    // while 5 equals the score and puts it at the end at once.
    data.SetUserLastSeenScore(userLastSeen);
    data.SetContestStatus(ContestStatus::RewardMode);
  }
  // The popup reads the race when it is created, so storage has to be filled before this call. The
  // three frames let it set itself up.
  KnightRaceMainPopupController& KnightMain() {
    auto* popup = container.Resolve<KnightRaceMainPopupController::Factory>().Create();
    harness.RunFrames(3);
    return *popup;
  }

  app::KnightRaceConfig knight;
  app::SpaceRaceConfig space;
  app::DesignConfigs design;
  MapFlow flow;
};

TEST_F(RaceScreensTest, AThirdPlaceFinishHasChestsAtItsCarAndTheTwoAheadAndClaimsOnlyAtTheWinPlace) {
  ThirdAtTheFinish(Knight(), 3);
  auto& helper = container.Resolve<KnightRaceHelper>();
  // Checks the starting data before the popup is made, so a wrong rank is not mistaken for a fault
  // in the chests.
  ASSERT_EQ(helper.GetKnightRaceRanks(Knight()).userRank, 3);
  KnightRaceMainPopupController& popup = KnightMain();
  ASSERT_NE(popup.UserChest(), nullptr);
  EXPECT_EQ(popup.UserChest()->Rank(), 3);
  ASSERT_EQ(popup.BotChests().size(), 2u) << "the two bots ahead";
  EXPECT_EQ(popup.BotChests()[0]->Rank(), 1);
  EXPECT_EQ(popup.BotChests()[1]->Rank(), 2);
  EXPECT_FALSE(popup.UserChest()->IsClaimable()) << "while the car drives on";
  // The chest opens for claiming only after the car has covered levels 3 to 5 and reached the win
  // place, so the test waits for it.
  ASSERT_TRUE(harness.RunUntil([&] { return popup.UserChest()->IsClaimable(); }, 600));
  // The last seen score went from 3 to 5, so the next opening would not repeat the drive.
  EXPECT_EQ(Knight().UserLastSeenScore(), 5) << "what the car showed is seen";
  EXPECT_FLOAT_EQ(popup.userCarCanvasGroup->alpha, 0.0f) << "the car has faded at the win place";
  for (RaceChestController* chest : popup.BotChests()) EXPECT_FALSE(chest->IsClaimable()) << "a bot's chest is never claimed";
  EXPECT_EQ(popup.bots[0].avatarDisplayName->GetText(), "Nilou");
  EXPECT_TRUE(popup.bots[0].avatarDisplayName->IsPlainText()) << "another player's name is never read as markup";
  EXPECT_EQ(popup.user.scoreText->GetText(), "5");
}

TEST_F(RaceScreensTest, AWonRaceSeenBeforeStandsAtTheWinPlaceAtOnceAndItsClaimClosesThePopup) {
  ThirdAtTheFinish(Knight(), 5);
  KnightRaceMainPopupController& popup = KnightMain();
  ASSERT_NE(popup.UserChest(), nullptr);
  EXPECT_TRUE(popup.UserChest()->IsClaimable()) << "no animation: at once";
  EXPECT_EQ(popup.userChestParent->LocalScale(), popup.bigChestScale);
  popup.UserChest()->ClaimReward();
  // The second claim follows at once, before the popup has closed, and must do no harm.
  popup.UserChest()->ClaimReward();
  EXPECT_TRUE(popup.GetPopupUIController()->IsClosing());
}

TEST_F(RaceScreensTest, InLoseModeTheMainPopupOffersANewRaceAndTheNextOpeningIsTheActivation) {
  // All four bots are at the finish and the player is at 1, so the three rewarded places are gone.
  Knight().SetBotData({Bot(5, 5, "Nilou"), Bot(5, 5, "Kian"), Bot(5, 5, "Mina"), Bot(5, 5, "Omid")});
  Knight().SetUserScore(1);
  Knight().SetUserLastSeenScore(1);
  Knight().SetContestStatus(ContestStatus::LoseMode);
  KnightRaceMainPopupController& popup = KnightMain();
  EXPECT_TRUE(popup.startNewGameButton->gameObject().ActiveSelf());
  EXPECT_FALSE(popup.playButton->gameObject().ActiveSelf());
  // Just showing the popup moves the status on from `LoseMode`. This is why the next popup type
  // asked for below is the activation.
  EXPECT_EQ(Knight().ContestStatus(), ContestStatus::OutOfContest) << "the manager was told the loss was seen";
  EXPECT_EQ(container.Resolve<KnightRaceManager>().GetPopupType(), RacePopupType::Activation);
}

TEST_F(RaceScreensTest, PlayGoesToTheLevelAndInfoShowsTheRulesWithTheMainPopupQueuedAfter) {
  // The first bot has 1 level and was last seen at 0, which leaves one step to animate. The other
  // bots stand still.
  Knight().SetBotData({Bot(1, 0, "Nilou"), Bot(0, 0, "Kian"), Bot(0, 0, "Mina"), Bot(0, 0, "Omid")});
  Knight().SetContestStatus(ContestStatus::InCompetition);
  KnightRaceMainPopupController& popup = KnightMain();
  EXPECT_TRUE(popup.playButton->gameObject().ActiveSelf());
  EXPECT_FALSE(popup.startNewGameButton->gameObject().ActiveSelf());
  popup.playButton->onClick.Invoke();
  EXPECT_EQ(flow.levels, 1);
  // Leaves time between two presses, since a button ignores one that follows too soon.
  harness.RunFor(0.6);
  popup.infoButton->onClick.Invoke();
  ASSERT_EQ(flow.queued.size(), 1u);
  // The main popup is queued to come back after the info popup, so the player returns to the race.
  EXPECT_EQ(flow.queued[0].second, RaceMapPopup::Main);
  ASSERT_EQ(flow.shown.size(), 1u);
  EXPECT_EQ(flow.shown[0].second, RaceMapPopup::Info);
  // The bot's car moves to its score and stores it as seen.
  ASSERT_TRUE(harness.RunUntil([&] { return Knight().BotData()[0].lastSeenScore == 1; }, 600));
  // One of five levels is a fifth of the track.
  EXPECT_FLOAT_EQ(popup.bots[0].slider->Value(), 0.2f);
}

TEST_F(RaceScreensTest, AKnockedOutCraftShowsItsKnockedOutStateAndNamesAreCut) {
  Space().SetBotData({Bot(2, 2, "Shahrzad-the-long"), Bot(1, 1, "Kian", true), Bot(0, 0, "Mina"), Bot(0, 0, "Omid")});
  Space().SetContestStatus(ContestStatus::InCompetition);
  auto* popup = container.Resolve<SpacePopupFactory>().Create();
  harness.RunFrames(3);
  EXPECT_TRUE(popup->bots[1].deActivatedState->ActiveSelf());
  EXPECT_FALSE(popup->bots[1].activatedState->ActiveSelf());
  EXPECT_FALSE(popup->bots[0].deActivatedState->ActiveSelf());
  // The name has 17 characters, and the limit is 8 plus three dots, so 11. This is an upper bound
  // only, so a shorter cut passes too.
  EXPECT_LE(popup->bots[0].avatarDisplayName->GetText().size(), std::string("Shahrzad...").size());
}

TEST_F(RaceScreensTest, TheWinningCraftStopsFloatingAsItRisesToTheWinPlace) {
  ThirdAtTheFinish(Space(), 3);
  auto* popup = container.Resolve<SpacePopupFactory>().Create();
  ASSERT_NE(popup->floatingAnimation, nullptr);
  // Only one frame, so the craft is still in its lane when the floating is checked.
  harness.RunFrames(1);
  EXPECT_TRUE(popup->floatingAnimation->IsPlaying()) << "the craft bobs in its lane";
  // The chest may not exist yet in the first frames, so it is tested for null before it is asked.
  ASSERT_TRUE(harness.RunUntil([&] { return popup->UserChest() && popup->UserChest()->IsClaimable(); }, 600));
  EXPECT_FALSE(popup->floatingAnimation->IsPlaying()) << "stopped before it rose";
  // The craft leaves by shrinking to nothing, whereas the knight's car fades out through its
  // alpha.
  EXPECT_FLOAT_EQ(popup->userCarCanvasGroup->transform().LocalScale().x, 0.0f) << "shrunk on the way up";
}

TEST_F(RaceScreensTest, TheActivationShowsTheMainPopupInARaceAndOtherwiseAFailedStartTellsThePlayer) {
  auto& factory = container.Resolve<KnightRaceActivationPopupController::Factory>();
  container.Resolve<KnightRaceManager>().liveEventClientData.isActive = true;
  Knight().SetContestStatus(ContestStatus::InCompetition);
  auto* popup = factory.Create();
  harness.RunFrames(2);
  // The numbers agree with `Race()`: four bots, a last rewarded rank of 3 and 5 levels.
  EXPECT_EQ(popup->descriptionText->GetText(), "Race four knights: the first three to win 5 levels win a chest!");
  popup->OnButtonClicked();
  ASSERT_EQ(flow.shown.size(), 1u);
  EXPECT_EQ(flow.shown[0], std::make_pair(RaceKind::Knight, RaceMapPopup::Main));

  // Out of a race and without the server: the start fails and says so.
  Knight().SetContestStatus(ContestStatus::OutOfContest);
  // The same button on the same popup: what it does depends on the contest status at the time of
  // the press, not on when the popup was made.
  popup->OnButtonClicked();
  harness.RunFor(1.0);
  // Still the one entry from the first press, so a failed start does not lead on to the main
  // popup.
  EXPECT_EQ(flow.shown.size(), 1u);
  EXPECT_FALSE(harness.Engine().FindObjectsOfType<ui::ErrorPopupController>().empty());
}

TEST_F(RaceScreensTest, TheButtonShowsTheRankInARaceAndAfterAWinTheClaimMarkAfterAWinAndNeitherOutside) {
  auto& manager = container.Resolve<KnightRaceManager>();
  Knight().SetBotData({Bot(3, 3, "Nilou"), Bot(0, 0, "Kian"), Bot(0, 0, "Mina"), Bot(0, 0, "Omid")});
  // With 1 point the player is behind Nilou's 3 and ahead of the three bots at 0, so the rank is
  // 2.
  Knight().SetUserScore(1);
  manager.liveEventClientData.isActive = true;
  KnightRaceButtonController* button = container.Resolve<KnightButtonFactory>().Create();
  harness.RunFrames(2);
  // One row for each status, with the parts of the button that should then be visible. The timer
  // gives way to the claim mark only after a won race.
  struct Case {
    const char* label;
    ContestStatus status;
    bool rank, claim, timer;
  };
  const Case cases[] = {{"in a race", ContestStatus::InCompetition, true, false, true},
                        {"after a won race", ContestStatus::RewardMode, true, true, false},
                        {"outside a race", ContestStatus::OutOfContest, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Knight().SetContestStatus(c.status);
    // The button already exists, so it learns of the new status through this event.
    manager.OnRaceStatusChanged.Invoke();
    EXPECT_TRUE(button->gameObject().ActiveSelf());
    EXPECT_EQ(button->rankText->gameObject().ActiveSelf(), c.rank);
    EXPECT_EQ(button->claimObject->ActiveSelf(), c.claim);
    EXPECT_EQ(button->timerController->gameObject().ActiveSelf(), c.timer);
  }
  // Read after the last case, in which the rank is hidden. This checks the text that was set, not
  // whether it can be seen.
  EXPECT_EQ(button->rankText->GetText(), "2");
  manager.liveEventClientData.isActive = false;
  // As with the status, the changed flag has to be announced before the button hides itself.
  manager.InvokeOnActivationStateChange();
  EXPECT_FALSE(button->gameObject().ActiveSelf()) << "hidden while the event is not active";
  harness.Engine().DestroyImmediate(button->gameObject());
}

TEST_F(RaceScreensTest, TheMiniPopupPlacesRacersByRankingAndWithoutAnAnswerShowsNoConnection) {
  Space().SetBotData({Bot(4, 4, "Nilou"), Bot(3, 3, "Kian", true), Bot(1, 1, "Mina"), Bot(0, 0, "Omid")});
  Space().SetUserScore(2);
  Space().SetContestStatus(ContestStatus::InCompetition);
  engine::GameObject& host = engine::GameObject::Create("PreLevel");
  engine::GameObject& mini = BuildRaceMiniPopup(host, RaceKind::Space, {});
  auto* view = mini.GetComponent<SpaceRaceMiniPopupController>();
  ASSERT_NE(view, nullptr);
  // The places in the reverse of their ranks: a place is found by its ranking, not its position.
  std::reverse(view->personContainers.begin(), view->personContainers.end());
  // The mini popup is built directly and not by a factory of the container, so each component is
  // injected by hand. Inactive ones are included, and it happens before the popup is switched on,
  // so that nothing starts without its dependencies.
  for (di::IInjectable* component : mini.GetComponentsInChildren<di::IInjectable>(true)) container.Inject(*component);
  mini.SetActive(true);
  harness.RunFrames(2);
  // Looks a place up by its `ranking` field. A missing rank throws and fails the test, so no wrong
  // place is ever returned.
  auto place = [&](int rank) -> KnightRaceMiniPopupPersonData& {
    for (auto& p : view->personContainers)
      if (p.ranking == rank) return p;
    throw std::out_of_range("rank");
  };
  // Ranks: Nilou 4, the player 2 -> second; Mina 1, Omid 0; Kian is knocked out and last.
  EXPECT_EQ(place(2).scoreText->GetText(), "2");
  EXPECT_EQ(place(2).backGroundImage->sprite, view->userPersonBG);
  EXPECT_EQ(place(1).backGroundImage->sprite, view->botPersonBG);
  // Kian's 3 points beat the player's 2, yet being knocked out puts him in the fifth and last
  // place, with a dash for his score.
  EXPECT_EQ(place(5).scoreText->GetText(), "-") << "a knocked-out rival";
  EXPECT_TRUE(place(5).crossImage->ActiveSelf());
  EXPECT_FALSE(place(2).crossImage->ActiveSelf());
  EXPECT_TRUE(view->secondRankObjects.front()->ActiveSelf());
  EXPECT_FALSE(view->firstRankObjects.front()->ActiveSelf());
  EXPECT_TRUE(view->noConnectionMode->ActiveSelf()) << "no connection test answered";
  EXPECT_FALSE(view->inContestMode->ActiveSelf());
  harness.RunFor(1.0);
  // The popup grows in by scaling, and after a second it has reached exactly its full size.
  EXPECT_EQ(mini.transform().LocalScale().x, 1.0f) << "grown in once the mode is known";
  // The mini popup was built under this host and goes with it.
  harness.Engine().DestroyImmediate(host);
}

}  // namespace
}  // namespace tilvane::live_events
