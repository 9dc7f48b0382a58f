/*
 * Checks that the system turns one frame's hit records into Play requests, counted by clip name on
 * the recording audio output. The fixture builds a one-row board and starts the system, then a
 * test fills the lists of the frame's hits, runs a single Update and compares the recorder with
 * the clips the sound manager holds for the same kinds. A second test covers the condition under
 * which the system reports itself inactive.
 */
#include "board/mechanics/MechanicSFXSystem.h"

#include <gtest/gtest.h>

#include "board/model/core/HitRecords.h"
#include "board/model/core/SessionEntityData.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "board/systems/PipelineScope.h"
#include "board/testing/BoardAudio.h"

namespace tilvane::board {
namespace {

// A row with the sound catalogue the game ships; an alarm clock stands at x = 0 when the level has one.
class MechanicSFXSystemTest : public ::testing::Test {
 protected:
  void Build(bool withAlarmClock) {
    auto& board = pipeline.board;
    testing::BoardAudio::Bind(board.Container());
    board.Container().BindInterfacesAndSelfTo<MechanicSFXSystem>().AsSingle();
    pipeline.AddBlock(5, 1);
    board.FinishBoard();
    // The one difference between the two tests' boards, and the one IsSystemActiveInLevel answers
    // to. It is inserted before Start so that the system finds it there from its first call.
    if (withAlarmClock) board.Session<SessionEntityData>().CreatedItemTypes.insert(ItemType::AlarmClock);
    pipeline.Start<MechanicSFXSystem>();
    // Drops whatever was recorded while the board was built and started, so that the total counted
    // later holds only what Update asked for.
    audio::AudioOutput::Recorder().Clear();
  }
  MechanicSFXSystem& System() { return pipeline.board.Get<MechanicSFXSystem>(); }
  std::size_t Plays(const std::string& entry) {
    return audio::AudioOutput::Recorder().Count(audio::AudioEventType::Play, entry);
  }
  // A missing item and an item without a clip both give an empty name. That is why the test
  // asserts that names are not empty before it counts by them.
  std::string ClipOf(const app::AudioItem* item) { return item && item->Clip ? item->Clip->Name() : std::string(); }
  // Records a started hit on the stack's first item. The stack is also kept in _stacks, so it
  // lives until the test ends and not just until this call returns.
  void StartHit(const ItemModel& model) {
    auto stack = ItemStack::CreateItemStack(std::vector<const ItemModel*>{&model});
    pipeline.Hits().ItemsStartedBeingHit.push_back(
        std::make_shared<ItemHitData>(stack->Items().front(), HitCause::Match, HitType::Direct, nullptr));
    _stacks.push_back(stack);
  }

  testing::PipelineScope pipeline{5, 1};
  ItemModel clock = test::Plain(ItemType::AlarmClock);
  ItemModel cookieBox = test::Plain(ItemType::CookieBox);
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel jelly = test::Plain(ItemType::Jelly);
  TileModel ceramic = test::TileOf(TileType::Ceramic);
  SlotAttachmentModel wall;
  std::vector<std::shared_ptr<ItemStack>> _stacks;
};

TEST_F(MechanicSFXSystemTest, EachStartedHitAndDestroyedWallRequestsItsKindsSound) {
  // The expected sounds are looked up under these parent kinds. For the bead the two differ: its
  // own type is BlueBead, its parent type Bead.
  cookieBox.parentItemType = ItemType::CookieBox;
  jelly.parentItemType = ItemType::Jelly;
  bead.parentItemType = ItemType::Bead;
  wall.type = SlotAttachmentType::Wall;
  Build(true);
  ASSERT_TRUE(System().IsSystemActiveInLevel());
  const app::CoreSfxManager& sfx = pipeline.board.Get<app::CoreSfxManager>();
  const std::string cookie = ClipOf(sfx.GetItemSFX(ItemType::CookieBox));
  const std::string cherryJelly = ClipOf(sfx.GetItemSFX(ItemType::Jelly));
  const std::string ceramicSound = ClipOf(sfx.GetTileSFX(TileType::Ceramic));
  const std::string wallSound = ClipOf(sfx.GetSlotAttachmentSFX(SlotAttachmentType::Wall));
  ASSERT_FALSE(cookie.empty());
  ASSERT_FALSE(wallSound.empty());
  EXPECT_EQ(sfx.GetItemSFX(ItemType::Bead), nullptr) << "beads have no hit sound";

  // Only the records pushed from here on may reach Update, or the exact counts below would not
  // hold.
  pipeline.Hits().Clear();
  StartHit(cookieBox);
  StartHit(cookieBox);
  StartHit(jelly);
  StartHit(bead);
  Slot& cell = pipeline.board.Slots().Get({2, 0});
  pipeline.Hits().TilesStartedBeingHit.push_back(cell.AddTile(ceramic));
  // The wall goes into the list of attachments to destroy, while the items and the tile are listed
  // as started hits: its sound belongs to the destruction.
  pipeline.Hits().SlotAttachmentsToDestroy.push_back(std::make_shared<SlotAttachment>(wall));
  System().Update(1.0f / 60.0f);

  EXPECT_EQ(Plays(cookie), 2u) << "one request per box";
  EXPECT_EQ(Plays(cherryJelly), 1u);
  EXPECT_EQ(Plays(ceramicSound), 1u);
  EXPECT_EQ(Plays(wallSound), 1u);
  // Six records go in, four items, a tile and a wall, and 2 + 1 + 1 + 1 = 5 requests come out.
  EXPECT_EQ(audio::AudioOutput::Recorder().Count(audio::AudioEventType::Play), 5u) << "the bead plays nothing";
}

TEST_F(MechanicSFXSystemTest, ALevelWithoutAlarmClocksDoesNotRunTheSystem) {
  Build(false);
  EXPECT_FALSE(System().IsSystemActiveInLevel());
}

}  // namespace
}  // namespace tilvane::board
