/*
 * Checks how ChocolateSystem groups boxes into chunks, sends destroyed blue chocolates to them and
 * asks for a hit on a chunk once it is full. The fixture builds a 6 x 6 board, and a recording
 * presentation keeps each flight's arrival callback, so a test decides when a chocolate lands.
 * Destroyed pieces go in through the frame's hit data, flights come out through the presentation,
 * and finished chunks show up as requests after the queue's next update.
 */
#include "board/mechanics/ChocolateSystem.h"

#include <gtest/gtest.h>

#include <set>

#include "board/model/entities/Item.h"
#include "board/model/entities/Slot.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/PipelineScope.h"
#include "board_view/ChocolatePresentationHandler.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;

class RecordingChocolatePresentation final : public board_view::ChocolatePresentationHandler {
 public:
  struct Flight {
    Int2 target;
    std::string skin;
    // Held back until the test calls it; the target slot stays locked by the chocolate until then.
    std::function<void()> arrive;
  };
  struct Border {
    const Item* box;
    Side side;
    bool interior;
  };
  std::vector<Flight> flights;
  std::vector<Border> borders;
  std::vector<const Item*> filled;
  void CreateChocolate(const Slot& target, engine::Vector3, const std::string& skin,
                       std::function<void()> onArrival) override {
    flights.push_back({target.Coord, skin, std::move(onArrival)});
  }
  void SetFullAnimation(const Item& box, const ItemModel&) override { filled.push_back(&box); }
  board_view::ChocolateBoxBorderController* CreateBorder(const Item& box, Side side, bool interior) override {
    borders.push_back({&box, side, interior});
    // ChocolateSystem gets a null controller for each border in these tests; only the request
    // itself is recorded.
    return nullptr;
  }
  void SetBoxTimeScale(const Item&, float) override {}
};

ItemModel BoxModel(std::int32_t secondaryLayer) {
  ItemModel m = test::Plain(ItemType::ChocolateBox);
  m.hasSecondaryLayer = true;
  m.secondaryLayer = secondaryLayer;
  return m;
}

class ChocolateSystemTest : public ::testing::Test {
 protected:
  ChocolateSystemTest() { blue.skin = "Camera"; }

  // Boxes on the given cells of a 6 x 6 board, `layers` giving each cell's secondary layer (1 when absent).
  void Build(const std::vector<Int2>& boxes, const std::map<std::pair<int, int>, int>& layers = {}) {
    // Order matters here: the bindings come before FinishBoard, and the boxes are in their slots
    // before the systems start and OnBoardCreationComplete is called.
    di::DiContainer& c = scope.board.Container();
    c.Bind<board::IChocolatePresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<ChocolateSystem>().AsSingle();
    scope.AddBlock(6, 6);
    scope.board.FinishBoard();
    for (Int2 at : boxes) {
      auto found = layers.find({at.x, at.y});
      // Only the value 3 selects box3. Any other value gives the layer-1 model, just as an absent
      // cell does, so testing another layer needs another model.
      scope.Put(at, {found != layers.end() && found->second == 3 ? &box3 : &box1});
    }
    scope.Start<MechanicHitActivationSystem, ChocolateSystem>();
    System().OnBoardCreationComplete();
    System().OnRegionChange(nullptr);
  }
  ChocolateSystem& System() { return scope.board.Get<ChocolateSystem>(); }
  Slot& At(Int2 coord) { return scope.board.Slots().Get(coord); }

  // Destroys that many pieces of the model in one frame.
  void DestroyChocolates(int count, const ItemModel& model) {
    scope.Hits().Clear();
    for (int i = 0; i < count; ++i) {
      auto stack = ItemStack::CreateItemStack(std::vector<const ItemModel*>{&model});
      // These stacks are not placed on the board, so keep holds them until the fixture ends; the
      // local pointer goes away after each loop step.
      keep.push_back(stack);
      scope.Hits().DestroyedItems.push_back(stack->Items().front());
    }
    // Only ChocolateSystem is updated, so a requested hit waits in the queue until
    // RequestsAfterNextFrame runs it.
    System().Update(1.0f / 60.0f);
  }
  std::vector<std::shared_ptr<ItemStack>> RequestsAfterNextFrame() {
    scope.Hits().Clear();
    scope.board.Get<MechanicHitActivationSystem>().Update(1.0f / 60.0f);
    return scope.Hits().MechanicItemStacksToHit;
  }
  std::vector<std::size_t> ChunkSizes() {
    std::vector<std::size_t> sizes;
    // Sizes keep the order of AllChunks, and the expected lists of the parameterised cases depend
    // on that order.
    for (const auto& chunk : System().AllChunks()) sizes.push_back(chunk.Boxes.size());
    return sizes;
  }

  PipelineScope scope{6, 6};
  ItemModel box1 = BoxModel(1);
  ItemModel box3 = BoxModel(3);
  ItemModel blue = test::Plain(ItemType::BlueChocolate);
  ItemModel plain = test::Plain(ItemType::Chocolate);
  RecordingChocolatePresentation presentation;
  std::vector<std::shared_ptr<ItemStack>> keep;
};

