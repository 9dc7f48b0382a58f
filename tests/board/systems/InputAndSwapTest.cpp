/*
 * Runs player input through to counted moves on a row of four cells. CommandFactory turns a
 * payload into a command, InputSystem queues it, and its Update carries it out by writing requests
 * into the frame's UserActionData or FrameBoosterData. The swap, restoration and move-counting
 * systems then work on the same user actions in that order. Frame data lasts until
 * FrameDataContainer is cleared, so tests that take several steps clear it in between. Locks on
 * stacks, cells or the whole board decide which commands get through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/GloveInputCommand.h"
#include "board/model/core/HammerInputCommand.h"
#include "board/model/core/SledgehammerInputCommand.h"
#include "board/model/core/SwapInputCommand.h"
#include "board/model/core/TapInputCommand.h"
#include "board/systems/BoosterActivationHandler.h"
#include "board/systems/InputSystem.h"
#include "board/systems/SwapRestorationSystem.h"
#include "board/systems/SwapSystem.h"
#include "board/systems/UserActionManagementSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board/testing/TestSecurity.h"
#include "board_view/SwapPresentationHandler.h"
#include "level_scene/BoosterUIHandler.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

// A row of four cells with the input systems, the commands and the booster switch.
class InputAndSwapTest : public tilvane::testing::HarnessTest {
 protected:
  InputAndSwapTest() : prefs(testing::TestSecurity(), nullptr) {
    di::DiContainer& c = scope.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.BindInterfacesAndSelfTo<level::BoosterUIHandler>().AsSingle();
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<board_view::SwapPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<InputSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<SwapSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<SwapRestorationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<UserActionManagementSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<BoosterActivationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<CommandFactory>().AsSingle();
    // Each command is bound under its input type as the id, and that id selects the command to
    // create. None has no binding, and asking for it raises an error.
    c.BindFactory<Command::Factory>().To<SwapInputCommand>().WithId(InputCommandType::Swap);
    c.BindFactory<Command::Factory>().To<TapInputCommand>().WithId(InputCommandType::Tap);
    c.BindFactory<Command::Factory>().To<GloveInputCommand>().WithId(InputCommandType::Glove);
    c.BindFactory<Command::Factory>().To<HammerInputCommand>().WithId(InputCommandType::Hammer);
    c.BindFactory<Command::Factory>().To<SledgehammerInputCommand>().WithId(InputCommandType::Sledgehammer);
    // The started-level test expects to find this context in the saved game data.
    meta.CoreLevelContext = app::CoreLevelContext::NL;
    scope.AddBlock(0, 0, 4, 1);
    scope.FinishBoard();
    bead = &scope.OwnItemModel(Model(ItemType::BlueBead, false));
    bomb = &scope.OwnItemModel(Model(ItemType::Bomb, true));
    // All four beads are alike, yet nothing in Step detects matches, so swapping two of them
    // counts as a swap without a match and is undone.
    for (int x = 0; x < 4; ++x) Put(x, *bead);
    // The systems are initialised by hand, in the order in which Step updates them.
    input().Initialize();
    scope.Get<SwapSystem>().Initialize();
    scope.Get<SwapRestorationSystem>().Initialize();
    scope.Get<UserActionManagementSystem>().Initialize();
  }
  static ItemModel Model(ItemType type, bool explosive) {
    ItemModel model;
    model.itemType = type;
    model.isSwappable = true;
    // A piece is either matchable or explosive here, never both, so a swapped bomb can count as a
    // move only through being special.
    model.isMatchable = !explosive;
    model.isExplosive = explosive;
    model.layer = 1;
    return model;
  }
  void Put(int x, const ItemModel& model) {
    // CreateItemStack takes a list of models, from the bottom of the stack to its top or just one
    // as here. The new stack replaces whatever the cell held.
    const ItemModel* models[] = {&model};
    At(x).SetCurrentItemStack(ItemStack::CreateItemStack(models));
  }
  Slot& At(int x) { return scope.Slots().Get({x, 0}); }
  InputSystem& input() { return scope.Get<InputSystem>(); }
  CommandFactory& commands() { return scope.Get<CommandFactory>(); }
  UserActionData& actions() { return scope.Frame<UserActionData>(); }
  // Only queues the swap. The command carries the stack and a direction, and nothing moves until
  // the next Step.
  void Swap(int x, Side direction) {
    input().Apply(commands().CreateCommand(
        InputCommandType::Swap, {{Keys::ItemStack, At(x).CurrentItemStack}, {Keys::Direction, direction}}));
  }
  // Input, swap, restoration and move counting, as the board step runs them.
  void Step() {
    // Each system reads what the one before it wrote: requests become executed swaps, those
    // without effect are swapped back, and only then are moves counted. Counting before
    // restoration would take an undone swap for a move.
    input().Update(0.1f);
    scope.Get<SwapSystem>().Update(0.1f);
    scope.Get<SwapRestorationSystem>().Update(0.1f);
    scope.Get<UserActionManagementSystem>().Update(0.1f);
  }

  // Declared ahead of scope, so these objects are built before the container that is given them
  // and destroyed after it.
  storage::PlayerPrefsManager prefs;
  app::CoreMetaData meta;
  app::Match3PresentationParameters presentation;
  testing::BoardTestScope scope{4, 1};
  const ItemModel* bead = nullptr;
  const ItemModel* bomb = nullptr;
};

TEST_F(InputAndSwapTest, CommandsAreMadeOnlyFromAPayloadTheyCanRead) {
  try {
    commands().CreateCommand(InputCommandType::None, {});
    FAIL() << "None is no command";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
  }
  // The missing direction is noticed when the command is created, before Apply can be reached,
  // which is why the queue stays empty.
  EXPECT_THROW(commands().CreateCommand(InputCommandType::Swap, {{Keys::ItemStack, At(0).CurrentItemStack}}),
               std::out_of_range);
  EXPECT_EQ(input().QueuedCommands(), 0u) << "a swap without a direction queues nothing";
}

TEST_F(InputAndSwapTest, TapsAndHammersRecordOnlyWhatTheirTargetAllows) {
  At(1).CurrentItemStack->Lock(LockCause::Gravity);
  // Looks up the stack in cell 1 at each call, so the same tap can be tried while the stack is
  // locked and again once it is free.
  auto tap = [&] { input().Apply(commands().CreateCommand(InputCommandType::Tap, {{Keys::ItemStack, At(1).CurrentItemStack}})); };
  tap();
  input().Update(0.1f);
  EXPECT_TRUE(actions().RequestedTaps.empty()) << "a tap on a stack that is still falling";
  At(1).CurrentItemStack->Unlock();
  tap();
  input().Update(0.1f);
  // Exactly one tap: the refused one was dropped and did not wait in the queue for the stack to be
  // unlocked.
  EXPECT_EQ(actions().RequestedTaps.size(), 1u);

  At(2).DetachItemStack();
  auto& boosters = scope.Frame<FrameBoosterData>();
  // Both boosters aim at the same emptied cell and run in one Update, so only their own rules
  // explain the different results.
  input().Apply(commands().CreateCommand(InputCommandType::Sledgehammer, {{Keys::Slot, &At(2)}}));
  input().Apply(commands().CreateCommand(InputCommandType::Hammer, {{Keys::Slot, &At(2)}}));
  input().Update(0.1f);
  EXPECT_TRUE(boosters.SledgehammerTargets.empty()) << "a sledgehammer needs a piece";
  EXPECT_EQ(boosters.HammerTargets.size(), 1u) << "a hammer strikes an empty cell too";
}

TEST_F(InputAndSwapTest, SwapsThatShareACellOrMeetATutorialLockAreSkipped) {
  // The first swap takes cells 0 and 1, the second cells 1 and 2. Both are queued for the same
  // step, and the earlier one wins the shared cell.
  Swap(0, Side::Right);
  Swap(1, Side::Right);
  Step();
  EXPECT_EQ(scope.Get<board_view::SwapPresentationHandler>().HandledSwaps, 1) << "the second shares cell (1,0)";
  EXPECT_EQ(scope.Get<board_view::SwapPresentationHandler>().RestoredSwaps, 1) << "no match: swapped back";
  EXPECT_EQ(actions().Moves(), 0);

  // Drops the first step's actions so that they are not read again. The handler's counters are not
  // frame data, so HandledSwaps is still 1 below.
  scope.Get<FrameDataContainer>().Clear();
  // The lock is on the partner cell, not on the one the swap starts from; either end is enough to
  // stop it.
  At(3).InputLockState.LockBy(LockCause::Tutorial);
  Swap(2, Side::Right);
  Step();
  EXPECT_EQ(scope.Get<board_view::SwapPresentationHandler>().HandledSwaps, 1);
  EXPECT_TRUE(At(2).IsFullyFree()) << "a skipped swap locks nothing";
}

TEST_F(InputAndSwapTest, ASpecialPieceSwappedWithoutAMatchIsOneMoveAndMarksTheLevelStarted) {
  Put(0, *bomb);
  // Kept so that the test can recognise the same stack after it has moved to cell 1.
  const std::shared_ptr<ItemStack> bombStack = At(0).CurrentItemStack;
  int writes = 0;
  // The gate sees saves of every database model, so the count is narrowed to the core game data by
  // address.
  storage::DatabaseModelBase::SetSaveGate([&](const storage::DatabaseModelBase& saved) {
    if (&saved == prefs.CoreGameData) ++writes;
    return true;
  });
  Swap(0, Side::Right);
  Step();
  // The gate is static and its lambda refers to the local counter, so it must be taken off before
  // the test ends.
  storage::DatabaseModelBase::SetSaveGate({});
  EXPECT_EQ(writes, 1) << "the mark and the level's context reach the device as one record";
  EXPECT_EQ(actions().Moves(), 1);
  EXPECT_EQ(At(1).CurrentItemStack, bombStack) << "not swapped back";
  EXPECT_TRUE(At(0).IsFullyFree() && At(1).IsFullyFree());
  EXPECT_TRUE(prefs.CoreGameData->HasStartedLevel());
  EXPECT_EQ(prefs.CoreGameData->StartedLevelContext(), app::CoreLevelContext::NL);
}

// On a quiet board the swap, restoration and move-counting systems sleep, and the end of the step leaves them
// asleep; whatever is written to the player's actions wakes all three for the step that reads it.
TEST_F(InputAndSwapTest, TheSwapSystemsSleepUntilThePlayersActionsAreWritten) {
  const GameplaySystem* systems[] = {&scope.Get<SwapSystem>(), &scope.Get<SwapRestorationSystem>(),
                                     &scope.Get<UserActionManagementSystem>()};
  auto asleep = [&] {
    int count = 0;
    for (const GameplaySystem* system : systems) count += system->IsAsleep() ? 1 : 0;
    return count;
  };
  const std::shared_ptr<ItemStack> stack = At(0).CurrentItemStack;
  // One write goes the full way through the input and two go straight into the action lists. Each
  // of them must wake all three systems, also those with nothing to do for that kind of action.
  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"a swap through the input", [&] {
         Swap(0, Side::Right);
         input().Update(0.1f);
       }},
      {"an executed swap",
       [&] { actions().ExecutedSwaps.push_back(std::make_shared<ExecutedSwapData>(&At(2), &At(3))); }},
      {"a tap that fired", [&] { actions().SuccessfulTaps.push_back(stack); }},
  };
  for (const auto& [what, write] : writes) {
    // Clearing, stepping without input and clearing again gives a quiet board. The second clear
    // stands for the end of a step and must not wake anything.
    scope.Get<FrameDataContainer>().Clear();
    Step();
    scope.Get<FrameDataContainer>().Clear();
    ASSERT_EQ(asleep(), 3) << what;
    write();
    // Checked before Step, so the write itself has to do the waking.
    EXPECT_EQ(asleep(), 0) << what;
    Step();
  }
}

TEST_F(InputAndSwapTest, BoostersAreRefusedWhileTheBoardInputIsLocked) {
  auto& handler = scope.Get<BoosterActivationHandler>();
  auto& booster = scope.Session<SessionBoosterData>();
  scope.Session<SessionInputData>().AddLockedBy(LockCause::LevelStop);
  handler.ActiveBooster(Booster::Hammer);
  EXPECT_EQ(booster.ActiveBooster, Booster::None);
  EXPECT_EQ(scope.Get<level::BoosterUIHandler>().ShownBooster, level::BoosterUIHandler::NoBooster);

  // With the lock gone, the same call is accepted, so the lock alone caused the refusal.
  scope.Session<SessionInputData>().Clear();
  handler.ActiveBooster(Booster::Hammer);
  EXPECT_EQ(booster.ActiveBooster, Booster::Hammer);
  // The booster goes off as soon as the event is raised; no Step is needed.
  scope.Session<GameplayEventsData>().OnLevelFinished.Invoke();
  EXPECT_EQ(booster.ActiveBooster, Booster::None) << "the level's stop switches it off";
}

TEST_F(InputAndSwapTest, ALockedBoardDropsCommands) {
  // Queued while the board is still open, unlike the second swap, which arrives under the lock.
  // This covers both places where a command can be dropped.
  Swap(0, Side::Right);
  scope.Session<SessionInputData>().AddLockedBy(LockCause::RegionChanging);
  Swap(1, Side::Right);
  EXPECT_EQ(input().QueuedCommands(), 1u) << "dropped at once while locked";
  Step();
  EXPECT_TRUE(actions().RequestedSwaps.empty());
  EXPECT_EQ(scope.Get<board_view::SwapPresentationHandler>().HandledSwaps, 0) << "queued ones go at the next step";
}

}  // namespace
}  // namespace tilvane::board
