/*
 * Checks how requests written into a frame's data become hits on pieces, slots and walls. A
 * typical test builds a small board from row strings, fills in explosions, booster strikes,
 * rainbow targets or general requests, or has a match detected, then runs one Update of
 * HitGenerationSystem and reads the frame's HitData. Requests must be in place before that Update.
 * Immediate and delayed hits land in separate lists, so a test has to look in the right one. Hits
 * on pieces are limited per hit group, while hits on slots are not. Some tests skip Update and
 * call TryGenerateItemStackHit or IsSlotValidForHitting directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/MatchData.h"
#include "board/testing/MatchTestBoard.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::BoardAudio;
using testing::MatchTestBoard;

class HitGenerationTest : public tilvane::testing::HarnessTest {
 protected:
  // A piece that takes every kind of hit.
  static ItemModel Sturdy(ItemType type = ItemType::Box) {
    ItemModel model = test::Plain(type);
    // Accepting every hit type does not lift the limit of one hit per group. That depends on
    // acceptsMultipleHitPerHitGroup, which the composite test sets by itself.
    model.acceptsDirectHit = model.acceptsSideHit = model.acceptsSideTouchHit = model.acceptsFullHit = true;
    return model;
  }
  static DelayedSlotHitData Strike(Slot& slot, float delay, std::vector<Side> sidesToExplode = {}) {
    // Each strike gets its own empty set of cause slots. The cause given here is not final: the
    // booster test passes the same strikes through FrameBoosterData and expects HitCause::Booster.
    // The slot is held by plain pointer, so the board must outlive the strike.
    return DelayedSlotHitData(delay, std::make_shared<SlotHitData>(&slot, std::move(sidesToExplode),
                                                                   std::make_shared<SlotSet>(), HitCause::ExplosiveItem));
  }
  // Lists the types in the order the hits were generated, matching the stack by identity. It reads
  // the immediate list alone, so a delayed hit on the stack does not show up here.
  static std::vector<HitType> TypesOn(const HitData& hits, const ItemStack* stack) {
    std::vector<HitType> types;
    for (const auto& hit : hits.ItemStacksHitData)
      if (hit->ItemStack.get() == stack) types.push_back(hit->HitType);
    return types;
  }
};

TEST_F(HitGenerationTest, ACompositePieceIsHitOncePerExplosionUnlessItTakesSeveralHitsPerGroup) {
  struct Case {
    const char* name;
    int explosions;
    bool acceptsMultipleHitPerHitGroup;
    std::size_t hits;
  };
  // Each explosion is one hit group. All four slots hold the same piece, so one explosion offers
  // it four hits and it takes one; two explosions offer eight and it takes two. With the flag set,
  // all four hits of a single explosion count.
  const std::vector<Case> cases = {
      {"one explosion over all four slots", 1, false, 1},
      {"two explosions: one hit each", 2, false, 2},
      {"a piece that takes every hit of a group", 1, true, 4},
  };
  for (const Case& c : cases) {
    MatchTestBoard board({"..", ".."});
    ItemModel model = Sturdy();
    model.acceptsMultipleHitPerHitGroup = c.acceptsMultipleHitPerHitGroup;
    const ItemModel& composite = board.OwnItemModel(model);
    Item& master = *board.Put(board.SlotAt({0, 1}), composite).Top();
    // The other three cells get stacks that refer to the master at (0, 1), so a strike on any of
    // the four cells reaches the same piece.
    for (Int2 coord : {Int2{1, 1}, Int2{0, 0}, Int2{1, 0}}) {
      auto slave = ItemStack::CreateItemStack();
      slave->AddSlaveItem(master);
      board.SlotAt(coord).SetCurrentItemStack(slave);
    }
    auto& explosions = board.Frame<ExplosionActivationData>().ExplosionsHitData();
    for (int e = 0; e < c.explosions; ++e) {
      // The strikes of one explosion travel in one vector, and that vector is what makes them a
      // group. Putting all strikes into a single vector would turn the two-explosion case into one
      // group.
      std::vector<DelayedSlotHitData> strikes;
      for (Slot* slot : board.Slots().GetAllSlots()) strikes.push_back(Strike(*slot, 0.0f));
      explosions.emplace_back(std::move(strikes));
    }
    board.System<HitGenerationSystem>().Update(0.02f);
    const HitData& hits = board.Frame<HitData>();
    EXPECT_EQ(hits.DelayedItemStacksHitData.size(), c.hits) << c.name << ": explosion hits go delayed, also at 0";
    EXPECT_TRUE(hits.ItemStacksHitData.empty()) << c.name;
    // Every strike counts for its slot: 4 slot hits for one explosion and 8 for two, whatever the
    // piece accepted.
    EXPECT_EQ(hits.DelayedSlotsHitData.size(), 4u * static_cast<std::size_t>(c.explosions))
        << c.name << ": slots are not grouped";
  }
}

TEST_F(HitGenerationTest, GeneralRequestsOfAFrameAreOneGroupAndASlotRequestFiresItsExplosive) {
  MatchTestBoard board({"bb."});
  ItemModel bombModel = Sturdy(ItemType::Bomb);
  bombModel.isExplosive = true;
  bombModel.explosionType = ExplosionType::Bomb;
  const std::shared_ptr<ItemStack> bead = board.StackAt({0, 0});
  const std::shared_ptr<ItemStack> gone = board.StackAt({1, 0});
  // The stack is destroyed while the test still holds a pointer to it, so that a request can name
  // a piece that is no longer on the board.
  gone->Destroy();
  board.Put(board.SlotAt({2, 0}), board.OwnItemModel(bombModel));
  const std::shared_ptr<ItemStack> bomb = board.StackAt({2, 0});

  HitData& hits = board.Frame<HitData>();
  // Steps without requests come first: the requests written after them are still read.
  for (int step = 0; step < 2; ++step) board.System<HitGenerationSystem>().Update(0.02f);
  ASSERT_TRUE(hits.ItemStacksHitData.empty());
  // Four entries give one hit: the repeated bead falls into the same group as the first, and the
  // null and the destroyed stack are skipped.
  hits.ItemStacksToHit = {bead, bead, nullptr, gone};
  // A slot request hits the slot and also the piece in it. The null entry must be passed over
  // without an error.
  hits.SlotsToHit = {&board.SlotAt({2, 0}), nullptr};
  board.System<HitGenerationSystem>().Update(0.02f);

  ASSERT_EQ(hits.SlotsHitData.size(), 1u);
  EXPECT_EQ(hits.SlotsHitData[0]->Slot, &board.SlotAt({2, 0}));
  EXPECT_EQ(hits.SlotsHitData[0]->HitType, HitType::Direct);
  // Slot requests are handled before stack requests, which is why the bomb comes first although
  // both lists were filled before the same Update.
  ASSERT_EQ(hits.ItemStacksHitData.size(), 2u) << "the bomb, then the bead once; no hit on what is gone";
  EXPECT_EQ(hits.ItemStacksHitData[0]->ItemStack, bomb);
  EXPECT_EQ(hits.ItemStacksHitData[1]->ItemStack, bead);
  for (const auto& hit : hits.ItemStacksHitData) {
    EXPECT_EQ(hit->HitType, HitType::Direct);
    EXPECT_EQ(hit->HitCause, HitCause::GeneralHit);
  }
  // Hitting an explosive piece does not set it off within the hit itself. It schedules an
  // activation on its slot, here with a delay of 0.01 and no cause slots, since a general request
  // has no slot to blame.
  const auto& fired = board.explosions.ScheduledExplosiveActivations();
  ASSERT_EQ(fired.size(), 1u) << "the bomb fires a moment after its hit";
  EXPECT_EQ(fired[0].ExplosionProcessingData->Slot, &board.SlotAt({2, 0}));
  EXPECT_EQ(fired[0].ExplosionProcessingData->ExplosionType, ExplosionType::Bomb);
  EXPECT_TRUE(fired[0].ExplosionProcessingData->CauseSlots->empty());
  EXPECT_FLOAT_EQ(fired[0].Delay, 0.01f);
}

TEST_F(HitGenerationTest, AShieldingTileLetsOnlyDirectMatchAndMechanicHitsThrough) {
  struct Case {
    HitCause cause;
    HitType type;
    bool hit;
  };
  // Both the cause and the type have to fit: a Match hit passes when it is Direct but is stopped
  // as Side or SideTouch, and a Direct hit is stopped when its cause is an explosive, a booster, a
  // rainbow or a general request.
  const std::vector<Case> cases = {
      {HitCause::Match, HitType::Direct, true},          {HitCause::GameplayMechanic, HitType::Direct, true},
      {HitCause::ExplosiveItem, HitType::Direct, false}, {HitCause::Booster, HitType::Direct, false},
      {HitCause::Rainbow, HitType::Direct, false},       {HitCause::GeneralHit, HitType::Direct, false},
      {HitCause::Match, HitType::Side, false},           {HitCause::Match, HitType::SideTouch, false},
  };
  for (bool coveredFromAbove : {false, true}) {
    for (const Case& c : cases) {
      MatchTestBoard board({"."});
      TileModel shield = test::TileOf(TileType::Ceramic, 1, 30);
      shield.blocksNonMatchHitOnItemStack = true;
      Slot& slot = board.SlotAt({0, 0});
      slot.AddTile(board.OwnTileModel(shield));
      ItemModel piece = Sturdy();
      // The tile is drawn at order 30. At 29 the piece lies under it and is shielded; at 30 it
      // counts as covering the tile, so an equal order is enough. The piece blocks hits to the
      // slot in both rounds, so the order alone makes the difference.
      piece.visualSortingOrder = coveredFromAbove ? 30 : 29;
      piece.blockHitPropagationToSlot = true;
      board.Put(slot, board.OwnItemModel(piece));

      // The generator is called directly, so the cause and type under test reach it exactly as
      // listed in the table.
      board.System<HitGenerationSystem>().TryGenerateItemStackHit(slot.CurrentItemStack, c.cause, c.type, false,
                                                                  nullptr, nullptr);
      // Under the tile only the first two cases give a hit. With the piece on top all eight do.
      const bool expected = c.hit || coveredFromAbove;
      EXPECT_EQ(board.Frame<HitData>().ItemStacksHitData.size(), expected ? 1u : 0u)
          << "cause " << static_cast<int>(c.cause) << ", type " << static_cast<int>(c.type)
          << (coveredFromAbove ? ", a blocking piece drawn at the tile's order lifts the shield" : "");
    }
  }
}

TEST_F(HitGenerationTest, InARowOfThreeTheMiddlePieceTakesTheSideHitOfTheFirstAndLosesItsOwn) {
  MatchTestBoard board({"..."});
  ItemModel model = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  // The same model both accepts and spreads side hits, so the pieces of one pattern can hit each
  // other before their own turn comes.
  model.acceptsSideHit = true;
  model.doesPropagatesSideHit = true;
  const ItemModel& spreading = board.OwnItemModel(model);
  const TileModel& carpet = board.OwnTileModel(test::TileOf(TileType::Carpet));
  for (int x = 0; x < 3; ++x) {
    board.Put(board.SlotAt({x, 0}), spreading);
    board.SlotAt({x, 0}).AddTile(carpet);
  }

  // Detection has to run before Update, because the hits of this test come from the match it
  // creates.
  const MatchData& matches = board.Detect();
  ASSERT_EQ(matches.CreatedMatches.size(), 1u);
  board.System<HitGenerationSystem>().Update(0.02f);
  const HitData& hits = board.Frame<HitData>();
  EXPECT_EQ(TypesOn(hits, board.StackAt({0, 0}).get()), std::vector<HitType>{HitType::Direct});
  EXPECT_EQ(TypesOn(hits, board.StackAt({1, 0}).get()), std::vector<HitType>{HitType::Side})
      << "its direct hit is dropped by the pattern's group";
  EXPECT_EQ(TypesOn(hits, board.StackAt({2, 0}).get()), std::vector<HitType>{HitType::Direct});
  // Three pieces give three hits in this order: direct on the first, side on the middle one,
  // direct on the third. Entry 1 is therefore the side hit, and its cause is the first piece.
  ASSERT_EQ(hits.ItemStacksHitData.size(), 3u);
  EXPECT_EQ(hits.ItemStacksHitData[1]->CauseItem.get(), board.StackAt({0, 0})->Top());
  EXPECT_TRUE(hits.SideTouchHitCheckedItemStacks.contains(board.StackAt({1, 0}))) << "tried, not accepted";
  // The match sound plays once for the whole pattern, not once for each of its three pieces.
  EXPECT_EQ(BoardAudio::MatchPlays(board.Container()), 1u);

  // Slots are not grouped: one of the pattern whose neighbour spreads to it first takes a side hit, then
  // its own direct hit.
  auto slotTypes = [&hits](const Slot& slot) {
    // Does for slots what TypesOn does for stacks, keeping the order in which the hits were
    // generated.
    std::vector<HitType> types;
    for (const auto& hit : hits.SlotsHitData)
      if (hit->Slot == &slot) types.push_back(hit->HitType);
    return types;
  };
  EXPECT_EQ(slotTypes(board.SlotAt({0, 0})), std::vector<HitType>{HitType::Direct});
  EXPECT_EQ(slotTypes(board.SlotAt({1, 0})), (std::vector<HitType>{HitType::Side, HitType::Direct}));
  EXPECT_EQ(slotTypes(board.SlotAt({2, 0})), (std::vector<HitType>{HitType::Side, HitType::Direct}));
}

TEST_F(HitGenerationTest, AnExplosionSpreadsItsSideTouchHitsWithItsOwnDelay) {
  for (float delay : {0.0f, 0.2f}) {
    MatchTestBoard board({".."});
    ItemModel spreading = Sturdy();
    spreading.doesPropagatesSideHit = true;
    board.Put(board.SlotAt({0, 0}), board.OwnItemModel(spreading));
    board.Put(board.SlotAt({1, 0}), board.OwnItemModel(Sturdy()));
    // Only the left cell is struck, so whatever reaches the right one must have been spread by the
    // left piece.
    std::vector<DelayedSlotHitData> strikes{Strike(board.SlotAt({0, 0}), delay)};
    board.Frame<ExplosionActivationData>().ExplosionsHitData().emplace_back(std::move(strikes));
    board.System<HitGenerationSystem>().Update(0.02f);

    const HitData& hits = board.Frame<HitData>();
    const ItemStack* neighbour = board.StackAt({1, 0}).get();
    // The struck piece's own hit is delayed even at 0. The touch on its neighbour joins the
    // delayed list only when the delay is above 0, which makes two entries for 0.2 and one for 0.
    ASSERT_EQ(hits.DelayedItemStacksHitData.size(), delay > 0.0f ? 2u : 1u) << delay;
    if (delay > 0.0f) {
      const auto& touch = hits.DelayedItemStacksHitData[1];
      EXPECT_EQ(touch.ItemStackHitData->ItemStack.get(), neighbour);
      EXPECT_EQ(touch.ItemStackHitData->HitType, HitType::SideTouch);
      EXPECT_FLOAT_EQ(touch.Delay, delay);
      EXPECT_TRUE(hits.ItemStacksHitData.empty());
    } else {
      EXPECT_EQ(TypesOn(hits, neighbour), std::vector<HitType>{HitType::SideTouch}) << "at once";
    }
    // The neighbour would accept a side hit, so the empty set shows that none was even tried.
    EXPECT_TRUE(hits.SideHitCheckedItemStacks.empty()) << "explosions spread no side hits";
  }
}

TEST_F(HitGenerationTest, APieceThatStopsHitsReachingTheSlotKeepsItUnlessTheTopTileLetsThemThroughBelowIt) {
  struct Case {
    const char* name;
    bool blockingPiece;
    bool tile;
    bool tileLetsHitsThrough;
    int pieceOrder;
    bool valid;
  };
  // The tile is drawn at order 30.
  const std::vector<Case> cases = {
      {"a plain piece", false, false, false, 10, true},
      {"a covering piece, no tile", true, false, false, 10, false},
      {"a covering piece over a tile that does not let hits through", true, true, false, 10, false},
      {"a covering piece drawn below a tile that lets hits through", true, true, true, 29, true},
      {"a covering piece drawn at the tile's order", true, true, true, 30, false},
  };
  for (const Case& c : cases) {
    MatchTestBoard board({"."});
    Slot& slot = board.SlotAt({0, 0});
    if (c.tile) {
      TileModel tile = test::TileOf(TileType::Water, 1, 30);
      tile.ignoreItemStackToBlockHitPropagationToSlot = c.tileLetsHitsThrough;
      slot.AddTile(board.OwnTileModel(tile));
    }
    ItemModel piece = Sturdy();
    piece.blockHitPropagationToSlot = c.blockingPiece;
    piece.visualSortingOrder = c.pieceOrder;
    board.Put(slot, board.OwnItemModel(piece));
    // Validity is a plain question to the system; no request is written and no Update runs.
    EXPECT_EQ(board.System<HitGenerationSystem>().IsSlotValidForHitting(&slot), c.valid) << c.name;
  }
  MatchTestBoard board({".."});
  // Both cells are empty, so the region is the only thing that tells them apart: (0, 0) belongs to
  // the current one and (1, 0) does not.
  board.Slots().SetCurrentRegionSlots({{0, 0}});
  EXPECT_TRUE(board.System<HitGenerationSystem>().IsSlotValidForHitting(&board.SlotAt({0, 0}))) << "an empty slot";
  EXPECT_FALSE(board.System<HitGenerationSystem>().IsSlotValidForHitting(&board.SlotAt({1, 0}))) << "another region";
}

TEST_F(HitGenerationTest, SideHitsReachANeighbourOncePerPatternAndNeverThroughAWall) {
  struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    bool wall;
    std::size_t sideHits;
  };
  // The neighbour at (1, 1) touches (1, 0) of the bottom row, and (1, 2) of the top row when there is one.
  const std::vector<Case> cases = {
      {"one pattern", {"...", "rgr", "bbb"}, false, 1},
      {"two patterns", {"ccc", "rgr", "bbb"}, false, 2},
      {"a wall between", {"...", "rgr", "bbb"}, true, 0},
  };
  for (const Case& c : cases) {
    MatchTestBoard board(c.rows);
    for (Int2 coord : {Int2{0, 0}, Int2{1, 0}, Int2{2, 0}, Int2{0, 2}, Int2{1, 2}, Int2{2, 2}}) {
      // The top row is empty in two of the cases, and those cells have no stack to copy a model
      // from.
      if (!board.StackAt(coord)) continue;
      // The model is copied from the piece already there and only the spreading flag changes, so
      // the row still matches. This must happen before detection, which works on the pieces then
      // on the board.
      ItemModel model = *board.StackAt(coord)->Top()->Model();
      model.doesPropagatesSideHit = true;
      board.Put(board.SlotAt(coord), board.OwnItemModel(model));
    }
    ItemModel target = Sturdy();
    board.Put(board.SlotAt({1, 1}), board.OwnItemModel(target));
    if (c.wall) {
      // The wall sits between (1, 1) and (1, 0), the only cell of the bottom pattern that touches
      // the neighbour.
      board.AddWall({1, 1}, Side::Bottom);
      board.FinishBoard();
    }
    board.Detect();
    board.System<HitGenerationSystem>().Update(0.02f);
    const HitData& hits = board.Frame<HitData>();
    const std::vector<HitType> types = TypesOn(hits, board.StackAt({1, 1}).get());
    EXPECT_EQ(std::count(types.begin(), types.end(), HitType::Side), static_cast<long>(c.sideHits)) << c.name;
    // The neighbour accepts side touch hits as well, so a zero here shows that the group's limit
    // spans hit types and not just repeats of one type.
    EXPECT_EQ(std::count(types.begin(), types.end(), HitType::SideTouch), 0)
        << c.name << ": the side hit took the group's one hit";
  }
}

TEST_F(HitGenerationTest, PiecesOfASpecialPatternFlyToItsKeyAndThoseOfASimpleOneDoNot) {
  for (const std::string_view row : {"bbb", "bbbb"}) {
    MatchTestBoard board({row});
    const MatchData& matches = board.Detect();
    ASSERT_EQ(matches.CreatedMatches.size(), 1u);
    // Taken from the detected pattern, so the expectations below follow the detector's result and
    // not the length of the row.
    const bool simple = matches.CreatedMatches.front()->type == PatternType::Simple;
    board.System<HitGenerationSystem>().Update(0.02f);
    const HitData& hits = board.Frame<HitData>();
    ASSERT_EQ(hits.ItemStacksHitData.size(), row.size());
    for (const auto& hit : hits.ItemStacksHitData) {
      EXPECT_EQ(hit->HitCause, HitCause::Match);
      EXPECT_EQ(hit->IsPatternedMatch, !simple) << row;
      // Every piece of a special pattern is given the key slot (1, 0) as its destination,
      // including the piece that already stands there. Pieces of a simple pattern get none.
      EXPECT_EQ(hit->DestinationSlot, simple ? nullptr : &board.SlotAt({1, 0})) << row;
    }
    ASSERT_EQ(hits.SlotsHitData.size(), row.size());
    EXPECT_EQ(hits.SlotsHitData[0]->CauseSlots->size(), row.size()) << "every slot of the pattern";
  }
}

TEST_F(HitGenerationTest, AnExplosionBreaksTheNonStaticWallsOfTheSidesItPassesThrough) {
  struct Case {
    const char* name;
    std::vector<Side> sidesToExplode;
    bool isListed;
    bool isStatic;
    std::size_t wallHits;
  };
  // Two conditions must hold for a wall hit: the strike passes through the side the wall stands
  // on, and the level does not mark the wall as static.
  const std::vector<Case> cases = {
      {"through the wall's side", {Side::Top, Side::Right}, true, false, 1},
      {"through another side only", {Side::Top}, true, false, 0},
      {"a static wall of the level", {Side::Right}, true, true, 0},
      {"a wall the level does not list counts as breakable", {Side::Right}, false, false, 1},
  };
  for (const Case& c : cases) {
    MatchTestBoard board({".."});
    SlotAttachment& wall = board.AddWall({0, 0}, Side::Right);
    // The level's entry of the same id (the scope's walls all have id 0).
    WallAttachmentModel levelWall;
    // The level's entry is found by id, so it has to carry the id of the wall on the board for
    // isStatic to count.
    levelWall.id = wall.Model->id;
    levelWall.isStatic = c.isStatic;
    if (c.isListed) board.level.walls.push_back(levelWall);
    board.FinishBoard();

    std::vector<DelayedSlotHitData> strikes{Strike(board.SlotAt({0, 0}), 0.3f, c.sidesToExplode)};
    board.Frame<ExplosionActivationData>().ExplosionsHitData().emplace_back(std::move(strikes));
    board.System<HitGenerationSystem>().Update(0.02f);
    const auto& wallHits = board.Frame<HitData>().DelayedSlotAttachmentsHitData;
    ASSERT_EQ(wallHits.size(), c.wallHits) << c.name;
    if (c.wallHits == 1) {
      // The hit must name the very attachment that AddWall returned.
      EXPECT_EQ(wallHits[0].HitData.SlotAttachment.get(), &wall);
      EXPECT_FLOAT_EQ(wallHits[0].Delay, 0.3f) << "the strike's delay";
    }
  }
}

TEST_F(HitGenerationTest, BoosterStrikesAreOneGroupAndRainbowsStrikeInTheOrderTheyFired) {
  MatchTestBoard board({"bgr"});
  const auto a = board.StackAt({0, 0});
  const auto b = board.StackAt({1, 0});
  const auto c = board.StackAt({2, 0});
  auto& explosions = board.Frame<ExplosionActivationData>();
  // The rainbow at (2, 0) is written first and is expected to strike first, although its cell
  // comes last in the row. Both rainbows name b, which tests the limit across them.
  explosions.RainbowItemStacksToHit[&board.SlotAt({2, 0})] = {c, b};
  explosions.RainbowItemStacksToHit[&board.SlotAt({0, 0})] = {b, a};
  explosions.RainbowActivatedSlotsToCauses[&board.SlotAt({2, 0})] = {&board.SlotAt({2, 0})};
  // The booster and the second rainbow both aim at the piece in (0, 0). They are separate groups,
  // so it takes a delayed booster hit and an immediate rainbow hit.
  board.Frame<FrameBoosterData>().SlotsToHit = {Strike(board.SlotAt({0, 0}), 0.1f), Strike(board.SlotAt({0, 0}), 0.2f)};
  board.System<HitGenerationSystem>().Update(0.02f);

  const HitData& hits = board.Frame<HitData>();
  ASSERT_EQ(hits.DelayedItemStacksHitData.size(), 1u) << "two booster strikes on one piece: one group";
  EXPECT_EQ(hits.DelayedItemStacksHitData[0].ItemStackHitData->HitCause, HitCause::Booster);
  std::vector<std::shared_ptr<ItemStack>> struck;
  for (const auto& hit : hits.ItemStacksHitData) struck.push_back(hit->ItemStack);
  EXPECT_EQ(struck, (std::vector<std::shared_ptr<ItemStack>>{c, b, a})) << "b is struck once, by the first rainbow";
  // The slot of b is struck by both rainbows and is listed twice, giving c, b, b, a. Only the
  // rainbow at (2, 0) has an entry among the activated slots, so one own slot follows.
  ASSERT_EQ(hits.SlotsHitData.size(), 5u) << "four strikes, then the rainbow's own slot";
  EXPECT_EQ(hits.SlotsHitData.back()->Slot, &board.SlotAt({2, 0}));
  EXPECT_TRUE(hits.SlotsHitData[0]->CauseSlots->contains(&board.SlotAt({2, 0})));
}

TEST_F(HitGenerationTest, AHitTypeOutsideTheEnumerationIsAProgrammingError) {
  MatchTestBoard board({"b"});
  // The error is caught by hand, not with EXPECT_THROW, because its message must also name the
  // offending argument.
  try {
    board.System<HitGenerationSystem>().TryGenerateItemStackHit(board.StackAt({0, 0}), HitCause::Match,
                                                                static_cast<HitType>(5), false, nullptr, nullptr);
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("hitType"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tilvane::board
