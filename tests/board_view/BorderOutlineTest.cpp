/*
 * Checks the outline drawn round areas of one tile kind, first as a pure calculation and then with
 * real views. The first test turns a set of neighbouring sides into a mask and compares the pieces
 * laid for the cell's four quarters. The fixture for the others joins slots by hand, gives them
 * tiles with views, and asks the presentation handler to build, rebuild and clear borders. Within
 * one step a cell is built once, and Clear ends the step, so the order of updates, setups and
 * clears decides what stands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/TileModel.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board_view/BorderOutline.h"
#include "board_view/TileBorderController.h"
#include "board_view/TileBorderPresentationHandler.h"
#include "board_view/TileFacadeView.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

using board::Side;

// A comparable copy of one laid piece. X and y are 1 or -1 and name the quarter of the cell, and
// the rotations are multiples of 90, which a float holds exactly, so the defaulted comparison can
// be used.
struct Piece {
  BorderType type;
  Side placement;
  float rotation;
  int x, y;
  bool operator==(const Piece&) const = default;
};

// Sets one bit for each side, numbered by the side's enum value. The mask has eight bits, so it
// has room for the eight real neighbours and none for a further value.
std::uint8_t Around(std::initializer_list<Side> sides) {
  std::uint8_t mask = 0;
  for (Side s : sides) mask |= static_cast<std::uint8_t>(1u << static_cast<int>(s));
  return mask;
}

std::vector<Piece> PiecesAround(std::initializer_list<Side> sides) {
  const BorderCellPieces laid = LayOutBorderPieces(Around(sides));
  std::vector<Piece> out;
  // Count tells how many entries of the array are filled; it is 0 for a cell surrounded on all
  // sides.
  for (int i = 0; i < laid.Count; ++i) {
    const BorderPiecePlacement& p = laid.Pieces[static_cast<std::size_t>(i)];
    out.push_back({p.Type, p.PlacementSide, p.ZRotation, p.X, p.Y});
  }
  return out;
}

constexpr BorderType Edge = BorderType::Edge, Straight = BorderType::Straight, Corner = BorderType::Corner;

// A quarter looks at its two sides and the diagonal between them. With no side neighbour it gets
// an edge, with one a straight, with both but no diagonal a corner, and with all three nothing. A
// straight is laid by the cell that has its neighbour to the right or above; the cell on the other
// end leaves it out. So the left cell of a pair lays four pieces and the right one only two.
TEST(BorderOutlineTest, EachQuarterTakesThePieceItsNeighboursCallFor) {
  const struct {
    const char* cell;
    std::initializer_list<Side> neighbours;
    std::vector<Piece> pieces;
  } cases[] = {
      {"alone", {},
       {{Edge, Side::Null, 270, 1, 1}, {Edge, Side::Null, 0, -1, 1}, {Edge, Side::Null, 180, 1, -1},
        {Edge, Side::Null, 90, -1, -1}}},
      {"left of a pair", {Side::Right},
       {{Straight, Side::Right, 0, 1, 1}, {Edge, Side::Null, 0, -1, 1}, {Straight, Side::Right, 180, 1, -1},
        {Edge, Side::Null, 90, -1, -1}}},
      {"right of a pair", {Side::Left}, {{Edge, Side::Null, 270, 1, 1}, {Edge, Side::Null, 180, 1, -1}}},
      {"lower of a pair", {Side::Top},
       {{Straight, Side::Top, 270, 1, 1}, {Straight, Side::Top, 90, -1, 1}, {Edge, Side::Null, 180, 1, -1},
        {Edge, Side::Null, 90, -1, -1}}},
      {"upper of a pair", {Side::Bottom}, {{Edge, Side::Null, 270, 1, 1}, {Edge, Side::Null, 0, -1, 1}}},
      {"bend of an L", {Side::Top, Side::Right},
       {{Corner, Side::Null, 270, 1, 1}, {Straight, Side::Top, 90, -1, 1}, {Straight, Side::Right, 180, 1, -1},
        {Edge, Side::Null, 90, -1, -1}}},
      {"bend of a filled square", {Side::Top, Side::Right, Side::TopRight},
       {{Straight, Side::Top, 90, -1, 1}, {Straight, Side::Right, 180, 1, -1}, {Edge, Side::Null, 90, -1, -1}}},
      {"inside", {Side::Right, Side::TopRight, Side::Top, Side::TopLeft, Side::Left, Side::BottomLeft, Side::Bottom,
                  Side::BottomRight},
       {}},
      {"cross", {Side::Right, Side::Top, Side::Left, Side::Bottom},
       {{Corner, Side::Null, 270, 1, 1}, {Corner, Side::Null, 0, -1, 1}, {Corner, Side::Null, 180, 1, -1},
        {Corner, Side::Null, 90, -1, -1}}},
  };
  // The vectors are compared in order, so the expected pieces must be listed as the quarters are
  // visited: (1, 1), (-1, 1), (1, -1), (-1, -1).
  for (const auto& c : cases) EXPECT_EQ(PiecesAround(c.neighbours), c.pieces) << c.cell;
}

// A row of three cells at y 0 and one above the first, with a carpet piece template whose offsets tell the kinds
// apart.
class TileBorderTest : public tilvane::testing::HarnessTest {
 protected:
  void SetUp() override {
    engine::Resources::RegisterTemplate("carpetBorder", [](engine::GameObject& root) {
      auto& view = root.AddComponent<TileBorderController>();
      view.spriteRenderer = &root.AddComponent<engine::SpriteRenderer>();
      // Four different values let a wrong choice of offset show up in a piece's position.
      view.generalOffset = 0.1f;
      view.straightOffset = 0.2f;
      view.cornerOffset = 0.3f;
      view.edgeOffset = 0.4f;
      view.straightSprite = "carpet_straight";
      view.edgeSprite = "carpet_edge";
      view.cornerSprite = "carpet_corner";
    });
    layouts.SlotSize = {1.0f, 1.0f};
    layouts.SlotsBorderPadding = 0.5f;
    carpet.tileType = board::TileType::Carpet;
    water.tileType = board::TileType::Water;
    // Slots are held by pointer because neighbours keep each other's addresses, which must not
    // move when the vector grows.
    for (int x = 0; x < 3; ++x) cells.push_back(std::make_unique<board::Slot>(board::Int2{x, 0}));
    cells.push_back(std::make_unique<board::Slot>(board::Int2{0, 1}));
    Join(*cells[0], Side::Right, *cells[1]);
    Join(*cells[1], Side::Right, *cells[2]);
    Join(*cells[0], Side::Top, *cells[3]);
    // The second cell of the row touches the upper cell only diagonally. The third is two columns
    // away from it and gets no link.
    Join(*cells[1], Side::TopLeft, *cells[3]);
    di::DiContainer& c = context.Container();
    c.Bind<board::LayoutsConfig>().FromInstance(layouts);
    c.BindFactory<TileBorderController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    // Transient, so a resolve makes a handler of its own, which Initialize then ties to one tile
    // kind and one piece template.
    c.Bind<TileBorderPresentationHandler, board::ITileBorderPresentationHandler>().AsTransient();
    context.Start();
    outline = &c.Resolve<TileBorderPresentationHandler>();
    outline->Initialize(board::TileType::Carpet, "carpetBorder");
  }
  // Links both ways. Opposite sides lie four values apart among the eight, so adding 4 and
  // wrapping at 8 turns a side into its opposite.
  static void Join(board::Slot& a, Side side, board::Slot& b) {
    a.AdjacentSlots.Set(side, &b);
    b.AdjacentSlots.Set(static_cast<Side>((static_cast<int>(side) + 4) % 8), &a);
  }
  // Gives the cell a tile together with a view standing at the cell's coordinates, which equal
  // world units because slots are 1 by 1. The facade must be set before borders are built, since
  // the pieces hang under its transform.
  void Lay(board::Slot& cell, const board::TileModel& model) {
    std::shared_ptr<board::Tile> tile = cell.AddTile(model);
    auto& view = engine::GameObject::Create("Tile");
    view.transform().SetPosition({static_cast<float>(cell.Coord.x), static_cast<float>(cell.Coord.y), 0.0f});
    tile->Facade = &view.AddComponent<TileFacadeView>();
  }
  // Counts pieces in the whole scene, passing over those already on their way out, which the
  // search can still return.
  std::vector<TileBorderController*> Pieces() {
    std::vector<TileBorderController*> out;
    for (auto* piece : harness.Engine().FindObjectsOfType<TileBorderController>())
      if (!piece->IsDestroying()) out.push_back(piece);
    return out;
  }
  // Reads the handler's own record of a cell, not the scene. A cell without a record gives an
  // empty list, and an entry whose controller is gone or of another type is skipped.
  std::vector<TileBorderController*> PiecesOf(const board::Slot& cell) const {
    std::vector<TileBorderController*> out;
    if (const auto* borders = outline->BordersOf(cell))
      for (const auto* border : *borders)
        if (auto* view = dynamic_cast<TileBorderController*>(border->Controller.Get())) out.push_back(view);
    return out;
  }

  board::LayoutsConfig layouts;
  board::TileModel carpet;
  board::TileModel water;
  std::vector<std::unique_ptr<board::Slot>> cells;
  di::Context context;
  TileBorderPresentationHandler* outline = nullptr;
};

TEST_F(TileBorderTest, APieceHangsUnderItsTileAtItsQuartersOffsetWithItsKindsSprite) {
  Lay(*cells[0], carpet);
  outline->UpdateSlotAndAdjacentSlotsBorder(*cells[0], true);
  ASSERT_EQ(Pieces().size(), 4u) << "a lone carpet cell has four outer corners";
  for (TileBorderController* piece : Pieces()) {
    const BorderCreationData& made = piece->CreationData();
    EXPECT_EQ(made.Type, BorderType::Edge);
    EXPECT_EQ(piece->spriteRenderer->sprite, "carpet_edge");
    // The facade is stored as an interface, so it is cast to Component to get at the transform the
    // piece should hang under.
    EXPECT_EQ(piece->transform().Parent(), &dynamic_cast<engine::Component*>(cells[0]->Tiles()[0]->Facade)->transform());
    // For the tile at the origin, the quarter (1, 1) lands at (0.9, 0.9) and (-1, 1) at (0.1,
    // 0.9).
    EXPECT_EQ(piece->transform().Position(),
              (engine::Vector3{0.5f + 0.4f * static_cast<float>(made.X), 0.5f + 0.4f * static_cast<float>(made.Y), 0.0f}));
  }

  // Any piece will do here, because Offset and SpriteFor take the kind as an argument. A straight
  // uses the general offset along x and the straight one along y for a right neighbour, and the
  // two swapped for one above.
  BorderController& straight = *Pieces()[0];
  EXPECT_EQ(straight.Offset(BorderType::Straight, Side::Right), (engine::Vector2{0.1f, 0.2f}));
  EXPECT_EQ(straight.Offset(BorderType::Straight, Side::Top), (engine::Vector2{0.2f, 0.1f}));
  EXPECT_EQ(straight.Offset(BorderType::Corner, Side::Null), (engine::Vector2{0.3f, 0.3f}));
  EXPECT_THROW(straight.Offset(BorderType::Connect, Side::Null), std::out_of_range);
  EXPECT_THROW(straight.SpriteFor(BorderType::None), std::out_of_range);
}

TEST_F(TileBorderTest, OnlyTheDrawnKindJoinsTheAreaAndEachCellIsBuiltOncePerStep) {
  Lay(*cells[0], carpet);
  Lay(*cells[1], carpet);
  // The water cell is linked as the right neighbour of the second carpet, yet that cell still gets
  // its outer edges there, which makes 4 + 2 pieces.
  Lay(*cells[2], water);
  for (int i = 0; i < 2; ++i) outline->UpdateSlotAndAdjacentSlotsBorder(*cells[i], true);
  EXPECT_EQ(Pieces().size(), 6u) << "the pair: four on the left cell, two on the right, none for the water";
  outline->UpdateSlotAndAdjacentSlotsBorder(*cells[1], true);
  EXPECT_EQ(Pieces().size(), 6u) << "not built again before Clear";
  EXPECT_TRUE(PiecesOf(*cells[2]).empty());
}

TEST_F(TileBorderTest, EachCellIsBuiltOncePerStepWhereverItsCoordinatesLieAndAgainAfterClear) {
  // Lone cells: two in the table, one off each side of it, and two different cells at the same coordinates.
  const board::Int2 coords[] = {{1, 5}, {63, 63}, {-1, 2}, {64, 0}, {4, 70}, {7, 7}, {7, 7}};
  std::vector<std::unique_ptr<board::Slot>> lone;
  std::vector<board::Slot*> all;
  for (board::Int2 coord : coords) {
    // These slots are joined to nothing, so each one is a lone cell with four edges. The two at
    // (7, 7) are different slots, so what was built must be told apart by slot and not by
    // coordinates alone.
    lone.push_back(std::make_unique<board::Slot>(coord));
    Lay(*lone.back(), carpet);
    all.push_back(lone.back().get());
  }
  const auto expectPieces = [&](std::size_t each, const char* when) {
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(PiecesOf(*all[i]).size(), each) << when << ", cell " << i;
  };
  // The first round starts with nothing standing, so an update gives 4 pieces. The second starts
  // on the 4 left by the last setup, and an update adds another 4 without removing them, which
  // gives 8.
  for (int round = 0; round < 2; ++round) {
    for (board::Slot* cell : all) outline->UpdateSlotAndAdjacentSlotsBorder(*cell, true);
    for (board::Slot* cell : all) outline->UpdateSlotAndAdjacentSlotsBorder(*cell, true);
    expectPieces(round == 0 ? 4 : 8, "built once in a step, on top of what stands");
    // SetupAllBorders removes what stands but still respects the mark that a cell was built in
    // this step, so every cell ends up bare until Clear.
    outline->SetupAllBorders(all);
    expectPieces(0, "taken away and not built again before the step's end");
    outline->Clear();
    outline->SetupAllBorders(all);
    expectPieces(4, "built again after the step's end");
    outline->Clear();
  }
}

TEST_F(TileBorderTest, ARebuildFadesOutTheChangedCellsPiecesAndMakesNewOnes) {
  Lay(*cells[0], carpet);
  Lay(*cells[1], carpet);
  for (int i = 0; i < 2; ++i) outline->UpdateSlotAndAdjacentSlotsBorder(*cells[i], true);
  const std::vector<TileBorderController*> before = PiecesOf(*cells[0]);
  ASSERT_EQ(before.size(), 4u) << "the right cell's straights are registered under the left one too";
  // A reference that turns false once the piece is destroyed, which a plain pointer could not
  // tell.
  const engine::Ref<TileBorderController> old(before[0]);

  cells[1]->RemoveTile(cells[1]->Tiles()[0].get());
  // Without Clear the setup would remove the old pieces and build none, as both cells were already
  // built in this step.
  outline->Clear();
  outline->SetupAllBorders({cells[0].get(), cells[1].get()});
  const std::vector<TileBorderController*> after = PiecesOf(*cells[0]);
  EXPECT_EQ(after.size(), 4u) << "a lone cell again";
  for (auto* piece : after) EXPECT_EQ(piece->CreationData().Type, BorderType::Edge);
  // No frame has run since the rebuild, so the old piece still exists and its address cannot have
  // been given to a new one.
  EXPECT_TRUE(std::none_of(after.begin(), after.end(), [&](auto* p) { return p == old.Get(); }));

  harness.RunFor(0.1);
  ASSERT_TRUE(old);
  EXPECT_LT(old->spriteRenderer->color.a, 1.0f) << "fading";
  harness.RunFor(0.2);
  EXPECT_FALSE(old) << "gone after 0.2 s";
}

}  // namespace
}  // namespace tilvane::board_view
