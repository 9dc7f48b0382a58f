/*
 * Checks how ring boxes become full and how destroying them counts toward the ring goal. Start
 * lays out the boxes, sets the goal on a region, generates the trackers and then lets the system
 * choose its full boxes. Destroy plays one frame's destruction through HitData, and Remaining
 * reads the result from the goal's tracker. Which boxes turn full is left open, so the tests look
 * them up with IsFull or FullRingBoxes.
 */
#include "board/mechanics/RingBoxSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

using testing::BoardTestScope;

// A row of cells with a ring box in each of the first `boxes`.
class RingBoxSystemTest : public ::testing::Test {
 protected:
  // The region must be in the level before GenerateTargets, and the trackers must exist before
  // OnRegionChange picks the full boxes from what is still needed.
  void Start(int boxes, std::vector<TargetData> goals) {
    di::DiContainer& c = scope.Container();
    c.BindInterfacesAndSelfTo<RingBoxSystem>().AsSingle();
    scope.AddBlock(0, 0, 6, 1);
    scope.FinishBoard();
    for (int x = 0; x < boxes; ++x) {
      const ItemModel* models[] = {&boxModel};
      auto stack = ItemStack::CreateItemStack(models);
      scope.Slots().Get({x, 0}).SetCurrentItemStack(stack);
      // The parameter hides the member of the same name, hence the explicit this.
      this->boxes.push_back(stack->Items().front());
    }
    Region region;  // the goal is set per region, as levels set it
    for (int x = 0; x < 6; ++x) region.slotsCoord.push_back({x, 0});
    region.targets = std::move(goals);
    scope.level.regions.push_back(region);
    scope.Get<TargetManager>().GenerateTargets();
    System().Initialize();
    System().OnRegionChange(nullptr);
  }
  RingBoxSystem& System() { return scope.Get<RingBoxSystem>(); }
  bool IsFull(const std::shared_ptr<Item>& box) {
    const auto& full = System().FullRingBoxes();
    return std::find(full.begin(), full.end(), box) != full.end();
  }
  void Destroy(const std::shared_ptr<Item>& box) {
    // Clearing first keeps a box from an earlier call from being reported again in this frame.
    scope.Frame<HitData>().Clear();
    scope.Frame<HitData>().DestroyedItems.push_back(box);
    System().Update(1.0f / 60.0f);
  }
  std::int32_t Remaining() {
    // The tracker is used without a null check, so call this only in tests that set a ring goal.
    return scope.Get<TargetManager>().GetTargetTracker(TargetItem::Ring)->TotalRemainingAmount();
  }

  ItemModel boxModel = test::Plain(ItemType::RingBox, 3);
  BoardTestScope scope{6, 1};
  std::vector<std::shared_ptr<Item>> boxes;
};

TEST_F(RingBoxSystemTest, AsManyBoxesAsRingsNeededTurnFullAndOnlyFullOnesCount) {
  Start(4, {{TargetItem::Ring, 3, 0}});
  ASSERT_EQ(System().FullRingBoxes().size(), 3u);
  // Four boxes for three rings leave exactly one that is not full.
  auto empty = std::find_if(boxes.begin(), boxes.end(), [&](const auto& box) { return !IsFull(box); });
  ASSERT_NE(empty, boxes.end());
  Destroy(*empty);
  EXPECT_EQ(Remaining(), 3);
  // Held by value, so the box stays valid for the second Destroy whatever happens to the system's
  // list.
  const std::shared_ptr<Item> full = System().FullRingBoxes().front();
  Destroy(full);
  EXPECT_EQ(Remaining(), 2);
  Destroy(full);
  EXPECT_EQ(Remaining(), 2) << "a ring counts once";
}

TEST_F(RingBoxSystemTest, WithFewerBoxesThanRingsEveryBoxIsFull) {
  Start(2, {{TargetItem::Ring, 5, 0}});
  EXPECT_EQ(System().FullRingBoxes().size(), 2u);
}

TEST_F(RingBoxSystemTest, WithoutARingGoalNoBoxIsFull) {
  Start(4, {});
  EXPECT_TRUE(System().FullRingBoxes().empty());
  // Nothing is asserted afterwards: the step just has to run without a ring goal.
  Destroy(boxes[0]);
}

TEST_F(RingBoxSystemTest, ARegionWhoseRingsAreAllInHasNoFullBox) {
  Start(4, {{TargetItem::Ring, 1, 0}});
  Destroy(System().FullRingBoxes().front());
  // The one ring is already in, so choosing again finds zero still needed.
  System().OnRegionChange(nullptr);
  EXPECT_TRUE(System().FullRingBoxes().empty());
}

}  // namespace
}  // namespace tilvane::board
