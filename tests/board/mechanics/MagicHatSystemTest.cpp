/*
 * Feeds destroyed beads to two magic hats on a five-cell row and follows them from filling up to
 * firing. Frame puts the destroyed pieces and a chosen count of stable frames into the shared
 * session and frame data, then updates the hat system alone. The recorder holds back the
 * completions of trails and actions, so a test decides when a trail lands or a hat's animation
 * ends. The hits that follow are read from HitData after the two activation systems have been
 * updated.
 */
#include "board/mechanics/MagicHatSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/MagicHatPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class RecordingMagicHatPresentation final : public board_view::MagicHatPresentationHandler {
 public:
  std::vector<std::pair<const Item*, std::function<void()>>> trails;
  // Holds first-time setups and later updates alike, in call order, so a test clears it to see
  // updates alone.
  std::vector<std::pair<const Item*, std::int32_t>> shown;
  std::vector<std::pair<const Item*, std::function<void()>>> actions;
  void SetupItemCanvas(const Item& hat, const MagicHatData& data) override { shown.emplace_back(&hat, data.requiredAmount); }
  void UpdateItemValue(const Item& hat, const MagicHatData& data) override { shown.emplace_back(&hat, data.requiredAmount); }
  void PlayItemCollectTrail(const Item&, const Item& hat, std::function<void()> onComplete) override {
    trails.emplace_back(&hat, std::move(onComplete));
  }
  void PlayActionAnimation(const Item& hat, std::function<void()> onComplete) override {
    actions.emplace_back(&hat, std::move(onComplete));
  }
};

// A row: a low-priority hat, a high-priority hat, a piece that keeps direct hits off, and two beads.
class MagicHatSystemTest : public tilvane::testing::HarnessTest {
 protected:
  MagicHatSystemTest() {
    hatModel.acceptsDirectHit = false;
    hatModel.acceptsMechanicHit = true;
    shieldModel.acceptsDirectHit = false;
    low = board.Put(board.SlotAt({0, 0}), board.OwnItemModel(hatModel)).Items().front().get();
    high = board.Put(board.SlotAt({1, 0}), board.OwnItemModel(hatModel)).Items().front().get();
    board.Put(board.SlotAt({2, 0}), board.OwnItemModel(shieldModel));
    Region& region = board.level.regions.emplace_back();
    for (int x = 0; x < 5; ++x) region.slotsCoord.push_back({x, 0});
    // The last two numbers are the pieces needed and the priority: the hat on (0, 0) needs 2 at
    // priority 1, the one on (1, 0) needs 1 at priority 3.
    region.magicHatData = {{{0, 0}, ItemType::BlueBead, 2, 1}, {{1, 0}, ItemType::BlueBead, 1, 3}};
    System().Initialize();
    System().OnBoardCreationComplete();
    board.Session<GameplayEventsData>().OnRegionChange.Invoke(&region);
  }
  MagicHatSystem& System() { return board.Get<MagicHatSystem>(); }
  // Gives -1 once the system has no data for the hat, which sets a hat that is gone apart from a
  // full one at 0.
  std::int32_t Counter(const Item* hat) {
    const MagicHatData* data = System().RegionHatData(*hat);
    return data ? data->requiredAmount : -1;
  }
  // One frame of the hat system with these pieces destroyed in it and the board's count of stable frames.
  void Frame(std::vector<BeadColor> destroyed, std::int32_t stableFrames = 0) {
    HitData& hits = board.Frame<HitData>();
    hits.Clear();
    for (BeadColor color : destroyed) {
      auto stack = ItemStack::CreateItemStack();
      stack->AddItem(board.Bead(color));
      hits.DestroyedItems.push_back(stack->Items().front());
      // The stacks are kept until the test ends, so the destroyed items do not lose their stack
      // after this frame.
      _destroyed.push_back(stack);
    }
    board.Session<SessionStabilityData>().StabilityFrames = stableFrames;
    System().Update(1.0f / 60.0f);
  }
  bool InputLocked() { return board.Session<SessionInputData>().IsLockedBy(LockCause::MagicHat); }

  ItemModel hatModel = test::Plain(ItemType::MagicHat);
  ItemModel shieldModel = test::Plain(ItemType::RingBox);
  // Must come before the board, whose setup function binds it through this fixture.
  RecordingMagicHatPresentation presentation;
  ExplosionTestBoard board{{"bbbbb"}, [this](di::DiContainer& c) {
                             c.Bind<board::IMagicHatPresentationHandler>().FromInstance(presentation);
                             c.BindInterfacesAndSelfTo<MagicHatSystem>().AsSingle();
                           }};
  Item* low = nullptr;
  Item* high = nullptr;

