// The idle map's choice of one automatic action or popup, and the new-mission progress action that holds the
// choice while the progress bar fills.
#include "meta/flow/AutomaticActionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/ConfigLoadError.h"
#include "app/services/CoreMetaData.h"
#include "level_scene/NewMissionProgressAction.h"
#include "live_events/ActionHandler.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/new_mission/NewMissionRig.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupHandler.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/di/DiContainer.h"
#include "support/Harness.h"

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
  // Keeps a pointer to the caller's journal, which must outlive the action.
  explicit ScriptedAction(Journal& journal) : _journal(&journal) {}
  bool ShouldRun() override {
    // Thrown before `wanted` is looked at, so a throwing action breaks the choice whether or not
    // it wants to run.
    if (throws) throw std::runtime_error("broken rule");
    return wanted;
  }
  bool ShouldRunMoreThanOncePerSession() override { return again; }
  std::int32_t GetPriority() override { return priority; }
  // Asked apart from ShouldRun: an action that wants to run but cannot still competes, and may win
  // a choice that then starts nothing.
  bool CanRun() override { return can; }

  bool wanted = true;
  bool again = false;
  bool can = true;
  // When false, a run leads to no further choice by itself, so a case can count one entry for each
  // RunOnce it calls.
  bool releases = true;
  bool throws = false;
  std::int32_t priority = 5;

 protected:
  void OnRun() override {
    // Logged before the release, because the release starts the next choice and the journal must
    // show the runs in order.
    _journal->entries.push_back("action " + std::to_string(Tag));
    if (releases) Release();
  }

 private:
  Journal* _journal = nullptr;
};

// A popup that wants to show by itself while `wanted`; the choice only queues it, so the journal records
// the choice's wish to show it (the queue itself is not bound here).
template <int Tag>
class ScriptedPopup final : public PopupHandler {
 public:
  bool ShouldShowAutomatically() override { return wanted; }
  std::int32_t GetPriority() override { return priority; }
  // Popups write nothing to the journal, so the cases find a chosen popup through Chosen().
  void CreatePopup() override {}
  void ClosePopup() override {}
  void OnShow() override {}

  bool wanted = false;
  std::int32_t priority = 5;
};

// Splits the bindings as the game does: `application` holds what outlasts a map visit, among it
// the CoreMetaData with the record of shown items, while `container` is rebuilt by each
// VisitTheMap(). Cases script the handlers' public fields, ask the manager for a choice, and read
// the result from Take() for actions or from Chosen() for either kind.
class AutomaticActionManagerTest : public ::testing::Test {
 protected:
  AutomaticActionManagerTest() {
    application.Bind<app::CoreMetaData>().FromInstance(coreMetaData);
    application.Bind<live_events::NewMissionManager>().FromInstance(newMission);
    application.Bind<MetaGameConfigs>().FromInstance(configs);
    // With a maximum priority of 0 the limit does not touch the scripted items, whose default
    // priority is 5; the case about the limit sets its own values.
    configs.automaticActionLimit = 100;
    configs.automaticActionLimitMaxPriority = 0;
    missionRig.Start();
    VisitTheMap();
  }
  // Each visit of the map makes its scene's context anew, with a new manager, under the application's.
  void VisitTheMap() {
    // The new container replaces the old one before the scene data is replaced below, so the old
    // container is gone by the time the MetaSceneData bound to it is destroyed.
    container = std::make_unique<di::DiContainer>(&application);
    // `states` is shared by all visits, and a case may have left it in another state, in which a
    // choice starts nothing.
    states.SetCurrentState(MetaSceneState::Default);
    metaSceneData = std::make_unique<MetaSceneData>();
    pending.clear();
    container->Bind<MetaGameStateManager>().FromInstance(states);
    container->Bind<MetaSceneData>().FromInstance(*metaSceneData);
    // The order of these bindings decides ties: `first`, then the progress bar's action, then
    // `second`, and popup A before popup B.
    container->Bind<live_events::ActionHandler>().FromInstance(first);
    container->Bind<live_events::ActionHandler>().To<level::NewMissionProgressAction>().AsSingle();
    container->Bind<live_events::ActionHandler>().FromInstance(second);
    container->Bind<PopupHandler>().FromInstance(popupA);
    container->Bind<PopupHandler>().FromInstance(popupB);
    container->Bind<AutomaticActionManager>().AsSingle();
  }
  AutomaticActionManager& Manager() { return container->Resolve<AutomaticActionManager>(); }
  // Hands over the entries and leaves the journal empty, so each check sees just what ran since
  // the one before.
  std::vector<std::string> Take() { return std::exchange(journal.entries, {}); }
  // The last choice as "action <Type> <priority>" or "popup <Type> <priority>".
  std::string Chosen() {
    const auto& choice = Manager().LastChoice();
    if (!choice) return "nothing";
    const std::string& type = choice->type;
    // Keeps what follows the last colon: "a::ScriptedAction<1>" becomes "ScriptedAction<1>".
    // Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return std::string(choice->isAction ? "action " : "popup ") + type.substr(type.rfind(':') + 1) + " " +
           std::to_string(choice->priority);
  }
  // A score of 40 with 40 last seen leaves no new points, so the bar's action stays out of the
  // choice.
  void NoNewMissionProgress() { missionRig.SetScores(40, 40); }

