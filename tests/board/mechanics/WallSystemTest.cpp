/*
 * Checks that a wall between two cells holds a bead up until the wall is destroyed, and that the
 * loss of another attachment does not release it. The fixture registers the wall both as an
 * attachment and as a level record, then starts the wall system together with gravity. Frame
 * reports destroyed attachments and runs the two systems in that order, so that gravity already
 * sees the wall gone.
 */
#include "board/mechanics/WallSystem.h"

#include <gtest/gtest.h>

#include "board/model/data/SlotAttachmentModel.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/systems/GravitySystem.h"
#include "board/systems/PipelineScope.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;

// A column of two cells with a wall between them; the bead on top cannot fall into the empty cell below.
class WallSystemTest : public ::testing::Test {
 protected:
  WallSystemTest() {
    scope.board.Container().BindInterfacesAndSelfTo<WallSystem>().AsSingle();
    scope.AddBlock(1, 2);
    upper = &scope.board.AddWall({0, 1}, Side::Bottom);
    // The same wall is described from both cells: it is the bottom of (0,1) and the top of (0,0).
    // The record has to be in the level before the board is finished and the systems start.
    WallAttachmentModel wall;
    wall.type = SlotAttachmentType::Wall;
    wall.slot1Coord = {0, 1};
    wall.slot1Side = Side::Bottom;
    wall.slot2Coord = {0, 0};
    wall.slot2Side = Side::Top;
    scope.board.level.walls.push_back(wall);
    scope.board.FinishBoard();
    scope.Start<WallSystem, GravitySystem>();
    bead = scope.Put({0, 1}, {&beadModel});
  }
  // One frame: the mechanics, then gravity.
  void Frame(std::initializer_list<SlotAttachment*> destroyed) {
    // Last frame's reports are dropped first, or an attachment would be handled as destroyed
    // twice.
    scope.Hits().Clear();
    for (SlotAttachment* attachment : destroyed) {
      // An owning pointer is taken before the removal, which might otherwise release the last
      // owner and leave nothing to report.
      std::shared_ptr<SlotAttachment> shared = attachment->shared_from_this();
      for (Int2 coord : {Int2{0, 0}, Int2{0, 1}}) scope.board.Slots().Get(coord).RemoveAttachment(attachment);
      scope.Hits().DestroyedSlotAttachments.push_back(shared);
    }
    scope.board.Get<WallSystem>().Update(1.0f / 60.0f);
    scope.board.Get<GravitySystem>().Update(1.0f / 60.0f);
  }
  ItemStack* StackAt(Int2 coord) { return scope.board.Slots().Get(coord).CurrentItemStack.get(); }

  ItemModel beadModel = [] {
    ItemModel m = test::Bead(BeadColor::Blue, ItemType::BlueBead);
    // Without this the bead would stay up even after the wall has gone, and the first test could
    // not tell the difference.
    m.isAffectedByGravity = true;
    return m;
  }();
  // Declared after beadModel, so it is destroyed first and the model outlives the pieces that
  // point to it.
  PipelineScope scope{1, 2};
  SlotAttachment* upper = nullptr;
  std::shared_ptr<ItemStack> bead;
};

TEST_F(WallSystemTest, ADestroyedWallLetsThePieceAboveFallInTheSameFrame) {
  // An ordinary frame comes first to show that the wall, and not a lack of gravity, keeps the bead
  // up.
  Frame({});
  EXPECT_EQ(StackAt({0, 1}), bead.get()) << "held by the wall";
  Frame({upper});
  EXPECT_EQ(StackAt({0, 0}), bead.get());
}

TEST_F(WallSystemTest, OtherAttachmentsGoingAwayChangeNothing) {
  auto model = std::make_unique<SlotAttachmentModel>();
  model->type = SlotAttachmentType::Generator;
  auto generator = std::make_shared<SlotAttachment>(*model);
  scope.board.Slots().Get({0, 1}).Attach(generator);
  // The wall is still in place here; only the generator is removed and reported, so the bead must
  // not move.
  Frame({generator.get()});
  EXPECT_EQ(StackAt({0, 1}), bead.get());
}

}  // namespace
}  // namespace tilvane::board
