/*
 * Checks how a swap of two item stacks is shown and when its completion runs. The fixture puts two
 * slots one unit apart with linear timing, so the x position of a piece leaving the origin equals
 * the progress of the slide. A test places stacks with their views, calls the handler, advances
 * time and reads position, scale and completion count. The handler leaves the change of the board
 * to the completion, so it must run exactly once per swap, even where nothing can be moved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/LogHelper.h"
#include "board/model/core/SlotUtils.h"
#include "board/model/entities/Slot.h"
#include "board_view/ItemStackController.h"
#include "board_view/SwapPresentationHandler.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class SwapPresentationTest : public testing::HarnessTest {
 protected:
  SwapPresentationTest() : origin({0, 0}), destination({1, 0}) {
    // A swap lasts three times the configured duration: 0.3 s here, and 0.6 s for a restore.
    parameters.swapItemAnimation = {0.1f, 0.0f, 0.0f, tween::Ease::Linear};
    parameters.swapItemRestoreAnimation = {0.2f, 0.0f, 0.0f, tween::Ease::Linear};
    destination.Position = {1.0f, 0.0f};
    bead.isSwappable = true;
    bomb.isExplosive = true;
    context.Container().Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    context.Container().BindInterfacesAndSelfTo<SwapPresentationHandler>().AsSingle();
    context.Start();
    handler = &context.Container().Resolve<SwapPresentationHandler>();
  }
  // A stack of one piece with its view, standing on the slot.
  ItemStackController& Put(board::Slot& slot, const board::ItemModel& model) {
    const board::ItemModel* models[] = {&model};
    auto stack = board::ItemStack::CreateItemStack(models);
    slot.SetCurrentItemStack(stack);
    // The stack stands on its slot before Setup hands it to the view, so the slide starts from the
    // right place.
    stack->Position = slot.Position;
    auto& view = engine::GameObject::Create("stack").AddComponent<ItemStackController>();
    engine::GameObject::Create("item", &view.transform());
    view.Setup(*stack);
    return view;
  }
  // What the swap system does when the swap is shown: the stacks change slots, and the views follow them.
  board::Action SwapThenCount(int& completions) {
    // Holds the counter by reference, so the counter has to live until the swap has completed.
    return [this, &completions] {
      board::SlotUtils::SwapItemStacks(origin, destination);
      ++completions;
    };
  }
  static float ScaleOf(const ItemStackController& view) { return view.transform().LocalScale().x; }

  app::Match3PresentationParameters parameters;
  board::ItemModel bead;
  board::ItemModel bomb;
  board::Slot origin;
  board::Slot destination;
  di::Context context;
  SwapPresentationHandler* handler = nullptr;
};

TEST_F(SwapPresentationTest, BothPiecesSlideAndPulseAndTheSwapCompletesOnceAfterThreeDurations) {
  ItemStackController& moving = Put(origin, bead);
  ItemStackController& met = Put(destination, bead);
  int completions = 0;
  handler->HandleSwap(origin, destination, SwapThenCount(completions), false);
  EXPECT_FALSE(moving.ShouldUpdateToLogicalPosition());
  EXPECT_FLOAT_EQ(moving.transform().Position().z, -5.0f) << "the moving piece is drawn in front";
  // Half of 0.3 s: the pulse is at 0.3 up for the moving piece and 0.3 down for the other, and the
  // slide is at 0.5.
  harness.RunFor(0.15);
  EXPECT_NEAR(ScaleOf(moving), 1.3f, 0.02f);
  EXPECT_NEAR(ScaleOf(met), 0.7f, 0.02f);
  EXPECT_NEAR(moving.transform().Position().x, 0.5f, 0.03f);
  // 0.29 s in all is still short of the end, and the 0.03 s below carries it to 0.32 s.
  harness.RunFor(0.14);
  EXPECT_EQ(completions, 0);
  harness.RunFor(0.03);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(moving.transform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(met.transform().Position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(ScaleOf(moving), 1.0f, 1e-4f);
  EXPECT_TRUE(moving.ShouldUpdateToLogicalPosition());
  EXPECT_TRUE(met.ShouldUpdateToLogicalPosition());
  // Time beyond the end shows that the completion is not run a second time.
  harness.RunFor(0.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(SwapPresentationTest, TwoExplosivesMoveOnlyTheOrigin) {
  ItemStackController& moving = Put(origin, bomb);
  ItemStackController& staying = Put(destination, bomb);
  int completions = 0;
  handler->HandleSwap(origin, destination, [&] { ++completions; }, false);
  harness.RunFor(0.2);
  // 0.2 of 0.3 s puts the linear slide at two thirds.
  EXPECT_NEAR(moving.transform().Position().x, 2.0f / 3.0f, 0.03f);
  EXPECT_FLOAT_EQ(staying.transform().Position().x, 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(staying), 1.0f);
  EXPECT_FALSE(staying.ShouldUpdateToLogicalPosition()) << "left for the combination that follows";
  harness.RunFor(0.15);
  EXPECT_EQ(completions, 1);
}

TEST_F(SwapPresentationTest, AnEmptyDestinationAndTheRestoreTiming) {
  ItemStackController& moving = Put(origin, bead);
  int completions = 0;
  handler->HandleSwap(origin, destination, SwapThenCount(completions), true);
  harness.RunFor(0.55);
  EXPECT_EQ(completions, 0) << "a restore takes three times its own 0.2 s";
  harness.RunFor(0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(moving.transform().Position().x, 1.0f, 1e-4f);
  EXPECT_EQ(handler->RestoredSwaps, 1);
}

TEST_F(SwapPresentationTest, WithoutALiveStackOnEitherSlotTheSwapCompletesAtOnce) {
  std::vector<std::string> errors;
  const auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Error) errors.emplace_back(message);
  });
  int completions = 0;
  handler->HandleSwap(origin, destination, [&] { ++completions; }, false);
  // Completed inside the call, with no frame run.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(errors, std::vector<std::string>{"Could not apply swapping correctly."}) << "nothing moved";
  app::LogHelper::SetSink({});
  handler->HandleSwap(origin, destination, [&] { ++completions; }, false);
  EXPECT_EQ(completions, 2) << "a swap completes whether or not its fault is written anywhere";
  EXPECT_EQ(errors.size(), 1u);
  app::LogHelper::SetSink([&](core::LogLevel, std::string_view message) { errors.emplace_back(message); });
  const board::ItemModel* none[] = {&bead};
  auto depleted = board::ItemStack::CreateItemStack(none);
  // Popping the only piece leaves a stack that is on the slot and has a view but holds nothing.
  depleted->Pop();
  destination.SetCurrentItemStack(depleted);
  auto& view = engine::GameObject::Create("empty").AddComponent<ItemStackController>();
  view.Setup(*depleted);
  handler->HandleSwap(origin, destination, [&] { ++completions; }, false);
  EXPECT_EQ(completions, 3) << "a depleted destination cannot carry it";
  EXPECT_EQ(errors.size(), 2u);
  // No further completion arrives later from an animation.
  harness.RunFor(0.5);
  EXPECT_EQ(completions, 3);
  // The sinks refer to the local list, so the earlier one is put back before the list goes.
  app::LogHelper::SetSink(previous);
}

}  // namespace
}  // namespace tilvane::board_view
