// The level's live events, as the application composes them, ask the help-teammate event first: levels
// played for a teammate count as event levels whether or not the event runs, with a warning line of nothing.
#include <gtest/gtest.h>

#include "app/composition/GameRootFixture.h"
#include "level_scene/LiveEventsCollection.h"
#include "level_scene/WarningItemData.h"
#include "social/HelpTeammateEventManager.h"

namespace tilvane::app {
namespace {

class HelpTeammateLevelEventsTest : public GameRootFixture {};

TEST_F(HelpTeammateLevelEventsTest, HelpTeammateLevelsAreEventLevelsWhetherOrNotTheEventRuns) {
  auto& events = root.Container().Resolve<level::LiveEventsCollection>();
  ASSERT_FALSE(events.Events().empty());
  const level::LiveEventsCollection::Event& first = events.Events().front();
  EXPECT_EQ(first.type, live_events::LiveEventType::HelpTeammate);
  EXPECT_FALSE(root.Container().Resolve<social::HelpTeammateEventManager>().IsEventActive());
  for (const auto& [context, active] : {std::pair{CoreLevelContext::HelpTeamMate, true}, std::pair{CoreLevelContext::Main, false}})
    EXPECT_EQ(first.IsActiveInCoreGame(context), active) << static_cast<int>(context);
  EXPECT_FALSE(level::IsShownInMultipleWarning(first.warningData)) << "no count, icon or text";
}

}  // namespace
}  // namespace tilvane::app
