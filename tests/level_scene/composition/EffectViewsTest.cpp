// A board whose scene has no templates for its effect views (a blast, a rocket's flight, a rainbow's glow):
// the explosions still run to their end and the board comes to rest, rather than stopping half-way with its
// cells locked for good.
#include <gtest/gtest.h>

#include "board/model/core/CommandFactory.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "level_scene/composition/LevelScope.h"
#include "support/Harness.h"

namespace tilvane::board {
namespace {

bool Settled(const SlotContainer& slots) {
  for (Slot* slot : slots.GetCurrentRegionSlots()) {
    const auto& stack = slot->CurrentItemStack;
    if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() == GravityState::Falling) return false;
  }
  return true;
}

class EffectViewsTest : public ::testing::Test {
 protected:
  // A seed whose refills after the blast make and set off a rainbow as well.
  tilvane::testing::Harness harness{77};
};

TEST_F(EffectViewsTest, TwoBombsSwappedWithoutTheirViewsStillLetTheBoardComeToRest) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level1");
  scope.Play();
  scope.Session<LevelData>().SetRemainingMoves(100);
  const SlotContainer& slots = scope.Get<SlotContainer>();
  ASSERT_TRUE(harness.RunUntil([&] { return Settled(slots); }, 3000));
  const ItemModel* bomb = scope.items->GetItemModelByType(ItemType::Bomb, 1, BeadColor::None);
  for (Int2 cell : {Int2{4, 4}, Int2{5, 4}}) {
    ItemStack& stack = *slots[cell]->CurrentItemStack;
    stack.Pop();
    stack.AddItem(*bomb);
  }
  scope.Get<IInputCommandReceiver>().Apply(scope.Get<CommandFactory>().CreateCommand(
      InputCommandType::Swap, {{Keys::ItemStack, slots[Int2{4, 4}]->CurrentItemStack}, {Keys::Direction, Side::Right}}));
  harness.RunFrames(2);
  EXPECT_TRUE(harness.RunUntil([&] { return Settled(slots); }, 1200)) << "the board is still locked 20 s later";
}

}  // namespace
}  // namespace tilvane::board
