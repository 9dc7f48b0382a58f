// The content that finished tasks open: labels join once their task is done (in order or out of order),
// the key-set id follows the task progress, and the set never shrinks during a run.
#include "server/TaskBasedRemoteContentProvider.h"

#include <gtest/gtest.h>

#include "app/config/RequiredRemoteContentConfig.h"
#include "app/config/SecurityConfig.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::server {
namespace {

TEST(TaskBasedRemoteContentProviderTest, LabelsJoinAsTheirTasksAreDoneAndStay) {
  tilvane::testing::Harness harness;
  const app::SecurityConfig security = tilvane::testing::TestSecurity();
  storage::PlayerPrefsManager prefs(security, nullptr);
  app::RequiredRemoteContentConfig config;
  config.taskBasedContentRequirements = {{18, {"map1"}}, {38, {"map2"}}, {25, {"garden", "map1"}}};
  storage::TasksData& tasks = *prefs.TasksData;
  TaskBasedRemoteContentProvider provider(tasks, config);
  EXPECT_EQ(provider.GetRemoteContentType(), RemoteContentType::Bundle);
  EXPECT_EQ(provider.GetPriority(), 10);

  tasks.SetLastDoneTaskNumber(17);
  EXPECT_EQ(provider.GetKeySetIdentifier(), "17-0");
  EXPECT_TRUE(provider.GetKeys().empty()) << "task 18 is not done";

  tasks.OutOfOrderDoneTasks().push_back(25);
  EXPECT_EQ(provider.GetKeySetIdentifier(), "17-1");
  EXPECT_EQ(provider.GetKeys(), (std::set<std::string>{"garden", "map1"})) << "done out of order";

  tasks.SetLastDoneTaskNumber(38);
  EXPECT_EQ(provider.GetKeys(), (std::set<std::string>{"garden", "map1", "map2"}));

  tasks.SetLastDoneTaskNumber(0);
  tasks.OutOfOrderDoneTasks().clear();
  EXPECT_EQ(provider.GetKeySetIdentifier(), "0-0");
  EXPECT_EQ(provider.GetKeys().size(), 3u) << "the set never shrinks";
}

}  // namespace
}  // namespace tilvane::server
