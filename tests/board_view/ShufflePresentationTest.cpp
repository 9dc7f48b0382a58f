/*
 * Runs the board's shuffle presentation, from its two notices to the pieces swapping places, and
 * checks when its completion is called. Shuffle shows the no-move notice and then the shuffle
 * notice before the pieces move, while StartShuffling goes straight to the pieces. The tests build
 * slots, stacks and views by hand, and assign each stack to its destination slot before the
 * animation starts, so the views lag behind the model until completion. Random durations are
 * seeded to make the timing repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Items.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/ItemStackController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Text.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// Gives the tests a resolved handler with both notices cut to 0.5 s. No notice templates are
// registered here, so the timing must hold without them.
class ShufflePresentationTest : public tilvane::testing::HarnessTest {
 protected:
  ShufflePresentationTest() {
    parameters.shufflePositionOffsetCoefficient = 0.1f;
    parameters.noMoveFeedbackDuration = 0.5f;
    parameters.shuffleFeedbackDuration = 0.5f;
    auto& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    // Tests change the animation values on this object after the handler is resolved, and they
    // rely on the handler seeing the new values when it shuffles.
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindInterfacesAndSelfTo<BoardShufflingPresentationHandler>().AsSingle();
    context.Start();
    handler = &c.Resolve<BoardShufflingPresentationHandler>();
  }

  app::Match3PresentationParameters parameters;
  di::Context context;
  BoardShufflingPresentationHandler* handler = nullptr;
};

// The shipped notices over a board shown alone (no heads-up canvas, as --board and the bot have it): each is
// an overlay of its own with its line, the no-move one first, then the shuffle one.
TEST(ShuffleNoticeTest, OverABoardAloneBothNoticesShowOneAfterTheOtherAsOverlaysOfTheirOwn) {
  // Stands alone without the fixture, so it makes its own harness. Declared first, the harness is
  // destroyed last, after the container and everything else in this test.
  tilvane::testing::Harness harness;
  const auto items = board::Items::Load();
  const auto prefabs = board::BoardConfigLoader::Load<board::CoreGamePrefabs>(board::BoardConfigLoader::CoreGamePrefabsPath);
  // Registered before Shuffle, which needs the notices' templates. The error count at the end
  // checks that they were found.
  BoardViewTemplates::Register(prefabs, *items);
  app::Match3PresentationParameters parameters;
  parameters.noMoveFeedbackDuration = 0.5f;
  parameters.shuffleFeedbackDuration = 0.5f;
  di::Context context;
  auto& c = context.Container();
  c.Bind<app::CoroutineHandler>().FromInstance(
      engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
  c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
  c.Bind<board::CoreGamePrefabs>().FromInstance(prefabs);
  c.BindInterfacesAndSelfTo<BoardShufflingPresentationHandler>().AsSingle();
  context.Start();
  // Gives the notice's line, an empty string when no such notice exists, or a marker text when one
  // exists but is not a root canvas with a text. The marker makes the comparisons below fail with
  // a readable reason.
  const auto shown = [](const std::string& name) -> std::string {
    for (engine::GameObject* object : engine::Engine::Current().AllGameObjects()) {
      // A match at position 0 accepts any object whose name begins with the given one, whatever
      // follows. Objects with a parent are skipped, because a notice of its own has none.
      if (object->Name().rfind(name, 0) != 0 || object->transform().Parent() != nullptr) continue;
      const auto* canvas = object->GetComponent<gui::Canvas>();
      engine::GameObject* text = engine::Engine::Current().Find(object->Path() + "/Banner/Text", true);
      if (!canvas || !canvas->IsRootCanvas() || !text) return "<not an overlay>";
      return text->GetComponent<gui::Text>()->GetText();
    }
    return "";
  };
  // Starts capturing before the shuffle, so errors from creating either notice are counted.
  core::LogCapture log;
  bool shuffled = false;
  // The list is empty: the notices show even with no piece to move, and the first one is up before
  // a frame has run.
  c.Resolve<BoardShufflingPresentationHandler>().Shuffle({}, [&] { shuffled = true; });
  EXPECT_EQ(shown("NoMoveFeedBack"), "No more moves!");
  EXPECT_EQ(shown("ShuffleFeedBack"), "");
  ASSERT_TRUE(harness.RunUntil([&] { return !shown("ShuffleFeedBack").empty(); }, 600));
  EXPECT_EQ(shown("ShuffleFeedBack"), "Shuffle!");
  EXPECT_EQ(shown("NoMoveFeedBack"), "");
  // Waits for the callback and for the second notice to disappear, whichever comes later.
  ASSERT_TRUE(harness.RunUntil([&] { return shuffled && shown("ShuffleFeedBack").empty(); }, 600));
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << "both notices have their templates";
}

TEST_F(ShufflePresentationTest, PiecesArePushedOutwardsFromTheCentreByTheirDistance) {
  const struct {
    board::Int2 coord;
    engine::Vector2 offset;
  } cases[] = {{{4, 4}, {0.2f, 0.2f}}, {{2, 2}, {0.0f, 0.0f}}, {{0, 3}, {-0.2f, 0.1f}}};
  for (const auto& c : cases) {
    // The offset is the distance from the centre (2, 2) times the coefficient 0.1, per axis. For
    // (0, 3) that is -2 x 0.1 = -0.2 and 1 x 0.1 = 0.1, and the centre itself gives zero.
    const engine::Vector2 offset = handler->GetPositionOffset(c.coord, {2, 2});
    EXPECT_FLOAT_EQ(offset.x, c.offset.x) << c.coord.ToString();
    EXPECT_FLOAT_EQ(offset.y, c.offset.y) << c.coord.ToString();
  }
}

TEST_F(ShufflePresentationTest, WithoutAnimatedPiecesTheShuffleCompletesOnceAfterBothNotices) {
  board::Slot destination({1, 1});
  destination.SetCurrentItemStack(board::ItemStack::CreateItemStack());
  // The stack has no view, so there is nothing to animate and the notices alone set the timing.
  const std::vector<board::ShuffleData> shuffles = {{board::ItemStack::CreateItemStack(), &destination}};
  int completed = 0;
  handler->Shuffle(shuffles, [&] { ++completed; });
  // The two notices take 0.5 s each. At 0.9 s the second is still up, and at 1.2 s both are over.
  harness.RunFor(0.9);
  EXPECT_EQ(completed, 0);
  harness.RunFor(0.3);
  EXPECT_EQ(completed, 1);
  harness.RunFor(1.0);
  EXPECT_EQ(completed, 1);

  // Called directly with an empty list there are no notices to wait for, so the callback must come
  // before the call returns.
  handler->StartShuffling({}, [&] { ++completed; });
  EXPECT_EQ(completed, 2);
}

TEST_F(ShufflePresentationTest, TheShuffleCompletesOnceInTheFrameTheSlowestPieceSettles) {
  // The second value widens the random duration: scaling takes 0.2 to 0.5 s and moving 0.3 to 0.9
  // s, which lets the pieces finish at different times.
  parameters.shuffleScaleAnimation = {0.2f, 0.3f, 0.3f, tween::Ease::Linear};
  parameters.shuffleMoveAnimation = {0.3f, 0.6f, 0.0f, tween::Ease::Linear};
  // A fixed seed gives the same durations in each run. The later check that the fastest and
  // slowest pieces differ depends on it.
  core::Random::Shared().Seed(11);

  // Three pieces swap round three slots; each has a view with an item under it, standing on its old slot.
  const std::array<board::Int2, 3> coords = {board::Int2{0, 0}, board::Int2{4, 4}, board::Int2{2, 0}};
  // Slots are held by pointer, so their addresses stay put while the vector grows; the shuffle
  // data keeps raw pointers to them.
  std::vector<std::unique_ptr<board::Slot>> slots;
  std::vector<std::shared_ptr<board::ItemStack>> stacks;
  std::vector<ItemStackController*> views;
  for (board::Int2 coord : coords) {
    auto& slot = *slots.emplace_back(std::make_unique<board::Slot>(coord));
    slot.Position = {static_cast<float>(coord.x), static_cast<float>(coord.y)};
    auto& stack = *stacks.emplace_back(board::ItemStack::CreateItemStack());
    stack.Position = slot.Position;
    engine::GameObject& view = engine::GameObject::Create("Stack");
    engine::GameObject::Create("Item", &view.transform());
    views.push_back(&view.AddComponent<ItemStackController>());
    views.back()->Setup(stack);
  }
  std::vector<board::ShuffleData> shuffles;
  for (std::size_t i = 0; i < 3; ++i) {
    // Piece 0 goes to slot 1, piece 1 to slot 2 and piece 2 to slot 0, so no piece stays where it
    // was.
    board::Slot& destination = *slots[(i + 1) % 3];
    // The model already has the stack in its new slot before anything moves on screen.
    destination.SetCurrentItemStack(stacks[i]);
    shuffles.push_back({stacks[i], &destination});
  }

  int completed = 0;
  int completedAt = -1;
  std::array<int, 3> settledAt = {-1, -1, -1};
  std::array<bool, 3> swelled = {false, false, false};
  handler->StartShuffling(shuffles, [&] { ++completed; });
  // A fixed number of frames with no early exit, so a second completion would be caught as well.
  for (int frame = 0; frame < 300; ++frame) {
    harness.Frame();
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Transform& t = views[i]->transform();
      // A piece also has scale 1 before it begins, so it counts as settled only after it has been
      // seen larger than that.
      if (t.LocalScale().x > 1.01f) swelled[i] = true;
      const engine::Vector2 landing = shuffles[i].Destination->Position;
      if (swelled[i] && settledAt[i] < 0 && std::abs(t.LocalScale().x - 1.0f) < 1e-4f &&
          std::abs(t.Position().x - landing.x) < 1e-4f && std::abs(t.Position().y - landing.y) < 1e-4f)
        settledAt[i] = frame;
    }
    if (completed > 0 && completedAt < 0) completedAt = frame;
    // Until completion no view may follow its logical position, or it would jump to the new slot
    // and skip the animation.
    if (completed == 0) {
      for (ItemStackController* view : views) ASSERT_FALSE(view->ShouldUpdateToLogicalPosition());
    }
  }
  for (std::size_t i = 0; i < 3; ++i) ASSERT_GE(settledAt[i], 0) << "piece " << i << " settles on its new slot";
  // The first frame at which each piece was at rest is compared with the frame of the callback.
  // Both are recorded after the same harness step, so they must be equal and not merely close.
  const auto [fastest, slowest] = std::minmax_element(settledAt.begin(), settledAt.end());
  ASSERT_LT(*fastest, *slowest) << "the seeded jitter gives the pieces different times";
  EXPECT_EQ(completedAt, *slowest) << "the completion waits for the slowest piece, not the first or the count";
  EXPECT_EQ(completed, 1);
  // After completion the views are handed back to following the model.
  for (ItemStackController* view : views) EXPECT_TRUE(view->ShouldUpdateToLogicalPosition());
}


// A phase waits only for the one before it: the animations' own Delay widens the random durations and never
// holds a phase back. Scale 0.1 s widened by up to 0.5 s, a move of 0.1 s: at most 0.6 + 0.6 + 0.1 + 0.1 s.
TEST_F(ShufflePresentationTest, ThePhasesFollowEachOtherWithoutTheAnimationsOwnDelay) {
  parameters.shuffleScaleAnimation = {0.1f, 0.5f, 0.3f, tween::Ease::Linear};
  parameters.shuffleMoveAnimation = {0.1f, 0.0f, 0.0f, tween::Ease::Linear};
  core::Random::Shared().Seed(5);
  // The array never grows, so pointers to its slots stay valid.
  std::array<board::Slot, 2> slots{board::Slot(board::Int2{0, 0}), board::Slot(board::Int2{1, 0})};
  std::vector<board::ShuffleData> shuffles;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].Position = {static_cast<float>(i), 0.0f};
    auto stack = board::ItemStack::CreateItemStack();
    stack->Position = slots[i].Position;
    engine::GameObject& view = engine::GameObject::Create("Stack");
    engine::GameObject::Create("Item", &view.transform());
    view.AddComponent<ItemStackController>().Setup(*stack);
    // With two slots, 1 - i is the other one: 0 goes to 1 and 1 goes to 0.
    slots[1 - i].SetCurrentItemStack(stack);
    shuffles.push_back({stack, &slots[1 - i]});
  }
  int completed = 0;
  handler->StartShuffling(shuffles, [&] { ++completed; });
  // Leaves 0.05 s above the longest possible 1.4 s. If the 0.5 s also held back both scaling
  // phases, it would add a full second.
  harness.RunFor(1.45);
  EXPECT_EQ(completed, 1);
  harness.RunFor(2.0);  // whatever the outcome, nothing is left running on the slots
}

}  // namespace
}  // namespace tilvane::board_view
