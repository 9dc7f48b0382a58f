/*
 * Checks the order in which the fashion scene's state manager leaves and enters its states, and
 * what it keeps when a change fails. Six journalling states are bound by id, the container starts
 * the manager, and each ChangeState adds lines to one shared journal. The last test drives the
 * same manager through a tap on the cash bar.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/IStateEntity.h"
#include "platform/di/Context.h"
#include "side_games/fashion/FashionCashBarActions.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionSceneData.h"

namespace tilvane::side_games {
namespace {

// Writes its calls into a journal shared by all the states, so the order between different states
// can be compared as one list.
class JournalState final : public app::IStateEntity {
 public:
  JournalState(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
  void Initialize() override { _journal.push_back("enter " + _name); }
  void Dispose() override { _journal.push_back("leave " + _name); }

 private:
  std::string _name;
  std::vector<std::string>& _journal;
};

class FashionGameStateManagerTest : public ::testing::Test {
 protected:
  FashionGameStateManagerTest() {
    di::DiContainer& c = context.Container();
    // The array holds pointers to the fixture's own states, so the journal lines come from the
    // same objects the manager calls.
    const std::pair<FashionState, JournalState*> states[] = {
        {FashionState::Task, &task}, {FashionState::TaskList, &taskList}, {FashionState::Default, &idle},
        {FashionState::ObjectVariation, &variation}, {FashionState::Shop, &shop}, {FashionState::Offer, &offer}};
    for (auto [state, object] : states) {
      // All six share one interface type; the id is what lets the manager tell them apart.
      c.Bind<app::IStateEntity>().WithId(state).FromInstance(*object).WhenInjectedInto<FashionGameStateManager>();
    }
    // Binding the interfaces as well lets the container initialize the manager during Start. No
    // test calls Initialize itself, yet the journal already begins with "enter Default".
    c.BindInterfacesAndSelfTo<FashionGameStateManager>().AsSingle();
    context.Start();
    manager = &c.Resolve<FashionGameStateManager>();
  }

  // The journal is declared before the states that refer to it, and the states before the context
  // that hands them out, so each outlives its users on destruction.
  std::vector<std::string> journal;
  JournalState task{"Task", journal}, taskList{"TaskList", journal}, idle{"Default", journal},
      variation{"ObjectVariation", journal}, shop{"Shop", journal}, offer{"Offer", journal};
  di::Context context;
  FashionGameStateManager* manager = nullptr;
};

TEST_F(FashionGameStateManagerTest, TheSceneStartsInDefaultAndEachChangeLeavesBeforeItEnters) {
  EXPECT_EQ(manager->CurrentState, FashionState::Default) << "the container's Initialize enters Default";
  EXPECT_EQ(manager->PreviousState, FashionState::None);
  manager->ChangeState(FashionState::TaskList);
  manager->ChangeState(FashionState::Shop);
  EXPECT_EQ(manager->PreviousState, FashionState::TaskList) << "the shop returns there";
  EXPECT_EQ(journal, (std::vector<std::string>{"enter Default", "leave Default", "enter TaskList", "leave TaskList",
                                               "enter Shop"}));
}

TEST_F(FashionGameStateManagerTest, ReEnteringTheRunningStateRebuildsIt) {
  manager->ChangeState(FashionState::TaskList);
  journal.clear();
  manager->ChangeState(FashionState::TaskList);
  // Asking for the running state isn't skipped: it is disposed and initialized again, and it
  // becomes its own previous state.
  EXPECT_EQ(journal, (std::vector<std::string>{"leave TaskList", "enter TaskList"}));
  EXPECT_EQ(manager->PreviousState, FashionState::TaskList);
}

TEST_F(FashionGameStateManagerTest, NoneAndUnknownValuesFailAfterTheRunningStateWasLeft) {
  struct Case {
    const char* label;
    FashionState state;
    bool outOfRange;
  };
  // None fails with the plain logic_error, while 5 and 8 match no state and fail as out of range.
  const Case cases[] = {{"None", FashionState::None, false},
                        {"the missing member 5", static_cast<FashionState>(5), true},
                        {"beyond the last", static_cast<FashionState>(8), true}};
  for (const Case& c : cases) {
    // Gives each case a running state to leave. After a failed case nothing runs, so this only
    // enters Default; clearing the journal then leaves just the failing change in it.
    manager->ChangeState(FashionState::Default);
    journal.clear();
    try {
      manager->ChangeState(c.state);
      ADD_FAILURE() << c.label << ": no error";
    } catch (const std::out_of_range& e) {
      EXPECT_TRUE(c.outOfRange) << c.label;
      EXPECT_NE(std::string(e.what()).find("state"), std::string::npos) << c.label << ": " << e.what();
    } catch (const std::logic_error& e) {
      EXPECT_FALSE(c.outOfRange) << c.label;
      EXPECT_STREQ(e.what(), "GameState Not Found And This Code Should Not Be Reached There :/ !") << c.label;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"leave Default"})) << c.label;
    // The failed value stays in CurrentState although nothing runs, so HasRunningState is what
    // tells whether there is a state to leave.
    EXPECT_EQ(manager->CurrentState, c.state) << c.label;
    EXPECT_FALSE(manager->HasRunningState()) << c.label;
  }
  manager->ChangeState(FashionState::Offer);
  EXPECT_EQ(journal.back(), "enter Offer") << "nothing runs, so nothing is left twice";
}

}  // namespace
}  // namespace tilvane::side_games

namespace tilvane::side_games {
namespace {

// Only counts the calls. The scene flag and the change to Shop seen in the test therefore come
// from the tap and not from the list.
class ClosingList final : public IFashionTaskList {
 public:
  int closes = 0;
  void ClosePopup() override { ++closes; }
};

TEST_F(FashionGameStateManagerTest, ACashBarTapClosesAnOpenListLeavingTheHudOutAndOpensTheShop) {
  FashionSceneData scene;
  ClosingList list;
  scene.TaskListController = &list;
  di::Context tap;
  tap.Container().Bind<FashionSceneData>().FromInstance(scene);
  // A second container hands out the manager the fixture already started, so the tap changes the
  // same state that the test reads.
  tap.Container().Bind<FashionGameStateManager>().FromInstance(*manager);
  tap.Start();
  FashionCashBarActions actions;
  tap.Container().Inject(actions);
  manager->ChangeState(FashionState::TaskList);
  actions.OnCashBarClicked();
  EXPECT_EQ(list.closes, 1);
  EXPECT_TRUE(scene.IgnoreMovingInObjects) << "the list's closing leaves the HUD out";
  EXPECT_EQ(manager->CurrentState, FashionState::Shop);
  EXPECT_EQ(manager->PreviousState, FashionState::TaskList) << "closing the shop returns to the list";
}

}  // namespace
}  // namespace tilvane::side_games
