// A whole move on the shipped 9x9 level, through the engine's pointer input the way a finger or the scripted
// driver plays it: the drag reaches the slot view, the board swaps, matches, destroys, refills and settles.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "level_scene/composition/BoardMoves.h"
#include "level_scene/composition/LevelScope.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::BoardMoves;
using testing::Move;

class OrdinaryMoveTest : public tilvane::testing::HarnessTest {
 protected:
  OrdinaryMoveTest() : scope("CoreGame\\Levels\\Default\\Level1") {
    scope.AddViews();
    scope.Play();
    slots = &scope.Get<SlotContainer>();
    // A camera over the middle of the board, the whole board in sight.
    engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (Slot* slot : slots->GetAllSlots()) {
      low = {std::min(low.x, slot->Position.x), std::min(low.y, slot->Position.y)};
      high = {std::max(high.x, slot->Position.x), std::max(high.y, slot->Position.y)};
    }
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    const float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
    camera->orthographicSize = std::max(high.y - low.y, (high.x - low.x) / aspect) * 0.5f + 1.0f;
    cameraObject.transform().SetPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, -10.0f});
  }

  // Every cell holds a resting, unlocked stack on an unlocked slot.
  bool Settled() const {
    for (Slot* slot : slots->GetCurrentRegionSlots()) {
      const auto& stack = slot->CurrentItemStack;
      if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() != GravityState::Resting) return false;
    }
    return true;
  }
  // Settled, and still so after the presentation's last waits.
  bool RunUntilSettled() {
    for (int calm = 0, frames = 0; frames < 3000; ++frames) {
      calm = Settled() ? calm + 1 : 0;
      if (calm == 40) return true;
      harness.Frame();
    }
    return false;
  }

  std::vector<Int2> LineThrough(Int2 c, const Move& move) const { return BoardMoves(*slots).LineThrough(c, move); }
  std::optional<Move> FindMove(bool makesLine) const { return BoardMoves(*slots).Find(makesLine); }

  engine::Vector2 ScreenOf(Int2 c) const {
    const engine::Vector2 world = (*slots)[c]->Position;
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
  }
  // Press on one cell, slide to its neighbour over a few frames, release.
  void Drag(const Move& move) {
    engine::InputSystem& input = harness.Engine().Input();
    const engine::Vector2 a = ScreenOf(move.from), b = ScreenOf(move.to);
    input.QueuePointer(engine::PointerPhase::Down, a);
    harness.Frame();
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
      input.QueuePointer(engine::PointerPhase::Move, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      harness.Frame();
    }
    input.QueuePointer(engine::PointerPhase::Up, b);
    harness.Frame();
  }

  // Everything the board writes from its construction on.
  core::LogCapture log;
  level::LevelScope scope;
  SlotContainer* slots = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(OrdinaryMoveTest, ADragIntoALineOfThreeClearsItAndTheColumnsRefill) {
  ASSERT_TRUE(RunUntilSettled()) << "the board fills from its generators and comes to rest";
  const std::optional<Move> move = FindMove(true);
  ASSERT_TRUE(move) << "the settled board offers a line of three";
  std::vector<Int2> line = LineThrough(move->from, *move);
  if (line.empty()) line = LineThrough(move->to, *move);
  // Where the matched beads end up after the swap, and the stacks standing there.
  std::vector<std::weak_ptr<ItemStack>> matched;
  for (Int2 c : line) {
    const Int2 from = c == move->from ? move->to : c == move->to ? move->from : c;
    matched.push_back((*slots)[from]->CurrentItemStack);
  }
  std::vector<Slot*> region = slots->GetCurrentRegionSlots();

  Drag(*move);
  ASSERT_TRUE(RunUntilSettled()) << "the move settles";

  for (std::size_t i = 0; i < matched.size(); ++i) {
    const auto stack = matched[i].lock();
    EXPECT_TRUE(!stack || stack->IsDestroyed()) << "matched bead at (" << line[i].x << "," << line[i].y << ") vanished";
  }
  // Every cell is full again, and all of it rests unlocked.
  for (Slot* slot : region) {
    ASSERT_NE(slot->CurrentItemStack, nullptr) << "(" << slot->Coord.x << "," << slot->Coord.y << ")";
    EXPECT_TRUE(slot->CurrentItemStack->IsFullyFree());
    EXPECT_EQ(slot->CurrentItemStack->GravityData.GravityState(), GravityState::Resting);
  }
  // Every view found the skeleton and animations it plays: the whole move logs no error.
  for (const core::LogEntry& entry : log.Entries())
    EXPECT_NE(entry.level, core::LogLevel::Error) << entry.message;
}

TEST_F(OrdinaryMoveTest, ADragMakingNoLineIsSwappedBack) {
  ASSERT_TRUE(RunUntilSettled());
  const std::optional<Move> move = FindMove(false);
  ASSERT_TRUE(move);
  const std::shared_ptr<ItemStack> first = (*slots)[move->from]->CurrentItemStack;
  const std::shared_ptr<ItemStack> second = (*slots)[move->to]->CurrentItemStack;

  Drag(*move);
  // Halfway the two have changed places.
  EXPECT_FALSE(first->IsFullyFree()) << "the swap holds the stacks while it runs";
  ASSERT_TRUE(RunUntilSettled());

  EXPECT_EQ((*slots)[move->from]->CurrentItemStack, first);
  EXPECT_EQ((*slots)[move->to]->CurrentItemStack, second);
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_FALSE(second->IsDestroyed());
}

// The board goes while a swap still moves (the player leaves the level): the views outlive the board's cells,
// and the swap's end must not reach them.
TEST_F(OrdinaryMoveTest, LeavingTheBoardMidSwapTouchesNoFreedCell) {
  ASSERT_TRUE(RunUntilSettled());
  const std::optional<Move> move = FindMove(true);
  ASSERT_TRUE(move);
  const std::shared_ptr<ItemStack> first = (*slots)[move->from]->CurrentItemStack;
  Drag(*move);
  ASSERT_FALSE(first->IsFullyFree()) << "still swapping when the board goes";
}

TEST_F(OrdinaryMoveTest, TheSettledBoardDrawsOffscreen) {
  auto renderer = render::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height());
  if (!renderer) GTEST_SKIP() << "no offscreen surface on this machine";
  harness.Engine().SetRenderer(renderer.get());
  ASSERT_TRUE(RunUntilSettled());
  const std::filesystem::path shot = harness.DataDir() / "settled.png";
  EXPECT_TRUE(renderer->SaveScreenshot(shot.string()));
  harness.Engine().SetRenderer(&harness.Renderer());
  ASSERT_TRUE(std::filesystem::exists(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
}  // namespace tilvane::board
