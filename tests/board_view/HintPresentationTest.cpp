/*
 * Exercises the hint handler on simulated time: when a hint shows, what takes it down and where
 * its frame stands. Both fixtures bind their collaborators into a context, start it and only then
 * resolve the handler that the tests drive. Apply goes through the delay, while ShowHint puts a
 * hint up directly, so tests that are not about timing use the latter. Stop ends either route, and
 * the tests step time through the harness between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board_view/CombinationHintEffectController.h"
#include "board_view/HintPresentationHandler.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class HintPresentationTest : public tilvane::testing::HarnessTest {
 protected:
  // The delay is set before the parameters are bound, so the handler works with 0.5 s however the
  // container holds the instance. The handler can be resolved only once its bindings exist.
  HintPresentationTest() {
    parameters.hintDelay = 0.5f;
    auto& c = context.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<app::Match3PresentationParameters>().FromInstance(parameters);
    c.BindInterfacesAndSelfTo<HintPresentationHandler>().AsSingle();
    context.Start();
    handler = &c.Resolve<HintPresentationHandler>();
    // One pair is enough to tell this hint from the empty one that Stop leaves behind. Its side,
    // Bottom, also tells it from the replacement hint used further down.
    hint.ItemStacksToMove.emplace_back(board::ItemStack::CreateItemStack(), board::Side::Bottom);
  }

  // Declared before the context on purpose of lifetime: members are destroyed in reverse order, so
  // the context goes while the bound parameters still exist.
  app::Match3PresentationParameters parameters;
  di::Context context;
  HintPresentationHandler* handler = nullptr;
  board::Hint hint;
};

TEST_F(HintPresentationTest, AHintAppearsAfterTheDelayAndStopTakesItDown) {
  handler->Apply(hint);
  // 0.4 s is short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s, just past it.
  harness.RunFor(0.4);
  EXPECT_FALSE(handler->IsShowing());
  harness.RunFor(0.2);
  ASSERT_TRUE(handler->IsShowing());
  EXPECT_EQ(handler->CurrentHint().ItemStacksToMove.size(), 1u);

  // Stop has to clear the stored hint as well as the showing flag, so both are checked.
  handler->Stop();
  EXPECT_FALSE(handler->IsShowing());
  EXPECT_TRUE(handler->CurrentHint().IsEmpty());
}

TEST_F(HintPresentationTest, AStopWithinTheDelayShowsNothingAtAll) {
  handler->Apply(hint);
  harness.RunFor(0.3);
  handler->Stop();
  // The total reaches 1.3 s, well past the 0.5 s at which the show was due, so a pending show that
  // survived Stop would be seen here.
  harness.RunFor(1.0);
  EXPECT_FALSE(handler->IsShowing());
}

TEST_F(HintPresentationTest, ASecondApplyReplacesThePendingShow) {
  board::Hint other;
  // Side::Null marks this hint as the second one, since the fixture's hint carries Side::Bottom.
  other.ItemStacksToMove.emplace_back(board::ItemStack::CreateItemStack(), board::Side::Null);
  handler->Apply(hint);
  harness.RunFor(0.3);
  // The first show was due at 0.5 s. Applying again at 0.3 s restarts the wait, so the new one is
  // due at 0.8 s: nothing at 0.6 s, shown at 0.9 s.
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
  // Both pieces sit in the same stack, so the handler must decide for each item, by its model's
  // hasHintAnimation, and not for the stack as a whole.
  auto stack = board::ItemStack::CreateItemStack();
  board::testing::RecordedView glowingView, plainView;
  glowingView.AttachTo(*stack->AddItem(glowing));
  plainView.AttachTo(*stack->AddItem(plain));
  board::Hint glow;
  glow.ItemStacksToGlow.push_back(stack);
  handler->ShowHint(glow);
  EXPECT_EQ(glowingView.player.played, (std::vector<std::string>{"hint@4~"}));
  handler->Stop();
  // The recorder keeps its whole history, so the hint entry is still first and the return to idle
  // is appended after it. The plain piece gets no call at either step.
  EXPECT_EQ(glowingView.player.played, (std::vector<std::string>{"hint@4~", "idle_1@4~"}));
  EXPECT_TRUE(plainView.player.played.empty());
}

// Two explosives that can be combined, on a board whose slots stand 1.5 apart with an odd origin, so a frame
// placed by coordinates rather than by positions is caught; the frame is a skeletal view made from its template.
class CombinationHintFrameTest : public tilvane::testing::HarnessTest {
 protected:
  CombinationHintFrameTest() {
    anim::SkeletonCatalogue::SetShared(
        anim::SkeletonCatalogue::Parse(R"({"skeletons": {"combination_hint": {"animations": {"hint 2": 0.8}}}})"));
    // The controller sits on the root and the skeleton on a child, which is why the test looks the
    // skeleton up with GetComponentInChildren.
    engine::Resources::RegisterTemplate("test/CombinationHint", [](engine::GameObject& root) {
      root.AddComponent<CombinationHintEffectController>();
      engine::GameObject::Create("Frame", &root.transform()).AddComponent<anim::SkeletonAnimation>().skeletonDataName =
          "combination_hint";
    });
    level.boardSizeX = 4;
    level.boardSizeY = 4;
    auto& c = context.Container();
    c.Bind<board::LevelModel>().FromInstance(level);
    c.BindInterfacesAndSelfTo<board::SessionDataContainer>().AsSingle();
    c.BindInterfacesAndSelfTo<board::SlotContainer>().AsSingle();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.BindFactory<CombinationHintEffectController::Factory>().FromComponentInNewTemplate("test/CombinationHint");
    c.BindInterfacesAndSelfTo<HintPresentationHandler>().AsSingle();
    context.Start();
    handler = &c.Resolve<HintPresentationHandler>();
    auto& slots = c.Resolve<board::SlotContainer>();
    // Three slots in an L shape give one pair side by side and one pair stacked. They stand at
    // (11.5, -2.5), (13, -2.5) and (11.5, -1).
    for (board::Int2 coord : {board::Int2{1, 1}, board::Int2{2, 1}, board::Int2{1, 2}}) {
      board::Slot& slot = slots.Add(coord, std::make_unique<board::Slot>(coord));
      slot.Position = {10.0f + 1.5f * static_cast<float>(coord.x), -4.0f + 1.5f * static_cast<float>(coord.y)};
    }
  }
  // The catalogue is shared beyond this fixture, so it is cleared for later tests. This body runs
  // before the members are destroyed, so the context is torn down with no catalogue set.
  ~CombinationHintFrameTest() override { anim::SkeletonCatalogue::SetShared(nullptr); }

  // The bordered slots are what place the frame; the stack to move is a fresh one that is in
  // neither slot. Pass only coordinates that the constructor filled: (1, 1), (2, 1) or (1, 2).
  board::Hint PairHint(board::Int2 first, board::Int2 second) {
    auto& slots = context.Container().Resolve<board::SlotContainer>();
    board::Hint pair;
    pair.ItemStacksToMove.emplace_back(board::ItemStack::CreateItemStack(), board::Side::Null);
    pair.SlotsToShowBorder = {slots[first], slots[second]};
    return pair;
  }
  // Objects already marked for destruction are skipped, so a frame on its way out does not count
  // as alive even if the search still returns it.
  std::vector<CombinationHintEffectController*> Frames() {
    std::vector<CombinationHintEffectController*> alive;
    for (auto* frame : harness.Engine().FindObjectsOfType<CombinationHintEffectController>(true))
      if (!frame->gameObject().IsDestroying()) alive.push_back(frame);
    return alive;
  }

  board::LevelModel level;
  di::Context context;
  HintPresentationHandler* handler = nullptr;
};

TEST_F(CombinationHintFrameTest, TheFrameStandsMidwayBetweenThePairAndTurnsAQuarterForAPairOneAboveTheOther) {
  // Expected centres are averages of the slot positions: x is (11.5 + 13) / 2 = 12.25 for the
  // first pair, y is (-2.5 - 1) / 2 = -1.75 for the second.
  const struct {
    board::Int2 first, second;
    float x, y, rotation;
  } cases[] = {
      {{1, 1}, {2, 1}, 12.25f, -2.5f, 0.0f},
      {{1, 1}, {1, 2}, 11.5f, -1.75f, 90.0f},
  };
  for (const auto& c : cases) {
    handler->ShowHint(PairHint(c.first, c.second));
    const std::vector<CombinationHintEffectController*> frames = Frames();
    // On the second pass this also proves that the first pair's frame is gone, as a leftover would
    // make two.
    ASSERT_EQ(frames.size(), 1u) << c.second.ToString();
    const engine::Transform& frame = frames[0]->transform();
    EXPECT_FLOAT_EQ(frame.Position().x, c.x) << c.second.ToString();
    EXPECT_FLOAT_EQ(frame.Position().y, c.y) << c.second.ToString();
    EXPECT_FLOAT_EQ(frame.Position().z, 0.0f);
    EXPECT_FLOAT_EQ(frame.Rotation(), c.rotation) << c.second.ToString();
    const anim::TrackEntry* shown =
        frames[0]->gameObject().GetComponentInChildren<anim::SkeletonAnimation>()->GetAnimationState().GetCurrent(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->AnimationName(), "hint 2");
    EXPECT_FALSE(shown->Loop);

    handler->Stop();
    // The takedown is checked after one more frame, which also leaves the scene empty for the next
    // pair.
    harness.Frame();
    EXPECT_TRUE(Frames().empty()) << "a stopped hint takes its frame down";
  }
}

}  // namespace
}  // namespace tilvane::board_view
