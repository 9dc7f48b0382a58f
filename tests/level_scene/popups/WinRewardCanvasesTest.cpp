// The win popup's reward canvases over the application's real services, in a scene holding the level's records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRootFixture.h"
#include "app/config/FashionGameConfig.h"
#include "app/config/GroupFeatureConfig.h"
#include "app/config/LuckyBetConfig.h"
#include "app/config/MiniGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/testing/BoardTestScope.h"
#include "economy/offers/LuckyBetManager.h"
#include "level_scene/popups/NLWinCanvasLuckyBetController.h"
#include "level_scene/popups/NLWinCanvasMedalRewardController.h"
#include "level_scene/popups/WinCanvasCashController.h"
#include "level_scene/popups/WinCanvasCoinController.h"
#include "level_scene/popups/WinCanvasCollectiveItemAddOnController.h"
#include "level_scene/popups/WinCanvasReferralShareCodeController.h"
#include "level_scene/popups/WinCanvasStarController.h"
#include "live_events/FashionGameManager.h"
#include "platform/core/Clock.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/PassRig.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CashBarController.h"
#include "ui/kit/CoinBarController.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;

// Puts a level container under the application's root container, so canvases injected from it get
// the real services together with this level's own records. Tests set balances and ending data
// first and create a canvas afterwards, because a canvas fills its labels when it starts.
class WinRewardCanvasesTest : public app::GameRootFixture {
 protected:
  WinRewardCanvasesTest() {
    scene = std::make_unique<di::DiContainer>(&root.Container());
    // The container gets the fixture's own model, so the model has to outlive it. It does, as the
    // level member is declared before the scene and is therefore destroyed after it.
    scene->Bind<board::LevelModel>().FromInstance(level);
    board::testing::BindRecords(*scene);
    // Main is the default context here; fixtures and cases that need another one overwrite it
    // before they start a canvas.
    Meta().CoreLevelContext = CoreLevelContext::Main;
  }
  // The objects go in the destructor's body, while the scene container and the level are still
  // alive. Members are destroyed after the body, so canvases cannot outlive what was injected into
  // them.
  ~WinRewardCanvasesTest() override { DestroySceneObjects(); }

  template <class T>
  T& Root() { return root.Container().Resolve<T>(); }
  app::CoreMetaData& Meta() { return Root<app::CoreMetaData>(); }
  storage::ResourcesData& Resources() { return *Root<storage::PlayerPrefsManager>().ResourcesData; }
  board::LevelEndingData& Ending() { return scene->Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>(); }
  board::LevelData& Level() { return scene->Resolve<board::SessionDataContainer>().GetData<board::LevelData>(); }
  // Runs the fashion event from now for a day, as a schedule would.
  void RunFashionGame() {
    auto& fashion = Root<live_events::FashionGameManager>();
    Root<app::FashionGameConfig>().fashionGameUnlockLevel = 0;  // these levels sit below the shipped unlock level
    const std::int64_t now = core::Clock::Current().UnixSeconds();
    // The block is handed over the way server data would be, through SaveLiveEventData, and then
    // activated. Its number is one past the last stored one, and its start lies a minute back, so
    // the event is already running at this moment.
    live_events::LiveEventServerData block;
    block.number = fashion.liveEventClientData.lastEventNumber + 1;
    block.startTime = now - 60;
    block.endTime = now + 86400;
    block.duration = 24;
    block.deadline = now + 86400;
    fashion.SaveLiveEventData(block);
    // An ASSERT macro returns from the function it stands in, which is why this helper returns
    // void.
    ASSERT_TRUE(fashion.CheckEventActivation());
  }
  // Turns the lucky bet on as active and bought, with the given factor. It must run before the
  // canvas starts, since the starting balance on the bar is worked out with this factor.
  void RunBet(int coefficient) {
    Root<app::LuckyBetConfig>().betCoefficient = coefficient;
    Root<economy::LuckyBetManager>().SetEventState({.isActive = true, .isBought = true});
  }

