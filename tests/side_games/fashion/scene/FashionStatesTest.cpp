#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/MapData.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Context.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionHudController.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/scene/FashionStates.h"
#include "side_games/fashion/scene/IFashionGameTutorial.h"

namespace tilvane::side_games {
namespace {

// Records the HUD's slides instead of running them.
class JournalHud final : public FashionHudController {
 public:
  explicit JournalHud(std::vector<std::string>& journal) : _journal(journal) {}
  void MoveOutObjects() override { _journal.push_back("hud out"); }
  void MoveInObjects() override { _journal.push_back("hud in"); }

 private:
  std::vector<std::string>& _journal;
};

class JournalList final : public IFashionTaskList {
 public:
  explicit JournalList(std::vector<std::string>& journal) : _journal(journal) {}
  // No expected journal holds this entry, so the state changes tested here must not call
  // ClosePopup on the list.
  void ClosePopup() override { _journal.push_back("list closed"); }

 private:
  std::vector<std::string>& _journal;
};

class ListFactory final : public di::IFactory<IFashionTaskList*> {
 public:
  // The journal and the list are both bound as instances by the fixture, which is why they arrive
  // as pointers.
  void Inject(di::Injector& in) { in(_journal)(_list); }
  IFashionTaskList* Create() override {
    _journal->push_back("list built");
    // The same list is returned each time, so a rebuild can be told only by a second "list built"
    // entry.
    return _list;
  }

 private:
  std::vector<std::string>* _journal = nullptr;
  JournalList* _list = nullptr;
};

// A tutorial whose part 1 starts the opening task, as the real one does.
class TaskStartingTutorial final : public IFashionGameTutorial {
 public:
  bool due = false;
  // Filled in by the fixture after the manager is resolved: the tutorial is bound before the
  // manager exists, so it cannot be given it at construction.
  FashionGameStateManager* states = nullptr;
  bool HasCondition() override { return due; }
  // This runs inside the change to Default, so by the time the outer ChangeState returns the
  // current state is already Task.
  void StartTutorial() override { states->ChangeState(FashionState::Task); }
};

// Writes nothing to the journal, so its entries come from the states under test.
class NoTask final : public app::IStateEntity {
 public:
  void Initialize() override {}
  void Dispose() override {}
};

class FashionStatesTest : public level::testing::PlayerDataTest {
 protected:
  // The task list, default and variation states are the real classes. The context is started
  // before the manager is resolved, and the manager is resolved before it is handed to the
  // tutorial.
  FashionStatesTest() {
    di::DiContainer& c = context.Container();
    c.Bind<std::vector<std::string>>().FromInstance(journal);
    c.Bind<JournalList>().FromInstance(list);
    c.BindFactory<FashionTaskListFactory>().FromFactory<ListFactory>();
    c.Bind<meta::TaskData>().FromInstance(taskData);
    c.Bind<FashionSceneData>().FromInstance(sceneData);
    c.Bind<FashionHudController>().FromInstance(hud);
    c.Bind<app::MapData>().FromInstance(mapData);
    c.Bind<IFashionGameTutorial>().FromInstance(tutorial);
    c.Bind<app::IStateEntity>().WithId(FashionState::Task).FromInstance(task).WhenInjectedInto<FashionGameStateManager>();
    c.Bind<app::IStateEntity>().WithId(FashionState::TaskList).To<FashionTaskListState>().AsSingle().WhenInjectedInto<FashionGameStateManager>();
    c.Bind<app::IStateEntity>().WithId(FashionState::Default).To<FashionDefaultState>().AsSingle().WhenInjectedInto<FashionGameStateManager>();
    c.Bind<app::IStateEntity>().WithId(FashionState::ObjectVariation).FromInstance(variation).WhenInjectedInto<FashionGameStateManager>();
    c.Bind<FashionGameStateManager>().AsSingle();
    context.Start();
    states = &c.Resolve<FashionGameStateManager>();
    // The variation state is a member bound as an instance, not made by the container, so its
    // dependencies are injected by hand.
    c.Inject(variation);
    tutorial.states = states;
    taskData.OnTaskListClose.Add([this] { journal.push_back("task list closed"); });
    // Drops what starting the scene wrote, so a test's first comparison holds only its own
    // entries.
    journal.clear();
  }

  // Declared first because the list and the HUD keep references to it; it is therefore also
  // destroyed last of them.
  std::vector<std::string> journal;
  JournalList list{journal};
  meta::TaskData taskData;
  FashionSceneData sceneData;
  JournalHud hud{journal};
  app::MapData mapData;
  TaskStartingTutorial tutorial;
  NoTask task;
  FashionObjectVariationState variation;
  di::Context context;
  FashionGameStateManager* states = nullptr;
};

TEST_F(FashionStatesTest, TaskListWhileTaskListRunsRebuildsTheListAndAnOpenedBoxKeepsTheHudOut) {
  states->ChangeState(FashionState::TaskList);
  EXPECT_EQ(sceneData.TaskListController, &list);
  journal.clear();
  // Marks that a reward box has just been opened, the one case in which leaving the list must not
  // slide the HUD in.
  sceneData.DidRewardJustOpen = true;
  // Asking for the state that is already current is not ignored: the running state is disposed and
  // then initialized again.
  states->ChangeState(FashionState::TaskList);
  EXPECT_EQ(journal, (std::vector<std::string>{"task list closed", "list built", "hud out"})) << "no slide-in";
  EXPECT_FALSE(sceneData.DidRewardJustOpen) << "cleared by the disposal";

  journal.clear();
  // With the flag cleared, leaving the list takes the usual path: the close event first, then the
  // HUD slides in.
  states->ChangeState(FashionState::Default);
  EXPECT_EQ(journal, (std::vector<std::string>{"task list closed", "hud in"}));
  EXPECT_EQ(sceneData.TaskListController, nullptr);
}

TEST_F(FashionStatesTest, ClosingTheVariationsWhenDefaultStartsTheTutorialsTaskLeavesTaskAndTheHudOut) {
  int closes = 0;
  mapData.OnVariationPopupClose.Add([&closes] { ++closes; });
  states->ChangeState(FashionState::ObjectVariation);
  journal.clear();
  // With the tutorial due, closing goes to Default, whose entry starts the tutorial, which moves
  // on to Task. The close must not slide the HUD in behind that task.
  tutorial.due = true;
  variation.OnClosePopup();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(states->CurrentState, FashionState::Task);
  EXPECT_EQ(journal, (std::vector<std::string>{})) << "the HUD stays out";

  states->ChangeState(FashionState::ObjectVariation);
  journal.clear();
  // The same close with no tutorial due stays in Default, so the HUD returns; this shows that the
  // empty journal above was due to the tutorial.
  tutorial.due = false;
  variation.OnClosePopup();
  EXPECT_EQ(states->CurrentState, FashionState::Default);
  EXPECT_EQ(journal, (std::vector<std::string>{"hud in"}));
}

}  // namespace
}  // namespace tilvane::side_games
