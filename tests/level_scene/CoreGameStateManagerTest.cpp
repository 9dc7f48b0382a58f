#include "level_scene/CoreGameStateManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/IStateEntity.h"
#include "platform/di/Context.h"
#include "support/JournalState.h"

namespace tilvane::level {
namespace {

using tilvane::testing::JournalState;

class CoreGameStateManagerTest : public ::testing::Test {
 protected:
  // Names are placed by enum value, from Creation at 1 to Lose at 6. Slot 0 belongs to None, which
  // has no state, so loops over the states start at 1.
  CoreGameStateManagerTest() {
    const std::array<const char*, 7> names{"", "Creation", "ShowRegions", "WaitForStart", "Gameplay", "Win", "Lose"};
    for (std::size_t i = 1; i < states.size(); ++i) {
      states[i].journal = &journal;
      states[i].name = names[i];
    }
  }

  // The enum value is used directly as an index, so reordering GameState means reordering the
  // names too.
  JournalState& State(board::GameState state) { return states[static_cast<std::size_t>(state)]; }

  // Binds every state but `missing`, and lets Start run the manager's own initialisation.
  CoreGameStateManager& Start(board::GameState missing = board::GameState::None) {
    di::DiContainer& c = context.Container();
    for (std::size_t i = 1; i < states.size(); ++i) {
      // With the default of None, whose value is 0, this never matches and all six states are
      // bound.
      if (static_cast<board::GameState>(i) == missing) continue;
      c.Bind<app::IStateEntity>().WithId(static_cast<board::GameState>(i)).FromInstance(states[i]);
    }
    c.BindInterfacesAndSelfTo<CoreGameStateManager>().AsSingle();
    context.Start();
    return c.Resolve<CoreGameStateManager>();
  }

  std::vector<std::string> journal;
  // The context comes last, so it is destroyed before the states it refers to, and the states
  // before the journal they point at.
  std::array<JournalState, 7> states;
  di::Context context;
};

// The level start as the real states chain it: Creation moves on at the end of its own entry, the region
// intro's completion enters WaitForStart, and closing the goal popup disposes WaitForStart, whose exit step
// enters Gameplay while no state is current.
TEST_F(CoreGameStateManagerTest, LevelStartNestsInsideInitialisationAndTheGoalPopupsCloseEntersGameplay) {
  // The handlers capture this pointer by reference and read it only when they run, so it may still
  // be null while they are being set up.
  CoreGameStateManager* manager = nullptr;
  State(board::GameState::Creation).onEnter = [&] { manager->ChangeState(board::GameState::ShowRegions); };
  State(board::GameState::ShowRegions).onEnter = [&] { manager->ChangeState(board::GameState::WaitForStart); };
  State(board::GameState::WaitForStart).onLeave = [&] { manager->ChangeState(board::GameState::Gameplay); };
  di::DiContainer& c = context.Container();
  for (std::size_t i = 1; i < states.size(); ++i) {
    c.Bind<app::IStateEntity>().WithId(static_cast<board::GameState>(i)).FromInstance(states[i]);
  }
  c.BindInterfacesAndSelfTo<CoreGameStateManager>().AsSingle();
  // The container injects before it initialises, so the states can reach the manager in time.
  manager = c.TryResolve<CoreGameStateManager>();
  // Must follow the resolve above: Creation is entered during this call, and its handler goes
  // through the manager pointer.
  context.Start();

  EXPECT_EQ(manager->CurrentState(), board::GameState::WaitForStart);
  EXPECT_EQ(manager->PreviousState(), board::GameState::ShowRegions);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Creation", "leave Creation", "enter ShowRegions",
                                               "leave ShowRegions", "enter WaitForStart"}));

  journal.clear();
  manager->DisposeState(board::GameState::WaitForStart);
  // WaitForStart is left once, even though its exit handler asks for a change of state while that
  // exit is still running.
  EXPECT_EQ(journal, (std::vector<std::string>{"leave WaitForStart", "enter Gameplay"}));
  EXPECT_EQ(manager->CurrentState(), board::GameState::Gameplay);
  EXPECT_EQ(manager->PreviousState(), board::GameState::WaitForStart);

  journal.clear();
  manager->DisposeState(board::GameState::WaitForStart);  // no longer current: nothing
  EXPECT_TRUE(journal.empty());
}

