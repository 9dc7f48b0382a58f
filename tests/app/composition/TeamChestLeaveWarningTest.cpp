// The team chest's line in the level's leave warning, as the application composes the level's live events: a
// key lost with a cross, in the chest's own contexts while the chest runs, and nothing otherwise.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/composition/GameRootFixture.h"
#include "level_scene/LiveEventsCollection.h"
#include "level_scene/WarningItemData.h"
#include "teams/TeamChestManager.h"

namespace tilvane::app {
namespace {

class TeamChestLeaveWarningTest : public GameRootFixture {};

TEST_F(TeamChestLeaveWarningTest, TheChestWarnsOfItsKeyOnlyWhileActiveInItsContexts) {
  auto& events = root.Container().Resolve<level::LiveEventsCollection>();
  auto& chest = root.Container().Resolve<teams::TeamChestManager>();
  struct Case {
    const char* what;
    bool active;
    CoreLevelContext context;
    bool listed;
  };
  for (const Case& c : {Case{"active, main level", true, CoreLevelContext::Main, true},
                        Case{"active, NL level", true, CoreLevelContext::NL, true},
                        Case{"active, a teammate's level", true, CoreLevelContext::HelpTeamMate, false},
                        Case{"not running", false, CoreLevelContext::Main, false}}) {
    chest.liveEventClientData.isActive = c.active;
    const live_events::LeaveWarningLevel level{};
    const auto items = events.GetWarningItems(c.context, level);
    const auto found = std::find_if(items.begin(), items.end(),
                                    [](const auto& item) { return item.first == live_events::LiveEventType::TeamChest; });
    ASSERT_EQ(found != items.end(), c.listed) << c.what;
    if (!c.listed) continue;
    const level::WarningItemData& line = found->second;
    EXPECT_TRUE(level::IsShownInMultipleWarning(line)) << c.what;
    EXPECT_EQ(line.count, 1) << c.what;
    EXPECT_TRUE(line.hasCross) << c.what;
    EXPECT_EQ(line.multipleWarningType, level::MultipleWarningType::Position) << c.what;
  }
  chest.liveEventClientData.isActive = false;
}

}  // namespace
}  // namespace tilvane::app
