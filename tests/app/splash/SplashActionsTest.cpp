/*
 * Checks the steps that run around the splash screen and the manager that puts them in order. For
 * a given moment the manager asks that moment's actions whether they want to run, starts the
 * willing ones one at a time, and continues when the last has reported. The first tests use
 * scripted actions writing to a shared log, which makes the exact order visible. The later ones
 * use the real terms, update and film actions with stored preferences and a dependency container,
 * and they check what each action leaves behind as well as its answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/SecurityConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LocationHelper.h"
#include "app/services/ProjectData.h"
#include "app/services/IUpdateDataStore.h"
#include "app/services/UpdateManager.h"
#include "app/splash/CinematicFactory.h"
#include "app/splash/CinematicSplashAction.h"
#include "app/splash/SplashAction.h"
#include "app/splash/SplashActionsManager.h"
#include "app/splash/TermsAndConditionsSplashAction.h"
#include "app/splash/UpdatePromptSplashAction.h"
#include "platform/async/Scheduler.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "server/ServerData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/UpdateData.h"
#include "support/Harness.h"
#include "support/NoUpdateData.h"
#include "support/RecordingFilm.h"

namespace tilvane::app {
namespace {

// A scripted action: what its check answers or throws, how its start behaves, and a log of both.
struct Script {
  // Waits leaves the action running until the test finishes it, FinishesAtOnce reports from inside
  // Run, and Throws fails before any report.
  enum class Start { Waits, FinishesAtOnce, Throws };
  // The tests fill these fields by position, so their order matters: {"a", T::BeforeScrollDown,
  // true, true} is an action that wants to run but whose check throws.
  std::string name;
  SplashActionExecutionTime time = SplashActionExecutionTime::BeforeScrollDown;
  bool wants = true;
  bool checkThrows = false;
  Start start = Start::Waits;
};

class ScriptedAction final : public SplashAction {
 public:
  ScriptedAction(Script script, std::vector<std::string>& log) : _script(std::move(script)), _log(log) {}
  // Sets the inherited manager pointer by hand, because the rig injects the manager and not the
  // actions. The type needs its namespace here, since inside the class the plain name means the
  // member.
  void Attach(app::SplashActionsManager& manager) { SplashActionsManager = &manager; }

  bool CanRun() override {
    // Logged before the throw, so a check that breaks still shows up in the log. Run does the
    // same.
    _log.push_back("check " + _script.name);
    if (_script.checkThrows) throw std::runtime_error("broken check");
    return _script.wants;
  }
  void Run() override {
    _log.push_back("run " + _script.name);
    if (_script.start == Script::Start::Throws) throw std::runtime_error("broken start");
    // Reports completion while the manager is still inside its call to Run, so the manager must
    // cope with being entered again at that point.
    if (_script.start == Script::Start::FinishesAtOnce) OnActionCompleted();
  }
  SplashActionExecutionTime GetExecutionTime() override { return _script.time; }

 private:
  Script _script;
  std::vector<std::string>& _log;
};

// The manager with scripted actions, as the map scene's container would hand them to it.
class ManagerRig {
 public:
  // The order matters: the actions are bound first, so that they are in the container when the
  // manager is injected, and Initialize comes after that. The binding order is the order of the
  // scripts, and the tests expect checks and starts to follow it.
  explicit ManagerRig(const std::vector<Script>& scripts) {
    for (const Script& s : scripts) actions.push_back(std::make_unique<ScriptedAction>(s, log));
    for (auto& action : actions) {
      action->Attach(*manager);
      container.Bind<SplashAction>().FromInstance(static_cast<SplashAction&>(*action)).WhenInjectedInto<SplashActionsManager>();
    }
    container.Inject(*manager);
    manager->Initialize();
    // Writes its own entry, so the log shows that the event fires before the continuation passed
    // to HandleActions.
    manager->OnActionsCompleted.Add([this] { log.push_back("moment done"); });
  }
  void Handle(SplashActionExecutionTime time) {
    manager->HandleActions(time, [this] { log.push_back("continue"); });
  }
  // The index is the position in the script list, not in the order of running. An action that does
  // not belong to the current moment still takes up a number.
  void Finish(std::size_t index) { actions[index]->OnActionCompleted(); }

  // Declared first and so destroyed last, because the actions keep a reference to it. The manager
  // likewise outlives the actions that point to it.
  std::vector<std::string> log;
  std::unique_ptr<SplashActionsManager> manager = std::make_unique<SplashActionsManager>();
  std::vector<std::unique_ptr<ScriptedAction>> actions;
  di::DiContainer container;
};

using T = SplashActionExecutionTime;
using S = Script::Start;

TEST(SplashActionsManagerTest, AMomentRunsItsWillingActionsOneAfterAnother) {
  ManagerRig rig({{"terms", T::BeforeScrollDown, false},
                  {"a", T::AfterScrollDown},
                  {"b", T::AfterScrollDown},
                  {"film", T::OnPlayButtonClicked}});
  rig.Handle(T::AfterScrollDown);
  // Both checks come before the first start. The terms and film actions are not even asked,
  // because they belong to other moments.
  EXPECT_EQ(rig.log, (std::vector<std::string>{"check a", "check b", "run a"}));
  // The started action has left the queue, so b alone is still waiting.
  EXPECT_EQ(rig.manager->ActionsToRun().size(), 1u);
  rig.Finish(1);
  EXPECT_EQ(rig.log.back(), "run b") << "the next starts only when the previous reported";
  rig.Finish(2);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"check a", "check b", "run a", "run b", "moment done", "continue"}));
  EXPECT_TRUE(rig.manager->RunningActions().empty());
}

TEST(SplashActionsManagerTest, MomentsWithNothingToRunContinueInTheSameCall) {
  struct Case {
    const char* name;
    std::vector<Script> scripts;
    T moment;
    std::vector<std::string> log;
  };
  // Each row gives the scripts, the moment and the complete log. A check or a start that throws
  // counts as a step that is over: the remaining actions still get their turn and the continuation
  // still runs. Without that the splash would wait for a report that cannot come.
  const std::vector<Case> cases = {
      {"only action does not want to run", {{"terms", T::BeforeScrollDown, false}}, T::BeforeScrollDown,
       {"check terms", "moment done", "continue"}},
      {"moment without actions", {{"terms", T::BeforeScrollDown, false}}, T::AfterScrollDown,
       {"moment done", "continue"}},
      {"None is nobody's moment", {}, T::None, {"moment done", "continue"}},
      {"a broken check skips its action", {{"a", T::BeforeScrollDown, true, true}}, T::BeforeScrollDown,
       {"check a", "moment done", "continue"}},
      {"an action finishing inside its start still ends the moment",
       {{"a", T::BeforeScrollDown, true, false, S::FinishesAtOnce}}, T::BeforeScrollDown,
       {"check a", "run a", "moment done", "continue"}},
      {"a broken start is dropped and the moment goes on",
       {{"a", T::BeforeScrollDown, true, false, S::Throws}, {"b", T::BeforeScrollDown, true, false, S::FinishesAtOnce}},
       T::BeforeScrollDown, {"check a", "check b", "run a", "run b", "moment done", "continue"}},
      {"a broken last start does not leave the splash waiting",
       {{"a", T::BeforeScrollDown, true, false, S::Throws}}, T::BeforeScrollDown,
       {"check a", "run a", "moment done", "continue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerRig rig(c.scripts);
    rig.Handle(c.moment);
    // No Finish call comes in between, so the whole log, "continue" included, must have been
    // written before HandleActions returned.
    EXPECT_EQ(rig.log, c.log);
    EXPECT_TRUE(rig.manager->RunningActions().empty());
    EXPECT_TRUE(rig.manager->ActionsToRun().empty());
  }
}

TEST(SplashActionsManagerTest, TheNextMomentMayStartFromTheLastOnesCompletion) {
  ManagerRig rig({{"a", T::BeforeScrollDown}, {"b", T::AfterScrollDown}});
  int continued = 0;
  rig.manager->HandleActions(T::BeforeScrollDown, [&] {
    // Starts the second moment from inside the first one's continuation. The manager must be done
    // with its own lists by then, because clearing them afterwards would throw away b, which has
    // just been started.
    rig.manager->HandleActions(T::AfterScrollDown, [&] { ++continued; });
  });
  rig.Finish(0);
  EXPECT_EQ(rig.log.back(), "run b");
  rig.Finish(1);
  EXPECT_EQ(continued, 1);
}

// The three real actions with the application-wide objects they read.
class RealActionsTest : public ::testing::Test {
 protected:
  RealActionsTest() {
    async::Scheduler::Main().Reset();
    // The store has to be open before the preferences manager is built on it, and the security
    // fields are filled in before they are passed to that manager.
    device::PlayerPrefs::Open(harness.DataDir());
    security.PlayerPrefsEncryptRandomKeyName = "SplashTestInstallKey";
    security.PlayerPrefsEncryptPrivateKeyPrefix = "Sp";
    security.PlayerPrefsEncryptPrivateKeyRandom = "l4s";
    security.PlayerPrefsEncryptPrivateKeySuffix = "h1X";
    security.PlayerPrefsHashKeys = {"splash-a", "splash-b"};
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    auto& object = engine::GameObject::Create("ProjectContext");
    container.Bind<CoroutineHandler>().FromInstance(object.AddComponent<CoroutineHandler>());
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<BuildConfigs>().FromInstance(build);
    // Bound as a single object, so a test that resolves it gets the same one the injected action
    // reads and writes.
    container.Bind<ProjectData>().AsSingle();
    container.Bind<server::ServerData>().AsSingle();
    container.Bind<LocationHelper>().AsSingle();
    container.Bind<IsolateModeManager>().AsSingle();
    container.Bind<SplashActionsManager>().AsSingle();  // for actions checked on their own
    build.market = Market::CafeBazaar;  // never isolated
  }
  // The map scene's way: the manager and the action in a scene context below the application's.
  void RunMoment(SplashAction& action, T moment, std::function<void()> onComplete) {
    // A child container sees the application's bindings, while its own binding of the manager
    // takes precedence. Calling this again replaces the previous scene and its manager.
    scene = std::make_unique<di::DiContainer>(&container);
    sceneManager = std::make_unique<SplashActionsManager>();
    scene->Bind<SplashActionsManager>().FromInstance(*sceneManager);
    scene->Bind<SplashAction>().FromInstance(action).WhenInjectedInto<SplashActionsManager>();
    scene->Inject(*sceneManager);
    // The tests have already injected the action from the application's container. This second
    // injection points it to the scene's manager, so that its completion reaches the manager that
    // started it.
    scene->Inject(action);
    sceneManager->Initialize();
    sceneManager->HandleActions(moment, std::move(onComplete));
  }

  ~RealActionsTest() override {
    // The preferences manager goes before the store it works on is closed. This body runs ahead of
    // the members' destruction, so the harness is still there during the cleanup.
    prefs.reset();
    device::PlayerPrefs::Close();
    async::Scheduler::Main().Reset();
  }

  testing::Harness harness;
  SecurityConfig security;
  BuildConfigs build;
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  di::DiContainer container;
  std::unique_ptr<di::DiContainer> scene;
  std::unique_ptr<SplashActionsManager> sceneManager;
};

TEST_F(RealActionsTest, TermsAreAcceptedAtEverySplashWithoutAScreen) {
  TermsAndConditionsSplashAction terms;
  container.Inject(terms);
  int accepted = 0;
  container.Resolve<ProjectData>().OnTermsAccepted.Add([&] { ++accepted; });
  // The answer is false, yet the call has effects: it marks the terms as shown and announces the
  // acceptance. Two calls therefore give two announcements, even though the mark was already set
  // at the second.
  EXPECT_FALSE(terms.CanRun());
  EXPECT_TRUE(prefs->SettingsData->IsTermsShown());
  EXPECT_FALSE(terms.CanRun()) << "already marked, and still announced";
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(terms.GetExecutionTime(), T::BeforeScrollDown);
}

// The update action with a live configuration the test sets (or leaves absent).
class LiveUpdatePromptAction final : public UpdatePromptSplashAction {
 public:
  // Not owned: the test keeps the object alive for as long as the action may read it. Null stands
  // for a configuration that has not arrived.
  const storage::UpdateData* live = nullptr;

 protected:
  const storage::UpdateData* LiveUpdateData() override { return live; }
};

using tilvane::testing::NoUpdateData;

class RecordingUpdateManager final : public UpdateManager {
 public:
  // Shows nothing and keeps both callbacks, so that a test can play the player's choice later by
  // calling one of them.
  void ShowUpdatePrompt(std::function<void()> onComplete, std::function<void()> onClickForceAction) override {
    closeAction = std::move(onComplete);
    updateAction = std::move(onClickForceAction);
    ++shown;
  }
  std::function<void()> closeAction;
  std::function<void()> updateAction;
  int shown = 0;
};

TEST_F(RealActionsTest, UpdatePromptIsDueOnlyWithALiveConfigurationThatAnnouncesAVersion) {
  container.Bind<IUpdateDataStore>().To<NoUpdateData>().AsSingle();
  container.Bind<UpdateManager>().To<RecordingUpdateManager>().AsSingle();
  // The cast holds because the binding above names this type, and the single binding makes this
  // the very object the action receives.
  auto& updates = static_cast<RecordingUpdateManager&>(container.Resolve<UpdateManager>());
  auto& project = container.Resolve<ProjectData>();
  build.versionCode = 240;
  updates.IsMapInSplashState = true;
  struct Case {
    const char* name;
    bool hasLive;
    int newest;
    int lastSupported;
    bool due;
    bool encounteredNull;
  };
  // With build 240, a newest version of 240 is not due and 241 is. In the last row the build is
  // also below the last supported version 245. A missing configuration means no prompt, but it is
  // noted in the project data.
  const std::vector<Case> cases = {
      {"no live configuration yet", false, 0, 0, false, true},
      {"up to date", true, 240, 200, false, false},
      {"newer version on the splash", true, 241, 200, true, false},
      {"below the last supported", true, 250, 245, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The action is new in each row, but the project data is shared. The first row sets its null
    // mark, so the rows after it also prove that a live configuration clears the mark again.
    LiveUpdatePromptAction action;
    container.Inject(action);
    storage::UpdateData live;
    live.promptLastVersionCode = c.newest;
    live.promptLastSupportedVersionCode = c.lastSupported;
    action.live = c.hasLive ? &live : nullptr;
    EXPECT_EQ(action.CanRun(), c.due);
    EXPECT_EQ(project.IsUpdatePromptEncounteredNull, c.encounteredNull);
  }
}

TEST_F(RealActionsTest, ClosingOrChoosingUpdateFinishesTheUpdateStep) {
  container.Bind<IUpdateDataStore>().To<NoUpdateData>().AsSingle();
  container.Bind<UpdateManager>().To<RecordingUpdateManager>().AsSingle();
  auto& updates = static_cast<RecordingUpdateManager&>(container.Resolve<UpdateManager>());
  // The prompt has two ways out, and either one must end the step. Otherwise the splash would hang
  // on the choice that does not report.
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close ? "closed" : "update chosen");
    LiveUpdatePromptAction action;
    container.Inject(action);
    storage::UpdateData live;
    live.promptLastVersionCode = 999;
    action.live = &live;
    updates.IsMapInSplashState = true;
    int continued = 0;
    RunMoment(action, T::AfterScrollDown, [&] { ++continued; });
    // The prompt is open and nothing has been chosen, so the moment must not have gone on yet.
    EXPECT_EQ(continued, 0);
    (close ? updates.closeAction : updates.updateAction)();
    EXPECT_EQ(continued, 1);
  }
}

using tilvane::testing::RecordingFilm;

TEST_F(RealActionsTest, FilmPlaysOnceForANewPlayerAndOnlyWhenItsViewExists) {
  CinematicSplashAction withoutView;
  container.Inject(withoutView);
  // The film factory is not bound at this point, and injection still succeeds. Because the seen
  // mark stays unset, the player can still get the film once a view exists.
  EXPECT_FALSE(withoutView.CanRun()) << "no film view: not run, and not marked seen";
  EXPECT_FALSE(prefs->GameData->IsCinematicSeen());

  std::vector<std::function<void()>> films;
  container.BindFactory<CinematicFactory>().FromRecipe(
      [&films](di::DiContainer&) { return std::make_unique<RecordingFilm>(films); });
  // A fresh action is used because the first was injected before the factory was bound.
  CinematicSplashAction film;
  container.Inject(film);
  // RunMoment asks the same question again through the manager. The film still plays afterwards,
  // so asking does not mark it as seen.
  ASSERT_TRUE(film.CanRun());
  int continued = 0;
  RunMoment(film, T::OnPlayButtonClicked, [&] { ++continued; });
  ASSERT_EQ(films.size(), 1u);
  EXPECT_EQ(continued, 0) << "the map waits for the film";
  // Ends the film by calling its stored completion, which lets the waiting moment continue.
  films[0]();
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(prefs->GameData->IsCinematicSeen());
  EXPECT_FALSE(film.CanRun()) << "a player who has seen it goes straight on";
}

}  // namespace
}  // namespace tilvane::app