  // Makes an object with a RectTransform, under the parent if there is one. A null parent leaves
  // it at the root, which is how the bars and the canvases are made.
  static engine::GameObject& Child(engine::GameObject* parent, const char* name) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    if (parent != nullptr) go.transform().SetParent(&parent->transform());
    return go;
  }
  static gui::Text& Label(engine::GameObject& parent, const char* name) {
    return Child(&parent, name).AddComponent<gui::Text>();
  }
  // Builds the least a bar needs: a text to write the number into and a target for things to fly
  // to. It serves both the cash and the coin bar because the two have the same field names.
  template <class Bar>
  static Bar& MakeBar(const char* name) {
    auto& go = Child(nullptr, name);
    auto& bar = go.AddComponent<Bar>();
    bar.coinText = &go.AddComponent<gui::Text>();
    bar.target = &Child(&go, "Target").transform();
    return bar;
  }
  // Injected in the scene and started.
  template <class T>
  T& Started(T& canvas) {
    scene->Inject(canvas);
    // One frame lets the canvas run its start step. Fields such as amountText and the bar must be
    // set before Started is called, because that step uses them.
    harness.Frame();
    return canvas;
  }

  board::LevelModel level;
  std::unique_ptr<di::DiContainer> scene;
};

TEST_F(WinRewardCanvasesTest, CashShowsOnlyWhileTheFashionGameRunsAndCountsIntoItsBarAfterContinue) {
  RunBet(2);
  Ending().FashionCash = 30;
  // The balance already includes the reward: 30 cash times the bet's 2 is 60, so the bar has to
  // begin at 200 - 60 = 140 and count up to 200.
  Resources().SetCash(200);
  auto& bar = MakeBar<ui::CashBarController>("CashBar");

  // Each call makes a fresh canvas on the same bar, so the test can compare one started before the
  // event with one started during it.
  auto make = [&] {
    auto& go = Child(nullptr, "Cash");
    auto& canvas = go.AddComponent<WinCanvasCashController>();
    canvas.amountText = &Label(go, "Amount");
    canvas.cashBar = &bar;
    return &Started(canvas);
  };
  WinCanvasCashController* hidden = make();
  EXPECT_FALSE(hidden->gameObject().ActiveSelf()) << "no fashion game, no cash";
  int completed = 0;
  // The popup waits for this callback before it moves on. A hidden canvas plays no animation, so
  // it has to call back at once or the popup would hang.
  hidden->PlayAnimationOnExit([&] { ++completed; });
  EXPECT_EQ(completed, 1) << "a hidden main reward still lets the popup go on";

  RunFashionGame();
  // A second canvas is needed because the choice to show or hide is made at start; the first was
  // started without a running event.
  WinCanvasCashController& canvas = *make();
  EXPECT_TRUE(canvas.gameObject().ActiveSelf());
  EXPECT_EQ(canvas.amountText->GetText(), "30");
  EXPECT_EQ(bar.coinText->GetText(), "140") << "the balance before the doubled reward";
  canvas.OnContinueButtonClick();
  harness.RunFor(0.5);
  // Half a second after the tap the count has not begun. At 1.7 seconds in all, the wait and the
  // one-second count are both over.
  EXPECT_EQ(bar.ShownValue(), 140);
  harness.RunFor(1.2);
  EXPECT_EQ(bar.coinText->GetText(), "200") << "the cash counts over a second";
}

