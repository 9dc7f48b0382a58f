/*
 * Tests the checks made before pieces are swapped, matched, hinted at or picked at random, on a
 * small board whose last column lies outside the current region. SmallBoard builds the board and
 * its models, and Place puts a stack of one piece on a cell. The tests then ask the validator or
 * the random selection handler taken from the scope. What the validator answers depends on the
 * cell, its tiles, its stack, walls, the region and the swaps recorded in the current frame, so a
 * test that needs clean state builds a fresh board or clears the frame data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "board/model/core/SlotUtils.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"
#include "platform/core/Random.h"

namespace tilvane::board {
namespace {

// A 5 x 3 board with a wall right of (2, 1); the current region is its left 4 x 3 part.
struct SmallBoard {
  SmallBoard() : scope(5, 3) {
    scope.AddBlock(0, 0, 5, 3);
    scope.AddWall({2, 1}, Side::Right);
    scope.FinishBoard();
    std::vector<Int2> region;
    for (std::int32_t y = 0; y < 3; ++y)
      for (std::int32_t x = 0; x < 4; ++x) region.push_back({x, y});
    // The region takes 12 of the 15 cells; column x = 4 has cells but stays outside, which the
    // region checks below rely on.
    scope.Slots().SetCurrentRegionSlots(region);
  }
  Slot& At(std::int32_t x, std::int32_t y) { return scope.Slots().Get({x, y}); }
  BoardOperationsValidator& Validator() { return scope.Get<BoardOperationsValidator>(); }
  std::shared_ptr<ItemStack> Place(Slot& slot, const ItemModel& model) {
    const ItemModel* models[] = {&model};
    // The cell and the caller share the stack, so a test can go on locking or comparing it after
    // it was placed.
    auto stack = ItemStack::CreateItemStack(models);
    slot.SetCurrentItemStack(stack);
    return stack;
  }

  ItemModel red = test::Bead(BeadColor::Red, ItemType::RedBead);
  ItemModel blue = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel box = test::Plain(ItemType::Box);
  TileModel floor = test::TileOf(TileType::Carpet);
  TileModel lid = test::TileOf(TileType::Ceramic);
  // Declared after the models, so it is destroyed first and the models outlive the stacks and
  // tiles left on its cells.
  testing::BoardTestScope scope;
};

// SmallBoard is kept apart from the test base class, which is abstract, so that a test can also
// create further boards as plain local objects.
class BoardChecksTest : public ::testing::Test, public SmallBoard {};

TEST_F(BoardChecksTest, WhichCellsMaySwap) {
  floor.canContainItem = true;
  lid.canContainItem = false;
  struct Case {
    const char* name;
    std::function<void(SmallBoard&, Slot&)> prepare;
    bool valid;
  };
  // Rows differ in one condition on cell (1, 1). A stack without items counts like an empty cell.
  // A lock on the cell or on its stack refuses the swap, whereas a lock in InputLockState alone
  // does not.
  const std::vector<Case> cases = {
      {"an empty free cell", [](SmallBoard&, Slot&) {}, true},
      {"a bead", [](SmallBoard& t, Slot& s) { t.Place(s, t.red); }, true},
      {"a depleted stack", [](SmallBoard&, Slot& s) { s.SetCurrentItemStack(ItemStack::CreateItemStack()); }, true},
      {"a tile that lets items in", [](SmallBoard& t, Slot& s) { s.AddTile(t.floor); }, true},
      {"a tile that keeps items out", [](SmallBoard& t, Slot& s) { s.AddTile(t.lid); }, false},
      {"a locked cell", [](SmallBoard&, Slot& s) { s.Lock(LockCause::Gravity); }, false},
      {"a cell locked for input only", [](SmallBoard&, Slot& s) { s.InputLockState.LockBy(LockCause::Tutorial); },
       true},
      {"a locked stack", [](SmallBoard& t, Slot& s) { t.Place(s, t.red)->Lock(LockCause::Hit); }, false},
      {"a piece that does not swap", [](SmallBoard& t, Slot& s) { t.Place(s, t.box); }, false},
  };
  for (const Case& c : cases) {
    SmallBoard fresh;
    // The canContainItem flags were set on the fixture's models, and the fresh board has its own,
    // so they are copied before prepare adds a tile made from them.
    fresh.floor = floor;
    fresh.lid = lid;
    Slot& slot = fresh.At(1, 1);
    c.prepare(fresh, slot);
    EXPECT_EQ(fresh.Validator().IsSlotValidForSwapping(&slot), c.valid) << c.name;
    // Side::Null names no neighbour, so only the cell itself decides and both calls must agree.
    EXPECT_EQ(fresh.Validator().IsValidForSwapping(&slot, Side::Null), c.valid) << c.name;
  }
}

TEST_F(BoardChecksTest, SwapsStayInsideTheRegionAndDoNotCrossWalls) {
  Place(At(2, 1), red);
  Place(At(1, 1), blue);
  BoardOperationsValidator& validator = Validator();
  EXPECT_TRUE(validator.IsValidForSwapping(&At(2, 1), Side::Left));
  EXPECT_FALSE(validator.IsValidForSwapping(&At(2, 1), Side::Right)) << "a wall stands between";
  // The wall was added as Right of (2, 1); here it is met from the other side.
  EXPECT_TRUE(validator.IsBlockedByBlockage(&At(3, 1), Side::Left));
  EXPECT_FALSE(validator.IsSlotValidForSwapping(&At(4, 1))) << "outside the region, though free";
  // The neighbour (4, 0) exists but is outside the region.
  EXPECT_FALSE(validator.IsValidForSwapping(&At(3, 0), Side::Right));
  EXPECT_FALSE(validator.IsValidForSwapping(&At(0, 0), Side::Left)) << "no neighbour";
  EXPECT_FALSE(validator.IsValidForSwapping(nullptr, Side::Left));
}

TEST_F(BoardChecksTest, AStackSwappedThisFrameCannotBeSwappedAgain) {
  auto stack = Place(At(1, 1), red);
  Place(At(0, 1), blue);
  EXPECT_TRUE(Validator().IsItemStackValidForSwapping(stack.get()));
  SlotUtils::SwapItemStacks(At(1, 1), At(0, 1));
  // The swap runs first, so the red stack is already on (0, 1) when the executed swap is recorded
  // for the frame.
  scope.Frame<UserActionData>().ExecutedSwaps.push_back(std::make_shared<ExecutedSwapData>(&At(1, 1), &At(0, 1)));
  EXPECT_FALSE(Validator().IsNotInSwapExecutionData(stack.get()));
  // The cell above is empty and no wall is near, so the refusal comes from the recorded swap
  // alone; the same question passes once the frame data is cleared.
  EXPECT_FALSE(Validator().IsValidForSwapping(&At(0, 1), Side::Top));
  scope.Get<FrameDataContainer>().Clear();
  EXPECT_TRUE(Validator().IsValidForSwapping(&At(0, 1), Side::Top));
}

TEST_F(BoardChecksTest, SwapItemStacksExchangesStacksAndPositions) {
  At(0, 0).Position = {0.0f, 0.0f};
  At(1, 0).Position = {1.5f, 0.0f};
  auto stack = Place(At(0, 0), red);
  bool completed = false;
  // The second cell is empty, so the swap amounts to a move: the stack takes over the new parent
  // and its position, x = 1.5, and the first cell ends with no stack. The callback has run by the
  // time the call returns.
  SlotUtils::SwapItemStacks(At(0, 0), At(1, 0), [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(At(1, 0).CurrentItemStack, stack);
  EXPECT_EQ(stack->ParentSlot(), &At(1, 0));
  EXPECT_FLOAT_EQ(stack->Position.x, 1.5f);
  EXPECT_EQ(At(0, 0).CurrentItemStack, nullptr);
}

TEST_F(BoardChecksTest, MatchingAndHintChecks) {
  ItemModel ice = test::Plain(ItemType::Ice);
  ice.isItemAddOn = true;
  ice.visualSortingOrder = 20;
  const ItemModel* redAndIce[] = {&red, &ice};
  const ItemModel* blueAndRed[] = {&blue, &red};
  auto a = Place(At(0, 0), red);
  auto b = Place(At(1, 0), blue);
  auto c = Place(At(2, 0), red);
  auto frozen = ItemStack::CreateItemStack(redAndIce);
  auto mixed = ItemStack::CreateItemStack(blueAndRed);
  BoardOperationsValidator& validator = Validator();
  // Two stacks match if some piece of one matches some piece of the other, so neither the ice nor
  // the blue bead in front hides the red one.
  EXPECT_TRUE(validator.DoesMatch(a.get(), c.get()));
  EXPECT_FALSE(validator.DoesMatch(a.get(), b.get()));
  EXPECT_TRUE(validator.DoesMatch(frozen.get(), a.get())) << "the bead under the ice matches";
  EXPECT_TRUE(validator.DoesMatch(mixed.get(), a.get())) << "any pair of two stacks";

  Place(At(3, 0), box);
  EXPECT_TRUE(validator.IsValidForHint(Int2(0, 0), false));
  // With false the stack has to hold something matchable, which the box is not; with true that
  // demand falls away, but a locked stack, a missing stack or a coordinate off the board is still
  // refused.
  EXPECT_FALSE(validator.IsValidForHint(Int2(3, 0), false)) << "nothing matchable";
  EXPECT_TRUE(validator.IsValidForHint(At(3, 0).CurrentItemStack.get(), true)) << "a fake coordinate was found";
  At(3, 0).CurrentItemStack->Lock(LockCause::Hit);
  EXPECT_FALSE(validator.IsValidForHint(At(3, 0).CurrentItemStack.get(), true));
  EXPECT_FALSE(validator.IsValidForHint(Int2(9, 9), true));
  EXPECT_FALSE(validator.IsValidForHint(Int2(0, 1), true)) << "no stack";
}

TEST_F(BoardChecksTest, RandomChoiceTakesEachPassingCellOnce) {
  // A fixed seed makes the draws the same on each run.
  core::Random::InitState(42);
  RandomSlotSelectionHandler& handler = scope.Get<RandomSlotSelectionHandler>();
  const std::vector<Slot*> passing = {&At(1, 1), &At(3, 2)};
  auto test = [&](Slot* slot) { return std::find(passing.begin(), passing.end(), slot) != passing.end(); };
  for (int round = 0; round < 5; ++round) {
    // Three cells are asked for but only two pass, so the result is shorter than the request
    // instead of repeating a cell.
    std::vector<Slot*> chosen = handler.ChooseMultiple(3, test);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_NE(chosen[0], chosen[1]);
    EXPECT_TRUE(test(chosen[0]) && test(chosen[1]));
  }
  EXPECT_EQ(handler.ChooseOne([](Slot*) { return false; }), nullptr);
  // The test accepts (4, 0), yet null comes back, because candidates are taken from the current
  // region only.
  EXPECT_EQ(handler.ChooseOne([&](Slot* slot) { return slot == &At(4, 0); }), nullptr) << "outside the region";
  Slot* one = handler.ChooseOne(test);
  EXPECT_TRUE(test(one));
}

}  // namespace
}  // namespace tilvane::board
