/*
 * Checks how a slot keeps its tiles, item stack, attachments, locks and gravity sides, and how the
 * slot's answers follow from them. Slots and stacks refer to each other: a slot holds a stack, and
 * the stack names one parent slot, which can differ from the slot still holding it while it is
 * being moved. Many tests therefore look at both ends after a change. Models are passed by
 * reference and compared by address, so each test keeps them as locals that outlive the slots' use
 * of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "TestModels.h"
#include "board/model/data/BoardRevision.h"
#include "board/model/entities/EntityComparer.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {
namespace {

// The third argument of TileOf is the drawing order. With carpet at 3, ivy at 40 and ceramic at 2,
// the slot holds ceramic, carpet, ivy, whatever the order of adding, and the last of them is the
// top tile.
TEST(SlotTest, TilesStaySortedByDrawingOrder) {
  const TileModel carpet = test::TileOf(TileType::Carpet, 1, 3);
  const TileModel ivy = test::TileOf(TileType::Ivy, 1, 40);
  const TileModel ceramic = test::TileOf(TileType::Ceramic, 2, 2);
  Slot slot({2, 2});
  // Asking for the top tile of a slot without tiles is an error, not a null result.
  EXPECT_THROW(slot.TopTile(), std::logic_error);
  slot.AddTile(carpet);
  auto top = slot.AddTile(ivy);
  EXPECT_EQ(slot.TopTile(), top.get());
  slot.AddTile(ceramic);  // drawn lower: the top stays
  EXPECT_EQ(slot.TopTile(), top.get());
  EXPECT_EQ(slot.Tiles().front()->Model(), &ceramic);
  EXPECT_EQ(top->Parent(), &slot);
  EXPECT_TRUE(slot.HasTileOnTop(TileType::Ivy));
  EXPECT_TRUE(slot.HasTile(TileType::Carpet));
  Tile* found = nullptr;
  EXPECT_TRUE(slot.TryGetTile(TileType::Ceramic, found));
  EXPECT_EQ(found->Model(), &ceramic);
  EXPECT_FALSE(slot.TryGetTile(TileType::Water, found));
  slot.RemoveTile(top.get());
  // With the ivy (40) gone, the next highest tile, the carpet at 3, becomes the top.
  EXPECT_TRUE(slot.HasTileOnTop(TileType::Carpet));
}

// Without tiles nothing forbids replacing, swapping or laying carpet, yet matching still counts as
// blocked because there is no stack to match. FindItem throws in that state, so callers have to
// know that a stack is present first.
TEST(SlotTest, TileRulesOnAnEmptySlot) {
  Slot slot({0, 0});
  EXPECT_TRUE(slot.AllowMandatoryItemReplacingForRainbow());
  EXPECT_TRUE(slot.CanReplaceAnyItem());
  EXPECT_TRUE(slot.CanAddCarpet());
  EXPECT_FALSE(slot.IsSwappingBlockedByTiles());
  EXPECT_TRUE(slot.IsMatchingBlocked());  // no item stack
  EXPECT_TRUE(slot.IsEmpty());
  EXPECT_EQ(slot.GetMatchableItemColor(), BeadColor::None);
  EXPECT_THROW(slot.FindItem(ItemType::Box), std::logic_error);
}

// The ivy at drawing order 40 guards the stack. An item that blocks hit propagation lifts the
// guard only when it is drawn above the tile: the shield at 45 does, the one at 30 does not.
TEST(SlotTest, BlockingTileKeepsNonMatchHitsAway) {
  TileModel ivy = test::TileOf(TileType::Ivy, 1, 40);
  ivy.blocksNonMatchHitOnItemStack = true;
  const ItemModel bead = test::Bead(BeadColor::Pink, ItemType::PinkBead, 10);
  ItemModel highShield = test::Plain(ItemType::Jelly, 1, 45);
  highShield.blockHitPropagationToSlot = true;
  ItemModel lowShield = test::Plain(ItemType::Jelly, 1, 30);
  lowShield.blockHitPropagationToSlot = true;

  struct Case {
    const ItemModel* shield;
    HitCause cause;
    HitType type;
    bool blocked;
  };
  // Without a shield, a match gets through when direct but not from the side, and a gameplay
  // mechanic gets through with a full hit but not with a side touch. The explosive and booster
  // hits listed here are held back, even when direct or mandatory.
  const std::vector<Case> cases = {
      {nullptr, HitCause::Match, HitType::Direct, false},
      {nullptr, HitCause::Match, HitType::Side, true},
      {nullptr, HitCause::GameplayMechanic, HitType::FullHit, false},
      {nullptr, HitCause::GameplayMechanic, HitType::SideTouch, true},
      {nullptr, HitCause::ExplosiveItem, HitType::Direct, true},
      {nullptr, HitCause::Booster, HitType::MandatoryFullHit, true},
      {&highShield, HitCause::ExplosiveItem, HitType::Direct, false},
      {&lowShield, HitCause::ExplosiveItem, HitType::Direct, true},
  };
  for (const Case& c : cases) {
    Slot slot({0, 0});
    slot.AddTile(ivy);
    auto stack = ItemStack::CreateItemStack();
    stack->AddItem(bead);
    if (c.shield) stack->AddItem(*c.shield);
    slot.SetCurrentItemStack(stack);
    EXPECT_EQ(slot.BlocksNonMatchHitOnItemStack(c.cause, c.type), c.blocked)
        << static_cast<int>(c.cause) << "/" << static_cast<int>(c.type) << (c.shield ? " shielded" : "");
  }
  // With neither a tile nor an item there is nothing to guard, so the same kind of hit is let
  // through.
  Slot bare({0, 0});
  bare.SetCurrentItemStack(ItemStack::CreateItemStack());
  EXPECT_FALSE(bare.BlocksNonMatchHitOnItemStack(HitCause::ExplosiveItem, HitType::Side));
}

TEST(SlotTest, GravitySides) {
  struct Case {
    Side incoming;
    Side outgoing;
    Side expectedOutgoing;
    Side expectedIncoming;
  };
  // A side that is set is used as it is, even when both are Right. A missing side mirrors the
  // other one: incoming Left gives outgoing Right, and outgoing Top gives incoming Bottom. With
  // both missing, flow runs from Top to Bottom.
  const std::vector<Case> cases = {
      {Side::Null, Side::Null, Side::Bottom, Side::Top},
      {Side::Left, Side::Null, Side::Right, Side::Left},
      {Side::Null, Side::Top, Side::Top, Side::Bottom},
      {Side::Top, Side::Bottom, Side::Bottom, Side::Top},
      {Side::Right, Side::Right, Side::Right, Side::Right},
  };
  for (const Case& c : cases) {
    Slot slot({0, 0});
    slot.IncomingGravityDirection = c.incoming;
    slot.OutgoingGravityDirection = c.outgoing;
    EXPECT_EQ(slot.GetOutgoingSide(), c.expectedOutgoing);
    EXPECT_EQ(slot.GetIncomingGravityDirectionWithOutgoingMirrorFallback(), c.expectedIncoming);
  }
}

TEST(SlotTest, LocksOfSlotsAndStacks) {
  const ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  Slot a({0, 0}), b({1, 0}), c({2, 0});
  auto stackA = ItemStack::CreateItemStack();
  stackA->AddItem(bead);
  auto stackB = ItemStack::CreateItemStack();
  stackB->AddItem(bead);
  a.SetCurrentItemStack(stackA);
  b.SetCurrentItemStack(stackB);

  // A free slot whose locked stack holds nothing is fully free.
  c.SetCurrentItemStack(ItemStack::CreateItemStack());
  // The lock alone makes the stack not free, but a slot counts as fully free as long as the locked
  // stack has no items in it.
  c.CurrentItemStack->Lock(LockCause::Gravity);
  EXPECT_TRUE(c.IsFullyFree());
  EXPECT_FALSE(c.IsItemStackFree());

  const std::vector<Slot*> slots{&a, &b, &c};
  Slot::LockItemStacks(slots, LockCause::Gravity);
  // The second stack now carries two causes at once, Gravity and Hit. Allowing Gravity alone is
  // enough for slot a but not for slot b.
  stackB->Lock(LockCause::Hit);
  EXPECT_FALSE(a.IsFullyFree());
  EXPECT_TRUE(a.IsFullyFreeOrLockedBy({LockCause::Gravity}));
  EXPECT_FALSE(b.IsFullyFreeOrLockedBy({LockCause::Gravity}));
  // An empty list of allowed causes excuses nothing, so the gravity lock on the stack still
  // counts.
  EXPECT_FALSE(a.IsFullyFreeOrLockedBy(std::span<const LockCause>{}));
  // Unlocking takes away only the named cause: the first stack is free again, while the second
  // stays locked by Hit until ReleaseTileStacks clears it whatever the cause.
  Slot::UnlockItemStacks(slots, LockCause::Gravity);
  EXPECT_TRUE(stackA->IsFree());
  EXPECT_TRUE(stackB->IsLockedBy(LockCause::Hit));
  Slot::ReleaseTileStacks(slots);
  EXPECT_TRUE(stackB->IsFree());

  // The full lock and unlock reach both the slot and its stack.
  a.FullyLock(LockCause::Destruction);
  EXPECT_TRUE(a.IsLockedBy(LockCause::Destruction));
  EXPECT_TRUE(stackA->IsLockedBy(LockCause::Destruction));
  a.FullyUnlock();
  EXPECT_TRUE(a.IsFullyFree());

  Slot empty({5, 5});
  empty.Lock(LockCause::Hit);
  // A slot without a stack must come through a full unlock as well, with only its own lock to
  // clear.
  empty.FullyUnlock();
  EXPECT_TRUE(empty.IsFree());
}

TEST(SlotTest, SettingAndDetachingStacks) {
  Slot a({0, 0}), b({1, 0});
  auto stack = ItemStack::CreateItemStack();
  a.SetCurrentItemStack(stack);
  // The first slot still holds the stack after this, but the stack's parent is now the second
  // slot. Detaching from the first must leave that parent alone.
  b.SetCurrentItemStack(stack);  // gravity moved it on
  a.DetachItemStack();           // its parent is b: only a lets go
  EXPECT_FALSE(a.HasItemStack());
  EXPECT_EQ(stack->ParentSlot(), &b);
  // Clearing the slot that is the parent destroys the stack. The local pointer keeps the object
  // alive so its state can still be read.
  b.SetCurrentItemStack(nullptr);
  EXPECT_TRUE(stack->IsDestroyed());
}

// Handing a stack straight on changes every cell and stack as taking it and setting it does, in the same order and
// in or out of a merge window; of the stack's parent changes, only the one to the taking slot is raised.
TEST(SlotTest, HandingAStackOnChangesTheCellsAsTakingAndSettingIt) {
  struct Case {
    const char* name;
    // originIsParent matters only when the origin holds the stack; otherwise there is no stack to
    // have a parent.
    bool originHolds, originIsParent, destinationHolds, merging;
  };
  const Case cases[] = {
      {"a stack its slot is the parent of", true, true, false, false},
      {"the same in a merge window", true, true, false, true},
      {"a stack another slot is the parent of", true, false, false, true},
      {"onto a slot holding a stack", true, true, true, true},
      {"from an empty slot onto a held one", false, false, true, false},
  };
  // Everything the two ways of moving are compared on: changed cells in order, revision counters,
  // parents of both stacks, parent changes raised, and who holds what.
  struct Outcome {
    std::vector<std::uint32_t> changed;
    std::vector<std::uint64_t> values;
    std::vector<Int2> parents, raised;
    std::vector<bool> holders;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds a fresh board and slots for each call with the same setup, so the two outcomes differ
    // only if the moves themselves do.
    auto run = [&](bool handed) {
      BoardRevision board;
      Slot origin({0, 1}), destination({0, 0}), other({1, 1});
      for (Slot* slot : {&origin, &destination, &other}) slot->TrackRevision(&board);
      auto moving = ItemStack::CreateItemStack();
      auto resting = ItemStack::CreateItemStack();
      if (c.originHolds) origin.SetCurrentItemStack(moving);
      if (c.originHolds && !c.originIsParent) other.SetCurrentItemStack(moving);  // handed on, still held here
      if (c.destinationHolds) destination.SetCurrentItemStack(resting);
      Outcome outcome;
      // Changes to no parent are left out, so an extra detach step on the way does not count as a
      // difference.
      const auto subscription = moving->OnParentChanged.Subscribe([&](ItemStack* stack) {
        if (stack->ParentSlot()) outcome.raised.push_back(stack->ParentSlot()->Coord);
      });
      // Setup marks cells too; clear them so only the move is recorded.
      board.ClearChangedCells();
      {
        // The inner scope ends the merge window before the changed cells and revisions are read.
        std::optional<BoardRevision::Merging> window;
        if (c.merging) window.emplace(board);
        if (handed)
          origin.HandItemStackTo(destination);
        else
          destination.SetCurrentItemStack(origin.TakeItemStack());
      }
      outcome.changed = board.ChangedCells();
      outcome.values = {board.Value(), origin.CellRevision().Value(), destination.CellRevision().Value(),
                        other.CellRevision().Value()};
      for (const ItemStack* stack : {moving.get(), resting.get()})
        outcome.parents.push_back(stack->ParentSlot() ? stack->ParentSlot()->Coord : Int2{-1, -1});
      outcome.holders = {origin.HasItemStack(), destination.CurrentItemStack == moving,
                         destination.CurrentItemStack == resting};
      // A later change of the moved stack marks the cell it now follows.
      moving->Lock(LockCause::Gravity);
      // This marker separates the cells changed by the move from those read after the lock, so a
      // change that shifts from one part to the other cannot go unnoticed.
      outcome.changed.push_back(0xffffffffu);
      outcome.changed.insert(outcome.changed.end(), board.ChangedCells().begin(), board.ChangedCells().end());
      return outcome;
    };
    const Outcome handed = run(true), setAfterTaking = run(false);
    EXPECT_EQ(handed.changed, setAfterTaking.changed);
    EXPECT_EQ(handed.values, setAfterTaking.values);
    EXPECT_EQ(handed.parents, setAfterTaking.parents);
    EXPECT_EQ(handed.raised, setAfterTaking.raised);
    EXPECT_EQ(handed.holders, setAfterTaking.holders);
    // A handed stack raises exactly one change to a new parent; an empty origin has no stack to
    // raise one.
    EXPECT_EQ(handed.raised.size(), c.originHolds ? 1u : 0u);
  }
}

TEST(SlotTest, ItemQueriesThroughTheStack) {
  ItemModel bomb = test::Plain(ItemType::Bomb, 1, 12);
  bomb.isExplosive = true;
  const ItemModel cyan = test::Bead(BeadColor::Cyan, ItemType::CyanBead);
  Slot slot({0, 0});
  auto stack = ItemStack::CreateItemStack();
  stack->AddItem(bomb);
  slot.SetCurrentItemStack(stack);
  EXPECT_TRUE(slot.HasExplosive());
  EXPECT_TRUE(slot.HasItem(ItemType::Bomb));
  EXPECT_EQ(slot.GetMatchableItemColor(), BeadColor::None);
  // The slot shares the stack, so an item added afterwards is seen at once. The bomb alone gave no
  // matchable colour; the cyan bead supplies one and also answers to its family type, Bead.
  stack->AddItem(cyan);
  EXPECT_EQ(slot.GetMatchableItemColor(), BeadColor::Cyan);
  EXPECT_TRUE(slot.HasItemParentTypeOf(ItemType::Bead));
  EXPECT_NE(slot.FindItem(ItemType::CyanBead), nullptr);
}

TEST(SlotTest, AttachmentsByType) {
  WallAttachmentModel wall;
  wall.type = SlotAttachmentType::Wall;
  wall.placementSide = Side::Left;
  GeneratorAttachmentModel generator;
  generator.type = SlotAttachmentType::Generator;
  Slot slot({0, 0});
  slot.Attach(std::make_shared<SlotAttachment>(wall));
  slot.Attach(std::make_shared<SlotAttachment>(generator));
  EXPECT_TRUE(slot.HasAttachment(SlotAttachmentType::Wall, Side::Left));
  EXPECT_FALSE(slot.HasAttachment(SlotAttachmentType::Wall, Side::Top));
  // The slot returns the very model it was given, not a copy, so the model must outlive the
  // attachment. An absent type gives null, while a present type asked for as the wrong model class
  // throws.
  EXPECT_EQ(slot.GetAttachmentModel<GeneratorAttachmentModel>(SlotAttachmentType::Generator), &generator);
  EXPECT_EQ(slot.GetAttachmentModel<GeneratorAttachmentModel>(SlotAttachmentType::ExitPortal), nullptr);
  EXPECT_THROW(slot.GetAttachmentModel<GeneratorAttachmentModel>(SlotAttachmentType::Wall), std::bad_cast);
  EXPECT_EQ(slot.GetAttachmentModels<WallAttachmentModel>(SlotAttachmentType::Wall).size(), 1u);

  SlotAttachment* placed = slot.GetAttachment(SlotAttachmentType::Wall);
  EXPECT_EQ(placed->Parent, &slot);
  EXPECT_EQ(placed->Layer, 1);
  // One hit uses up the single layer and marks the attachment destroyed, but it stays in the slot
  // until it is removed.
  placed->Hit();
  EXPECT_TRUE(placed->IsDestroyed());
  // The extra reference keeps the attachment alive past its removal, so the cleared parent can be
  // checked.
  auto keep = placed->shared_from_this();
  slot.RemoveAttachment(SlotAttachmentType::Wall);
  EXPECT_FALSE(keep->HasParent());
  EXPECT_FALSE(slot.HasAttachment(SlotAttachmentType::Wall));
}

// By points, a slot counts its own, its stack's and its custom points: 10 + 5 = 15 for rich and 7
// + 8 = 15 for equal. The carpet comparer adds carpet points as well, which lifts poor from 14 to
// 14 + 4 = 18. The higher sum sorts first.
TEST(SlotTest, PaperPlaneOrdering) {
  Slot rich({0, 0}), poor({1, 0}), equal({2, 0});
  rich.PaperPlanePoint = 10;
  rich.SetCurrentItemStack(ItemStack::CreateItemStack());
  rich.CurrentItemStack->PaperPlanePoint = 5;
  poor.PaperPlanePoint = 14;
  poor.PaperPlaneCarpetPoint = 4;
  equal.PaperPlanePoint = 7;
  equal.CustomPaperPlanePoint = 8;
  const auto& byPoints = EntityHelper::SlotPaperPlanePointComparer;
  const auto& byCarpet = EntityHelper::SlotPaperPlanePointComparerBasedOnCarpet;
  EXPECT_LT(byPoints.Compare(&rich, &poor), 0);  // 15 before 14
  EXPECT_EQ(byPoints.Compare(&rich, &equal), 0);
  EXPECT_GT(byCarpet.Compare(&rich, &poor), 0);  // 15 after 18
  // Both comparers used with null here treat it as equal instead of failing.
  EXPECT_EQ(byPoints.Compare(&rich, nullptr), 0);
  // The slot's own total leaves out the 5 points of its stack.
  EXPECT_EQ(rich.GetTotalPoint(), 10);

  const TileModel low = test::TileOf(TileType::Oil, 1, 1);
  const TileModel high = test::TileOf(TileType::Ivy, 1, 9);
  const Tile a(nullptr, low), b(nullptr, high);
  EXPECT_LT(EntityHelper::EntityComparer.Compare(&a, &b), 0);
  EXPECT_EQ(EntityHelper::EntityComparer.Compare(&a, nullptr), 0);
}

}  // namespace
}  // namespace tilvane::board
