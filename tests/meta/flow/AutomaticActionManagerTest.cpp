// The idle map's choice of one automatic action, and the new-mission progress action that holds the choice
// while the progress bar fills.
#include "meta/flow/AutomaticActionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/CoreMetaData.h"
#include "level_scene/NewMissionProgressAction.h"
#include "live_events/ActionHandler.h"
#include "live_events/NewMissionManager.h"
#include "platform/di/DiContainer.h"

namespace tilvane::meta {
namespace {

// What ran, in order.
struct Journal {
  std::vector<std::string> entries;
};

// An action that wants to run while `wanted`, logs its run and releases at once when `releases`.
template <int Tag>
class ScriptedAction final : public live_events::ActionHandler {
 public:
  explicit ScriptedAction(Journal& journal) : _journal(&journal) {}
  bool ShouldRun() override { return wanted; }
  bool ShouldRunMoreThanOncePerSession() override { return again; }
  std::int32_t GetPriority() override { return priority; }
  bool CanRun() override { return can; }

  bool wanted = true;
  bool again = false;
  bool can = true;
  bool releases = true;
  std::int32_t priority = 5;

 protected:
  void OnRun() override {
    _journal->entries.push_back("action " + std::to_string(Tag));
    if (releases) Release();
  }

 private:
  Journal* _journal = nullptr;
};

class AutomaticActionManagerTest : public ::testing::Test {
 protected:
  AutomaticActionManagerTest() {
    application.Bind<app::CoreMetaData>().FromInstance(coreMetaData);
    application.Bind<live_events::NewMissionManager>().FromInstance(newMission);
    VisitTheMap();
  }
  // Each visit of the map makes its scene's context anew, with a new manager, under the application's.
  void VisitTheMap() {
    container = std::make_unique<di::DiContainer>(&application);
    container->Bind<live_events::ActionHandler>().FromInstance(first);
    container->Bind<live_events::ActionHandler>().To<level::NewMissionProgressAction>().AsSingle();
    container->Bind<live_events::ActionHandler>().FromInstance(second);
    container->Bind<AutomaticActionManager>().AsSingle();
  }
  AutomaticActionManager& Manager() { return container->Resolve<AutomaticActionManager>(); }
  std::vector<std::string> Take() { return std::exchange(journal.entries, {}); }

  Journal journal;
  ScriptedAction<1> first{journal};
  ScriptedAction<2> second{journal};
  live_events::NewMissionManager newMission;
  app::CoreMetaData coreMetaData;
  di::DiContainer application;
  std::unique_ptr<di::DiContainer> container;
};

TEST_F(AutomaticActionManagerTest, TheProgressBarHoldsTheQueueUntilItsAnimationIsDone) {
  newMission.TotalScore = 40;
  newMission.LastSeenScore = 25;
  ASSERT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "the bar runs first and holds the others back";
  ASSERT_TRUE(newMission.onProgressBarAnimationDone);

  newMission.LastSeenScore = 40;  // the bar has shown the new points
  newMission.OnProgressBarAnimationDone();
  EXPECT_FALSE(newMission.onProgressBarAnimationDone) << "the callback is cleared once called";
  EXPECT_EQ(Take(), (std::vector<std::string>{"action 1", "action 2"}))
      << "the release starts the next choice; equal priorities go in binding order";
  EXPECT_FALSE(Manager().RunOnce()) << "each of them runs once while the application runs";

  newMission.TotalScore = 55;  // more points on the next map visit: the bar may run again
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_TRUE(newMission.onProgressBarAnimationDone);
}

TEST_F(AutomaticActionManagerTest, WithoutNewProgressTheBarDoesNotRunAndHoldsNothing) {
  newMission.TotalScore = 40;
  newMission.LastSeenScore = 40;
  first.releases = false;
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), std::vector<std::string>{"action 1"});
  EXPECT_FALSE(newMission.onProgressBarAnimationDone);
}

TEST_F(AutomaticActionManagerTest, TheHighestPriorityWinsAndAnActionMayAskToRunAgain) {
  first.wanted = false;
  second.priority = 30;
  second.again = true;
  second.releases = false;
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), (std::vector<std::string>{"action 2", "action 2"}));
  second.wanted = false;
  EXPECT_FALSE(Manager().RunOnce()) << "nothing wants to run";
}

TEST_F(AutomaticActionManagerTest, AnActionRunsOnceWhileTheApplicationRunsNotOncePerMapVisit) {
  newMission.TotalScore = newMission.LastSeenScore = 40;
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), (std::vector<std::string>{"action 1", "action 2"}));
  VisitTheMap();
  EXPECT_FALSE(Manager().RunOnce()) << "the next visit's manager knows what ran on the last one";
  EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(AutomaticActionManagerTest, AnActionThatCannotRunIsPassedOverAndChosenOnceItCan) {
  newMission.TotalScore = newMission.LastSeenScore = 40;
  first.priority = 30;
  first.can = false;
  second.releases = false;
  EXPECT_TRUE(Manager().RunOnce()) << "the next wanted action runs in its place";
  EXPECT_EQ(Take(), std::vector<std::string>{"action 2"});
  EXPECT_FALSE(Manager().RunOnce()) << "the one that could not run is not reported as run";

  first.can = true;
  VisitTheMap();
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), std::vector<std::string>{"action 1"}) << "it was not recorded as run while it could not";
}

}  // namespace
}  // namespace tilvane::meta
