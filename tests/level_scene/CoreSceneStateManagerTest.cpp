/*
 * Checks the scene's state machine: ChangeState leaves the current state through Dispose, then
 * enters the next through Initialize, using the object bound under that state's id. The state
 * objects write to one journal, which exposes the order of these calls, nested ones included.
 * Start binds everything and starts the context, so a test calls it once, before using the
 * manager.
 */
#include "level_scene/CoreSceneStateManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/IStateEntity.h"
#include "level_scene/CoreGameDependencyResolver.h"
#include "platform/di/Context.h"

namespace tilvane::level {
namespace {

class JournalState final : public app::IStateEntity {
 public:
  // Start sets this for slots 1 to 16 before a state can be entered; both overrides dereference
  // it.
  std::vector<std::string>* journal = nullptr;
  int id = 0;
  std::function<void()> onEnter;

  void Initialize() override {
    journal->push_back("enter " + std::to_string(id));
    // Runs after the entry is journalled, so a change requested here is logged behind this state's
    // own "enter".
    if (onEnter) onEnter();
  }
  void Dispose() override { journal->push_back("leave " + std::to_string(id)); }
};

class CoreSceneStateManagerTest : public ::testing::Test {
 protected:
  CoreSceneStateManager& Start(board::CoreSceneState missing = board::CoreSceneState::None) {
    di::DiContainer& c = context.Container();
    c.Bind<CoreGameDependencyResolver>().FromInstance(resolver);
    for (std::size_t i = 1; i < states.size(); ++i) {
      states[i].journal = &journal;
      states[i].id = static_cast<int>(i);
      // The journal and id are already set here; the state just stays unbound, so looking it up
      // fails.
      if (static_cast<board::CoreSceneState>(i) == missing) continue;
      c.Bind<app::IStateEntity>().WithId(static_cast<board::CoreSceneState>(i)).FromInstance(states[i]);
    }
    c.BindInterfacesAndSelfTo<CoreSceneStateManager>().AsSingle();
    context.Start();
    return c.Resolve<CoreSceneStateManager>();
  }
  JournalState& State(board::CoreSceneState state) { return states[static_cast<std::size_t>(state)]; }

  CoreGameDependencyResolver resolver;
  std::vector<std::string> journal;
  // Indexed by the state's number. Slot 0 is not bound, and 17 is the first number past the end,
  // which the failure test uses.
  std::array<JournalState, 17> states;
  // Declared last and so destroyed first, while the resolver and the states bound into it still
  // exist.
  di::Context context;
};

TEST_F(CoreSceneStateManagerTest, EntersNothingByItselfAndIsFoundThroughTheResolverWhileTheSceneLives) {
  CoreSceneStateManager& manager = Start();
  EXPECT_EQ(manager.CurrentState(), board::CoreSceneState::None);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(resolver.CoreSceneStateManager(), &manager);
  manager.Dispose();
  EXPECT_FALSE(resolver.IsInLevel());
}

// An entry step that moves on (the pre-retry offer opening the rainbow advert) finishes inside the outer
// change; asking for the current state again (a second settings tap) opens nothing.
TEST_F(CoreSceneStateManagerTest, ChangesNestAndARepeatedRequestDoesNothing) {
  CoreSceneStateManager& manager = Start();
  State(board::CoreSceneState::PreRetryPopup).onEnter = [&] { manager.ChangeState(board::CoreSceneState::RainbowAdPopup); };
  manager.ChangeState(board::CoreSceneState::Board);
  manager.ChangeState(board::CoreSceneState::Settings);
  manager.ChangeState(board::CoreSceneState::Settings);
  manager.ChangeState(board::CoreSceneState::PreRetryPopup);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter 2", "leave 2", "enter 3", "leave 3", "enter 6", "leave 6",
                                               "enter 10"}));
  EXPECT_EQ(manager.CurrentState(), board::CoreSceneState::RainbowAdPopup);
  // The outer change must not write its own bookkeeping after the nested one returns, or this
  // would be Settings.
  EXPECT_EQ(manager.PreviousState(), board::CoreSceneState::PreRetryPopup);
}

TEST_F(CoreSceneStateManagerTest, UnknownStatesAndMissingStateObjectsFail) {
  CoreSceneStateManager& manager = Start(board::CoreSceneState::Settings);
  // With Board current, asking for None is a real change and not a repeat, which would return
  // quietly.
  manager.ChangeState(board::CoreSceneState::Board);
  try {
    manager.ChangeState(board::CoreSceneState::None);
    FAIL() << "None was accepted while Board was current";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "state");
  }
  EXPECT_THROW(manager.ChangeState(static_cast<board::CoreSceneState>(17)), std::out_of_range);
  try {
    manager.ChangeState(board::CoreSceneState::Settings);
    FAIL() << "a state without its object was entered";
  } catch (const std::logic_error& error) {
    // The text matters here: out_of_range derives from logic_error, so the catch alone would also
    // accept a failed range check.
    EXPECT_STREQ(error.what(), "GameState Not Found And This Code Should Not Be Reached There :/ !");
  }
}

}  // namespace
}  // namespace tilvane::level
