// The instant showdown's map button, made from its template, with the map's side recorded by a stand-in.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/IInstantShowDownMapFlow.h"
#include "live_events/screens/InstantShowDownButtonController.h"
#include "live_events/screens/InstantShowDownScreenTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "storage/InstantShowDownData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::live_events {
namespace {

using Mode = storage::InstantShowDownGameMode;

// Jobs are stored and not run, so a test decides when the map is idle by calling one itself.
// Popups shown and jobs finished are counted; the remaining calls do nothing.
struct MapFlow final : IInstantShowDownMapFlow {
  void ShowMainPopup() override { ++shown; }
  void RegisterNonConsecutiveJob(std::function<void()> job) override { jobs.push_back(std::move(job)); }
  void JobDone() override { ++done; }
  void ShowInfoPopup() override {}
  void GoToLevel() override {}
  bool HasTutorial() override { return false; }
  void StartTutorial(gui::Button*, std::function<void()>) override {}
  int shown = 0;
  int done = 0;
  std::vector<std::function<void()>> jobs;
};

class InstantShowDownButtonTest : public ui::UIKitFixture {
 protected:
  class ButtonFactory : public di::PlaceholderFactory<InstantShowDownButtonController*> {};
  // Templates and bindings must be in place before Initialize, and the manager is resolved only
  // after it. The buttons are left to each test, which first prepares the saved duel they read
  // when they appear.
  InstantShowDownButtonTest() {
    RegisterInstantShowDownScreenTemplates(prefabs);
    container.Bind<IInstantShowDownMapFlow>().FromInstance(flow);
    container.Bind<InstantShowDownManager>().AsSingle();
    container.BindFactory<ButtonFactory>().FromComponentInNewTemplate(InstantShowDownButtonPath);
    Initialize();
    manager = &container.Resolve<InstantShowDownManager>();
  }
  ~InstantShowDownButtonTest() override {
    // Passing true includes inactive buttons, needed because a test can end with its button
    // hidden. They are destroyed here, while the flow they were given still exists; members go
    // once this body ends.
    for (auto* button : harness.Engine().FindObjectsOfType<InstantShowDownButtonController>(true))
      harness.Engine().DestroyImmediate(button->gameObject());
  }
  storage::InstantShowDownData& Data() { return *prefs->InstantShowDownData; }

  MapFlow flow;
  InstantShowDownManager* manager = nullptr;
};

TEST_F(InstantShowDownButtonTest, TheButtonShowsTheDuelsPlaceOrItsResultAndHidesOutsideTheEvent) {
  manager->liveEventClientData.isActive = true;
  Data().SetPlayerScore(5);
  Data().SetOpponentScore(2);
  Data().SetInstantShowDownGameState(Mode::InCompetition);
  InstantShowDownButtonController* button = container.Resolve<ButtonFactory>().Create();
  harness.RunFrames(2);
  ASSERT_TRUE(button->gameObject().ActiveSelf());
  // The icons are compared with the manager's own rank and not with a fixed place, so the test
  // holds the button to the manager whatever the ranking rule is.
  EXPECT_EQ(button->firstPlaceIcon->ActiveSelf(), manager->GetPlayerRank() == 1);
  EXPECT_EQ(button->secondPlaceIcon->ActiveSelf(), manager->GetPlayerRank() == 2);
  EXPECT_FALSE(button->resultMode->ActiveSelf());
  EXPECT_TRUE(button->timerController->gameObject().ActiveSelf());

  Data().SetInstantShowDownGameState(Mode::WinMode);
  // The state was written straight into the saved data, so the event is raised by hand to make the
  // living button redraw itself.
  manager->OnGameStateChanged.Invoke();
  EXPECT_TRUE(button->resultMode->ActiveSelf());
  EXPECT_FALSE(button->timerController->gameObject().ActiveSelf());
  EXPECT_FALSE(button->firstPlaceIcon->ActiveSelf());

  manager->liveEventClientData.isActive = false;
  manager->InvokeOnActivationStateChange();
  EXPECT_FALSE(button->gameObject().ActiveSelf());
}

TEST_F(InstantShowDownButtonTest, PointsWonInLevelsCountUpOnceTheMapIsIdleAndTheJobEnds) {
  manager->liveEventClientData.isActive = true;
  Data().SetInstantShowDownGameState(Mode::InCompetition);
  Data().SetHUDCollectiveItems(3);
  InstantShowDownButtonController* button = container.Resolve<ButtonFactory>().Create();
  harness.RunFrames(2);
  ASSERT_EQ(flow.jobs.size(), 1u);
  // Plays the part of the idle map. Until this call the points stay saved; the job clears them as
  // soon as it starts, before its animation ends, so a button made in the meantime would not count
  // the same 3 points again.
  flow.jobs.front()();
  EXPECT_EQ(button->collectedItemsText->GetText(), "3");
  EXPECT_EQ(Data().HUDCollectiveItems(), 0) << "counted once";
  // The map's queue waits for JobDone, so the job has to report its end, and the points' display
  // must be gone by then.
  ASSERT_TRUE(harness.RunUntil([&] { return flow.done == 1; }, 600));
  EXPECT_FALSE(button->collectedItemsCanvasGroup->gameObject().ActiveSelf());
}

TEST_F(InstantShowDownButtonTest, TheTimerKeepsFollowingTheDuelAfterTheButtonIsRefreshed) {
  using namespace std::chrono_literals;
  manager->liveEventClientData.isActive = true;
  Data().SetInstantShowDownGameState(Mode::InCompetition);
  InstantShowDownButtonController* button = container.Resolve<ButtonFactory>().Create();
  harness.RunFrames(2);
  // Both events refresh the button, which is where its link to the remaining time could get lost.
  manager->OnGameStateChanged.Invoke();
  manager->CheckPlayerRank.Invoke();
  manager->MatchRemainingTime.SetValue(5h);
  EXPECT_EQ(button->timerController->remainedTimeText->GetText(), "05:00:00");
  // A second value shows that the timer really follows: a text written once during the refresh
  // would stay at 05:00:00.
  manager->MatchRemainingTime.SetValue(4h);
  EXPECT_EQ(button->timerController->remainedTimeText->GetText(), "04:00:00");
}

}  // namespace
}  // namespace tilvane::live_events