// A won mini-game level has paid its own rewards as they stand, whatever lucky bet the main levels run.
TEST_F(WinRewardCanvasesTest, AMiniGameWinShowsItsOwnCoinAndCashRewardsIntoTheirBars) {
  // The test changes the config object the container holds, so the canvases see the new rewards
  // through the same instance.
  auto* config = root.Container().TryResolve<app::MiniGameConfig>();
  ASSERT_NE(config, nullptr);
  ASSERT_FALSE(config->configs.empty());
  app::MiniGameConfigByCohort& cohort = config->configs[0];
  // Level 20 is the first level of this range, and the player is put on level 20 below, so the
  // mini-game settings apply to it.
  cohort.ranges = {{.coreGameLevelStart = 20, .coreGameLevelStop = 100, .levelInterval = 10}};
  cohort.defaultRewards = {};
  // With a single level in the cohort and no default rewards, the 60 coins and 4 cash are the
  // rewards there are to find.
  cohort.levels.resize(1);
  cohort.levels[0].rewards = {{app::ResourceType::Coin, 60}, {app::ResourceType::Cash, 4}};
  Root<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(20);
  RunFashionGame();
  // The bet runs on purpose. If a mini-game canvas applied it, the coin bar would start at 500 -
  // 120 = 380 instead of 500 - 60 = 440.
  RunBet(2);
  // The 999s are decoys: a canvas that read the main level's ending instead of the mini-game's
  // rewards would show them.
  Ending().FinalScore = 999;
  Ending().FashionCash = 999;
  Resources().SetCoins(500);
  Resources().SetCash(100);
  auto& coinBar = MakeBar<ui::CoinBarController>("CoinBar");
  auto& cashBar = MakeBar<ui::CashBarController>("CashBar");
  const auto cash = [&] {
    auto& go = Child(nullptr, "Cash");
    auto& canvas = go.AddComponent<WinCanvasCashController>();
    canvas.isForMiniGame = true;
    canvas.amountText = &Label(go, "Amount");
    canvas.cashBar = &cashBar;
    return &Started(canvas);
  };

  auto& coinObject = Child(nullptr, "Coins");
  auto& coins = coinObject.AddComponent<WinCanvasCoinController>();
  coins.isForMiniGame = true;
  coins.amountText = &Label(coinObject, "Amount");
  coins.coinBar = &coinBar;
  Started(coins);
  EXPECT_EQ(coins.amountText->GetText(), "60");
  EXPECT_EQ(coinBar.coinText->GetText(), "440") << "the balance before the reward, not before a doubled one";

  WinCanvasCashController& shown = *cash();
  EXPECT_TRUE(shown.gameObject().ActiveSelf());
  EXPECT_EQ(shown.amountText->GetText(), "4");
  // The balance of 100 less the 4 cash, again without the bet, which would have given 92.
  EXPECT_EQ(cashBar.coinText->GetText(), "96");
  shown.OnContinueButtonClick();
  coins.OnContinueButtonClick();
  // The wait before the count comes from the controller's own constant, so a changed delay does
  // not break this test; the 1.2 covers the one-second count with a margin.
  harness.RunFor(WinCanvasCashController::BarCountDelay + 1.2);
  EXPECT_EQ(cashBar.coinText->GetText(), "100");
  EXPECT_EQ(coinBar.coinText->GetText(), "500");

  // A mini-game level that rewards no cash shows no cash canvas, fashion game or not.
  cohort.levels[0].rewards = {{app::ResourceType::Coin, 60}};
  // The rewards are read when a canvas starts, so the shortened list shows in this new canvas and
  // leaves the earlier one alone.
  WinCanvasCashController& hidden = *cash();
  EXPECT_FALSE(hidden.gameObject().ActiveSelf());
  EXPECT_EQ(cashBar.coinText->GetText(), "100") << "its bar is left alone";
}

TEST_F(WinRewardCanvasesTest, TheStarFliesOnACurveIntoItsBarWhichCountsUpAsItLands) {
  // The balance of 7 already holds the star just won, so the bar must start at 6 and gain the last
  // one when the star lands.
  Resources().SetStars(7);
  auto& bar = MakeBar<ui::CoinBarController>("StarBar");
  // The star starts at the origin, so this target gives a straight path of length 10 and easy
  // numbers for the curve check below.
  bar.target->SetPosition({6, 8, 0});
  auto& go = Child(nullptr, "Star");
  auto& canvas = go.AddComponent<WinCanvasStarController>();
  canvas.star = &Child(&go, "Icon").transform();
  canvas.idleEffects = &Child(&go, "Sparkles");
  canvas.starBar = &bar;
  Started(canvas);
  EXPECT_EQ(bar.coinText->GetText(), "6") << "one below the balance";

  // The tap comes before the exit animation, in the order in which the popup drives its canvases.
  canvas.OnContinueButtonClick();
  bool completed = false;
  canvas.PlayAnimationOnExit([&] { completed = true; });
  EXPECT_FALSE(canvas.idleEffects->ActiveSelf());
  harness.RunFor(0.33);
  // Example for the distance used below: the point (3, 4) lies on the line and gives |24 - 24| /
  // 10 = 0, while (4, 3) gives |32 - 18| / 10 = 1.4. A star flying straight would stay near 0 and
  // fail.
  const engine::Vector3 midway = canvas.star->Position();
  // Off the straight line from (0, 0) to (6, 8): its distance from the line is |8x - 6y| / 10.
  EXPECT_GT(std::abs(8 * midway.x - 6 * midway.y) / 10.0f, 0.5f) << midway.x << ", " << midway.y;
  EXPECT_LT(canvas.star->LocalScale().x, 1.0f);
  EXPECT_EQ(bar.ShownValue(), 6) << "the bar waits for the star";
  // By 0.73 seconds in all the flight has ended: the star sits on the bar's target, shrunk to
  // nothing.
  harness.RunFor(0.4);
  EXPECT_NEAR(canvas.star->Position().x, 6.0f, 1e-3f);
  EXPECT_NEAR(canvas.star->Position().y, 8.0f, 1e-3f);
  EXPECT_NEAR(canvas.star->LocalScale().x, 0.0f, 1e-3f);
  harness.RunFor(0.6);
  EXPECT_EQ(bar.coinText->GetText(), "7");
  // The star is a side reward. If it called back as well, the popup could move on before the main
  // reward has finished.
  EXPECT_FALSE(completed) << "the star never ends the sequence";
}

