/*
 * Checks what the map does on entering its Default state: it shows a queued popup first, picks an
 * automatic action when the queue is empty, and starts neither in a tutorial or the general
 * isolate mode. The scene's journal records what was started, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneFixture.h"

namespace tilvane::meta {
namespace {

using fixtures::MapSceneFixture;

class DefaultStateTest : public MapSceneFixture {
 protected:
  // Set in the constructor, so it is in place before a test calls Start.
  DefaultStateTest() { bindRealDefault = true; }
};

TEST_F(DefaultStateTest, QueuedPopupsGoBeforeTheAutomaticAction) {
  Start({&a, &b});
  EXPECT_EQ(journal, std::vector<std::string>{"automatic action"}) << "an empty queue: the map picks an action";
  journal.clear();

  ASSERT_TRUE(popups->QueuePopup<fixtures::A>());
  states->ChangeState(MetaSceneState::Default);
  EXPECT_EQ(journal, std::vector<std::string>{"show A"});
  // The queue running dry brings the map back to Default, which now has nothing queued.
  EXPECT_EQ(CloseEverything(), (std::vector<std::string>{"show A", "automatic action"}));
  EXPECT_EQ(State(), MetaSceneState::Default);
}

TEST_F(DefaultStateTest, TheIdleMapInATutorialOrTheGeneralIsolateModeStartsNothing) {
  struct Case {
    const char* name;
    bool tutorial;
    bool isolated;
    int taskManagerStarts;
  };
  const std::vector<Case> cases{{"tutorial", true, false, 1}, {"isolated", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene per case keeps counts and queues apart. Its flags are set before Start, which
    // already enters Default.
    fixtures::MapScene scene;
    scene.bindRealDefault = true;
    scene.metaSceneData.SetIsInTutorial(c.tutorial);
    scene.isolateModeManager.IsGeneralIsolateModeActive = c.isolated;
    scene.Start({&scene.a});
    ASSERT_TRUE(scene.popups->QueuePopup<fixtures::A>());
    scene.states->ChangeState(MetaSceneState::Default);
    EXPECT_TRUE(scene.journal.empty()) << ::testing::PrintToString(scene.journal);
    EXPECT_EQ(scene.popups->GetQueuedPopupsCount(), 1);
    // Default is entered twice, by Start and by ChangeState, hence the doubling: 2 in the
    // tutorial, 0 when isolated.
    EXPECT_EQ(scene.taskManager.initialized, 2 * c.taskManagerStarts);
  }
}

}  // namespace
}  // namespace tilvane::meta