TEST_F(CoreGameStateManagerTest, RepeatedRequestsAndRequestsAfterTheFreezeChangeNothing) {
  CoreGameStateManager& manager = Start();
  manager.ChangeState(board::GameState::Gameplay);
  journal.clear();
  // Asking for the state that is already current neither leaves nor enters it again.
  manager.ChangeState(board::GameState::Gameplay);
  EXPECT_TRUE(journal.empty());

  manager.ChangeState(board::GameState::Win);
  // From here a plain ChangeState is ignored without an error; only a call with the second
  // argument set to true gets through.
  manager.FreezeGameplay();
  journal.clear();
  manager.ChangeState(board::GameState::Gameplay);  // a late extra-move continue
  EXPECT_EQ(manager.CurrentState(), board::GameState::Win);
  EXPECT_TRUE(journal.empty());

  manager.ChangeState(board::GameState::Gameplay, true);  // the override still moves it
  EXPECT_EQ(manager.CurrentState(), board::GameState::Gameplay);
  EXPECT_EQ(journal, (std::vector<std::string>{"leave Win", "enter Gameplay"}));
}

// Disposal runs the exit step but leaves CurrentState at Lose, so CurrentState alone does not tell
// whether a state is still active.
TEST_F(CoreGameStateManagerTest, DisposingTheCurrentStateRunsItsExitOnceAndKeepsTheRecordedStates) {
  CoreGameStateManager& manager = Start();
  manager.ChangeState(board::GameState::Lose);
  journal.clear();
  manager.DisposeState(board::GameState::Lose);
  manager.DisposeState(board::GameState::Lose);
  EXPECT_EQ(journal, (std::vector<std::string>{"leave Lose"}));
  EXPECT_EQ(manager.CurrentState(), board::GameState::Lose);

  journal.clear();
  // Lose has already been left, so the journal gains one entry rather than a leave and an enter.
  manager.ChangeState(board::GameState::Gameplay);  // nothing left to leave
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Gameplay"}));
}

TEST_F(CoreGameStateManagerTest, NoneAMissingStateAndValuesOutsideTheStatesFail) {
  CoreGameStateManager& manager = Start(board::GameState::Win);
  // Caught by hand rather than with EXPECT_THROW so that the message can be compared as well.
  try {
    manager.ChangeState(board::GameState::None);
    FAIL() << "None was accepted";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "GameState Not Found And This Code Should Not Be Reached There :/ !");
  }
  EXPECT_THROW(manager.ChangeState(board::GameState::Win), std::logic_error);
  try {
    // 7 is the first value past Lose. Its std::out_of_range is itself a std::logic_error, so
    // catching the narrower type is what sets this failure apart from the two above.
    manager.ChangeState(static_cast<board::GameState>(7));
    FAIL() << "7 was accepted";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "state");
  }
}

// Without injection there are no states to enter or leave, and ChangeState still succeeds, whereas
// an injected manager throws when the requested state is not bound.
TEST(CoreGameStateManagerBareTest, AManagerNeverInjectedOnlyRecordsItsStates) {
  CoreGameStateManager manager;
  manager.ChangeState(board::GameState::Gameplay);
  manager.ChangeState(board::GameState::Lose);
  EXPECT_EQ(manager.CurrentState(), board::GameState::Lose);
  EXPECT_EQ(manager.PreviousState(), board::GameState::Gameplay);
}

}  // namespace
}  // namespace tilvane::level
