/*
 * Checks a pail from the water laid at the start to the hits that finish it. Build sets up the
 * level and lets the system lay the water; Lose reports water tiles as destroyed and runs the
 * system, which starts a pour animation on the pail. The spine player holds the end of that pour
 * until the test runs it, and only then can hits be requested. HitsAfter steps the activation
 * system and counts the requests that have come due.
 */
#include "board/mechanics/PailOfWaterSystem.h"

#include <gtest/gtest.h>

#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/model/entities/Tile.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/PailOfWaterPresentationHandler.h"
#include "board_view/TileBorderPresentationHandler.h"
#include "platform/core/Log.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

// Keeps the completion of each "action" it is asked to play, for the test to end it.
class HeldSpinePlayer final : public IEntitySpineAnimationController {
 public:
  // Name and completion of each animation in the order asked for. Nothing completes by itself, so
  // a pour keeps running until the test calls its second member.
  std::vector<std::pair<std::string, Action>> plays;
  void Setup(std::string_view, std::string_view) override {}
  void Play(std::string_view name, Action onComplete, bool, std::int32_t) override {
    plays.emplace_back(std::string(name), std::move(onComplete));
  }
  // Recorded just like Play and reported as a success, so a pour is counted whichever of the two
  // calls starts it.
  bool TryPlay(std::string_view name, Action onComplete, bool loop, std::int32_t track) override {
    Play(name, std::move(onComplete), loop, track);
    return true;
  }
  void AddToPlayList(std::string_view, Action, bool, std::int32_t) override {}
  void AddActionToRunAfterAnimationDuration(std::string_view, Action) override {}
  float GetAnimationDuration(std::string_view) const override { return 1.0f; }
  SortingLayerData GetSortingLayerData() const override { return {}; }
  void ChangeSortingLayerAndOrder(std::string_view, std::int32_t) override {}
  void ChangeSortingOrder(std::int32_t) override {}
  void SetupTargetBone(EntityFacade&, TargetItem) override {}
  void SetEmptyAnimation(std::int32_t) override {}
};

// A row of four empty cells: the pail on (0, 0) owns the water of (1, 0), (2, 0) and (3, 0).
class PailOfWaterSystemTest : public tilvane::testing::HarnessTest {
 protected:
  void Build(std::vector<Int2> waters, bool withRecord = true) {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"...."}, [](di::DiContainer& c) {
      c.BindInterfacesAndSelfTo<board_view::PailOfWaterPresentationHandler>().AsSingle();
      c.BindInterfacesAndSelfTo<board_view::TileBorderPresentationHandler>().AsTransient();
      c.BindInterfacesAndSelfTo<PailOfWaterSystem>().AsSingle();
    });
    water = &board->OwnTileModel(test::TileOf(TileType::Water, 1));
    board->items.allTiles.push_back(water);
    Region region;
    for (int x = 0; x < 4; ++x) region.slotsCoord.push_back({x, 0});
    // Without this entry the region still has its cells and the pail still stands on the board,
    // but nothing says which water belongs to it.
    if (withRecord) region.pailOfWatersData.push_back({{0, 0}, std::move(waters)});
    board->level.regions.push_back(region);
    board->Put(board->SlotAt({0, 0}), board->OwnItemModel(test::Plain(ItemType::PailOfWater)));
    pail = board->StackAt({0, 0})->Items().front();
    facade.entitySpineAnimationController = &player;
    // Connects the pail with the recording player before the system is told that the board is
    // complete.
    pail->Facade = &facade;
    System().OnBoardCreationComplete();
  }
  PailOfWaterSystem& System() { return board->System<PailOfWaterSystem>(); }
  // Null when the cell has no water, so the result also serves as a yes or no in the expectations.
  std::shared_ptr<Tile> WaterOn(Int2 coord) {
    Tile* tile = board->SlotAt(coord).GetTile(TileType::Water);
    return tile ? tile->shared_from_this() : nullptr;
  }
  // Each cell named must still have its water tile, for the tile itself goes into the list. All of
  // them are reported in one Update, and an empty list still runs that Update.
  void Lose(std::initializer_list<Int2> coords) {
    for (Int2 coord : coords) board->Frame<HitData>().DestroyedTiles.push_back(WaterOn(coord));
    System().Update(0.02f);
    board->EndFrame();
  }
  // The pail's own hit requests made in a step of `dt`.
  std::pair<std::size_t, std::size_t> HitsAfter(float dt) {
    board->System<MechanicHitActivationSystem>().Update(dt);
    // Counted before EndFrame, while the frame's requests are still there. The first number is for
    // item stacks, the second for slots.
    const HitData& hits = board->Frame<HitData>();
    std::pair<std::size_t, std::size_t> counts{hits.MechanicItemStacksToHit.size(), hits.MechanicSlotsToHit.size()};
    board->EndFrame();
    return counts;
  }

  std::unique_ptr<ExplosionTestBoard> board;
  TileModel* water = nullptr;
  std::shared_ptr<Item> pail;
  ItemFacade facade;
  HeldSpinePlayer player;
};

