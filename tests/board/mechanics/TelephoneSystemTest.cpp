/*
 * Checks which telephones ring, how their animation changes from move to move, and which of them
 * accept a hit. Build sets up a row with recording views and hands the region to the system, which
 * picks the first ringing group at once. MoveAndSettle then plays one player move followed by a
 * stable board, and Finish reports a telephone as used up and tells whether it was answered. The
 * choice within a group may vary, so tests look up who rings through Rings before they act.
 */
#include "board/mechanics/TelephoneSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/TelephonePresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

// A row of `count` telephones; counts 1..2 ring one at a time, 3..5 two.
class TelephoneSystemTest : public tilvane::testing::HarnessTest {
 protected:
  // Call it once per test with a count of at most 5, the width of the row and the size of the
  // views array. Telephones are added from left to right, so an index into phones or views equals
  // the x of the cell.
  void Build(int count, std::vector<Int2> initial = {}) {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"....."}, [](di::DiContainer& c) {
      c.BindInterfacesAndSelfTo<board_view::TelephonePresentationHandler>().AsSingle();
      c.BindInterfacesAndSelfTo<TelephoneSystem>().AsSingle();
    });
    ItemModel model = test::Plain(ItemType::Telephone);
    model.hasManualDestruction = true;
    const ItemModel& telephone = board->OwnItemModel(model);
    for (int x = 0; x < count; ++x) {
      board->Put(board->SlotAt({x, 0}), telephone);
      phones.push_back(board->StackAt({x, 0})->Items().front());
      // Views are attached before the region is handed over, so the animation of the first group
      // is recorded too.
      views[x].AttachTo(*phones.back());
    }
    // An entry reads as lowest count, highest count and number ringing: four telephones fall in
    // 3..5 and give two.
    region.telephonesData = TelephonesData{{{1, 2, 1}, {3, 5, 2}}, std::move(initial)};
    System().OnRegionChange(&region);
  }
  TelephoneSystem& System() { return board->System<TelephoneSystem>(); }
  // Compares pointers to the items, so a telephone is recognised by identity and not by its cell.
  bool Rings(int x) {
    const auto& ringing = System().RingingTelephones();
    return std::find(ringing.begin(), ringing.end(), phones[static_cast<std::size_t>(x)]) != ringing.end();
  }
  // Gives the latest animation, or an empty string when nothing has been played on that view.
  std::string Shown(int x) {
    const auto& played = views[x].player.played;
    return played.empty() ? std::string() : played.back();
  }
  void MoveAndSettle() {
    // The tap and the stable board go in separate frames: the system first notes the move and acts
    // on it once the board has settled.
    board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    System().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    System().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }
  // The telephone's layers are used up by a hit.
  bool Finish(int x) {
    auto& phone = phones[static_cast<std::size_t>(x)];
    // The layer is set to 0 before the report, as a real hit would leave it; a silent telephone
    // must have it restored by the system.
    phone->SetLayer(0);
    board->Frame<HitData>().ItemsToDestroyManually.emplace_back(phone);
    System().Update(0.02f);
    board->EndFrame();
    board->System<MechanicHitActivationSystem>().Update(0.02f);
    // An answered telephone shows itself by a request to hit its stack. Nothing requested means
    // the hit was shrugged off.
    const bool answered = !board->Frame<HitData>().MechanicItemStacksToHit.empty();
    board->EndFrame();
    return answered;
  }

  std::unique_ptr<ExplosionTestBoard> board;
  Region region;
  std::vector<std::shared_ptr<Item>> phones;
  RecordedView views[5];
};

TEST_F(TelephoneSystemTest, TheNamedTelephoneRingsWithAnotherThenMoreUrgentlyThenANewPairRings) {
  Build(4, {{2, 0}});
  ASSERT_EQ(System().RingingTelephones().size(), 2u);
  EXPECT_TRUE(Rings(2));
  int other = -1;
  // The partner is any one of the three unnamed telephones; -1 remains if none of them rings.
  for (int x : {0, 1, 3})
    if (Rings(x)) other = x;
  ASSERT_NE(other, -1);
  EXPECT_EQ(Shown(2), "idle_2@0~");

  MoveAndSettle();
  // One move does not change who rings, only how urgently.
  EXPECT_EQ(Shown(2), "idle_3@0~");
  EXPECT_EQ(Shown(other), "idle_3@0~");

  MoveAndSettle();
  EXPECT_EQ(Shown(other), "idle_1@0~") << "the group falls silent";
  EXPECT_TRUE(Rings(2)) << "the named telephone keeps its priority";
  EXPECT_EQ(Shown(2), "idle_2@0~");
  // Two telephones were silent before, so the new partner must be one of those and not the one
  // that has just stopped.
  EXPECT_FALSE(Rings(other)) << "the second one is one that did not ring";
  EXPECT_EQ(System().RingingTelephones().size(), 2u);
}

TEST_F(TelephoneSystemTest, OnlyARingingTelephoneIsAnsweredASilentOneShrugsTheHitOff) {
  Build(2);
  const int ringing = Rings(0) ? 0 : 1;
  // With two telephones the entry 1..2 lets one ring, so the other index is the silent one.
  const int silent = 1 - ringing;
  EXPECT_FALSE(Finish(silent));
  EXPECT_EQ(phones[static_cast<std::size_t>(silent)]->Layer(), 1);
  EXPECT_TRUE(Finish(ringing));

  // The last ringing one answered: the next settled board rings again, without waiting for a move.
  board->Session<SessionStabilityData>().StabilityFrames = 30;
  // No tap is put in this frame, so the new ring can come only from the group having been answered
  // on a stable board.
  System().Update(0.02f);
  EXPECT_TRUE(Rings(silent));
}

TEST_F(TelephoneSystemTest, NumberRingingFollowsTheRegionsEntries) {
  Build(5);
  EXPECT_EQ(System().RingingTelephones().size(), 2u);
  // Only the list is emptied; the telephone data itself stays present, and the same region is
  // handed over again to make the system choose afresh.
  region.telephonesData->ringingTelephones.clear();
  System().OnRegionChange(&region);
  EXPECT_EQ(System().RingingTelephones().size(), 1u) << "one at a time without a matching entry";
}

}  // namespace
}  // namespace tilvane::board
