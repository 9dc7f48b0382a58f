/*
 * Runs the game's start from the start-up scene to the map and checks the screens a player passes
 * on the way. Loading the map scene starts the application's context; the test then plays the map
 * scene's part by making a child container, initializing the splash actions and creating the
 * splash. Pressing play ends the splash, or first opens the film when TILVANE_SKIP_INTRO is "0".
 * The last tests start the root without a scene and time the short cover shown between states.
 * Waiting is done by running frames up to a limit, so a step that never happens fails the test
 * instead of hanging it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "CompositionFixture.h"
#include "app/composition/GameRoot.h"
#include "app/services/ProjectData.h"
#include "app/services/UpdateManager.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/ShellTemplates.h"
#include "app/splash/SplashActionsInstaller.h"
#include "app/splash/SplashActionsManager.h"
#include "app/splash/SplashLoadingController.h"
#include "app/states/GameStateManager.h"
#include "app/states/TempSplashController.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Time.h"
#include "ui/kit/CinematicSceneController.h"
#include "server/ServerData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::app {
namespace {

// The game's start as main runs it: the start-up scene loads the map, the context is built when the map
// scene starts, and the map's splash runs its actions with the real application-wide objects.
class StartupChainTest : public CompositionFixture {
 protected:
  // The templates and the map scene must be registered before a test loads the start-up scene,
  // which goes on to load the map by itself.
  StartupChainTest() {
    RegisterShellTemplates();
    // A reduced map scene holding just an event system for the simulated clicks. The splash is
    // created by the test.
    harness.Engine().Scenes().RegisterScene("MainWorld", [](engine::Scene&) {
      engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    });
    harness.Engine().Scenes().sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
      // The context is built on the first load of the map; the second condition keeps a repeated
      // load from starting the root twice.
      if (scene.Name() == "MainWorld" && !root.IsStarted()) root.Start();
    });
  }
  ~StartupChainTest() override {
    // The scene's container is a child of the root's container, so it has to go before the
    // shutdown takes its parent away.
    scene.reset();
    root.Shutdown();
  }

  GameRoot root{harness.Engine()};
  std::unique_ptr<di::DiContainer> scene;
};

TEST_F(StartupChainTest, StartupScreenThenMapSplashThenTheMap) {
  harness.Engine().Scenes().LoadScene(StartupSceneName);
  ASSERT_TRUE(harness.RunUntil([&] { return root.IsStarted(); }, 600)) << "the map scene started the context";
  EXPECT_EQ(root.CurrentState(), GameState::Map);
  // The start-up screen stays for a while after the map has loaded. Waiting until its controller
  // is gone keeps it from overlapping the splash made below.
  ASSERT_TRUE(harness.RunUntil([&] { return harness.Engine().FindObjectOfType<SplashLoadingController>(true) == nullptr; },
                               120));

  // What the map scene does on its first visit in the process.
  di::DiContainer& app = root.Container();
  scene = std::make_unique<di::DiContainer>(&app);
  scene->Install<SplashActionsInstaller>();
  auto& manager = scene->Resolve<SplashActionsManager>();
  // The actions have to be set up before the splash is created, because the splash runs them from
  // its first frame.
  manager.Initialize();
  ASSERT_TRUE(root.StateManager().IsFirstEntranceInMeta());
  // Cleared by the test in the map scene's place. The assertion above shows that the flag is still
  // set when the map is first entered.
  root.StateManager().SetIsFirstEntranceInMeta(false);
  auto& splash = dynamic_cast<MetaSceneSplashController&>(*scene->Resolve<meta::MapSplashFactory>().Create());
  // Follows the object's life without keeping it alive. Once the splash has closed, the splash
  // reference is dead and only this may be asked.
  engine::Ref<engine::GameObject> object(splash.gameObject());
  int finished = 0;
  splash.OnSplashFinished.Add([&] { ++finished; });
  int accepted = 0;
  // Added before the first frame because the terms are accepted during that frame; a later
  // listener would miss the event and count 0.
  app.Resolve<ProjectData>().OnTermsAccepted.Add([&] { ++accepted; });

  harness.Frame();
  auto& prefs = app.Resolve<storage::PlayerPrefsManager>();
  EXPECT_TRUE(prefs.SettingsData->IsTermsShown()) << "accepted before the scroll";
  EXPECT_EQ(accepted, 1);
  // The buttons appear only when the scroll has ended, so the click further down has to wait for
  // them.
  ASSERT_TRUE(harness.RunUntil([&] { return splash.buttonsContainer->ActiveSelf(); }, 600)) << "scrolled down";
  EXPECT_TRUE(app.Resolve<server::ServerData>().BackendGeneralConfigData.has_value())
      << "the backend's live configuration arrived during start-up";
  EXPECT_FALSE(app.Resolve<ProjectData>().IsUpdatePromptEncounteredNull)
      << "the splash found the live configuration, so it offered the prompt itself";
  EXPECT_TRUE(app.Resolve<UpdateManager>().IsMapInSplashState);

  ASSERT_EQ(gui::Click(splash.playButton->gameObject()), gui::ClickResult::Clicked);
  // The splash destroys itself some frames after the click. The checks that follow use the saved
  // data and the application's services, which outlive it.
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(prefs.GameData->IsCinematicSeen()) << "a scripted start leaves the film out and does not mark it seen";
  EXPECT_FALSE(app.Resolve<UpdateManager>().IsMapInSplashState);
}

// A player's first start outside the scripted runs: the opening film plays after the splash's play button.
class FirstStartFilmTest : public StartupChainTest {
 protected:
  // Remembers the variable before changing it. "0" turns the film on for these tests, and it must
  // be in place before play is pressed.
  FirstStartFilmTest() {
    if (const char* skip = std::getenv("TILVANE_SKIP_INTRO")) _skip = skip;
    setenv("TILVANE_SKIP_INTRO", "0", 1);
  }
  ~FirstStartFilmTest() override {
    // An empty optional means the variable was not set at all, so it is removed and not left
    // behind as an empty text.
    if (_skip) setenv("TILVANE_SKIP_INTRO", _skip->c_str(), 1);
    else unsetenv("TILVANE_SKIP_INTRO");
  }

  // Starts the game up to the map splash, with a scene object the film must hide, and presses play.
  ui::CinematicSceneController& PressPlay() {
    harness.Engine().Scenes().LoadScene(StartupSceneName);
    // EXPECT is used throughout this helper because the fatal ASSERT macros return without a value
    // and cannot stand in a function that returns a reference.
    EXPECT_TRUE(harness.RunUntil([&] { return root.IsStarted(); }, 600));
    scene = std::make_unique<di::DiContainer>(&root.Container());
    scene->Install<SplashActionsInstaller>();
    scene->Resolve<SplashActionsManager>().Initialize();
    root.StateManager().SetIsFirstEntranceInMeta(false);
    auto& splash = dynamic_cast<MetaSceneSplashController&>(*scene->Resolve<meta::MapSplashFactory>().Create());
    splashObject = splash.gameObject();
    splash.OnSplashFinished.Add([this] { ++finished; });
    // Created and tagged before the click, because the film hides the tagged objects as it opens.
    blocker = &engine::GameObject::Create("Hud");
    blocker->SetTag(ui::CinematicSceneController::BlockerTag);
    EXPECT_TRUE(harness.RunUntil([&] { return splash.buttonsContainer->ActiveSelf(); }, 600));
    EXPECT_EQ(gui::Click(splash.playButton->gameObject()), gui::ClickResult::Clicked);
    // Searched for directly after the click with no frame in between, so the film has to be opened
    // by the click itself.
    auto* film = harness.Engine().FindObjectOfType<ui::CinematicSceneController>();
    EXPECT_NE(film, nullptr) << "the film opens at once";
    return *film;
  }
  bool Seen() { return root.Container().Resolve<storage::PlayerPrefsManager>().GameData->IsCinematicSeen(); }

  engine::Ref<engine::GameObject> splashObject;
  engine::GameObject* blocker = nullptr;
  int finished = 0;

 private:
  std::optional<std::string> _skip;
};

TEST_F(FirstStartFilmTest, TheFilmPlaysTheEditionsCutForItsLengthThenTheSplashGoesOnToTheMap) {
  ui::CinematicSceneController& film = PressPlay();
  // Taken right after the click, so the time measured at the end covers the film from its opening.
  const double start = core::Time::CurrentTime();
  engine::Ref<engine::GameObject> object(film.gameObject());
  ASSERT_NE(film.VideoPlayer(), nullptr);
  // The film carries two players, and the build's isForeign setting decides which one is used.
  EXPECT_EQ(film.VideoPlayer(), root.Container().Resolve<BuildConfigs>().isForeign ? film.foreignVideoPlayer
                                                                                    : film.domesticVideoPlayer);
  EXPECT_FALSE(blocker->ActiveSelf()) << "what the film covers is hidden while it plays";
  harness.RunFor(1.0);
  EXPECT_TRUE(film.VideoPlayer()->IsPlaying());
  EXPECT_EQ(finished, 0) << "the splash waits for the film";
  EXPECT_FALSE(Seen());

  // Read while the film exists: its player goes with the film's object, which the next wait sees
  // destroyed.
  const float length = film.VideoPlayer()->Length();
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 60 * 20));
  EXPECT_NEAR(core::Time::CurrentTime() - start, length, 0.1) << "the film ends after its length";
  EXPECT_TRUE(Seen());
  EXPECT_TRUE(blocker->ActiveSelf());
  // The splash closes after the film and not together with it, so this needs a wait of its own.
  ASSERT_TRUE(harness.RunUntil([&] { return finished == 1; }, 300)) << "the splash goes on to the map";
  EXPECT_FALSE(splashObject.IsAlive());
}

TEST_F(FirstStartFilmTest, SkipEndsTheFilmAtOnceAndMarksItSeen) {
  ui::CinematicSceneController& film = PressPlay();
  engine::Ref<engine::GameObject> object(film.gameObject());
  harness.RunFor(0.5);
  ASSERT_EQ(gui::Click(film.button->gameObject()), gui::ClickResult::Clicked);
  // Has to be checked before any frame runs, because the film and its button are gone within the
  // next two.
  EXPECT_FALSE(film.button->interactable) << "a second press does nothing";
  harness.RunFrames(2);
  EXPECT_FALSE(object.IsAlive());
  // A skipped film counts as seen just like one played to the end, and the hidden objects come
  // back in both cases.
  EXPECT_TRUE(Seen());
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_TRUE(harness.RunUntil([&] { return finished == 1; }, 300));
}

}  // namespace
}  // namespace tilvane::app

namespace tilvane::app {
namespace {

class TempSplashTest : public CompositionFixture {
 protected:
  // These tests need only the application's services, so the root is started directly without
  // loading the start-up scene or the map.
  TempSplashTest() { root.Start(); }
  GameRoot root{harness.Engine()};
};

TEST_F(TempSplashTest, CoverRunsItsFadeInActionWhenOpaqueAndLeavesAfterItsThreeDurations) {
  // -1 means the action has not run, so an action that is left out fails the time checks below.
  double fadedInAt = -1.0;
  double closedAt = -1.0;
  double now = 0.0;
  TempSplashConfig config;
  config.onFadeInComplete = [&] { fadedInAt = now; };
  config.onClosed = [&] { closedAt = now; };
  TempSplashController* cover = root.Container().Resolve<TempSplashController::Factory>().Create(config);
  ASSERT_NE(cover, nullptr);
  engine::Ref<engine::GameObject> object(cover->gameObject());
  EXPECT_FLOAT_EQ(cover->splashCanvasGroup->alpha, 0.0f);
  for (int frame = 0; frame < 200 && object.IsAlive(); ++frame) {
    Frame();
    // Advanced after the frame, so the actions record a time up to one frame early. The tolerance
    // of 0.05 seconds allows for that.
    now += testing::Harness::kFrame;
  }
  // The fade-in ends after 0.5 seconds and the cover closes at 1.5, which leaves 1.0 second for
  // the other two durations together.
  EXPECT_NEAR(fadedInAt, 0.5, 0.05);
  EXPECT_NEAR(closedAt, 1.5, 0.05);
  EXPECT_FALSE(object.IsAlive());
}

TEST_F(TempSplashTest, CoverWithoutActionsStillLeaves) {
  // Both actions are left unset here, so the cover has to pass over them and still finish.
  TempSplashController* cover = root.Container().Resolve<TempSplashController::Factory>().Create(TempSplashConfig{});
  engine::Ref<engine::GameObject> object(cover->gameObject());
  EXPECT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 200));
}

}  // namespace
}  // namespace tilvane::app