TEST_F(PailOfWaterSystemTest, TheBoardStartsWithTheRecordedWaterAndWaterUnderThePail) {
  Build({{1, 0}, {3, 0}});
  for (int x : {0, 1, 3}) EXPECT_TRUE(WaterOn({x, 0})) << x;
  EXPECT_FALSE(WaterOn({2, 0}));
  // Three cells are wet but only the two recorded ones count.
  EXPECT_EQ(System().RemainingWater(*pail), 2u) << "the water under the pail belongs to none";
}

TEST_F(PailOfWaterSystemTest, LossesDuringOnePourWaitForItAndTheLastOneHitsThePailThenItsCell) {
  Build({{1, 0}, {2, 0}, {3, 0}});
  Lose({{1, 0}});
  Lose({{2, 0}});
  ASSERT_EQ(player.plays.size(), 1u) << "the second loss waits for the running pour";
  EXPECT_EQ(player.plays[0].first, "action");
  player.plays[0].second();
  // Two of the three waters are gone, so one is left and the end of the pour leads to no hit.
  EXPECT_EQ(HitsAfter(0.02f), (std::pair<std::size_t, std::size_t>{0, 0})) << "water is left";

  Lose({{3, 0}});
  ASSERT_EQ(player.plays.size(), 2u) << "a loss after the pour ended starts a new one";
  // A pour is still running here, so the unchanged count of plays cannot tell alone that this loss
  // is ignored; the assertion on the finished hits below comes after it.
  Lose({{0, 0}});
  EXPECT_EQ(player.plays.size(), 2u) << "the water under the pail is nobody's";
  player.plays[1].second();
  EXPECT_EQ(System().RemainingWater(*pail), 0u);
  // Time counts from the end of the pour: the pail's stack is due within the first 0.05 s, and its
  // cell once 0.05 + 0.06 = 0.11 s have passed the tenth of a second.
  EXPECT_EQ(HitsAfter(0.05f), (std::pair<std::size_t, std::size_t>{1, 0}));
  EXPECT_EQ(HitsAfter(0.06f), (std::pair<std::size_t, std::size_t>{0, 1})) << "the cell a tenth of a second later";
}

TEST_F(PailOfWaterSystemTest, TheLastTwoLostTogetherHitThePailOnce) {
  Build({{1, 0}, {2, 0}});
  Lose({{1, 0}, {2, 0}});
  // Both losses arrive in one Update and share one pour, so its end finds no water left and asks
  // for a single hit.
  ASSERT_EQ(player.plays.size(), 1u);
  player.plays[0].second();
  EXPECT_EQ(HitsAfter(0.05f).first, 1u);
  EXPECT_EQ(HitsAfter(0.1f), (std::pair<std::size_t, std::size_t>{0, 1}));
  // Neither request is repeated in a later step.
  EXPECT_EQ(HitsAfter(0.1f), (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST_F(PailOfWaterSystemTest, APailWithoutItsRecordIsReportedAndStaysDry) {
  // Has to exist before Build, since the error is logged while the board is being completed.
  core::LogCapture log;
  Build({}, false);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
  EXPECT_FALSE(WaterOn({0, 0}));
  // Runs one Update with nothing lost, to see that a pail without a record starts no pour.
  Lose({});
  EXPECT_TRUE(player.plays.empty());
}

}  // namespace
}  // namespace tilvane::board
