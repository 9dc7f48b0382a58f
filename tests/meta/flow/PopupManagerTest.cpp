/*
 * Drives PopupManager's queue with the scene fixture's handlers A to D, which write each showing
 * into a shared journal. One popup is on screen at a time, and the next one starts when the
 * current handler's closing is finished, which the tests trigger by hand with FinishClosing.
 * Showing moves the map from Default to Popup, and running out of entries moves it back, while
 * other states are left alone. The tests compare the journal, the state and the queue count after
 * each step.
 */
#include "meta/flow/PopupManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "MapSceneFixture.h"

namespace tilvane::meta {
namespace {

using namespace fixtures;
using Lines = std::vector<std::string>;

using PopupManagerTest = MapSceneFixture;

// A is on screen and C queued when B is asked for in one of the four ways.
struct OrderCase {
  // Also read by the loop, which compares it with "now" and "temporary" to decide whether A must
  // be closing; renaming a case changes what is expected.
  const char* name;
  std::function<void(PopupManager&)> ask;
  // The whole journal once everything has closed, so it begins with the "show A" from before the
  // request.
  Lines shown;
};

TEST(PopupManagerOrderTest, EachWayOfAskingPlacesThePopupAndEachShowsOnlyAfterThePreviousHasClosed) {
  // "next" and "now" end in the same order and differ only in whether A is made to close at once.
  // "temporary" also interrupts A, but puts it back behind C, so A shows twice.
  const std::vector<OrderCase> cases{
      {"last", [](PopupManager& p) { p.ShowPopupLast<B>(); }, {"show A", "show C", "show B"}},
      {"next", [](PopupManager& p) { p.ShowPopupNext<B>(); }, {"show A", "show B", "show C"}},
      {"now", [](PopupManager& p) { p.ShowPopup<B>(); }, {"show A", "show B", "show C"}},
      {"temporary", [](PopupManager& p) { p.ShowTemporaryPopup<B>(); }, {"show A", "show B", "show C", "show A"}},
  };
  for (const OrderCase& test : cases) {
    SCOPED_TRACE(test.name);
    // A new scene for each case, so that no queue, journal or session record carries over.
    MapScene scene;
    scene.Start();
    scene.popups->ShowPopup<A>();
    scene.popups->QueuePopup<C>(false);
    test.ask(*scene.popups);
    EXPECT_EQ(scene.journal, Lines{"show A"}) << "nothing more before A's closing has ended";
    const bool interrupts = std::string(test.name) == "now" || std::string(test.name) == "temporary";
    EXPECT_EQ(scene.a.closing, interrupts);
    EXPECT_EQ(scene.CloseEverything(), test.shown);
    EXPECT_EQ(scene.State(), MetaSceneState::Default);
  }
}

TEST_F(PopupManagerTest, ARefusedHandlerIsDroppedUnrecordedAndOneThatClosesItselfIsRecorded) {
  Start();
  b.canShow = false;
  c.closeInOnShow = true;
  popups->QueuePopup<B>(false);
  popups->QueuePopup<C>(false);
  popups->QueuePopup<D>(false);
  // One call works through all three entries: B is refused, C shows and closes itself, and D stays
  // on screen.
  popups->ShowRemainingPopups();

  EXPECT_EQ(journal, (Lines{"show C", "show D"}));
  EXPECT_EQ(popups->GetCurrentPopup(), &d);
  EXPECT_EQ(State(), MetaSceneState::Popup);
  // A refused popup was never seen, so it must not count as shown in this session.
  EXPECT_FALSE(popups->IsPopupShownInSession<B>());
  EXPECT_TRUE(popups->IsPopupShownInSession<C>());
  EXPECT_TRUE(popups->IsPopupShownInSession<D>());
  EXPECT_EQ(popups->GetQueuedPopupsCount(), 0);

  // One that closes itself with nothing behind it leaves the map idle.
  d.FinishClosing();
  popups->ShowPopup<C>();
  EXPECT_EQ(popups->GetCurrentPopup(), nullptr);
  EXPECT_EQ(State(), MetaSceneState::Default);
}

TEST_F(PopupManagerTest, TheQueueMovesTheMapIntoPopupAndBackAndLeavesItAloneElsewhere) {
  Start();
  int changes = 0;
  states->StateChanged.Add([&] { ++changes; });
  popups->ShowPopup<A>();
  popups->QueuePopup<B>(false);
  popups->QueuePopup<C>(false);
  EXPECT_EQ(State(), MetaSceneState::Popup);
  // The single change is Default to Popup; queueing B and C behind A adds none.
  EXPECT_EQ(changes, 1);

  // A's play button enters LevelStatus: A closes, nothing follows, the state is left alone.
  states->ChangeState(MetaSceneState::LevelStatus);
  EXPECT_TRUE(a.closing);
  a.FinishClosing();
  EXPECT_EQ(journal, Lines{"show A"});
  EXPECT_EQ(State(), MetaSceneState::LevelStatus);
  // B and C are kept while the map is elsewhere; A left the queue when it was shown.
  EXPECT_EQ(popups->GetQueuedPopupsCount(), 2);

  // Back on Default the rest shows.
  states->ChangeState(MetaSceneState::Default);
  EXPECT_EQ(journal, (Lines{"show A", "show B"}));
  EXPECT_EQ(State(), MetaSceneState::Popup);

  // ClosePopups(true) forgets the queue: C never shows, and the map is idle again.
  popups->ClosePopups(true);
  b.FinishClosing();
  EXPECT_EQ(journal, (Lines{"show A", "show B"}));
  EXPECT_EQ(popups->GetQueuedPopupsCount(), 0);
  EXPECT_EQ(popups->GetCurrentPopup(), nullptr);
  EXPECT_EQ(State(), MetaSceneState::Default);
}

TEST_F(PopupManagerTest, AutomaticEntriesWaitForTheTutorialAndManualOnesBehindThemWaitToo) {
  Start();
  popups->ShowPopup<A>();
  metaSceneData.SetIsInTutorial(true);
  popups->QueuePopup<B>(true);
  popups->QueuePopup<C>(false);
  // B is automatic and held by the tutorial, so A's closing leaves the map in Default although two
  // entries still wait.
  a.FinishClosing();

  // C is manual and could show during a tutorial, but it does not overtake B.
  EXPECT_EQ(journal, Lines{"show A"});
  EXPECT_EQ(State(), MetaSceneState::Default);
  EXPECT_EQ(popups->GetQueuedPopupsCount(), 2);
  EXPECT_FALSE(popups->CanShowPopups());
  // Enters Default once more to give the queue a chance to go on; the tutorial flag must still
  // hold it.
  states->ChangeState(MetaSceneState::Default);
  EXPECT_EQ(journal, Lines{"show A"});

  metaSceneData.SetIsInTutorial(false);
  states->ChangeState(MetaSceneState::Default);
  EXPECT_EQ(journal, (Lines{"show A", "show B (auto)"}));
  EXPECT_TRUE(b.IsAutomaticallyShown());
  b.FinishClosing();
  EXPECT_EQ(journal, (Lines{"show A", "show B (auto)", "show C"}));
  EXPECT_FALSE(c.IsAutomaticallyShown());
}

TEST_F(PopupManagerTest, TheSameHandlerTwiceInARowShowsAgainOnlyAfterItsFirstPopupClosed) {
  Start();
  popups->ShowPopup<A>();
  // A is queued while its own popup is still on screen, so the entry has to wait instead of being
  // dropped as already showing.
  popups->ShowPopupLast<A>();
  EXPECT_EQ(journal, Lines{"show A"});
  a.FinishClosing();
  EXPECT_EQ(journal, (Lines{"show A", "show A"}));
  EXPECT_EQ(popups->GetCurrentPopup(), &a);
}

TEST_F(PopupManagerTest, UnboundTypesChangeNothingAndTheSessionRecordOutlivesTheScene) {
  // Only A and B are bound, so every request for C below names a type without a handler.
  Start({&a, &b});
  EXPECT_FALSE(popups->QueuePopup<C>(false));
  EXPECT_FALSE(popups->QueuePopupNext(nullptr, false));
  popups->ShowPopup<C>();
  popups->ShowTemporaryPopup<C>();
  popups->ReportPopupShowInSession<C>();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(popups->GetQueuedPopupsCount(), 0);
  // Reporting C by hand leaves no record either, because the type is not bound.
  EXPECT_FALSE(popups->IsPopupShownInSession<C>());

  popups->ShowPopup<A>();
  a.FinishClosing();
  // A level later the map is a new scene with a new queue; the run's record is the application's.
  di::Context next;
  // Objects given with FromInstance are shared with the first scene, while those bound AsSingle
  // are made anew, so the record can only reach the new manager through the shared ones.
  next.Container().Bind<app::CoreMetaData>().FromInstance(coreMetaData);
  next.Container().Bind<MetaSceneData>().AsSingle();
  next.Container().Bind<MetaGameStateManager>().AsSingle();
  next.Container().Bind<app::GameStateManager, app::IGameStateManager>().FromInstance(gameStateManager);
  next.Container().Bind<live_events::LiveEventCenter>().FromInstance(liveEventCenter);
  next.Container().Bind<analytics::NotificationManager>().FromInstance(notificationManager);
  next.Container().Bind<PopupHandler>().FromInstance(a);
  next.Container().Bind<PopupManager>().AsSingle();
  next.Start();
  PopupManager& again = next.Container().Resolve<PopupManager>();
  EXPECT_TRUE(again.IsPopupShownInSession<A>());
  again.ClearPopupShownInSessionRecord<A>();
  // Cleared through the new manager and read through the old one: both work on the same record.
  EXPECT_FALSE(popups->IsPopupShownInSession<A>());
}

TEST_F(PopupManagerTest, TwoHandlersOfOneTypeAreABindingErrorNamingTheType) {
  A second;
  second.journal = &journal;
  // Starting with the duplicate raises nothing here; the error is expected at the first request,
  // which is why only that stands inside the try.
  Start({&a, &b, &second});
  try {
    // Asks for B, which is bound once, to show that the doubled A is reported whichever type is
    // requested.
    popups->QueuePopup<B>(false);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& error) {
    // Looks for the qualified name, since a bare "A" could match some other part of the message.
    EXPECT_NE(std::string(error.what()).find("fixtures::A"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tilvane::meta
