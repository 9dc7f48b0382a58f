// The instant showdown's main popup, made from its template, over the real manager's saved duel; the map's
// side is recorded by a stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/DesignConfigs.h"
#include "app/config/InstantShowDownConfig.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/DualProgressionViewController.h"
#include "live_events/screens/IInstantShowDownMapFlow.h"
#include "live_events/screens/InstantShowDownPopupController.h"
#include "live_events/screens/InstantShowDownScreenTemplates.h"
#include "live_events/screens/InstantShowDownWinnerController.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "server/DDADataManager.h"
#include "storage/InstantShowDownData.h"
#include "storage/ResourcesData.h"
#include "ui/kit/InstantShowDownRewardCanvasController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::live_events {
namespace {

using Mode = storage::InstantShowDownGameMode;

// Counts only the two ways out of the popup, to the info screen and to the level; the map's job
// queue and the tutorial play no part here.
struct MapFlow final : IInstantShowDownMapFlow {
  void ShowMainPopup() override {}
  void RegisterNonConsecutiveJob(std::function<void()>) override {}
  void JobDone() override {}
  void ShowInfoPopup() override { ++infos; }
  void GoToLevel() override { ++levels; }
  bool HasTutorial() override { return false; }
  void StartTutorial(gui::Button*, std::function<void()>) override {}
  int infos = 0;
  int levels = 0;
};

// Builds the popup over a real manager, real saved data and the real reward chain, so a tap can be
// followed from the screen to the coins in the player's account. Only the map's side is replaced.
class InstantShowDownPopupTest : public ui::UIKitFixture {
 protected:
  InstantShowDownPopupTest() {
    for (auto [entry, name] : {std::pair{&items.uiSfx.grantReward, "click"},
                               std::pair{&items.uiSfx.showDownMatchmakeLoop, "click"},
                               std::pair{&items.uiSfx.showDownChestClick, "click"},
                               std::pair{&items.uiSfx.showDownFoundOpponent, "click"},
                               std::pair{&items.uiSfx.showDownLose, "click"},
                               std::pair{&items.uiSfx.showDownWin, "click"},
                               std::pair{&items.uiSfx.showDownRewardChestGranted, "click"},
                               std::pair{&items.uiSfx.showDownWhistle, "click"}})
      *entry = app::Sound(name, app::AudioOutputType::UISFX);  // the fixture's catalogue has "click" only
    ui::RegisterUIViewTemplates(prefabs);
    RegisterInstantShowDownScreenTemplates(prefabs);
    app::InstantShowDownCohort cohort;
    // The tests rely on these numbers: two items in the chest's bubble, and 250 coins as the
    // visible trace of a grant.
    cohort.chestItems = {{app::ResourceType::Coin, 250}, {app::ResourceType::InfiniteLife, 30}};
    cohort.matchTimeInMinutes = 30;
    config.cohorts = {cohort};
    // Short enough that the rival's name in Duel has to be cut.
    design.nameLength = 8;
    auto& c = container;
    c.Bind<IInstantShowDownMapFlow>().FromInstance(flow);
    c.Bind<app::InstantShowDownConfig>().FromInstance(config);
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<InstantShowDownManager>().AsSingle();
    dda.SetPlayerPrefsManager(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(dda);
    c.Bind<economy::ShopStateManager>().FromInstance(shop);
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<economy::RewardManager>().AsSingle();
    c.BindFactory<InstantShowDownPopupController::Factory>().FromComponentInNewTemplate(prefabs.instantShowDownMainPopup);
    c.BindFactory<ui::InstantShowDownRewardCanvasController::Factory>().FromComponentInNewTemplate(
        prefabs.instantShowDownRewardCanvas);
    c.BindFactory<ui::RewardsCanvasController::Factory>().FromComponentInNewTemplate(prefabs.IslandTreasureRewards);
    c.BindFactory<ui::ResourceItemController::Factory>().FromComponentInNewTemplate(prefabs.resourceItem);
    // Comes after all bindings, and the manager is resolved after it. The event is then switched
    // on directly, with no schedule involved.
    Initialize();
    manager = &c.Resolve<InstantShowDownManager>();
    manager->liveEventClientData.isActive = true;
  }
  // A won duel leaves up to three kinds of screens behind, and closed or hidden ones count too,
  // hence the search with true. They are destroyed before the configurations, the shop and the
  // flow declared below, which go when this body ends.
  ~InstantShowDownPopupTest() override {
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupController>(true))
      harness.Engine().DestroyImmediate(popup->gameObject());
    for (auto* canvas : harness.Engine().FindObjectsOfType<ui::InstantShowDownRewardCanvasController>(true))
      harness.Engine().DestroyImmediate(canvas->gameObject());
    for (auto* canvas : harness.Engine().FindObjectsOfType<ui::RewardsCanvasController>(true))
      harness.Engine().DestroyImmediate(canvas->gameObject());
  }
  storage::InstantShowDownData& Data() { return *prefs->InstantShowDownData; }
  // A running duel against a rival whose name is longer than the design allows.
  void Duel(int player, int opponent, int playerSeen, int opponentSeen) {
    Data().SetInstantShowDownGameState(Mode::InCompetition);
    Data().SetHasOpponent(true);
    Data().SetPlayerScore(player);
    Data().SetOpponentScore(opponent);
    // The player's last seen score has its own field, while the rival's is kept in the bot's
    // record. The popup animates from these two, so passing the current scores as seen gives a
    // popup at rest.
    Data().SetLastSeenScore(playerSeen);
    storage::BotData bot;
    // The tags check that the name is shown as written and not read as rich text.
    bot.displayName = "<b>Shahrzad-the-long</b>";
    bot.avatarUrl = "7";
    bot.lastSeenScore = opponentSeen;
    Data().SetInstantShowDownBotData(bot);
  }
  // Makes a new popup on every call and gives it two frames to set itself up. The engine owns it,
  // so the reference is good only until the object is destroyed.
  InstantShowDownPopupController& OpenPopup() {
    auto* popup = container.Resolve<InstantShowDownPopupController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }

