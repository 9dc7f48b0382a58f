/*
 * Feeds destroyed cookie boxes to CookieBoxSystem one frame at a time and checks which cells it
 * picks for cookies. The system hands each flight to a recording presentation, which keeps the
 * arrival callback instead of running it. Tests can therefore look at the board while cookies are
 * in the air, then land them by calling the callbacks. Build has to run first, since it lays the
 * row and starts the system.
 */
#include "board/mechanics/CookieBoxSystem.h"

#include <gtest/gtest.h>

#include <set>

#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"
#include "board_view/CookiePresentationHandler.h"

namespace tilvane::board {
namespace {

class RecordingCookiePresentation final : public board_view::CookiePresentationHandler {
 public:
  std::vector<std::pair<Int2, std::function<void()>>> flights;
  void CreateCookie(const Slot& target, engine::Vector3, std::function<void()> onArrival) override {
    flights.emplace_back(target.Coord, std::move(onArrival));
  }
};

// A row of cells; the cookie boxes stand at x = 0.
class CookieBoxSystemTest : public ::testing::Test {
 protected:
  void Build(std::int32_t width) {
    // Marks the bead as something a cookie may take the place of; the bomb gets no such mark,
    // which is what sets the two apart in the mixed row.
    bead.canReplaceByOtherItems = true;
    auto& board = pipeline.board;
    board.items.allItems.push_back(&board.OwnItemModel(cookie));
    di::DiContainer& c = board.Container();
    c.Bind<board::ICookiePresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<CookieBoxSystem>().AsSingle();
    pipeline.AddBlock(width, 1);
    board.FinishBoard();
    pipeline.Start<CookieBoxSystem>();
  }
  // Puts a box on the cell and returns its item without removing it. Destruction is just reported,
  // through Frame, so the box goes on occupying its cell.
  std::shared_ptr<Item> DestroyedBox(Int2 coord) {
    auto stack = pipeline.Put(coord, {&box});
    return stack->Items().front();
  }
  void Frame(std::initializer_list<std::shared_ptr<Item>> destroyed) {
    // Without this the boxes of an earlier frame would still be listed as destroyed and would
    // throw again.
    pipeline.Hits().Clear();
    for (const auto& item : destroyed) pipeline.Hits().DestroyedItems.push_back(item);
    pipeline.board.Get<CookieBoxSystem>().Update(1.0f / 60.0f);
  }
  // A set merges equal cells, so a size below flights.size() would reveal two cookies sent to the
  // same place.
  std::set<std::pair<int, int>> Targets() const {
    std::set<std::pair<int, int>> targets;
    for (const auto& [coord, _] : presentation.flights) targets.emplace(coord.x, coord.y);
    return targets;
  }
  Slot& At(Int2 coord) { return pipeline.board.Slots().Get(coord); }

  testing::PipelineScope pipeline{12, 1};
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel cookie = test::Plain(ItemType::Cookie);
  ItemModel box = test::Plain(ItemType::CookieBox);
  ItemModel bomb = test::Plain(ItemType::Bomb);
  RecordingCookiePresentation presentation;
};

TEST_F(CookieBoxSystemTest, ABoxThrowsThreeCookiesOntoDistinctBeadsThatStayLockedUntilTheyLand) {
  Build(11);
  auto box0 = DestroyedBox({0, 0});
  for (int x = 1; x < 11; ++x) pipeline.Put({x, 0}, {&bead});
  Frame({box0});
  ASSERT_EQ(presentation.flights.size(), 3u);
  ASSERT_EQ(Targets().size(), 3u);
  for (const auto& [coord, _] : presentation.flights) EXPECT_TRUE(At(coord).IsLockedBy(LockCause::CookieBox));

  for (auto& [coord, arrive] : presentation.flights) {
    arrive();
    EXPECT_TRUE(At(coord).IsFullyFree());
    EXPECT_TRUE(At(coord).CurrentItemStack->HasItemOfType(ItemType::Cookie));
    EXPECT_FALSE(At(coord).CurrentItemStack->HasItemOfType(ItemType::BlueBead)) << "the bead gives way";
  }
}

TEST_F(CookieBoxSystemTest, OnlyFreeCellsWithPlainBeadsOrNothingAreChosen) {
  Build(6);
  auto box0 = DestroyedBox({0, 0});
  pipeline.Put({1, 0}, {&bomb});
  pipeline.Put({2, 0}, {&cookie});
  pipeline.Put({3, 0}, {&bead});
  pipeline.Put({4, 0}, {&bead})->Lock(LockCause::Gravity);
  // (5, 0) stays empty.
  Frame({box0});
  // Three cookies have two places to go: the bomb, the cell that already has a cookie and the
  // locked stack are passed over.
  EXPECT_EQ(Targets(), (std::set<std::pair<int, int>>{{3, 0}, {5, 0}}));

  // Drops the arrival callbacks without calling them, so (3, 0) and (5, 0) stay locked for the
  // next frame.
  presentation.flights.clear();
  Frame({DestroyedBox({0, 0})});
  EXPECT_TRUE(presentation.flights.empty()) << "the only candidates are still waiting for their cookies";
}

TEST_F(CookieBoxSystemTest, TwoBoxesInOneFrameNeverShareACell) {
  Build(6);
  auto first = DestroyedBox({0, 0});
  auto second = DestroyedBox({1, 0});
  for (int x = 2; x < 6; ++x) pipeline.Put({x, 0}, {&bead});
  Frame({first, second});
  // Two boxes could throw six cookies, but cells 2 to 5 offer four places, so four fly and each
  // gets its own cell.
  EXPECT_EQ(presentation.flights.size(), 4u);
  EXPECT_EQ(Targets().size(), 4u);
}

}  // namespace
}  // namespace tilvane::board
