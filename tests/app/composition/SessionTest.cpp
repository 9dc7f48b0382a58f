/*
 * Starts the application's session objects over saved data that outlives them and checks what each
 * start writes back. RunSession is one whole start: it binds the saved data and the recorders into
 * a fresh context, adds the session objects, runs one frame and takes everything down. Calling it
 * again on the same fixture therefore acts as a later start. The tests cover the session's dates,
 * count and age, the app-open events, the screen's sleep setting and the settling of a level that
 * was left in the middle.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "analytics/ITechnicalEventEmitter.h"
#include "analytics/testing/AnalyticsStandIns.h"
#include "app/composition/GameRoot.h"
#include "app/composition/SessionController.h"
#include "app/composition/SessionHandler.h"
#include "app/services/DateTime.h"
#include "board/systems/ContextLoseHandler.h"
#include "board/testing/TestSecurity.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"

namespace tilvane::app {
namespace {

using namespace std::chrono_literals;

// Keeps the calls in the order they came, so a test can check that the first-open event precedes
// the ordinary one.
class RecordingTechnicalEmitter final : public analytics::ITechnicalEventEmitter {
 public:
  void OnAppOpen() override { events.push_back("OnAppOpen"); }
  void OnFirstAppOpen() override { events.push_back("OnFirstAppOpen"); }
  std::vector<std::string> events;
};

// Stands for one kind of level, given by its context, and counts the losses it is told to settle.
// Two of them with different contexts show which handler was picked.
class RecordingLoseHandler final : public board::ContextLoseHandler {
 public:
  explicit RecordingLoseHandler(CoreLevelContext context) : context(context) {}
  void HandleContextLoseResult() override { ++losses; }
  board::CoreSceneState GetNextPopup() override { return board::CoreSceneState::Exit; }
  [[nodiscard]] CoreLevelContext GetContext() const override { return context; }

  CoreLevelContext context;
  int losses = 0;
};

class SessionTest : public tilvane::testing::HarnessTest {
 protected:
  // The sleep setting belongs to the engine's screen and not to a fixture. Resetting it before and
  // after each test means that a NeverSleep found later was set by the session.
  SessionTest() { engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting); }
  ~SessionTest() override { engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting); }

  // One start of the application: the session's objects are made, run their first frame and go with
  // the context, while the saved data lives on.
  void RunSession() {
    // The inner block ends the context and its container before this object is destroyed.
    engine::GameObject& root = harness.Engine().CreateGameObject("ProjectContext");
    {
      di::Context context;
      di::DiContainer& c = context.Container();
      c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
      analyticsStandIns.Bind(c);
      c.Bind<analytics::ITechnicalEventEmitter>().FromInstance(technical);
      // Both handlers are bound under one interface, so the session has to choose between them by
      // their context.
      c.Bind<board::ContextLoseHandler>().FromInstance(mainLoss);
      c.Bind<board::ContextLoseHandler>().FromInstance(catLoss);
      context.Start();
      GameRoot::AddSessionObjects(harness.Engine(), root, c);
      // The session's work happens in this frame; without it the objects would be created and
      // removed with nothing recorded.
      harness.Frame();
      context.Dispose();
    }
    harness.Engine().DestroyImmediate(root);
  }

  storage::AnalyticsData& Analytics() { return *prefs.AnalyticsData; }
  storage::CoreGameData& CoreGame() { return *prefs.CoreGameData; }

  // A member of the fixture and not of the session, which is what lets a second RunSession find
  // the dates and counts of the first.
  storage::PlayerPrefsManager prefs{board::testing::TestSecurity(), nullptr};
  analytics::testing::AnalyticsStandIns analyticsStandIns;
  RecordingTechnicalEmitter technical;
  RecordingLoseHandler mainLoss{CoreLevelContext::Main};
  RecordingLoseHandler catLoss{CoreLevelContext::CatEvent};
};

TEST_F(SessionTest, FirstStartDatesTheInstallationCountsOneSessionAndKeepsTheScreenAwake) {
  ASSERT_EQ(Analytics().FirstOpenDate(), SessionController::NoFirstOpenDate);
  // Time comes from the harness's clock, so a value read before the session can be compared
  // exactly with the one it saves.
  const std::int64_t now = DateTime::Now().ToBinary();

  RunSession();

  EXPECT_EQ(Analytics().FirstOpenDate(), now);
  EXPECT_EQ(Analytics().CurrentSessionStartTime(), now);
  EXPECT_EQ(Analytics().Session(), 1);
  EXPECT_EQ(Analytics().Age(), 0);
  EXPECT_EQ(technical.events, (std::vector<std::string>{"OnFirstAppOpen", "OnAppOpen"}));
  EXPECT_TRUE(Analytics().IsFirstAppOpenDone());
  EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
}

TEST_F(SessionTest, LaterStartKeepsTheFirstOpenDateAndCountsWholeDaysOfAge) {
  RunSession();
  const std::int64_t firstOpen = Analytics().FirstOpenDate();
  const std::int64_t firstSessionStart = Analytics().CurrentSessionStartTime();
  technical.events.clear();

  // 84 hours are 3.5 days. Age counts complete days, so 3 is expected below and not 4.
  harness.Clock().Advance(84h);  // three and a half days
  const std::int64_t now = DateTime::Now().ToBinary();
  RunSession();

  EXPECT_EQ(Analytics().FirstOpenDate(), firstOpen);
  // The earlier start time has to be moved here before the current one is overwritten, or it would
  // be lost.
  EXPECT_EQ(Analytics().LastSessionStartTime(), firstSessionStart);
  EXPECT_EQ(Analytics().CurrentSessionStartTime(), now);
  EXPECT_EQ(Analytics().Session(), 2);
  EXPECT_EQ(Analytics().Age(), 3);
  EXPECT_EQ(technical.events, (std::vector<std::string>{"OnAppOpen"}));
}

// Only the value -1 means "no date": a stored local date is itself a negative binary number.
TEST_F(SessionTest, StoredLocalDateIsNeverTakenForAMissingOne) {
  // The Local kind sets the top bit of the binary form, which makes the number negative. A test
  // for "below zero" instead of "equal to -1" would replace this date with today's and give an age
  // of 0 instead of 10.
  const DateTime tenDaysAgo{DateTime::Now().Ticks - 10 * DateTime::TicksPerDay, DateTimeKind::Local};
  ASSERT_LT(tenDaysAgo.ToBinary(), 0);
  Analytics().SetFirstOpenDate(tenDaysAgo.ToBinary());

  RunSession();

  EXPECT_EQ(Analytics().FirstOpenDate(), tenDaysAgo.ToBinary());
  EXPECT_EQ(Analytics().Age(), 10);
}

TEST_F(SessionTest, LevelLeftMidPlayIsSettledOnceAtTheNextStart) {
  struct Case {
    bool started;
    CoreLevelContext context;
    int mainLosses, catLosses;
    bool startedAfter;
    CoreLevelContext contextAfter;
  };
  // Settling calls the one handler whose context matches and then clears both the flag and the
  // context. A started level with context None is cleared without a loss, and a context left
  // behind without the flag is not touched.
  const Case cases[] = {
      {true, CoreLevelContext::CatEvent, 0, 1, false, CoreLevelContext::None},
      {true, CoreLevelContext::Main, 1, 0, false, CoreLevelContext::None},
      {true, CoreLevelContext::None, 0, 0, false, CoreLevelContext::None},
      // No handler for the context: nothing changes.
      {true, CoreLevelContext::HelpTeamMate, 0, 0, true, CoreLevelContext::HelpTeamMate},
      {false, CoreLevelContext::CatEvent, 0, 0, false, CoreLevelContext::CatEvent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.context));
    // The handlers live as long as the fixture, so their counts start again for each row.
    mainLoss.losses = catLoss.losses = 0;
    CoreGame().SetHasStartedLevel(c.started);
    CoreGame().SetStartedLevelContext(c.context);

    RunSession();

    EXPECT_EQ(mainLoss.losses, c.mainLosses);
    EXPECT_EQ(catLoss.losses, c.catLosses);
    EXPECT_EQ(CoreGame().HasStartedLevel(), c.startedAfter);
    EXPECT_EQ(CoreGame().StartedLevelContext(), c.contextAfter);

    // A second start on the same saved data must add no loss. The HelpTeamMate row is still marked
    // as started here, but it has no handler to count one.
    RunSession();
    EXPECT_EQ(mainLoss.losses + catLoss.losses, c.mainLosses + c.catLosses) << "settled only once";
  }
}

}  // namespace
}  // namespace tilvane::app
