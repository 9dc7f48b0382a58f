/*
 * Drives the generation system on a column of two cells whose top cell, (0, 1), holds the
 * generator. A test sets colours, limits or generator lists on the fixture, calls Start to build
 * gravity and generation with a fixed seed, then asks for pieces one at a time and compares their
 * kinds. Everything acts on one scope, so run lengths, limits and cell contents carry over from
 * one generation to the next within a test. The parameterised tests predict each piece with a
 * second random generator started from the same seed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/model/core/ItemGenerationData.h"
#include "platform/core/Random.h"
#include "board/model/entities/Slot.h"
#include "board/systems/PipelineScope.h"
#include "live_events/season_pass/PassRig.h"

namespace tilvane::board {
namespace {

using testing::PipelineScope;

// One generator on top of a column of two; each generated stack is taken away again, as gravity would.
class ItemGenerationSystemTest : public ::testing::Test {
 protected:
  ItemGenerationSystemTest() {
    for (ItemModel* model : {&red, &blue, &seasonPassPiece}) scope.board.items.allItems.push_back(model);
    scope.board.items.beads = {&red, &blue};
    // An add-on lies on a bead instead of filling a cell alone, so a generation that brings one
    // yields two items: the bead at index 0 and the piece at index 1.
    seasonPassPiece.isItemAddOn = seasonPassPiece.hasGenerationPriority = true;
    seasonPassPiece.visualSortingOrder = 50;
    scope.AddBlock(1, 2);
    generatorModel.type = SlotAttachmentType::Generator;
    Top().Attach(std::make_shared<SlotAttachment>(generatorModel));
    scope.board.FinishBoard();
    scope.board.level.beadColors = {BeadColor::Red, BeadColor::Blue};
  }
  // The repeat limit is in the configuration before the systems start; the seed follows, because
  // the system must exist to take it.
  void Start(std::int32_t maxRepeats = 3) {
    scope.ddaManager.itemGeneratorConfig.maxNumberOfRepeatingItems = maxRepeats;
    scope.Start<GravitySystem, ItemGenerationSystem>();
    scope.board.Get<ItemGenerationSystem>().SeedRandom(7);
  }
  Slot& Top() { return scope.board.Slots().Get({0, 1}); }
  // Generates once and takes the new stack away; the kinds of its items, bottom first.
  std::vector<ItemType> GenerateOnce() {
    // The system is updated by hand here, so the previous generation's stacks are cleared by hand
    // too.
    scope.board.Frame<ItemGenerationData>().Clear();
    scope.board.Get<ItemGenerationSystem>().Update(1.0f / 60.0f);
    std::vector<ItemType> kinds;
    if (!Top().CurrentItemStack) return kinds;
    for (const auto& item : Top().CurrentItemStack->Items()) kinds.push_back(item->Model()->itemType);
    // Destroying the stack also empties the cell. If it stayed, the next call would find the slot
    // occupied and generate nothing.
    Top().CurrentItemStack->Destroy();
    return kinds;
  }
  // Keeps only the bottom item of each generation. A generation that yields nothing fails the size
  // check but does not stop the loop, so the result can be shorter than count.
  std::vector<ItemType> Sequence(int count) {
    std::vector<ItemType> sequence;
    for (int i = 0; i < count; ++i) {
      const std::vector<ItemType> kinds = GenerateOnce();
      EXPECT_EQ(kinds.size(), 1u);
      if (!kinds.empty()) sequence.push_back(kinds.front());
    }
    return sequence;
  }
  // 500 seeded generations from two colours.
  void ExpectRunsWithin(std::int32_t setting, int longestAllowed) {
    Start(setting);
    const std::vector<ItemType> sequence = Sequence(500);
    EXPECT_LE(LongestRun(sequence), longestAllowed);
    // An empty sequence has a longest run of 0 and would pass the bound above, so both colours
    // must also turn up.
    EXPECT_NE(std::count(sequence.begin(), sequence.end(), ItemType::RedBead), 0);
    EXPECT_NE(std::count(sequence.begin(), sequence.end(), ItemType::BlueBead), 0);
  }
  // Red, Red, Blue gives runs of 1, 2 and 1, so the result is 2; an empty sequence gives 0.
  static int LongestRun(const std::vector<ItemType>& sequence) {
    int longest = 0;
    int run = 0;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      run = i > 0 && sequence[i] == sequence[i - 1] ? run + 1 : 1;
      longest = std::max(longest, run);
    }
    return longest;
  }

  ItemModel red = test::Bead(BeadColor::Red, ItemType::RedBead);
  ItemModel blue = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel seasonPassPiece = test::Plain(ItemType::SeasonPassItem);
  GeneratorAttachmentModel generatorModel;
  // Declared after the models so that it is destroyed before them: the board's item lists hold
  // plain pointers to them.
  PipelineScope scope;
};

TEST_F(ItemGenerationSystemTest, WithThreeRepeatsAllowedNoFourInARow) { ExpectRunsWithin(3, 3); }
TEST_F(ItemGenerationSystemTest, WithOneRepeatAllowedNoKindComesTwiceInARow) { ExpectRunsWithin(1, 1); }
// Taken literally, a limit of 0 would forbid even a single piece; the longest run must be the same
// as with 1.
TEST_F(ItemGenerationSystemTest, ARemoteSettingBelowOneActsAsOne) { ExpectRunsWithin(0, 1); }

// From the second piece on, each red bead breaks the limit of 1, yet the cell must still be
// filled. Blue stays in the bead family, so it is the level's colour list that keeps it out.
TEST_F(ItemGenerationSystemTest, AOneColourLevelKeepsRefillingPastTheRepetitionLimit) {
  scope.board.level.beadColors = {BeadColor::Red};
  Start(1);
  const std::vector<ItemType> sequence = Sequence(20);
  EXPECT_EQ(sequence, std::vector<ItemType>(20, ItemType::RedBead));
}

TEST_F(ItemGenerationSystemTest, SeasonPassPiecesComeOnlyWhileThePassRunsEachOnABead) {
  ItemGenerationInfo info(ItemType::SeasonPassItem);
  // At most 60 pieces can come in the second loop, so neither limit of 100 can be what holds them
  // back.
  info.maximumConcurrent = 100;
  info.total = 100;
  info.generationWeight = 1;
  info.layer = -1;
  scope.board.level.itemsGenerationInfo = {info};
  Start();
  for (int i = 0; i < 30; ++i) EXPECT_EQ(GenerateOnce().size(), 1u) << "the pass is not running";

  // The pass begins after the system has started, so a running system has to notice it.
  live_events::testing::PassRig<live_events::SeasonPassManager> pass{scope.seasonPass,
                                                                     live_events::testing::AllLevelContexts()};
  ASSERT_TRUE(pass.Start());
  int withPiece = 0;
  for (int i = 0; i < 60; ++i) {
    const std::vector<ItemType> kinds = GenerateOnce();
    if (kinds.size() == 2) {
      ++withPiece;
      EXPECT_TRUE(kinds[0] == ItemType::RedBead || kinds[0] == ItemType::BlueBead);
      EXPECT_EQ(kinds[1], ItemType::SeasonPassItem);
    }
  }
  // The lower bound shows that pieces do come, the upper one that at least one of the 60
  // generations went without.
  EXPECT_GT(withPiece, 10);
  EXPECT_LT(withPiece, 60) << "a piece needs one or two other generations since the last";
}

TEST_F(ItemGenerationSystemTest, SpecialPiecesRespectTheirConcurrentAndTotalLimits) {
  ItemGenerationInfo info(ItemType::SeasonPassItem);
  info.maximumConcurrent = 1;
  info.total = 2;
  info.generationWeight = 1;
  scope.board.level.itemsGenerationInfo = {info};
  live_events::testing::PassRig<live_events::SeasonPassManager> pass{scope.seasonPass,
                                                                     live_events::testing::AllLevelContexts()};
  ASSERT_TRUE(pass.Start());
  Start();
  // This item never stood on the board. It is reported in place of the generated piece, so the
  // tracker has to count by kind and not by identity.
  auto collected = std::make_shared<Item>(seasonPassPiece, 1);
  // Pieces generated stay on the board as far as the tracker knows, until a destruction reports one.
  auto piecesIn40 = [&](bool oneCollectedFirst) {
    auto& destroyed = scope.board.Frame<HitData>().DestroyedItems;
    if (oneCollectedFirst) destroyed.push_back(collected);
    int pieces = 0;
    for (int i = 0; i < 40; ++i) {
      pieces += GenerateOnce().size() == 2;
      // Cleared after each generation so that one collected piece is reported once, not 40 times.
      destroyed.clear();
    }
    return pieces;
  };
  // The three calls build on each other. The first leaves one piece counted on the board and one
  // of the total used; the second reports it collected, which makes room for the last of the two;
  // the third makes room again, but the total is used up.
  EXPECT_EQ(piecesIn40(false), 1) << "one on the board at a time";
  EXPECT_EQ(piecesIn40(true), 1) << "the first was collected";
  EXPECT_EQ(piecesIn40(true), 0) << "the level's total of 2 is spent";
}

TEST_F(ItemGenerationSystemTest, InitialItemsComeFirstInOrder) {
  // Changed after the constructor attached the generator, so the test relies on the attachment
  // still reading this model.
  generatorModel.initialItems = {{ItemType::BlueBead, 2, -1}, {ItemType::RedBead, 1, -1}};
  Start();
  const std::vector<ItemType> sequence = Sequence(3);
  EXPECT_EQ(sequence, (std::vector<ItemType>{ItemType::BlueBead, ItemType::BlueBead, ItemType::RedBead}));
}

TEST_F(ItemGenerationSystemTest, TheNewStackStartsOneSlotUpstreamAndIsHandedToGravity) {
  Start();
  scope.board.Get<ItemGenerationSystem>().Update(1.0f / 60.0f);
  ASSERT_TRUE(Top().HasItemStack());
  // The stack already belongs to slot (0, 1), but its position is one cell higher, at y = 1 + 1 =
  // 2, which leaves gravity a fall to carry out.
  EXPECT_EQ(Top().CurrentItemStack->Position, (engine::Vector2{0.0f, 2.0f}));
  const auto& generated = scope.board.Frame<ItemGenerationData>().GeneratedItemStacks;
  ASSERT_EQ(generated.size(), 1u);
  EXPECT_EQ(generated[0], Top().CurrentItemStack);
  scope.board.Get<GravitySystem>().Update(1.0f / 60.0f);
  EXPECT_TRUE(Top().CurrentItemStack->IsLockedBy(LockCause::Gravity)) << "falls into its generator slot";
}

TEST_F(ItemGenerationSystemTest, NothingIsGeneratedWhereTheSlotCannotPassAPieceOn) {
  TileModel solid = test::TileOf(TileType::Ceramic);
  Start();
  struct Case {
    const char* what;
    bool occupied;
    bool locked;
    bool solidTile;
  };
  // The cases share one board and the tile is not removed afterwards, so the tile case has to stay
  // last.
  for (const Case& c : {Case{"occupied", true, false, false}, Case{"locked", false, true, false},
                        Case{"under a tile that holds nothing and lets nothing through", false, false, true}}) {
    if (c.occupied) scope.Put({0, 1}, {&red});
    if (c.locked) Top().Lock(LockCause::Shuffle);
    if (c.solidTile) {
      Top().AddTile(solid);
      scope.Put({0, 0}, {&red});  // nothing could fall through either
    }
    // Compared with the earlier stack and not with null, since the occupied case starts with one.
    // The copied pointer keeps that stack alive, so a new one cannot take its address.
    const auto before = Top().CurrentItemStack;
    scope.board.Get<ItemGenerationSystem>().Update(1.0f / 60.0f);
    EXPECT_EQ(Top().CurrentItemStack, before) << c.what;
    if (Top().CurrentItemStack) Top().CurrentItemStack->Destroy();
    Top().Unlock();
  }
}

// Steps with every generator cell full pass over the generators; however the cell is emptied afterwards, the next
// step refills it.
TEST_F(ItemGenerationSystemTest, ACellEmptiedAfterStepsWithEveryGeneratorFullIsRefilledInTheNextStep) {
  Start();
  struct Case {
    const char* how;
    void (*empty)(Slot& top, Slot& below);
  };
  for (const Case& c : {Case{"its stack destroyed", [](Slot& top, Slot&) { top.CurrentItemStack->Destroy(); }},
                        Case{"its stack taken", [](Slot& top, Slot&) { top.TakeItemStack(); }},
                        Case{"its stack handed on", [](Slot& top, Slot& below) { top.HandItemStackTo(below); }}}) {
    // The first step fills the cell if it is empty; the later ones find it full.
    for (int step = 0; step < 3; ++step) scope.board.Get<ItemGenerationSystem>().Update(1.0f / 60.0f);
    ASSERT_TRUE(Top().HasItemStack()) << c.how;
    Slot& below = scope.board.Slots().Get({0, 0});
    // Handing the stack on needs a free cell below, and an earlier case must not leave one
    // occupied.
    if (below.CurrentItemStack) below.CurrentItemStack->Destroy();
    c.empty(Top(), below);
    ASSERT_FALSE(Top().HasItemStack()) << c.how;
    scope.board.Get<ItemGenerationSystem>().Update(1.0f / 60.0f);
    EXPECT_TRUE(Top().HasItemStack()) << c.how;
  }
}

// A generator of the general bead kind: the catalogue draws a member of the family from the shared numbers, and a
// coloured member is then given one of the level's colours with a second draw. The pieces and the draws must be those
// of that rule however the members and colours are set, so a twin of the shared numbers tells each piece in advance.
struct FamilyCase {
  const char* what;
  bool withUncolouredMember;
  std::vector<BeadColor> colours;
};

// GoogleTest finds this function by the argument's type and prints the case's words instead of the
// bytes of the struct.
void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.what; }

class BeadFamilyGenerationTest : public ItemGenerationSystemTest, public ::testing::WithParamInterface<FamilyCase> {
 protected:
  ItemModel cherry = test::Plain(ItemType::Cherry);
};

TEST_P(BeadFamilyGenerationTest, EachPieceIsTheMemberAndColourTheSharedDrawsGive) {
  const FamilyCase& c = GetParam();
  if (c.withUncolouredMember) scope.board.items.beads.push_back(&cherry);
  scope.board.level.beadColors = c.colours;
  generatorModel.generatorItems = {{ItemType::Bead, 1, -1}};
  // The prediction below knows no repeat limit: with one colour it is 300 blue beads in a row, far
  // past the 9 set here.
  Start(9);
  const std::vector<const ItemModel*> members = scope.board.items.beads;
  const std::uint64_t seed = 4242;
  // Seeded after Start, so nothing drawn while the systems start can shift the shared numbers
  // against the twin.
  core::Random::InitState(seed);
  core::RandomGenerator twin(seed);
  std::vector<ItemType> expected;
  for (int i = 0; i < 300; ++i) {
    // The member draw comes first, and its upper bound is exclusive: with cherry added the indices
    // are 0 to 2. Swapping it with the colour draw would change the whole prediction.
    const ItemModel* member = members[static_cast<std::size_t>(twin.Range(0, static_cast<int>(members.size())))];
    // Without a colour to give, the member keeps its own kind and no second draw is made, so red
    // and blue beads still come when the level lists no colours.
    if (member->color == BeadColor::None || c.colours.empty()) {
      expected.push_back(member->itemType);
      continue;
    }
    // A single colour is taken without a draw.
    const BeadColor colour = c.colours.size() == 1 ? c.colours.front()
                                                   : c.colours[static_cast<std::size_t>(
                                                         twin.Range(0, static_cast<int>(c.colours.size())))];
    expected.push_back(colour == BeadColor::Red ? ItemType::RedBead : ItemType::BlueBead);
  }
  EXPECT_EQ(Sequence(300), expected) << c.what;
  // With one colour all 300 pieces are blue whatever is drawn, so only the next raw number can
  // reveal a draw too many or too few.
  EXPECT_EQ(core::Random::Shared().NextU64(), twin.NextU64()) << c.what << ": no draw more or less";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeadFamilyGenerationTest,
    ::testing::Values(FamilyCase{"every member coloured", false, {BeadColor::Red, BeadColor::Blue}},
                      FamilyCase{"one colour", false, {BeadColor::Blue}},
                      FamilyCase{"a member without a colour", true, {BeadColor::Red, BeadColor::Blue}},
                      FamilyCase{"no level colours", false, {}},
                      FamilyCase{"no level colours and a member without one", true, {}}));

}  // namespace
}  // namespace tilvane::board