  testing::Harness harness;
  // Declared before the actions that point to it, so it is destroyed after them.
  Journal journal;
  ScriptedAction<1> first{journal};
  ScriptedAction<2> second{journal};
  ScriptedPopup<1> popupA;
  ScriptedPopup<2> popupB;
  live_events::NewMissionManager newMission;
  live_events::testing::NewMissionRig missionRig{newMission, {10, 25, 50}};
  app::CoreMetaData coreMetaData;
  MetaGameConfigs configs;
  MetaGameStateManager states;
  std::unique_ptr<MetaSceneData> metaSceneData;
  di::DiContainer application;
  // Declared after its parent `application`, so it is destroyed before it.
  std::unique_ptr<di::DiContainer> container;
  // As the last member this is destroyed first, before the container that owns the manager.
  std::vector<async::Task<bool>> pending;  // choices started by a case, kept until it has run
};

TEST_F(AutomaticActionManagerTest, TheProgressBarHoldsTheQueueUntilItsAnimationIsDone) {
  // A score of 40 with 25 last seen gives the bar 15 new points. Bound between two actions of
  // priority 5, it could not go before `first` on a tie, so it wins by priority.
  missionRig.SetScores(40, 25);
  ASSERT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "the bar runs first and holds the others back";
  ASSERT_TRUE(newMission.HasPendingProgressBarListener());

  // Must come before the done call: with 40 seen of 40, the bar has nothing new to show when the
  // release leads to the next choice.
  missionRig.Data().SetLastSeenScore(40);  // the bar has shown the new points
  newMission.OnProgressBarAnimationDone();
  EXPECT_FALSE(newMission.HasPendingProgressBarListener()) << "the callback is cleared once called";
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "the next choice waits its 50 ms";
  // Long enough for several waits of 50 ms: one choice runs action 1, whose release starts another
  // that runs action 2.
  harness.RunFor(0.3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"action 1", "action 2"}))
      << "the release starts the next choice; equal priorities go in binding order";
  EXPECT_FALSE(Manager().RunOnce()) << "each of them runs once while the application runs";

  // 55 points against 40 seen gives the bar 15 new ones.
  missionRig.Data().SetScore(55);  // more points on the next map visit: the bar may run again
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_TRUE(newMission.HasPendingProgressBarListener());
}

TEST_F(AutomaticActionManagerTest, TheHighestPriorityWinsAndAnActionMayAskToRunAgain) {
  NoNewMissionProgress();
  first.wanted = false;
  second.priority = 30;
  second.again = true;
  // Without a release, the two entries below come from the two RunOnce calls and from nothing
  // else.
  second.releases = false;
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), (std::vector<std::string>{"action 2", "action 2"}));
  second.wanted = false;
  EXPECT_FALSE(Manager().RunOnce()) << "nothing wants to run";
}

