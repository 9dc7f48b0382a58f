/*
 * Checks the win screen's reward canvases one at a time: the lucky bet's groups, the coins with
 * their bar, and the medal race tickets. A test first sets the level's results and the
 * multipliers, then builds a canvas by hand, wires its fields and injects it. It starts an
 * animation and moves the harness clock, comparing the texts before, during and after the count.
 * The ending data, the bet and the booster coefficient are shared with the canvases through the
 * container, so they are set before the canvas is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/LuckyBetConfig.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/testing/BoardTestScope.h"
#include "economy/offers/LuckyBetManager.h"
#include "level_scene/popups/WinCanvasCoinController.h"
#include "level_scene/popups/WinCanvasLuckyBetController.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/anim/SkeletonAnimation.h"
#include "level_scene/popups/WinCanvasMRTicketController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::level {
namespace {

class WinCanvasesTest : public testing::PlayerDataTest {
 protected:
  WinCanvasesTest() {
    container.Bind<board::LevelModel>().FromInstance(level);
    board::testing::BindRecords(container);
    container.Bind<app::CoreMetaData>().FromInstance(meta);
    container.Bind<app::LuckyBetConfig>().FromInstance(luckyBetConfig);
    container.Bind<economy::LuckyBetManager>().AsSingle();
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    // The lucky bet is tied to a level context, so the tests need a known one: a bet limited to NL
    // does not run here.
    meta.CoreLevelContext = app::CoreLevelContext::Main;
  }

  // Returns the session's own record, so a value set through it is the one the canvases read.
  board::LevelEndingData& Ending() {
    return container.Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>();
  }
  // Names no contexts, and such a bet runs in the Main level of the fixture. A bet that lists
  // contexts runs just in those.
  void RunBet(int coefficient) {
    luckyBetConfig.betCoefficient = coefficient;
    container.Resolve<economy::LuckyBetManager>().SetEventState({.isActive = true, .isBought = true});
  }

  // A doubling group with its amount text under the canvas.
  gui::CanvasGroup& Group(engine::GameObject& parent, const char* name, gui::Text*& text) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    go.transform().SetParent(&parent.transform());
    auto& group = go.AddComponent<gui::CanvasGroup>();
    auto& textObject = engine::GameObject::Create("Amount");
    textObject.AddComponent<gui::RectTransform>();
    textObject.transform().SetParent(&go.transform());
    text = &textObject.AddComponent<gui::Text>();
    return group;
  }

  WinCanvasLuckyBetController& MakeLuckyBet() {
    auto& go = engine::GameObject::Create("LuckyBet");
    go.AddComponent<gui::RectTransform>();
    auto& canvas = go.AddComponent<WinCanvasLuckyBetController>();
    canvas.x2CoinContainer = &Group(go, "x2Coin", canvas.x2CoinText);
    canvas.x2CollectiveItemContainer = &Group(go, "x2Item", canvas.x2CollectiveItemText);
    canvas.x2CollectiveItemRewardPassContainer = &Group(go, "x2RewardPass", canvas.x2CollectiveItemRewardPassText);
    // No test reads the cash amount, so its text is put into a local pointer and dropped.
    gui::Text* cashText = nullptr;
    canvas.x2CashContainer = &Group(go, "x2Cash", cashText);
    container.Inject(canvas);
    return canvas;
  }

  WinCanvasMRTicketController& MakeTickets() {
    auto& go = engine::GameObject::Create("Tickets");
    go.AddComponent<gui::RectTransform>();
    auto& canvas = go.AddComponent<WinCanvasMRTicketController>();
    gui::Text* unused = nullptr;
    // Tickets need the two texts alone, so the groups that carry them are not kept.
    Group(go, "Ticket", canvas.ticketText);
    Group(go, "Extra", canvas.extraText);
    canvas.medalImage = &go.AddComponent<gui::Image>();
    canvas.medalSprites = {"medal_gold", "medal_silver", "medal_bronze", "medal_fourth"};
    (void)unused;
    container.Inject(canvas);
    // The texts and the medal are checked straight after this helper returns, so the frame in
    // which the canvas fills them is run here.
    harness.Frame();
    return canvas;
  }

  board::LevelModel level;
  di::DiContainer container;
  app::CoreMetaData meta;
  app::LuckyBetConfig luckyBetConfig;
};

TEST_F(WinCanvasesTest, TheLuckyBetDoublesEachRewardAndTheCoinsEndTheSequence) {
  // The bet multiplies by its coefficient, here 3 and not 2: 40 coins become 120 and 2 season pass
  // pieces become 6.
  RunBet(3);
  Ending().FinalScore = 40;
  Ending().NumberOfCollectedSeasonPassItems = 2;
  Ending().NumberOfCollectedRewardPassItems = 0;
  WinCanvasLuckyBetController& canvas = MakeLuckyBet();
  // The coins' object is destroyed at the end of the sequence. This Ref can still be asked whether
  // it lives, whereas the plain references below must not be used after that point.
  engine::Ref<engine::GameObject> coins(canvas.x2CoinContainer->gameObject());
  gui::CanvasGroup& coinGroup = *canvas.x2CoinContainer;
  gui::Text& coinText = *canvas.x2CoinText;
  gui::Text& itemText = *canvas.x2CollectiveItemText;
  ASSERT_TRUE(canvas.CheckLuckyBet());

  // A counter, not a flag, so that a callback fired twice would be noticed.
  int completed = 0;
  canvas.InitializeLuckyBet([&] { ++completed; });
  EXPECT_EQ(coinText.GetText(), "40");
  EXPECT_FLOAT_EQ(coinGroup.alpha, 0.0f);
  harness.RunFor(0.75);  // delay and fade in
  EXPECT_FLOAT_EQ(coinGroup.alpha, 1.0f);

  // The count shows whole values only, rising from the earned amount to three times it.
  std::vector<int> shown;
  for (int frame = 0; frame < 70; ++frame) {
    harness.Frame();
    // std::stoi throws if the text does not begin with a number, so a blank text during the count
    // would fail the test as well.
    shown.push_back(std::stoi(coinText.GetText()));
  }
  EXPECT_EQ(coinText.GetText(), "120");
  EXPECT_EQ(itemText.GetText(), "6");
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.front(), 40);
  EXPECT_LT(shown.front(), 120);
  EXPECT_EQ(completed, 0) << "the coins' group still fades out";

  harness.RunFor(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(coins.IsAlive());
  // Another second passes to show that nothing still running completes the sequence again.
  harness.RunFor(1.0);
  EXPECT_EQ(completed, 1);
}

TEST_F(WinCanvasesTest, WithoutARunningBetTheDoublingGroupsGo) {
  luckyBetConfig.betCoefficient = 3;  // a bet that is set but not running in this level's context
  container.Resolve<economy::LuckyBetManager>().SetEventState(
      {.isActive = true, .isBought = true, .contexts = {app::CoreLevelContext::NL}});
  WinCanvasLuckyBetController& canvas = MakeLuckyBet();
  // Taken before CheckLuckyBet, because that call does more than answer: without a running bet it
  // removes the groups and clears the canvas's pointers to them. The objects are looked at one
  // frame later.
  std::vector<engine::Ref<engine::GameObject>> groups{
      engine::Ref<engine::GameObject>(canvas.x2CoinContainer->gameObject()),
      engine::Ref<engine::GameObject>(canvas.x2CollectiveItemContainer->gameObject()),
      engine::Ref<engine::GameObject>(canvas.x2CollectiveItemRewardPassContainer->gameObject()),
      engine::Ref<engine::GameObject>(canvas.x2CashContainer->gameObject())};
  EXPECT_FALSE(canvas.CheckLuckyBet());
  harness.Frame();
  for (const auto& group : groups) EXPECT_FALSE(group.IsAlive());
  EXPECT_EQ(canvas.x2CoinContainer, nullptr);
}

// The win handler has added the level's coins, tripled by the bet, before the popup opens.
TEST_F(WinCanvasesTest, TheCoinBarStartsBeforeTheRewardAndCountsUpAfterContinue) {
  RunBet(3);
  Ending().FinalScore = 40;
  // The stored 500 already include the reward of 40 x 3 = 120, so the bar has to start at 500 -
  // 120 = 380. The canvas's own amount stays at the level's 40.
  prefs->ResourcesData->SetCoins(500);
  auto& barObject = engine::GameObject::Create("CoinBar");
  barObject.AddComponent<gui::RectTransform>();
  auto& bar = barObject.AddComponent<ui::CoinBarController>();
  bar.coinText = &barObject.AddComponent<gui::Text>();
  auto& go = engine::GameObject::Create("Coins");
  go.AddComponent<gui::RectTransform>();
  auto& canvas = go.AddComponent<WinCanvasCoinController>();
  canvas.amountText = &go.AddComponent<gui::Text>();
  canvas.coinBar = &bar;
  canvas.animationLength = 0.8f;
  container.Inject(canvas);
  harness.Frame();
  EXPECT_EQ(canvas.amountText->GetText(), "40");
  EXPECT_EQ(bar.coinText->GetText(), "380");

  canvas.OnContinueButtonClick();
  harness.RunFor(0.5);
  EXPECT_EQ(bar.ShownValue(), 380) << "the bar waits before counting";
  // The three checks fall at 0.5, 0.9 and 1.4 seconds after the click: still waiting, in the
  // middle of the count, and finished.
  harness.RunFor(0.4);
  EXPECT_GT(bar.ShownValue(), 380);
  EXPECT_LT(bar.ShownValue(), 500);
  harness.RunFor(0.5);
  EXPECT_EQ(bar.coinText->GetText(), "500");
}

TEST_F(WinCanvasesTest, TheCoinsExitSpinsForItsLengthThenCompletes) {
  auto& go = engine::GameObject::Create("Coins");
  go.AddComponent<gui::RectTransform>();
  auto& canvas = go.AddComponent<WinCanvasCoinController>();
  // Only the animation is wired; the exit does without an amount text and a coin bar.
  canvas.coinAnimation = &go.AddComponent<anim::SkeletonAnimation>();
  canvas.animationLength = 0.8f;
  container.Inject(canvas);
  harness.Frame();
  int completed = 0;
  canvas.PlayAnimationOnExit([&] { ++completed; });
  // The length is 0.8 seconds, so the exit is still running at 0.7 and has completed by 0.9.
  harness.RunFor(0.7);
  EXPECT_EQ(completed, 0);
  harness.RunFor(0.2);
  EXPECT_EQ(completed, 1);
}

TEST_F(WinCanvasesTest, TicketsShowTheRacesMedalAndTheExtraOrTheMultiplier) {
  struct Case {
    int loseCount;
    int extraMoveTickets;
    int coefficient;
    const char* medal;
    const char* extra;
  };
  // Extra tickets win over the multiplier: with 3 extra and a coefficient of 2 the text is "+ 3"
  // and not "x2". A coefficient of 1 without extra tickets shows nothing. Four losses give the
  // fourth medal, the last of the sprites.
  const Case cases[] = {
      {0, 0, 1, "medal_gold", ""},     {1, 0, 2, "medal_silver", "x2"}, {2, 3, 2, "medal_bronze", "+ 3"},
      {4, 0, 1, "medal_fourth", ""},
  };
  for (const Case& c : cases) {
    Ending().SetMedalRaceBaseTicketReward(5);
    Ending().SetMedalRaceLoseCountCache(c.loseCount);
    Ending().SetMedalRaceExtraMoveTicketReward(c.extraMoveTickets);
    meta.SelectedBoosterCoefficient = c.coefficient;
    WinCanvasMRTicketController& canvas = MakeTickets();
    EXPECT_EQ(canvas.ticketText->GetText(), "5") << c.loseCount;
    EXPECT_EQ(canvas.medalImage->sprite, c.medal) << c.loseCount;
    EXPECT_EQ(canvas.extraText->GetText(), c.extra) << c.loseCount;
  }
}

TEST_F(WinCanvasesTest, ContinueCountsTheTicketsUpToTheBoostersMultiple) {
  Ending().SetMedalRaceBaseTicketReward(5);
  Ending().SetMedalRaceLoseCountCache(1);
  // The count runs from 5 to 5 x 2 = 10, and the "x2" stays until it is over.
  meta.SelectedBoosterCoefficient = 2;
  WinCanvasMRTicketController& canvas = MakeTickets();
  canvas.OnContinueButtonClick();
  harness.RunFor(0.5);
  const int midway = std::stoi(canvas.ticketText->GetText());
  EXPECT_GT(midway, 5);
  EXPECT_LT(midway, 10);
  EXPECT_EQ(canvas.extraText->GetText(), "x2");
  harness.RunFor(0.6);
  EXPECT_EQ(canvas.ticketText->GetText(), "10");
  EXPECT_EQ(canvas.extraText->GetText(), "");

  // With a coefficient of 1 the target is 5 x 1 = 5, so the text ends where it began.
  meta.SelectedBoosterCoefficient = 1;
  WinCanvasMRTicketController& single = MakeTickets();
  single.OnContinueButtonClick();
  harness.RunFor(1.2);
  EXPECT_EQ(single.ticketText->GetText(), "5");
}

}  // namespace
}  // namespace tilvane::level