 private:
  std::vector<std::shared_ptr<ItemStack>> _destroyed;
};

TEST_F(MagicHatSystemTest, PiecesGoToTheHighestPriorityHatStillInNeedAndTheCounterShowsAsTrailsLand) {
  EXPECT_EQ(presentation.shown, (std::vector<std::pair<const Item*, std::int32_t>>{{low, 2}, {high, 1}}));
  presentation.shown.clear();

  // The first blue fills the high hat (1 to 0), red is ignored, the next two fill the low one (2
  // to 1 to 0), and the last blue is left over.
  Frame({BeadColor::Blue, BeadColor::Red, BeadColor::Blue, BeadColor::Blue, BeadColor::Blue});
  EXPECT_EQ(Counter(high), 0);
  EXPECT_EQ(Counter(low), 0) << "the fourth blue finds no hat in need";
  ASSERT_EQ(presentation.trails.size(), 3u);
  EXPECT_EQ(presentation.trails[0].first, high);
  EXPECT_EQ(presentation.trails[1].first, low);
  EXPECT_EQ(presentation.trails[2].first, low);
  EXPECT_TRUE(presentation.shown.empty()) << "a counter changes as its trail lands";
  // This is the first of the low hat's two trails, yet 0 is shown and not 1: the display takes the
  // current amount, from which both pieces are already gone.
  presentation.trails[1].second();
  EXPECT_EQ(presentation.shown, (std::vector<std::pair<const Item*, std::int32_t>>{{low, 0}}));
}

TEST_F(MagicHatSystemTest, AFullHatFiresOnASettledBoardAloneThenHitsTheRegionAndFreesInputThirtyFramesLater) {
  Frame({BeadColor::Blue, BeadColor::Blue, BeadColor::Blue});
  Frame({}, 29);
  EXPECT_TRUE(presentation.actions.empty()) << "not while the board moves";
  // Thirty stable frames are enough where 29 were not. The low hat fires first, so priority
  // decides who is filled, not who fires.
  Frame({}, 30);
  ASSERT_EQ(presentation.actions.size(), 1u) << "one hat at a time";
  EXPECT_EQ(presentation.actions[0].first, low);
  EXPECT_TRUE(InputLocked());
  EXPECT_TRUE(board.SlotAt({0, 0}).IsLockedBy(LockCause::MagicHat));
  // The board is still settled, but the first hat's completion has not run, so the second hat has
  // to wait.
  Frame({}, 31);
  EXPECT_EQ(presentation.actions.size(), 1u);

  // Emptied first, so that the lists read below hold only what this hat's completion sets off.
  board.Frame<HitData>().Clear();
  presentation.actions[0].second();
  // The completion alone does not fill the lists read below; the activation systems have to be
  // updated first.
  board.System<GeneralHitActivationSystem>().Update(0.01f);
  board.System<MechanicHitActivationSystem>().Update(0.01f);
  HitData& hits = board.Frame<HitData>();
  EXPECT_FALSE(board.SlotAt({0, 0}).IsLockedBy(LockCause::MagicHat));
  std::vector<Slot*> general = hits.SlotsToHit;
  EXPECT_EQ(general, (std::vector<Slot*>{&board.SlotAt({3, 0}), &board.SlotAt({4, 0})}))
      << "the hats and the shielded piece keep direct hits off";
  // The fired hat refuses direct hits but accepts mechanic ones, so its own cell is hit by this
  // route, while the other hat is left to fire later.
  EXPECT_EQ(hits.MechanicSlotsToHit, (std::vector<Slot*>{&board.SlotAt({0, 0})}));
  EXPECT_EQ(Counter(low), -1);
  EXPECT_TRUE(InputLocked());
  // The lock outlasts the action: it still holds after 29 engine frames and is gone after 31.
  harness.RunFrames(29);
  EXPECT_TRUE(InputLocked());
  harness.RunFrames(2);
  EXPECT_FALSE(InputLocked());

  Frame({}, 30);
  ASSERT_EQ(presentation.actions.size(), 2u);
  EXPECT_EQ(presentation.actions[1].first, high);
}

}  // namespace
}  // namespace tilvane::board
