#include <gtest/gtest.h>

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
  StartupChainTest() {
    RegisterShellTemplates();
    harness.Engine().Scenes().RegisterScene("MainWorld", [](engine::Scene&) {
      engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    });
    harness.Engine().Scenes().sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
      if (scene.Name() == "MainWorld" && !root.IsStarted()) root.Start();
    });
  }
  ~StartupChainTest() override {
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
  ASSERT_TRUE(harness.RunUntil([&] { return harness.Engine().FindObjectOfType<SplashLoadingController>(true) == nullptr; },
                               120));

  // What the map scene does on its first visit in the process.
  di::DiContainer& app = root.Container();
  scene = std::make_unique<di::DiContainer>(&app);
  scene->Install<SplashActionsInstaller>();
  auto& manager = scene->Resolve<SplashActionsManager>();
  manager.Initialize();
  ASSERT_TRUE(root.StateManager().IsFirstEntranceInMeta());
  root.StateManager().SetIsFirstEntranceInMeta(false);
  auto& splash = dynamic_cast<MetaSceneSplashController&>(*scene->Resolve<meta::MapSplashFactory>().Create());
  engine::Ref<engine::GameObject> object(splash.gameObject());
  int finished = 0;
  splash.OnSplashFinished.Add([&] { ++finished; });
  int accepted = 0;
  app.Resolve<ProjectData>().OnTermsAccepted.Add([&] { ++accepted; });

  harness.Frame();
  auto& prefs = app.Resolve<storage::PlayerPrefsManager>();
  EXPECT_TRUE(prefs.SettingsData->IsTermsShown()) << "accepted before the scroll";
  EXPECT_EQ(accepted, 1);
  ASSERT_TRUE(harness.RunUntil([&] { return splash.buttonsContainer->ActiveSelf(); }, 600)) << "scrolled down";
  EXPECT_TRUE(app.Resolve<server::ServerData>().BackendGeneralConfigData.has_value())
      << "the backend's live configuration arrived during start-up";
  EXPECT_FALSE(app.Resolve<ProjectData>().IsUpdatePromptEncounteredNull)
      << "the splash found the live configuration, so it offered the prompt itself";
  EXPECT_TRUE(app.Resolve<UpdateManager>().IsMapInSplashState);

  ASSERT_EQ(gui::Click(splash.playButton->gameObject()), gui::ClickResult::Clicked);
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(prefs.GameData->IsCinematicSeen()) << "no film view yet: the film waits for a later start";
  EXPECT_FALSE(app.Resolve<UpdateManager>().IsMapInSplashState);
}

}  // namespace
}  // namespace tilvane::app

namespace tilvane::app {
namespace {

class TempSplashTest : public CompositionFixture {
 protected:
  TempSplashTest() { root.Start(); }
  GameRoot root{harness.Engine()};
};

TEST_F(TempSplashTest, CoverRunsItsFadeInActionWhenOpaqueAndLeavesAfterItsThreeDurations) {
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
    now += testing::Harness::kFrame;
  }
  EXPECT_NEAR(fadedInAt, 0.5, 0.05);
  EXPECT_NEAR(closedAt, 1.5, 0.05);
  EXPECT_FALSE(object.IsAlive());
}

TEST_F(TempSplashTest, CoverWithoutActionsStillLeaves) {
  TempSplashController* cover = root.Container().Resolve<TempSplashController::Factory>().Create(TempSplashConfig{});
  engine::Ref<engine::GameObject> object(cover->gameObject());
  EXPECT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 200));
}

}  // namespace
}  // namespace tilvane::app