TEST_F(AutomaticActionManagerTest, AnActionRunsOnceWhileTheApplicationRunsNotOncePerMapVisit) {
  NoNewMissionProgress();
  first.releases = second.releases = false;
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), (std::vector<std::string>{"action 1", "action 2"}));
  // Only the scene's container and manager are new here; the record of what ran is in the
  // application's CoreMetaData, which stays.
  VisitTheMap();
  EXPECT_FALSE(Manager().RunOnce()) << "the next visit's manager knows what ran on the last one";
  EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(AutomaticActionManagerTest, AnActionThatCannotRunEndsTheChoiceUnrecordedAndIsChosenOnceItCan) {
  NoNewMissionProgress();
  // At 30 against 5 this action wins the choice, so the outcome depends on its CanRun alone.
  first.priority = 30;
  first.can = false;
  second.releases = false;
  EXPECT_FALSE(Manager().RunOnce()) << "the chosen action could not run: the choice reports false";
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "the lower one does not run in its place";
  EXPECT_EQ(Manager().LimitedRunCount(), 0);

  first.can = true;
  EXPECT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), std::vector<std::string>{"action 1"}) << "it was not recorded as run while it could not";
}

// An action and a popup eligible together: the higher priority wins, an action wins a tie, and among
// popups of equal priority the earlier bound.
TEST_F(AutomaticActionManagerTest, ActionsAndPopupsCompeteByPriorityAndAnActionWinsATie) {
  struct Case {
    const char* name;
    bool actionWanted;
    std::int32_t action, popupA, popupB;  // 0: not wanted
    const char* chosen;
  };
  const Case cases[] = {
      {"an action and a popup at 10", true, 10, 10, 0, "action ScriptedAction<1> 10"},
      {"the popup at 11 wins over the action at 10", true, 10, 11, 0, "popup ScriptedPopup<1> 11"},
      {"two popups at 7: the earlier bound", false, 0, 7, 7, "popup ScriptedPopup<1> 7"},
      {"the later popup is higher", false, 0, 7, 8, "popup ScriptedPopup<2> 8"},
      {"nothing wanted", false, 0, 0, 0, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These records outlast VisitTheMap(). Without clearing them, a row would start with earlier
    // rows' items already recorded; popup A, for one, is chosen in the second row and needed again
    // in the third.
    coreMetaData.ShownActions.clear();
    coreMetaData.ShownPopups.clear();
    VisitTheMap();
    NoNewMissionProgress();
    first.wanted = c.actionWanted;
    first.priority = c.action;
    first.releases = false;
    second.wanted = false;
    // A priority of 0 in the table means the popup does not ask to be shown.
    popupA.wanted = c.popupA > 0;
    popupA.priority = c.popupA;
    popupB.wanted = c.popupB > 0;
    popupB.priority = c.popupB;
    // Made a std::string so that the text is compared, not two pointers.
    EXPECT_EQ(Manager().RunOnce(), std::string(c.chosen) != "nothing");
    EXPECT_EQ(Chosen(), c.chosen);
    // Drops the entry of a row that ran the action, so none is carried into the next row.
    Take();
  }
}

TEST_F(AutomaticActionManagerTest, LowPriorityItemsAreLimitedPerMapVisit) {
  // One item of priority 4 or lower may be chosen per visit: an action at 3 and a popup at 4 count
  // towards it, a popup at 5 does not.
  configs.automaticActionLimit = 1;
  configs.automaticActionLimitMaxPriority = 4;
  NoNewMissionProgress();
  first.priority = 3;
  first.releases = false;
  second.wanted = false;
  ASSERT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Take(), std::vector<std::string>{"action 1"});
  EXPECT_EQ(Manager().LimitedRunCount(), 1);

  popupA.wanted = true;
  popupA.priority = 4;
  popupB.wanted = true;
  popupB.priority = 5;
  ASSERT_TRUE(Manager().RunOnce());
  EXPECT_EQ(Chosen(), "popup ScriptedPopup<2> 5") << "the priority-4 popup is low-priority and the limit is reached";
  // Popup B would have won by priority anyway. With it gone, popup A is the one item left that
  // wants its turn, and just the limit holds it back.
  popupB.wanted = false;
  EXPECT_FALSE(Manager().RunOnce()) << "the priority-4 popup stays passed over in this visit";

  // The count belongs to the manager, so the new one starts at 0 and popup A fits under the limit
  // of 1.
  VisitTheMap();
  EXPECT_TRUE(Manager().RunOnce()) << "the next map visit counts from 0";
  EXPECT_EQ(Chosen(), "popup ScriptedPopup<1> 4");
  EXPECT_EQ(Manager().LimitedRunCount(), 1) << "a chosen popup counts even though no queue shows it";
}

