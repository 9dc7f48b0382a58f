/*
 * Drives a MetaGameStateManager over JournalState slots that write what happens to them into one
 * shared list, so a test can compare the exact sequence of leaving, entering and announcing. The
 * fixture binds the manager's collaborators and state objects into a context; Bind resolves the
 * manager, and the context's Start then puts it in its opening state. A flag on GameStateManager
 * chooses that state, so it has to be set before Start. The tests then request changes, including
 * nested ones and ones that fail, and read back the journal or the current, previous and next
 * states.
 */
#include "meta/flow/MetaGameStateManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/NotificationManager.h"
#include "app/services/IStateEntity.h"
#include "app/states/GameStateManager.h"
#include "live_events/LiveEventCenter.h"
#include "platform/di/Context.h"
#include "support/JournalState.h"

namespace tilvane::meta {
namespace {

using tilvane::testing::JournalState;

// Indexed by the numeric value of MetaSceneState, so the order has to match the enum: states 1 to
// 8 have names, and slot 0 is only a filler for the value the manager holds before it starts.
const std::array<const char*, 9> Names{"", "Splash", "Default", "Popup", "LevelStatus", "Task", "SquidGame",
                                       "MapItemPreview", "NewSquidGame"};

class MetaGameStateManagerTest : public ::testing::Test {
 protected:
  MetaGameStateManagerTest() {
    // Slot 0 is left without a journal or name because no state object is ever bound for it.
    for (std::size_t i = 1; i < states.size(); ++i) {
      states[i].journal = &journal;
      states[i].name = Names[i];
    }
  }

  JournalState& State(MetaSceneState state) { return states[static_cast<std::size_t>(state)]; }

  // Binds every state object but `missing`; the manager is injected but not yet initialised, so a test
  // can give the states their steps first.
  MetaGameStateManager& Bind(int missing = 0) {
    di::DiContainer& c = context.Container();
    c.Bind<app::GameStateManager, app::IGameStateManager>().FromInstance(gameStateManager);
    c.Bind<live_events::LiveEventCenter>().FromInstance(liveEventCenter);
    c.Bind<analytics::NotificationManager>().FromInstance(notificationManager);
    for (std::size_t i = 1; i < states.size(); ++i) {
      if (static_cast<int>(i) == missing) continue;
      c.Bind<app::IStateEntity>()
          .WithId(static_cast<MetaSceneState>(i))
          .FromInstance(states[i])
          .WhenInjectedInto<MetaGameStateManager>();
    }
    c.BindInterfacesAndSelfTo<MetaGameStateManager>().AsSingle();
    manager = c.TryResolve<MetaGameStateManager>();
    // Names the state that is current when the listener runs, not the one the change asked for,
    // which is why a nested change can make the same name appear twice.
    manager->StateChanged.Add([this] { journal.push_back(std::string("changed ") + Names[Current()]); });
    return *manager;
  }

  std::size_t Current() const { return static_cast<std::size_t>(manager->CurrentState()); }

