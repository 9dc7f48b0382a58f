/*
 * Feeds hand-made matches to the system that turns a match into a special piece, then checks the
 * key cell, the creation sound and the list of pieces still waiting. Match writes a pattern into
 * the frame's record and Step lets the system read it and ends the frame, so Match has to come
 * first. A free key stack gets its piece in that same step. A locked one is kept as pending inside
 * the system across frames until it is free or has left the board.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/audio/AudioItems.h"
#include "board/model/core/MatchData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Pattern.h"
#include "board/systems/ExplosiveCreationSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/audio/AudioOutput.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

class ExplosiveCreationSystemTest : public tilvane::testing::HarnessTest {
 protected:
  // The item list holds pointers, so the model is handed to the board to own; a pointer to the
  // local would dangle once the constructor returns. The body runs after the members are built, so
  // the board is ready for use.
  ExplosiveCreationSystemTest() {
    ItemModel superBall = test::Plain(ItemType::SuperRainbowBall);
    superBall.parentItemType = ItemType::ExplosiveItem;
    superBall.isExplosive = true;
    superBall.explosionType = ExplosionType::SuperRainbowBall;
    board.items.allItems.push_back(&board.OwnItemModel(superBall));
  }

  ExplosiveCreationSystem& System() { return board.System<ExplosiveCreationSystem>(); }
  // A match of the kind keyed on the cell, as match detection records it.
  void Match(PatternType type, Int2 key) {
    // The list holds the key stack alone, whatever the kind: the piece made depends on the
    // pattern's type, not on the number of stacks matched.
    auto stacks = std::make_shared<Pattern::ItemStackList>();
    stacks->push_back(board.StackAt(key));
    board.Frame<MatchData>().CreatedMatches.push_back(
        std::make_shared<Pattern>(type, &board.SlotAt(key), std::move(stacks)));
  }
  // One step of the system, then the end of the frame.
  void Step() {
    System().Update(0.02f);
    board.EndFrame();
  }
  // Counts the plays of the creation clip since recording began, so tests compare it with a count
  // taken beforehand.
  std::size_t CreationSounds() {
    const app::AudioItems& items = board.Container().Resolve<app::AudioItems>();
    return audio::AudioOutput::Recorder().Count(audio::AudioEventType::Play,
                                                items.CoreSFX.explosiveItemGeneration->Clip->Name());
  }
  ItemType TopAt(Int2 coord) { return board.StackAt(coord)->Top()->Model()->itemType; }
  bool HasColoredItem(Int2 coord) { return board.StackAt(coord)->GetColoredItem() != nullptr; }

  // Must stay declared before the board. Members are built in this order and the board's bindings
  // refer to the manager; destruction runs in reverse, so the board goes first.
  live_events::SuperBallManager superBallManager;
  ExplosionTestBoard board{ExplosionTestBoard::NoThreeRows(), [this](di::DiContainer& c) {
                             c.Bind<live_events::SuperBallManager>().FromInstance(superBallManager);
                             c.BindInterfacesAndSelfTo<ExplosiveCreationSystem>().AsSingle();
                           }};
};

TEST_F(ExplosiveCreationSystemTest, EachPatternKindMakesItsPieceInTheMatchStepInPlaceOfTheBead) {
  struct Case {
    PatternType pattern;
    bool superBall;
    ItemType piece;
  };
  // The last two rows share the rainbow pattern and differ in the event's state alone, which
  // decides between the rainbow and the super ball.
  const Case cases[] = {{PatternType::PaperPlane, false, ItemType::PaperPlane},
                        {PatternType::VerticalRocket, false, ItemType::VerticalRocket},
                        {PatternType::HorizontalRocket, false, ItemType::HorizontalRocket},
                        {PatternType::Bomb, false, ItemType::Bomb},
                        {PatternType::Rainbow, false, ItemType::Rainbow},
                        {PatternType::Rainbow, true, ItemType::SuperRainbowBall}};
  std::int32_t x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pattern));
    superBallManager.SetEventState(c.superBall, {app::CoreLevelContext::Main}, 0, 0);
    // Each case uses its own column of row 4, from x = 0 to 5, so no case meets a piece made by an
    // earlier one.
    const Int2 key{x++, 4};
    const std::size_t soundsBefore = CreationSounds();
    Match(c.pattern, key);
    Step();
    EXPECT_EQ(TopAt(key), c.piece);
    EXPECT_FALSE(HasColoredItem(key));
    // A single item is left: the piece takes the bead's place and is not stacked on top of it.
    EXPECT_EQ(board.StackAt(key)->Items().size(), 1u);
    EXPECT_EQ(CreationSounds(), soundsBefore + 1);
  }
  EXPECT_TRUE(System().PendingExplosives().empty());
}

TEST_F(ExplosiveCreationSystemTest, TheSuperBallOfAnotherContextLeavesTheRainbow) {
  // The event is active, but for a context other than the Main one that gave the super ball above,
  // so the normal rainbow is made.
  superBallManager.SetEventState(true, {app::CoreLevelContext::MedalRace}, 0, 0);
  Match(PatternType::Rainbow, {2, 2});
  Step();
  EXPECT_EQ(TopAt({2, 2}), ItemType::Rainbow);
}

TEST_F(ExplosiveCreationSystemTest, SimplePatternsAndPatternsWithoutKeySlotCreateNothing) {
  const ItemModel* bead = board.StackAt({1, 1})->Top()->Model();
  Match(PatternType::Simple, {1, 1});
  // A bomb pattern would make a piece if it had a cell to put it on. Without a key slot it is
  // neither created nor kept as pending.
  board.Frame<MatchData>().CreatedMatches.push_back(std::make_shared<Pattern>(
      PatternType::Bomb, nullptr, std::make_shared<Pattern::ItemStackList>()));
  const std::size_t soundsBefore = CreationSounds();
  Step();
  EXPECT_EQ(board.StackAt({1, 1})->Top()->Model(), bead);
  EXPECT_EQ(CreationSounds(), soundsBefore);
  EXPECT_TRUE(System().PendingExplosives().empty());
}

TEST_F(ExplosiveCreationSystemTest, ALockedKeyStackGetsTheBombInTheFirstStepItIsFree) {
  ItemStack& key = *board.StackAt({3, 3});
  key.Lock(LockCause::Hit);
  const std::size_t soundsBefore = CreationSounds();
  Match(PatternType::Bomb, {3, 3});
  // Two steps under the lock show that the request outlives the frame of its match and is not
  // entered a second time.
  Step();
  Step();
  EXPECT_TRUE(HasColoredItem({3, 3}));
  EXPECT_EQ(CreationSounds(), soundsBefore);
  ASSERT_EQ(System().PendingExplosives().size(), 1u);
  EXPECT_EQ(System().PendingExplosives()[0].Slot, &board.SlotAt({3, 3}));

  key.Unlock();
  Step();
  EXPECT_EQ(TopAt({3, 3}), ItemType::Bomb);
  EXPECT_FALSE(HasColoredItem({3, 3}));
  EXPECT_EQ(CreationSounds(), soundsBefore + 1);
  EXPECT_TRUE(System().PendingExplosives().empty());
  // One more step after the creation: a request left behind would make a second bomb and raise the
  // sound count again.
  Step();
  EXPECT_EQ(CreationSounds(), soundsBefore + 1);
}

TEST_F(ExplosiveCreationSystemTest, AKeyStackThatLeavesTheBoardBeforeItFreesCreatesNothing) {
  // Holds its own share of the stack, so it can still be inspected after it has left its cell.
  std::shared_ptr<ItemStack> key = board.StackAt({3, 3});
  key->Lock(LockCause::Hit);
  Match(PatternType::VerticalRocket, {3, 3});
  Step();
  ASSERT_EQ(System().PendingExplosives().size(), 1u);

  // Destroyed before it is unlocked, so the system next meets a stack that is free but no longer
  // on the board. The request has to be dropped then, or it would wait for ever.
  key->Destroy();
  key->Unlock();
  const std::size_t soundsBefore = CreationSounds();
  Step();
  EXPECT_FALSE(board.SlotAt({3, 3}).CurrentItemStack);
  EXPECT_TRUE(System().PendingExplosives().empty());
  EXPECT_EQ(CreationSounds(), soundsBefore);
  // The stack that left is not altered either: it still has its one coloured item and received no
  // rocket.
  EXPECT_EQ(key->Items().size(), 1u);
  EXPECT_NE(key->GetColoredItem(), nullptr);
}

}  // namespace
}  // namespace tilvane::board