TEST_F(AutomaticActionManagerTest, AChoiceWaitsAndGivesUpWhenSupersededOrTheMapIsBusy) {
  NoNewMissionProgress();
  first.releases = second.releases = false;
  // May run repeatedly, so a row that starts nothing does so because of its own interruption and
  // not because an earlier row ran the action.
  first.again = second.again = true;
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    // The number of journal entries expected once the wait is over.
    int started;
  };
  const Case cases[] = {
      {"two choices within 50 ms start one item", [this] { pending.push_back(Manager().RunAutomaticAction()); }, 1},
      {"the map left Default", [this] { states.SetCurrentState(MetaSceneState::Popup); }, 0},
      {"a map tutorial runs", [this] { metaSceneData->SetIsInTutorial(true); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the state back to Default and makes fresh scene data, which undoes what the previous
    // row's interruption changed.
    VisitTheMap();
    // The call returns while the choice is still waiting, which lets the row's change happen
    // before the choice looks at the map again.
    async::Task<bool> choice = Manager().RunAutomaticAction();
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "nothing starts before the wait";
    c.meanwhile();
    // 200 ms is well past the 50 ms wait. Both choices of the first row would have had time to
    // run, so a single entry shows that one gave way.
    harness.RunFor(0.2);
    EXPECT_EQ(static_cast<int>(Take().size()), c.started);
  }
}

TEST_F(AutomaticActionManagerTest, AHandlerThatThrowsEndsTheChoice) {
  NoNewMissionProgress();
  first.throws = true;
  // Even an action at 50 does not start when the one at 5 throws while being asked: the exception
  // ends the whole choice, not just that handler's part in it.
  second.priority = 50;
  EXPECT_FALSE(Manager().RunOnce());
  EXPECT_EQ(Take(), std::vector<std::string>{}) << "nothing starts from a choice that broke";
  first.throws = false;
  second.releases = false;
  EXPECT_TRUE(Manager().RunOnce()) << "the next choice asks again";
  EXPECT_EQ(Take(), std::vector<std::string>{"action 2"});
}

TEST_F(AutomaticActionManagerTest, RunActionStartsOneBoundTypeOnDemand) {
  NoNewMissionProgress();
  first.releases = false;
  first.wanted = false;
  EXPECT_FALSE(Manager().RunAction<ScriptedAction<1>>()) << "not eligible";
  // Forcing passes over eligibility, but it cannot start a type that has no binding.
  EXPECT_FALSE(Manager().RunAction<ScriptedAction<3>>(true)) << "no handler of that type is bound";
  EXPECT_TRUE(Manager().RunAction<ScriptedAction<1>>(true)) << "forced";
  EXPECT_EQ(Take(), std::vector<std::string>{"action 1"});
  // A forced run is recorded like a chosen one.
  EXPECT_TRUE(Manager().IsActionShownInSession(first));
  first.can = false;
  EXPECT_FALSE(Manager().RunAction<ScriptedAction<1>>(true)) << "forced still asks CanRun";
}

TEST(AutomaticActionLimitTest, TheShippedLimitLoadsAndANegativeOneIsAnErrorNamingFileAndField) {
  const MetaGameConfigs shipped = MetaConfigAssets::Load<MetaGameConfigs>();
  EXPECT_GE(shipped.automaticActionLimit, 0);
  try {
    // The second field is valid, so the error can only be about the negative limit.
    MetaConfigAssets::Parse<MetaGameConfigs>(R"({"automaticActionLimit": -1, "automaticActionLimitMaxPriority": 4})",
                                             "config/meta/MetaGameConfigs.json");
    ADD_FAILURE() << "a negative limit was accepted";
  } catch (const app::ConfigLoadError& e) {
    EXPECT_EQ(e.Source(), "config/meta/MetaGameConfigs.json");
    EXPECT_EQ(e.Field(), "automaticActionLimit") << e.what();
  }
}

}  // namespace
}  // namespace tilvane::meta
