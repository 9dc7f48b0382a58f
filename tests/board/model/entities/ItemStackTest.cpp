/*
 * Covers how a stack orders its items, combines their flags into one answer, applies level data to
 * new items, and is locked, attached to a slot and destroyed. Items are placed by their sorting
 * order rather than by the order of the AddItem calls. The later tests follow ownership: a slot
 * shares ownership of its stack, while an item and a stack report their parents as plain pointers.
 * Several tests count events, so they also fix when an event is raised and what listeners can see
 * at that moment.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TestModels.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {
namespace {

TEST(ItemStackTest, AddOnOnTopOfABead) {
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead, 10);
  bead.isExplosive = true;
  ItemModel addOn = test::Plain(ItemType::Ice, 1, 20);
  addOn.isItemAddOn = true;
  addOn.acceptsItemAddOn = true;
  auto stack = ItemStack::CreateItemStack();
  // The add-on goes in first and still ends up on top, because its order of 20 beats the bead's
  // 10.
  stack->AddItem(addOn);
  stack->AddItem(bead);
  EXPECT_EQ(stack->Top()->Model(), &addOn);
  EXPECT_EQ(stack->TopNonAddOn()->Model(), &bead);
  EXPECT_TRUE(stack->IsExplosive());
  EXPECT_TRUE(stack->HasAnyItemAddOn());
  // The two add-on questions are not interchangeable: for this stack one answers false and the
  // other true.
  EXPECT_FALSE(stack->DoesAcceptItemAddOn());
  EXPECT_TRUE(stack->AcceptsItemAddOn());
  // The lookup goes by position in the list: the entry at index 0 leads to the one at index 1, and
  // the last entry gives null.
  EXPECT_EQ(ItemStack::ItemBelowOf(*stack->Items()[0]), stack->Items()[1].get());
  EXPECT_EQ(ItemStack::ItemBelowOf(*stack->Items()[1]), nullptr);

  // A piece drawn lower goes below the top.
  const ItemModel under = test::Plain(ItemType::Jelly, 1, 5);
  stack->AddItem(under);
  // The new piece has order 5 and becomes the front of the list, while Top still gives the piece
  // of order 20. Front and top are therefore different ends.
  EXPECT_EQ(stack->Top()->Model(), &addOn);
  EXPECT_EQ(stack->Items().front()->Model(), &under);

  // With nothing but an add-on in the stack, TopNonAddOn falls back to that add-on instead of
  // throwing.
  auto lonely = ItemStack::CreateItemStack();
  lonely->AddItem(addOn);
  EXPECT_EQ(lonely->TopNonAddOn()->Model(), &addOn);
}

// An empty stack permits what its items might have forbidden and reports no blocking and no
// explosive. A colour lookup gives null, but Top, TopNonAddOn and Pop throw, so callers have to
// test IsDepleted before using them.
TEST(ItemStackTest, EmptyStackAnswers) {
  auto stack = ItemStack::CreateItemStack();
  EXPECT_TRUE(stack->IsDepleted());
  EXPECT_TRUE(stack->AcceptsItemAddOn());
  EXPECT_TRUE(stack->DoesAcceptItemAddOn());
  EXPECT_TRUE(stack->CanBeRainbowTarget());
  EXPECT_TRUE(stack->CanSpreadOil());
  EXPECT_FALSE(stack->IsExplosive());
  EXPECT_FALSE(stack->HasAnyExplosive());
  EXPECT_FALSE(stack->IsMatchingBlocked());
  EXPECT_FALSE(stack->IsSwappingBlocked());
  EXPECT_FALSE(stack->CanReplaceColoredItem());
  EXPECT_EQ(stack->GetHintPoint(), 0);
  EXPECT_EQ(stack->GetColoredItem(), nullptr);
  EXPECT_THROW(stack->Top(), std::logic_error);
  EXPECT_THROW(stack->TopNonAddOn(), std::logic_error);
  EXPECT_THROW(stack->Pop(), std::logic_error);
}

TEST(ItemStackTest, FoldsOverTheItemFlags) {
  ItemModel red = test::Bead(BeadColor::Red, ItemType::RedBead, 10);
  red.canReplaceByOtherItems = true;
  ItemModel chain = test::Plain(ItemType::Rope, 1, 25);
  chain.isItemAddOn = true;
  chain.doesBlockMatching = true;
  chain.hintPoint = 2;
  chain.blocksOilSpread = true;
  chain.blockHitPropagationToSlot = true;
  auto stack = ItemStack::CreateItemStack();
  stack->AddItem(red);
  stack->AddItem(chain);
  // The chain brings 2 of these points, so the bead below it counts as well.
  EXPECT_EQ(stack->GetHintPoint(), 3);
  EXPECT_TRUE(stack->IsMatchingBlocked());
  EXPECT_TRUE(stack->IsSwappingBlocked());  // the chain is not swappable
  // One blocking item is enough to stop the whole stack from spreading oil.
  EXPECT_FALSE(stack->CanSpreadOil());
  EXPECT_FALSE(stack->CanBeRainbowTarget());
  EXPECT_TRUE(stack->CanReplaceColoredItem());
  EXPECT_EQ(stack->GetItemToReplace()->Model(), &red);
  EXPECT_EQ(stack->GetColoredItem()->Model(), &red);
  EXPECT_TRUE(stack->HasItemOfParentType({ItemType::Box, ItemType::Bead}));
  EXPECT_EQ(stack->GetItemOfParentType(ItemType::Bead)->Model(), &red);
  // The limit is inclusive: the chain has order 25, so it blocks for 25 and no longer for 26.
  EXPECT_TRUE(stack->BlockHitPropagationToSlotWithHigherSortingOrder(25));
  EXPECT_FALSE(stack->BlockHitPropagationToSlotWithHigherSortingOrder(26));

  stack->RemoveItemImplicitly(ItemType::Rope);
  EXPECT_TRUE(stack->HasOneItem());
  EXPECT_EQ(stack->Pop()->Model(), &red);
  EXPECT_TRUE(stack->IsDepleted());
}

TEST(ItemStackTest, AddingWithCustomData) {
  // The level supplies one number, customLayer, and the model's two flags decide where it lands.
  // With both flags set, 3 becomes the layer and the secondary layer; with neither, 5 is dropped
  // and the result is 2 and 0.
  struct Case {
    bool hasCustomLayer;
    bool hasSecondaryLayer;
    int customLayer;
    int expectedLayer;
    int expectedSecondary;
  };
  // The model has layer 2 and secondary layer 7.
  const std::vector<Case> cases = {
      {true, false, 0, 2, 0},  // a custom layer of 0 keeps the model's
      {true, false, 4, 4, 0},
      {false, true, 5, 2, 5},  // the level's value becomes the secondary counter
      {false, false, 5, 2, 0}, // not the model's secondary layer
      {true, true, 3, 3, 3},
  };
  for (const Case& c : cases) {
    ItemModel model = test::Plain(ItemType::AlarmClock, 2);
    model.secondaryLayer = 7;
    model.hasCustomLayer = c.hasCustomLayer;
    model.hasSecondaryLayer = c.hasSecondaryLayer;
    auto stack = ItemStack::CreateItemStack();
    auto item = stack->AddItem(model, CustomItemData(ItemType::AlarmClock, Side::Left, c.customLayer));
    EXPECT_EQ(item->Layer(), c.expectedLayer);
    EXPECT_EQ(item->SecondaryLayer(), c.expectedSecondary);
    EXPECT_EQ(item->Direction, Side::Left);
    EXPECT_EQ(item->Parent(), stack.get());
  }
  // Built from a slot record: custom data is matched by item type.
  ItemModel box = test::Plain(ItemType::Box, 1);
  box.hasCustomLayer = true;
  const ItemModel bead = test::Bead(BeadColor::Green, ItemType::GreenBead);
  const std::vector<const ItemModel*> models{&box, &bead};
  auto built = ItemStack::CreateItemStack({CustomItemData(ItemType::Box, 3)}, models);
  EXPECT_EQ(built->GetItem(ItemType::Box)->Layer(), 3);
  // The bead has no record in the custom data. It is still created, but its direction is Null.
  EXPECT_EQ(built->GetItem(ItemType::GreenBead)->Direction, Side::Null);
}

TEST(ItemStackTest, LocksWithKeys) {
  auto stack = ItemStack::CreateItemStack();
  stack->Lock(LockCause::Gravity);
  stack->Lock(LockCause::Hit);
  EXPECT_TRUE(stack->IsLockedBy(LockCause::Hit));
  // A key opens only the lock of its own cause: after the Gravity key the stack is still locked by
  // Hit.
  stack->UnlockWithKey(LockCause::Gravity);
  EXPECT_TRUE(stack->IsLockedBy(LockCause::Hit));
  stack->UnlockWithKey(LockCause::Hit);
  EXPECT_TRUE(stack->IsFree());

  EXPECT_FALSE(stack->IsFullyFree());  // no slot
  Slot slot({0, 0});
  slot.SetCurrentItemStack(stack);
  EXPECT_TRUE(stack->IsFullyFree());
  // Being fully free depends on the slot too, so locking the slot is enough to end it although the
  // stack itself has no lock.
  slot.Lock(LockCause::Explosion);
  EXPECT_FALSE(stack->IsFullyFree());
  // The static helpers accept a null stack, and the test passes if these calls simply return.
  ItemStack::TryLock(nullptr, LockCause::Hit);
  ItemStack::TryUnlock(nullptr);
}

TEST(ItemStackTest, DestroyRaisesParentChanged) {
  Slot slot({1, 1});
  auto stack = ItemStack::CreateItemStack();
  slot.SetCurrentItemStack(stack);
  std::vector<Slot*> parents;
  // The listener reads the parent while the event is being raised. Both entries are null, so the
  // slot is already detached by the first of the two events.
  stack->OnParentChanged.Add([&](ItemStack* s) { parents.push_back(s->ParentSlot()); });
  stack->Destroy();
  EXPECT_FALSE(slot.HasItemStack());
  EXPECT_TRUE(stack->IsDestroyed());
  EXPECT_EQ(parents, (std::vector<Slot*>{nullptr, nullptr}));

  // A slot that already holds another stack is left alone.
  auto first = ItemStack::CreateItemStack();
  auto second = ItemStack::CreateItemStack();
  slot.SetCurrentItemStack(first);
  // Replacing the slot's stack doesn't clear the first stack's parent pointer, which still names
  // this slot. Destroying the first stack must therefore compare stacks before it empties the
  // slot. It raises one event here, not two.
  slot.SetCurrentItemStack(second);
  EXPECT_EQ(first->ParentSlot(), &slot);
  int events = 0;
  first->OnParentChanged.Add([&](ItemStack*) { ++events; });
  first->Destroy();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(slot.CurrentItemStack, second);
}

TEST(ItemStackTest, DestroyingTheSlotsOnlyOwnerIsSafe) {
  Slot slot({0, 0});
  const ItemModel model = test::Plain(ItemType::Cookie);
  {
    // The inner scope drops the local pointer at its end and leaves slot.CurrentItemStack as the
    // sole owner.
    auto stack = ItemStack::CreateItemStack();
    stack->AddItem(model);
    slot.SetCurrentItemStack(stack);
  }
  // The slot holds the last reference: destroying it through the slot must not free it mid-call.
  slot.CurrentItemStack->RemoveItemImplicitly(ItemType::Cookie);
  // Removing the only item also destroyed the stack and emptied the slot.
  EXPECT_FALSE(slot.HasItemStack());
}

TEST(ItemStackTest, GravityStateRaisesOnlyOnChange) {
  auto stack = ItemStack::CreateItemStack();
  std::vector<GravityState> states;
  stack->GravityData.OnPhysicalStateChanged.Add([&](GravityState s) { states.push_back(s); });
  EXPECT_EQ(stack->GravityData.GravityState(), GravityState::Resting);
  EXPECT_EQ(stack->GravityData.ImpactRate, engine::Vector2(1.0f, 1.0f));
  // Setting the state it already has raises nothing. Of the three calls only the step from Resting
  // to Falling is recorded.
  stack->GravityData.SetGravityState(GravityState::Resting);
  stack->GravityData.SetGravityState(GravityState::Falling);
  stack->GravityData.SetGravityState(GravityState::Falling);
  EXPECT_EQ(states, std::vector<GravityState>{GravityState::Falling});
}

TEST(ItemStackTest, ClearingMatchingDataZeroesTheFourStraightSidesInPlace) {
  auto a = ItemStack::CreateItemStack();
  // Access with `at` relies on a new stack already having an entry for this side.
  a->CountOfCurrentMatchingAdjacents.at(Side::Right) = 2;
  a->CountOfCurrentMatchingAdjacents.at(Side::Bottom) = 1;
  a->ClearMatchingData();
  std::vector<Side> keys;
  for (const auto& entry : a->CountOfCurrentMatchingAdjacents) {
    keys.push_back(entry.key);
    EXPECT_EQ(entry.value, 0);
  }
  // The order of iteration is part of the check: Left comes before Bottom.
  EXPECT_EQ(keys, (std::vector<Side>{Side::Top, Side::Right, Side::Left, Side::Bottom}));
}

TEST(ItemStackTest, ClearingMatchingDataRestoresTheFourStraightSidesWhateverWasSet) {
  const SideMap<std::int32_t> fresh = ItemStack::CreateItemStack()->CountOfCurrentMatchingAdjacents;
  SideMap<std::int32_t> extraSide = fresh;
  extraSide.Set(Side::TopRight, 3);
  SideMap<std::int32_t> reordered{{Side::Right, 1}, {Side::Top, 2}, {Side::Left, 0}, {Side::Bottom, 4}};
  // Three damaged starts must end like a new stack: the empty map regains its four sides, the
  // second loses TopRight, and the reordered one returns to zeros.
  for (const SideMap<std::int32_t>& counts : {SideMap<std::int32_t>{}, extraSide, reordered}) {
    auto stack = ItemStack::CreateItemStack();
    stack->CountOfCurrentMatchingAdjacents = counts;
    stack->ClearMatchingData();
    EXPECT_TRUE(stack->CountOfCurrentMatchingAdjacents == fresh) << counts.Count();
  }
}

// Counts releases. The stack keeps a plain pointer to its view, so the view has to outlive its use
// by the stack.
class FakeStackView : public IItemStackController {
 public:
  void DisposeItemStack() override { ++disposed; }
  int disposed = 0;
};

TEST(ItemStackTest, DisposingTheLastItemReleasesTheView) {
  FakeStackView view;
  Slot slot({0, 0});
  const ItemModel model = test::Plain(ItemType::Cherry);
  auto stack = ItemStack::CreateItemStack();
  stack->ItemStackController = &view;
  auto item = stack->AddItem(model);
  slot.SetCurrentItemStack(stack);
  // The order matters. The item has left the stack, but its disposal releases the view only after
  // CheckDestruction has dealt with the emptied stack. The stack then drops its pointer to the
  // view.
  stack->RemoveItem(item.get());
  item->Dispose();  // still on the board: the view stays
  EXPECT_EQ(view.disposed, 0);
  stack->CheckDestruction();
  item->Dispose();
  EXPECT_EQ(view.disposed, 1);
  EXPECT_EQ(stack->ItemStackController, nullptr);

  // Moving items into a new stack makes it their parent.
  auto moved = ItemStack::CreateItemStack(ItemStack::ItemList{item});
  EXPECT_EQ(item->Parent(), moved.get());
}

}  // namespace
}  // namespace tilvane::board