  app::InstantShowDownConfig config;
  app::DesignConfigs design;
  server::DDADataManager dda;
  economy::ShopStateManager shop;
  MapFlow flow;
  InstantShowDownManager* manager = nullptr;
};

TEST_F(InstantShowDownPopupTest, TheDuelShowsTheLeadersCrownAndABarKeptBetweenAQuarterAndThreeQuarters) {
  // The bar shows the player's share of all points, held between 0.25 and 0.75 so that both sides
  // stay visible. Ten to one would be 10/11, about 0.91, and is cut to 0.75; two to three is 2/5
  // and stays 0.4. With no points there is no share to compute, and the bar stands in the middle.
  // A tie gives neither side a crown.
  const struct {
    const char* name;
    int player, opponent;
    bool playerCrown, opponentCrown;
    float bar;
  } cases[] = {
      {"ten to one", 10, 1, true, false, 0.75f},
      {"one to ten", 1, 10, false, true, 0.25f},
      {"a tie", 4, 4, false, false, 0.5f},
      {"no points yet", 0, 0, false, false, 0.5f},
      {"three to one", 3, 1, true, false, 0.75f},
      {"two to three", 2, 3, false, true, 0.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Duel(c.player, c.opponent, c.player, c.opponent);  // nothing new: no animation
    InstantShowDownPopupController& popup = OpenPopup();
    EXPECT_TRUE(popup.inGameMode->ActiveSelf());
    EXPECT_FALSE(popup.outOfGameMode->ActiveSelf());
    EXPECT_EQ(popup.playerCrown->ActiveSelf(), c.playerCrown);
    EXPECT_EQ(popup.opponentCrown->ActiveSelf(), c.opponentCrown);
    EXPECT_FALSE(popup.IsBarMoving());
    EXPECT_NEAR(popup.dualProgressionViewController->slider->Value(), c.bar, 1e-4f);
    // Removed at once, so that the next case does not open its popup on top of this one.
    harness.Engine().DestroyImmediate(popup.gameObject());
  }
}

TEST_F(InstantShowDownPopupTest, NewPointsMoveTheBarFromTheScoresLastSeenAndThenMarkThemSeen) {
  // The player was last seen at 2 and now has 6, the rival stays at 2. The bar therefore runs from
  // 2/4, which is 0.5, to 6/8, which is 0.75.
  Duel(6, 2, 2, 2);
  InstantShowDownPopupController& popup = OpenPopup();
  DualProgressionViewController& bar = *popup.dualProgressionViewController;
  EXPECT_EQ(bar.playerScoreText->GetText(), "2") << "starts at what was seen";
  EXPECT_NEAR(bar.slider->Value(), 0.5f, 1e-4f);
  // Asserted before the wait, since a bar that never moved would satisfy the wait at once.
  ASSERT_TRUE(popup.IsBarMoving());
  ASSERT_TRUE(harness.RunUntil([&] { return !popup.IsBarMoving(); }, 300));
  EXPECT_EQ(bar.playerScoreText->GetText(), "6");
  EXPECT_NEAR(bar.slider->Value(), 0.75f, 1e-4f);
  // The seen scores catch up with the real ones, so opening the popup again would not replay the
  // same gain.
  EXPECT_EQ(Data().LastSeenScore(), 6);
  EXPECT_EQ(Data().InstantShowDownBotData().lastSeenScore, 2);
}

TEST_F(InstantShowDownPopupTest, TheRivalsNameIsPlainTextCutAndWithoutARivalAQuestionMarkStands) {
  Duel(1, 1, 1, 1);
  InstantShowDownPopupController& popup = OpenPopup();
  EXPECT_TRUE(popup.opponentPlayer.displayNameText->IsPlainText());
  // The limit of 8 counts the tag's characters like any others: "<b>Shahr" is 8 long, and three
  // dots bring the bound to 11.
  EXPECT_LE(popup.opponentPlayer.displayNameText->GetText().size(), std::string("<b>Shahr...").size());
  EXPECT_TRUE(popup.opponentImage->ActiveSelf());
  EXPECT_FALSE(popup.question->ActiveSelf());
  harness.Engine().DestroyImmediate(popup.gameObject());

  // Drops the saved duel, so the second popup opens on the start screen; its empty name shows that
  // nothing of the former rival is carried over.
  manager->ResetData();
  InstantShowDownPopupController& start = OpenPopup();
  EXPECT_TRUE(start.outOfGameMode->ActiveSelf());
  EXPECT_TRUE(start.question->ActiveSelf());
  EXPECT_FALSE(start.opponentImage->ActiveSelf());
  EXPECT_EQ(start.opponentPlayer.displayNameText->GetText(), "");
  EXPECT_FALSE(start.playerCrown->ActiveSelf());
}

TEST_F(InstantShowDownPopupTest, TheChestShowsItsItemsInABubbleThatAnyTouchHides) {
  // The scores equal those last seen, so no bar animation runs while the bubble is tested.
  Duel(1, 0, 1, 0);
  InstantShowDownPopupController& popup = OpenPopup();
  ASSERT_EQ(popup.ChestItems().size(), 2u);
  EXPECT_FALSE(popup.chestBubble->gameObject().ActiveSelf());
  popup.OnChestClicked();
  EXPECT_TRUE(popup.chestBubble->gameObject().ActiveSelf());
  // The touch is raised on the shared input events and not on the popup, which is why a touch
  // anywhere hides the bubble.
  events->InvokeOnPointerDown();
  EXPECT_FALSE(popup.chestBubble->gameObject().ActiveSelf());
}

TEST_F(InstantShowDownPopupTest, PlayGoesToTheLevelAndOpeningAndClosingTellTheManager) {
  Duel(3, 1, 3, 1);
  Data().SetHUDCollectiveItems(4);
  InstantShowDownPopupController& popup = OpenPopup();
  // Called by hand in place of the end of the entrance animation. This is the step that marks the
  // popup as open and the duel's state as seen, and clears the points waiting for the map button.
  popup.OnEnterComplete();
  EXPECT_TRUE(Data().IsPopupOpen());
  EXPECT_EQ(Data().HUDCollectiveItems(), 0) << "the map button's points were seen here";
  EXPECT_EQ(Data().LastSeenGameState(), Mode::InCompetition);
  popup.playButton->onClick.Invoke();
  EXPECT_EQ(flow.levels, 1);
  harness.RunFor(0.6);  // past the buttons' re-press guard
  popup.infoButton->onClick.Invoke();
  EXPECT_EQ(flow.infos, 1);
  // Set so that closing has something to clear; a flag left standing would ask for the popup
  // again.
  manager->ShouldShowMainPopup = true;
  popup.ClosePopup();
  EXPECT_FALSE(manager->ShouldShowMainPopup);
  // The flag above falls at once, but the popup counts as open until its closing has run to the
  // end, hence the wait.
  ASSERT_TRUE(harness.RunUntil([&] { return !Data().IsPopupOpen(); }, 300));
}

TEST_F(InstantShowDownPopupTest, AWonDuelDropsTheChestWhoseRepeatedTapsOpenItOnceAndGrantItsItemsOnce) {
  Duel(9, 4, 9, 4);
  // Must follow Duel, which puts the state back to a running competition.
  Data().SetInstantShowDownGameState(Mode::WinMode);
  // Starting from zero makes the balance equal to what the chest granted.
  prefs->ResourcesData->SetCoins(0);
  InstantShowDownPopupController& popup = OpenPopup();
  ASSERT_TRUE(popup.winState->gameObject().ActiveSelf());
  EXPECT_FALSE(popup.loseState->gameObject().ActiveSelf());
  EXPECT_FALSE(popup.panel->ActiveSelf());
  popup.winState->OnTap();
  // The first tap moves the duel from WinMode to RewardMode and begins closing the popup. The
  // second one arrives while the popup still exists and must not create another chest.
  popup.winState->OnTap();
  EXPECT_EQ(Data().InstantShowDownGameState(), Mode::RewardMode);
  EXPECT_TRUE(popup.GetPopupUIController()->IsClosing());
  ASSERT_EQ(Open<ui::InstantShowDownRewardCanvasController>().size(), 1u) << "one chest for two taps";
  ui::InstantShowDownRewardCanvasController& chest = *Open<ui::InstantShowDownRewardCanvasController>().front();
  harness.RunFrames(2);
  // Three presses with no frame between them, so the chest itself has to ignore the repeats.
  for (int tap = 0; tap < 3; ++tap) chest.continueButton->onClick.Invoke();
  ASSERT_TRUE(harness.RunUntil([&] { return !Open<ui::RewardsCanvasController>().empty(); }, 300));
  EXPECT_EQ(Open<ui::RewardsCanvasController>().size(), 1u) << "the chest opened once";
  // The duel is over before the coins arrive: the reset comes when the rewards appear, the grant
  // only once the player continues.
  EXPECT_EQ(Data().InstantShowDownGameState(), Mode::OutOfCompetition) << "the duel is reset while its rewards show";
  EXPECT_EQ(prefs->ResourcesData->Coins(), 0) << "granted when the rewards screen is done";
  Open<ui::RewardsCanvasController>().front()->OnContinueClicked();
  ASSERT_TRUE(harness.RunUntil([&] { return prefs->ResourcesData->Coins() == 250; }, 600));
  // Waits on after the balance is right, so that a second, later grant would still be caught as
  // 500.
  harness.RunFor(1.0);
  EXPECT_EQ(prefs->ResourcesData->Coins(), 250);
}

TEST_F(InstantShowDownPopupTest, ALostDuelsTapClosesThePopupAndLeavesTheDuel) {
  Duel(2, 5, 2, 5);
  // Set after Duel for the same reason as a win, with scores of 2 to 5 that agree with the loss.
  Data().SetInstantShowDownGameState(Mode::LoseMode);
  InstantShowDownPopupController& popup = OpenPopup();
  ASSERT_TRUE(popup.loseState->gameObject().ActiveSelf());
  EXPECT_EQ(popup.loseState->_winnerText->GetText().find("Shahrzad") != std::string::npos, true) << "the rival won";
  popup.loseState->OnTap();
  // A loss skips RewardMode: one tap leaves the duel and closes the popup, and no chest may
  // appear.
  EXPECT_EQ(Data().InstantShowDownGameState(), Mode::OutOfCompetition);
  EXPECT_TRUE(popup.GetPopupUIController()->IsClosing());
  EXPECT_TRUE(Open<ui::InstantShowDownRewardCanvasController>().empty());
}

}  // namespace
}  // namespace tilvane::live_events
