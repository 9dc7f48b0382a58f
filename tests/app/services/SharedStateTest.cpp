/*
 * Checks the small state objects that services share and the bus that carries game events to
 * listeners. The map, project and session objects are driven through their setters, and the tests
 * then read their public fields or count the handler calls. For the bus, a recording listener
 * notes each event under its own name and can run an extra action during delivery. That action
 * lets a test throw or register another listener while an event is still being handed out.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "app/services/CoreMetaData.h"
#include "app/services/MapData.h"
#include "app/services/ProjectData.h"
#include "app/services/SessionData.h"
#include "app/services/TilvaneEventSystemManager.h"

namespace tilvane::app {
namespace {

TEST(MapDataTest, SelectedVariationsKeepOneRecordPerNameIgnoringCase) {
  MapData data;
  data.SetObjectSelectedVariation("Door", 2, false, "");
  data.SetObjectSelectedVariation("Window", 1, false, "");
  // The name matches "Door" without regard to case, so the old record is replaced and the new one
  // ends up last. The list goes from Door, Window to Window, door, and it is the new spelling that
  // is kept.
  data.SetObjectSelectedVariation("door", 3, true, "gold");
  ASSERT_EQ(data.SelectedVariations.size(), 2u);
  const ObjectSelectedVariationData& last = data.SelectedVariations.back();
  EXPECT_EQ(last.ObjectName, "door");
  EXPECT_EQ(last.VariationIndex, 3);
  EXPECT_TRUE(last.IsExtraVariation);
  EXPECT_EQ(last.ExtraVariationId, "gold");
  EXPECT_EQ(data.SelectedVariations.front().ObjectName, "Window");
}

TEST(MapDataTest, UnlockedVariationsMatchNamesExactlyAndKeepDuplicates) {
  MapData data;
  data.SetObjectUnlockedExtraVariation("Door", "x");
  // A repeated id is appended to the existing record rather than merged, which gives one record
  // holding x twice. Unlike the selected variations above, "door" and "Door" are different names
  // here.
  data.SetObjectUnlockedExtraVariation("Door", "x");
  ASSERT_EQ(data.UnlockedExtraVariations.size(), 1u);
  EXPECT_EQ(data.UnlockedExtraVariations[0].ExtraVariationIds, (std::vector<std::string>{"x", "x"}));
  data.SetObjectUnlockedExtraVariation("door", "y");
  ASSERT_EQ(data.UnlockedExtraVariations.size(), 2u);
  EXPECT_EQ(data.UnlockedExtraVariations[1].ObjectName, "door");
}

TEST(MapDataTest, AllObjectsLoadedSetsTheFlagWithOrWithoutHandlers) {
  MapData data;
  data.FireOnAllObjectsLoaded();
  EXPECT_TRUE(data.IsMapObjectLoadingFinished);

  std::vector<int> order;
  bool taskRunning = false;
  data.OnMapJustChanged.Add([&](bool running) { taskRunning = running; order.push_back(1); });
  // The handle returned by Add is what Remove needs later. Taking out the middle handler must
  // leave the others in their order, hence 1 and 3.
  const auto second = data.OnMapJustChanged.Add([&](bool) { order.push_back(2); });
  data.OnMapJustChanged.Add([&](bool) { order.push_back(3); });
  data.OnMapJustChanged.Remove(second);
  data.FireOnMapJustChanged(true);
  EXPECT_TRUE(taskRunning);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(ProjectDataTest, EveryAssignmentOfNewVersionIsHeard) {
  ProjectData data;
  std::vector<bool> heard;
  auto subscription = data.IsNewVersionAvailableRx.SubscribeToChanges([&](const bool& value) { heard.push_back(value); });
  // The value is already false by default, so this assignment changes nothing and must still be
  // heard. A notification sent on real changes alone would leave the list empty here.
  data.SetIsNewVersionAvailable(false);
  data.SetIsNewVersionAvailable(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, false}));
  data.SetIsNewVersionAvailable(true);
  EXPECT_TRUE(data.IsNewVersionAvailable());
  EXPECT_EQ(heard.size(), 3u);
}

TEST(SharedStateDefaults, FreshObjectsStartFromTheirDefaults) {
  const CoreMetaData meta;
  EXPECT_EQ(meta.CoreLevelContext, CoreLevelContext::Main);
  EXPECT_EQ(meta.SelectedBoosterCoefficient, 1);
  EXPECT_EQ(meta.SelectedBoosterCoinPrice, 0);
  EXPECT_FALSE(meta.IsShowingLoadingSplash);
  EXPECT_TRUE(meta.ShownPopups.empty());
  const SessionData session;
  EXPECT_EQ(session.NumberOfShopAppearance, 0);
  const ProjectData project;
  EXPECT_FALSE(project.IsNewVersionAvailable());
  EXPECT_FALSE(project.CanReceiveWelcomeBackReward);
}

class RecordingListener final : public ITilvaneEventListener {
 public:
  void OnEventReceived(const ITilvaneGameEvent* gameEvent) override {
    // Leaving early on null also keeps onEvent from running, so an empty event leaves no trace at
    // all.
    if (gameEvent == nullptr) return;
    if (dynamic_cast<const LevelWinGameEvent*>(gameEvent)) wins.push_back(name);
    if (dynamic_cast<const ReferralCodeUsedByAnotherUserEvent*>(gameEvent)) referrals.push_back(name);
    // Runs after the lists are filled, so an action that throws does not lose the record of the
    // event.
    if (onEvent) onEvent();
  }
  std::string name;
  std::vector<std::string> wins;
  std::vector<std::string> referrals;
  std::function<void()> onEvent;
};

TEST(EventBusTest, DeliversInRegistrationOrderAndTwiceToATwiceRegisteredListener) {
  TilvaneEventSystemManager bus;
  bus.FireEvent(LevelWinGameEvent{});  // nobody listens: nothing happens

  std::vector<std::string> order;
  RecordingListener first, second;
  first.name = "first";
  second.name = "second";
  first.onEvent = [&] { order.push_back("first"); };
  second.onEvent = [&] { order.push_back("second"); };
  bus.RegisterListener(&first);
  bus.RegisterListener(&second);
  // A second registration is a second entry, not a duplicate to drop. One event therefore reaches
  // first, second and first again.
  bus.RegisterListener(&first);
  bus.FireEvent(ReferralCodeUsedByAnotherUserEvent{});
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first"}));
  EXPECT_EQ(first.referrals.size(), 2u);
  EXPECT_TRUE(first.wins.empty());

  bus.FireEvent(nullptr);  // an empty event is ignored by the listeners
  EXPECT_EQ(first.referrals.size(), 2u);
}

TEST(EventBusTest, ListenerFailureStopsDeliveryAndLateRegistrationWaitsForTheNextEvent) {
  TilvaneEventSystemManager bus;
  RecordingListener failing, after, late;
  failing.onEvent = [] { throw std::runtime_error("listener broke"); };
  bus.RegisterListener(&failing);
  bus.RegisterListener(&after);
  // The exception passes out through FireEvent to the caller, and listeners registered behind the
  // failing one are not reached.
  EXPECT_THROW(bus.FireEvent(LevelWinGameEvent{}), std::runtime_error);
  EXPECT_TRUE(after.wins.empty());

  TilvaneEventSystemManager second;
  RecordingListener registering;
  registering.onEvent = [&] {
    // Registers late while an event is being delivered. The first event finds one listener and
    // adds late, which hears nothing yet. The second event reaches late once and adds it again,
    // and that new entry has to wait as well, so the count is 1 and not 2.
    if (second.ListenerCount() < 20) second.RegisterListener(&late);
  };
  second.RegisterListener(&registering);
  second.FireEvent(LevelWinGameEvent{});
  EXPECT_TRUE(late.wins.empty());
  second.FireEvent(LevelWinGameEvent{});
  EXPECT_EQ(late.wins.size(), 1u);
}

}  // namespace
}  // namespace tilvane::app