TEST_F(WinRewardCanvasesTest, EachPassFrameShowsOnlyWhenItsPassCollectsPiecesInThisLevel) {
  struct Case {
    bool active;
    app::StepProgressionType type;
    CoreLevelContext context;
    bool shown;
  };
  // The season pass shows when three things hold together: it is active, its step collects items,
  // and the level is a main one. Each later case breaks one of the three.
  const Case cases[] = {
      {true, app::StepProgressionType::CollectiveItems, CoreLevelContext::Main, true},
      {true, app::StepProgressionType::LevelCompletion, CoreLevelContext::Main, false},
      {true, app::StepProgressionType::CollectiveItems, CoreLevelContext::MedalRace, false},
      {false, app::StepProgressionType::CollectiveItems, CoreLevelContext::Main, false},
  };
  Ending().NumberOfCollectedSeasonPassItems = 4;
  Ending().NumberOfCollectedRewardPassItems = 2;
  auto* prefs = &Root<storage::PlayerPrefsManager>();
  auto& seasonPass = Root<live_events::SeasonPassManager>();
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonRig{seasonPass, {CoreLevelContext::Main}, prefs};
  live_events::testing::PassRig<live_events::RewardPassManager> rewardRig{Root<live_events::RewardPassManager>(),
                                                                          {CoreLevelContext::Main}, prefs};
  // The reward pass collects items in all the cases and is never finished, so its frame depends on
  // the context alone. That shows the two frames are judged separately.
  rewardRig.config.listOfStepLists[0].stepProgressionType = app::StepProgressionType::CollectiveItems;
  ASSERT_TRUE(rewardRig.Start());
  ASSERT_TRUE(seasonRig.Start());
  for (const Case& c : cases) {
    // The step type is changed after the pass has started, so the canvas has to read it from the
    // config when it starts.
    seasonRig.config.listOfStepLists[0].stepProgressionType = c.type;
    // Finishing the event is not undone inside the loop, so a case with an inactive pass has to
    // stay last in the list.
    if (!c.active) seasonPass.FinishEvent();
    Meta().CoreLevelContext = c.context;
    auto& go = Child(nullptr, "Items");
    auto& canvas = go.AddComponent<WinCanvasCollectiveItemAddOnController>();
    canvas.seasonPassFrame = &Child(&go, "SeasonPass");
    canvas.rewardPassFrame = &Child(&go, "RewardPass");
    canvas.seasonPassText = &Label(*canvas.seasonPassFrame, "Amount");
    canvas.rewardPassText = &Label(*canvas.rewardPassFrame, "Amount");
    Started(canvas);
    const std::string label = std::to_string(static_cast<int>(c.type)) + " in " + std::to_string(static_cast<int>(c.context));
    EXPECT_EQ(canvas.seasonPassFrame->ActiveSelf(), c.shown) << label;
    EXPECT_EQ(canvas.rewardPassFrame->ActiveSelf(), c.context == CoreLevelContext::Main) << label;
    // The amounts are written even when a frame is hidden, so these checks need no condition.
    EXPECT_EQ(canvas.seasonPassText->GetText(), "4");
    EXPECT_EQ(canvas.rewardPassText->GetText(), "2");
  }
}

TEST_F(WinRewardCanvasesTest, TheShareCodeStaysOnlyAfterTheListedLevels) {
  Root<app::GroupFeatureConfig>().winLevelShareCode = {5, 12};
  // After a win the current level is already the next one, so the level looked up is one less: 6
  // means level 5 was won and 13 means level 12. The value 5 is the telling case: it is in the
  // list itself, but the won level 4 is not.
  for (const auto& [currentLevel, stays] : {std::pair{6, true}, {13, true}, {5, false}, {7, false}}) {
    Root<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(currentLevel);
    auto& go = Child(nullptr, "ShareCode");
    // The Ref can still be asked after the object is destroyed; a plain reference could not.
    engine::Ref<engine::GameObject> element(go);
    Started(go.AddComponent<WinCanvasReferralShareCodeController>());
    // A second frame gives the removal time to take effect before the check.
    harness.Frame();
    EXPECT_EQ(element.IsAlive(), stays) << "won level " << currentLevel - 1;
  }
}