struct ChunkCase {
  // Becomes the suffix of the generated test name, so it must be unique within the suite and made
  // of letters and digits.
  const char* name;
  std::vector<Int2> boxes;
  std::vector<std::size_t> sizes;
};

class ChocolateChunkTest : public ChocolateSystemTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(ChocolateChunkTest, BoxesTouchingOnASideShareAChunk) {
  Build(GetParam().boxes);
  EXPECT_EQ(ChunkSizes(), GetParam().sizes);
}

// In LOfFive, (0, 0) touches both (0, 1) and (1, 0), which lead on to (0, 2) and (2, 0), so all
// five form one chunk. In DiagonalOnly the boxes meet only at corners, which gives three chunks of
// one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ChocolateChunkTest,
    ::testing::Values(ChunkCase{"TwoGroups", {{0, 0}, {1, 0}, {4, 4}, {4, 5}, {5, 5}}, {2, 3}},
                      ChunkCase{"LOfFive", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, {5}},
                      ChunkCase{"DiagonalOnly", {{0, 0}, {1, 1}, {2, 2}}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.name); });

TEST_F(ChocolateSystemTest, TheLowestChunkFillsFirstThenTheRestSpillsIntoTheNext) {
  // The first chunk found has layer 3; the one at the top has layer 1 and two boxes.
  Build({{0, 0}, {1, 0}, {0, 5}, {1, 5}}, {{{0, 0}, 3}, {{1, 0}, 3}});
  ASSERT_EQ(System().RegionChunks().size(), 2u);
  // The layer-1 pair leads although its boxes were placed last, so the region's list goes by layer
  // and not by the order of discovery.
  EXPECT_EQ(System().RegionChunks().front()->Boxes.front().slot->Coord, (Int2{0, 5}));

  DestroyChocolates(3, blue);
  ASSERT_EQ(presentation.flights.size(), 3u);
  // Compared as a set, because which of the chunk's two boxes is served first does not matter to
  // this test.
  const std::set<std::pair<int, int>> firstTwo{{presentation.flights[0].target.x, presentation.flights[0].target.y},
                                               {presentation.flights[1].target.x, presentation.flights[1].target.y}};
  EXPECT_EQ(firstTwo, (std::set<std::pair<int, int>>{{0, 5}, {1, 5}}));
  EXPECT_EQ(presentation.flights[2].target.y, 0) << "the third goes to the layer-3 chunk";
  EXPECT_EQ(presentation.flights[0].skin, "Camera");
  for (const auto& flight : presentation.flights) EXPECT_TRUE(At(flight.target).IsLockedBy(LockCause::Chocolate));
  // Four boxes less three flights leaves one: a box stops counting when its chocolate is sent, not
  // when it lands.
  EXPECT_EQ(System().GetNumberOfRegionRemainedChocolateBoxes(), 1);

  // The chunk is hit only once its last chocolate has landed, in the next frame.
  presentation.flights[0].arrive();
  EXPECT_TRUE(At(presentation.flights[0].target).IsFullyFree());
  // One of the chunk's two chocolates is still in the air, so no hit is requested yet.
  EXPECT_TRUE(RequestsAfterNextFrame().empty());
  presentation.flights[1].arrive();
  const auto requests = RequestsAfterNextFrame();
  ASSERT_EQ(requests.size(), 2u);
  // The third chocolate has not landed, so only the two boxes already reached have been shown as
  // full.
  EXPECT_EQ(presentation.filled.size(), 2u);

  DestroyChocolates(2, blue);
  EXPECT_EQ(presentation.flights.size(), 4u) << "one box was left; the second chocolate has nowhere to go";
  DestroyChocolates(2, blue);
  EXPECT_EQ(presentation.flights.size(), 4u);
}

TEST_F(ChocolateSystemTest, APlainChocolateSendsNothing) {
  Build({{0, 0}});
  DestroyChocolates(2, plain);
  EXPECT_TRUE(presentation.flights.empty());
  EXPECT_EQ(System().GetNumberOfRegionRemainedChocolateBoxes(), 1);
}

TEST_F(ChocolateSystemTest, TouchingBoxesShareTheOutlinePieceBetweenThem) {
  // Three boxes have 3 x 4 = 12 sides. The two places where neighbours touch need one piece each
  // instead of two, which leaves 10 pieces, 2 of them interior.
  Build({{1, 1}, {2, 1}, {3, 1}});
  std::size_t interior = 0;
  std::map<const Item*, std::set<Side>> sidesByBox;
  for (const auto& border : presentation.borders) {
    interior += border.interior ? 1 : 0;
    sidesByBox[border.box].insert(border.side);
  }
  EXPECT_EQ(presentation.borders.size(), 10u) << "4 around the first, 3 new around each of the others";
  EXPECT_EQ(interior, 2u);
  const Item* middle = At({2, 1}).CurrentItemStack->GetItem(ItemType::ChocolateBox);
  EXPECT_EQ(sidesByBox[middle], (std::set<Side>{Side::Right, Side::Top, Side::Bottom}))
      << "its left piece is the first box's right one";
}

}  // namespace
}  // namespace tilvane::board