  std::vector<std::string> journal;
  std::array<JournalState, 9> states;
  app::GameStateManager gameStateManager;
  live_events::LiveEventCenter liveEventCenter;
  analytics::NotificationManager notificationManager;
  // Declared after the objects bound into it, so it is destroyed before them.
  di::Context context;
  MetaGameStateManager* manager = nullptr;
};

TEST_F(MetaGameStateManagerTest, FirstVisitOfTheRunOpensOnTheSplashAndLaterVisitsOnDefault) {
  gameStateManager.SetIsFirstEntranceInMeta(true);
  Bind();
  EXPECT_EQ(static_cast<int>(manager->CurrentState()), 0);
  context.Start();
  EXPECT_EQ(manager->CurrentState(), MetaSceneState::Splash);
  EXPECT_FALSE(gameStateManager.IsFirstEntranceInMeta());

  // The next map scene (after a level) is a new container with a new manager.
  di::Context next;
  next.Container().Bind<app::GameStateManager, app::IGameStateManager>().FromInstance(gameStateManager);
  next.Container().Bind<live_events::LiveEventCenter>().FromInstance(liveEventCenter);
  next.Container().Bind<analytics::NotificationManager>().FromInstance(notificationManager);
  // Only Default is bound, so opening on any other state would fail for want of its object.
  next.Container().Bind<app::IStateEntity>().WithId(MetaSceneState::Default).FromInstance(State(MetaSceneState::Default));
  next.Container().BindInterfacesAndSelfTo<MetaGameStateManager>().AsSingle();
  next.Start();
  const auto& again = next.Container().Resolve<MetaGameStateManager>();
  EXPECT_EQ(again.CurrentState(), MetaSceneState::Default);
  EXPECT_EQ(static_cast<int>(again.PreviousState()), 0);
}

// Leave, record, enter, announce; the old state's exit already sees the target as NextState, and a change
// made inside an entry is announced before the change that entered it.
TEST_F(MetaGameStateManagerTest, ChangeRunsInOrderAndAnEntrysOwnChangeIsAnnouncedFirst) {
  gameStateManager.SetIsFirstEntranceInMeta(false);
  Bind();
  context.Start();
  State(MetaSceneState::Default).onLeave = [this] {
    journal.push_back("next " + std::string(Names[static_cast<std::size_t>(manager->NextState())]) + ", current " +
                      Names[Current()]);
  };
  State(MetaSceneState::Popup).onEnter = [this] { manager->ChangeState(MetaSceneState::Default); };
  journal.clear();

  manager->ChangeState(MetaSceneState::Popup);

  // Entering Popup asks for Default before Popup's own change is announced. The inner change
  // leaves Popup, enters Default and announces it; the outer one then resumes and announces too,
  // with Default already current.
  EXPECT_EQ(journal, (std::vector<std::string>{"leave Default", "next Popup, current Default", "enter Popup",
                                               "leave Popup", "enter Default", "changed Default",
                                               "changed Default"}));
  EXPECT_EQ(manager->CurrentState(), MetaSceneState::Default);
  EXPECT_EQ(manager->PreviousState(), MetaSceneState::Popup);
  EXPECT_EQ(manager->NextState(), MetaSceneState::Default);
}

TEST_F(MetaGameStateManagerTest, ValuesOutsideTheStatesThrowNamingStateAndLeaveNoStateActive) {
  gameStateManager.SetIsFirstEntranceInMeta(false);
  Bind();
  context.Start();
  // The two values just outside the valid range of 1 to 8.
  for (int bad : {0, 9}) {
    SCOPED_TRACE(bad);
    // Each pass starts from an entered Task, so the leave in the expected journal belongs to the
    // failing change.
    manager->ChangeState(MetaSceneState::Task);
    journal.clear();
    try {
      manager->ChangeState(static_cast<MetaSceneState>(bad));
      ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find("state"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(std::to_string(bad)), std::string::npos) << error.what();
    }
    // The task was left, and nothing is there to leave on the next change.
    manager->ChangeState(MetaSceneState::Default);
    EXPECT_EQ(journal, (std::vector<std::string>{"leave Task", "enter Default", "changed Default"}));
  }
}

TEST_F(MetaGameStateManagerTest, AStateWithoutItsObjectIsAnAssertion) {
  gameStateManager.SetIsFirstEntranceInMeta(false);
  Bind(static_cast<int>(MetaSceneState::MapItemPreview));
  context.Start();
  try {
    manager->ChangeState(MetaSceneState::MapItemPreview);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), MetaGameStateManager::MissingStateMessage);
  }
  // Drops what the failed change wrote. The next change then shows no leave entry, so Default had
  // been left and no state remained active.
  journal.clear();
  manager->ChangeState(MetaSceneState::Default);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Default", "changed Default"}));
}

}  // namespace
}  // namespace tilvane::meta