// A won NL level: its medals with and without the moves left over, then the lucky bet's doubling.
class NLMedalCanvasTest : public WinRewardCanvasesTest {
 protected:
  // The base constructor has already set Main, so this overwrites it before any canvas is made.
  NLMedalCanvasTest() { Meta().CoreLevelContext = CoreLevelContext::NL; }
  NLWinCanvasMedalRewardController& Make() {
    auto& go = Child(nullptr, "Medals");
    auto& canvas = go.AddComponent<NLWinCanvasMedalRewardController>();
    canvas.rewardText = &Label(go, "Reward");
    canvas.extraMoveGroup = &Child(&go, "ExtraMoves").AddComponent<gui::CanvasGroup>();
    // Both fields point at one object: the group fades it, and the canvas switches it on or off.
    canvas.extraMoveReward = &canvas.extraMoveGroup->gameObject();
    canvas.extraText = &Label(*canvas.extraMoveReward, "Amount");
    auto& bet = Child(&go, "LuckyBet").AddComponent<NLWinCanvasLuckyBetController>();
    bet.x2MedalContainer = &Child(&bet.gameObject(), "x2Medal").AddComponent<gui::CanvasGroup>();
    bet.x2MedalText = &Label(bet.x2MedalContainer->gameObject(), "Amount");
    // Started injects just the canvas it is given, so the bet's controller is injected by hand,
    // before the canvas that uses it starts.
    scene->Inject(bet);
    canvas.luckyBet = &bet;
    return Started(canvas);
  }
};

TEST_F(NLMedalCanvasTest, MovesLeftCountUpAsMedalsThenTheBetDoublesThemAndAFailedSubmissionIsReported) {
  RunBet(2);
  // The 20 medals include one for each of the 4 moves left. The label therefore starts at 20 - 4 =
  // 16, shows +4 beside it, and counts up to 20.
  Ending().NLMedalReward = 20;
  Level().SetRemainingMoves(4);
  Root<live_events::NLManager>().IsScoreSubmissionFailed = true;
  NLWinCanvasMedalRewardController& canvas = Make();
  NLWinCanvasLuckyBetController& bet = *canvas.luckyBet;
  // The Ref is taken while the container exists, as the sequence destroys it at its end.
  engine::Ref<engine::GameObject> doubling(bet.x2MedalContainer->gameObject());
  EXPECT_EQ(canvas.ExtraMoves(), 4);
  EXPECT_EQ(canvas.rewardText->GetText(), "16");
  EXPECT_EQ(canvas.extraText->GetText(), "+4");
  EXPECT_TRUE(canvas.extraMoveReward->ActiveSelf());
  // The extra-move part is active but fully transparent at first; it fades in and out again during
  // the next four seconds.
  EXPECT_FLOAT_EQ(canvas.extraMoveGroup->alpha, 0.0f);

  harness.RunFor(4.0);
  EXPECT_EQ(canvas.rewardText->GetText(), "20");
  EXPECT_FLOAT_EQ(canvas.extraMoveGroup->alpha, 0.0f) << "faded out again";
  // The doubling follows the count, so its end is checked three seconds later.
  harness.RunFor(3.0);
  EXPECT_FALSE(doubling.IsAlive()) << "the doubling ran and went";
  EXPECT_FALSE(Root<live_events::NLManager>().IsScoreSubmissionFailed) << "reported once";
}

TEST_F(NLMedalCanvasTest, BoughtExtraMovesEarnNoMedalsAndWithoutABetTheDoublingGoesAtOnce) {
  Ending().NLMedalReward = 20;
  // One bought continue is enough to cancel the bonus: the 4 moves left then count as 0 extra, and
  // the full 20 shows from the start.
  Ending().LastBoughtExtraMove = 1;
  Level().SetRemainingMoves(4);
  NLWinCanvasMedalRewardController& canvas = Make();
  engine::Ref<engine::GameObject> doubling(canvas.luckyBet->x2MedalContainer->gameObject());
  EXPECT_EQ(canvas.ExtraMoves(), 0);
  EXPECT_FALSE(canvas.extraMoveReward->ActiveSelf());
  EXPECT_EQ(canvas.rewardText->GetText(), "20");
  harness.RunFor(4.0);
  EXPECT_EQ(canvas.rewardText->GetText(), "20") << "counted from 20 to 20";
  // No bet is set in this test, so the doubling part is gone after the first wait, without the
  // further three seconds that the test with a bet needs.
  EXPECT_FALSE(doubling.IsAlive());
}

}  // namespace
}  // namespace tilvane::level
