#include <gtest/gtest.h>

#include <memory>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/ItemStack.h"
#include "board_view/HintPresentationHandler.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class HintPresentationTest : public tilvane::testing::HarnessTest {
 protected:
  HintPresentationTest() {
    parameters.hintDelay = 0.5f;
    auto& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindInterfacesAndSelfTo<HintPresentationHandler>().AsSingle();
    context.Start();
    handler = &c.Resolve<HintPresentationHandler>();
    hint.ItemStacksToMove.emplace_back(board::ItemStack::CreateItemStack(), board::Side::Bottom);
  }

  app::Match3PresentationParameters parameters;
  di::Context context;
  HintPresentationHandler* handler = nullptr;
  Hint hint;
};

TEST_F(HintPresentationTest, AHintAppearsAfterTheDelayAndStopTakesItDown) {
  handler->Apply(hint);
  harness.RunFor(0.4);
  EXPECT_FALSE(handler->IsShowing());
  harness.RunFor(0.2);
  ASSERT_TRUE(handler->IsShowing());
  EXPECT_EQ(handler->CurrentHint().ItemStacksToMove.size(), 1u);

  handler->Stop();
  EXPECT_FALSE(handler->IsShowing());
  EXPECT_TRUE(handler->CurrentHint().IsEmpty());
}

TEST_F(HintPresentationTest, AStopWithinTheDelayShowsNothingAtAll) {
  handler->Apply(hint);
  harness.RunFor(0.3);
  handler->Stop();
  harness.RunFor(1.0);
  EXPECT_FALSE(handler->IsShowing());
}

TEST_F(HintPresentationTest, ASecondApplyReplacesThePendingShow) {
  Hint other;
  other.ItemStacksToMove.emplace_back(board::ItemStack::CreateItemStack(), board::Side::Null);
  handler->Apply(hint);
  harness.RunFor(0.3);
  handler->Apply(other);
  harness.RunFor(0.3);
  EXPECT_FALSE(handler->IsShowing());
  harness.RunFor(0.3);
  ASSERT_TRUE(handler->IsShowing());
  EXPECT_EQ(handler->CurrentHint().ItemStacksToMove.front().second, board::Side::Null);
}

TEST_F(HintPresentationTest, GlowingPiecesWithAHintAnimationPlayItAndGoBackToIdleOnStop) {
  board::ItemModel glowing;
  glowing.hasHintAnimation = true;
  board::ItemModel plain;
  auto stack = board::ItemStack::CreateItemStack();
  board::testing::RecordedView glowingView, plainView;
  glowingView.AttachTo(*stack->AddItem(glowing));
  plainView.AttachTo(*stack->AddItem(plain));
  Hint glow;
  glow.ItemStacksToGlow.push_back(stack);
  handler->ShowHint(glow);
  EXPECT_EQ(glowingView.player.played, (std::vector<std::string>{"hint@4~"}));
  handler->Stop();
  EXPECT_EQ(glowingView.player.played, (std::vector<std::string>{"hint@4~", "idle_1@4~"}));
  EXPECT_TRUE(plainView.player.played.empty());
}

}  // namespace
}  // namespace tilvane::board_view
