#include <gtest/gtest.h>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class ShufflePresentationTest : public tilvane::testing::HarnessTest {
 protected:
  ShufflePresentationTest() {
    parameters.shufflePositionOffsetCoefficient = 0.1f;
    parameters.noMoveFeedbackDuration = 0.5f;
    parameters.shuffleFeedbackDuration = 0.5f;
    auto& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindInterfacesAndSelfTo<BoardShufflingPresentationHandler>().AsSingle();
    context.Start();
    handler = &c.Resolve<BoardShufflingPresentationHandler>();
  }

  app::Match3PresentationParameters parameters;
  di::Context context;
  BoardShufflingPresentationHandler* handler = nullptr;
};

TEST_F(ShufflePresentationTest, PiecesArePushedOutwardsFromTheCentreByTheirDistance) {
  const struct {
    board::Int2 coord;
    engine::Vector2 offset;
  } cases[] = {{{4, 4}, {0.2f, 0.2f}}, {{2, 2}, {0.0f, 0.0f}}, {{0, 3}, {-0.2f, 0.1f}}};
  for (const auto& c : cases) {
    const engine::Vector2 offset = handler->GetPositionOffset(c.coord, {2, 2});
    EXPECT_FLOAT_EQ(offset.x, c.offset.x) << c.coord.ToString();
    EXPECT_FLOAT_EQ(offset.y, c.offset.y) << c.coord.ToString();
  }
}

TEST_F(ShufflePresentationTest, WithoutAnimatedPiecesTheShuffleCompletesOnceAfterBothNotices) {
  board::Slot destination({1, 1});
  destination.SetCurrentItemStack(board::ItemStack::CreateItemStack());
  const std::vector<board::ShuffleData> shuffles = {{board::ItemStack::CreateItemStack(), &destination}};
  int completed = 0;
  handler->Shuffle(shuffles, [&] { ++completed; });
  harness.RunFor(0.9);
  EXPECT_EQ(completed, 0);
  harness.RunFor(0.3);
  EXPECT_EQ(completed, 1);
  harness.RunFor(1.0);
  EXPECT_EQ(completed, 1);

  handler->StartShuffling({}, [&] { ++completed; });
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace tilvane::board_view
