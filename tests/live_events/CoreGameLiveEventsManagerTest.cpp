/*
 * Checks how the level picks the first live event that takes part in a given context and shows its
 * warning card. The manager walks a list of events, then asks the views whether that kind has a
 * card before having one made. A recording double stands in for the views, so the tests can tell a
 * card that was never requested from one that was.
 */
#include "live_events/CoreGameLiveEventsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "live_events/CatEventManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "platform/engine/Component.h"
#include "social/HelpTeammateEventManager.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;

class Card final : public engine::Component {};

// The level's views as a record of the kinds asked for; the help-teammate event has none.
class RecordedViews final : public ILiveEventWarningViews {
 public:
  bool HasWarning(LiveEventType type) const override { return type != LiveEventType::HelpTeammate; }
  // Every kind gets the address of the same member, which lets tests compare pointers. The double
  // keeps ownership, so a caller must not delete the result.
  engine::Component* CreateWarning(LiveEventType type) override {
    made.push_back(type);
    return &view;
  }
  std::vector<LiveEventType> made;
  Card view;
};

class CoreGameLiveEventsManagerTest : public ::testing::Test {
 protected:
  // The null entry checks that a gap in the list is skipped. Only the cat event is switched on by
  // hand; the medal race is expected to take part in its own context without any set-up.
  CoreGameLiveEventsManagerTest() {
    cat.liveEventClientData.isActive = true;
    manager.SetEvents({&helpTeammate, nullptr, &cat, &medalRace}, &views);
  }
  social::HelpTeammateEventManager helpTeammate;
  CatEventManager cat;
  MedalRaceManager medalRace;
  RecordedViews views;
  // Declared last so that it is destroyed first, while the events and views it points to still
  // exist.
  CoreGameLiveEventsManager manager;
};

TEST_F(CoreGameLiveEventsManagerTest, TheFirstEventTakingPartInTheLevelShowsItsWarning) {
  struct Case {
    CoreLevelContext context;
    const BaseLiveEventManager* first;
    bool hasWarning;
  };
  const Case cases[] = {
      // The help-teammate event takes part in its levels even when it does not run, and has no card.
      {CoreLevelContext::HelpTeamMate, &helpTeammate, false},
      {CoreLevelContext::CatEvent, &cat, true},
      {CoreLevelContext::MedalRace, &medalRace, true},
      {CoreLevelContext::Main, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.context));
    // The double is shared by all rows, so kinds recorded for an earlier context must not leak
    // into this one.
    views.made.clear();
    EXPECT_EQ(manager.FirstEventActiveInCoreGame(c.context), c.first);
    EXPECT_EQ(manager.IsAnyEventActiveInCoreGame(c.context), c.first != nullptr);
    EXPECT_EQ(manager.HasWarning(c.context), c.hasWarning);
    EXPECT_EQ(manager.ShowWarning(c.context), c.hasWarning ? &views.view : nullptr);
    // The event is read through the pointer only when a card is expected, since the Main row has
    // no event. For the help-teammate row an event is found, yet no card may be requested.
    if (c.hasWarning) EXPECT_EQ(views.made, std::vector<LiveEventType>{c.first->GetEventType()});
    else EXPECT_TRUE(views.made.empty());
  }
}

TEST_F(CoreGameLiveEventsManagerTest, AnEventNotRunningIsPassedOverAndNoViewsShowNothing) {
  cat.liveEventClientData.isActive = false;
  EXPECT_FALSE(manager.IsAnyEventActiveInCoreGame(CoreLevelContext::CatEvent));
  EXPECT_EQ(manager.ShowWarning(CoreLevelContext::CatEvent), nullptr);

  // Calling SetEvents again replaces the views too. With none, the event still counts as active,
  // but both warning calls must cope with the null pointer.
  manager.SetEvents({&medalRace}, nullptr);
  EXPECT_TRUE(manager.IsAnyEventActiveInCoreGame(CoreLevelContext::MedalRace));
  EXPECT_FALSE(manager.HasWarning(CoreLevelContext::MedalRace)) << "outside a level scene";
  EXPECT_EQ(manager.ShowWarning(CoreLevelContext::MedalRace), nullptr);
}

}  // namespace
}  // namespace tilvane::live_events
