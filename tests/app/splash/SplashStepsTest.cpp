/*
 * Checks the pieces around the two-stage splash: the shipped hint record, the hint rotator, the
 * progress split between the stages, and the path from terms through film to map. The rotator
 * tests edit the installer's live record while the loop runs and watch the text change. The
 * two-stage tests use a real preferences store in the harness's data directory and a film that
 * just hands over its ending callback, so a test chooses when the film ends. Saved terms and film
 * flags decide which path the second stage takes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigInstallers.h"
#include "app/config/SecurityConfig.h"
#include "app/config/SplashHintConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LocationHelper.h"
#include "app/services/ProjectData.h"
#include "app/splash/CinematicFactory.h"
#include "app/splash/MetaSceneSplashBottomImageIsolateModeController.h"
#include "app/splash/PrimarySplashController.h"
#include "app/splash/SecondarySplashController.h"
#include "app/splash/SplashHintController.h"
#include "platform/async/Scheduler.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "support/Harness.h"
#include "support/RecordingFilm.h"

namespace tilvane::app {
namespace {

// The rotator waits for the stay time between picks, so it must be positive, and with fewer than
// two hints the splash would have nothing to rotate to.
TEST(SplashHintConfigRecord, ShipsHintsForTheSplashAndTheMapLoadingView) {
  const auto hints = ConfigAssets::Load<SplashHintConfig>();
  EXPECT_GT(hints.stayTimeInSeconds, 0);
  EXPECT_GE(hints.localizedHints.size(), 2u);
  EXPECT_FALSE(hints.localizedMapLoadingHints.empty());
}

class SplashHintControllerTest : public ::testing::Test {
 protected:
  // The installer is constructed from the container, so the container must be declared ahead of it
  // among the members.
  SplashHintControllerTest() : installer(container) {
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& root = engine::GameObject::Create("Hints");
    auto& text = engine::GameObject::Create("Hint", &root.transform());
    hints = &root.AddComponent<SplashHintController>();
    hints->hintText = &text.AddComponent<gui::Text>();
    // The text starts out hidden, so a test that finds it active knows that ShowHints switched it
    // on.
    hints->hintText->gameObject().SetActive(false);
    hints->splashHintConfigInstaller = &installer;
    Config().stayTimeInSeconds = 2;
  }

  // Returns the installer's own record by reference, so a change made here reaches a loop that is
  // already running.
  SplashHintConfig& Config() { return installer.splashHintConfig; }

  testing::Harness harness;
  di::DiContainer container;
  SplashHintConfigInstaller installer;
  SplashHintController* hints = nullptr;
};

// One-entry lists make the pick predictable. With a stay of 2 seconds, the check at 1.5 still
// finds the first hint and the one at 2.1 finds the second.
TEST_F(SplashHintControllerTest, ShowsAHintAndPicksAgainAfterItsStayUntilDisabled) {
  Config().localizedHints = {"one"};
  hints->ShowHints();
  EXPECT_TRUE(hints->hintText->gameObject().ActiveSelf());
  EXPECT_EQ(hints->hintText->GetText(), "one");

  // The loop reads the installer's record at each pick, so a changed list shows when the stay is over and
  // not before.
  Config().localizedHints = {"two"};
  harness.RunFor(1.5);
  EXPECT_EQ(hints->hintText->GetText(), "one");
  harness.RunFor(0.6);
  EXPECT_EQ(hints->hintText->GetText(), "two");

  // Switching off and on again with no frame between must still end the loop. The 3 seconds that
  // follow exceed the stay, so a surviving loop would have shown the third hint.
  hints->gameObject().SetActive(false);
  hints->gameObject().SetActive(true);
  Config().localizedHints = {"three"};
  harness.RunFor(3.0);
  EXPECT_EQ(hints->hintText->GetText(), "two") << "disabling ended the loop";
  EXPECT_FALSE(hints->IsShowingHints());
  hints->ShowHints();
  EXPECT_EQ(hints->hintText->GetText(), "two") << "a disabled rotator does not start again";
}

TEST_F(SplashHintControllerTest, AListThatRunsEmptyHidesTheHintAndEndsTheLoop) {
  Config().localizedHints.clear();
  hints->ShowHints();
  EXPECT_FALSE(hints->hintText->gameObject().ActiveSelf()) << "nothing to pick from at the first pick";
  EXPECT_FALSE(hints->IsShowingHints());

  // The second case: the list has an entry when ShowHints is called and is emptied during the
  // stay, so the loop meets the empty list at its next pick, within the 2.5 seconds run below.
  Config().localizedHints = {"one"};
  hints->ShowHints();
  Config().localizedHints.clear();
  harness.RunFor(2.5);
  EXPECT_FALSE(hints->hintText->gameObject().ActiveSelf());
  EXPECT_FALSE(hints->IsShowingHints());
}

TEST_F(SplashHintControllerTest, WithoutItsInstallerNothingIsShown) {
  hints->splashHintConfigInstaller = nullptr;
  hints->ShowHints();
  EXPECT_FALSE(hints->hintText->gameObject().ActiveSelf());
  EXPECT_FALSE(hints->IsShowingHints());
}

using tilvane::testing::RecordingFilm;

// Wires the services that the second stage needs and records the films it asks for. An entry in
// films is a callback, and calling it tells the splash that the film has ended.
class TwoStageSplashTest : public ::testing::Test {
 protected:
  TwoStageSplashTest() {
    async::Scheduler::Main().Reset();
    // The store is static and has to be open before the preferences manager is built on it. The
    // security record is likewise filled in before the manager is constructed from it.
    device::PlayerPrefs::Open(harness.DataDir());
    security.PlayerPrefsEncryptRandomKeyName = "TwoStageInstallKey";
    security.PlayerPrefsEncryptPrivateKeyPrefix = "Tw";
    security.PlayerPrefsEncryptPrivateKeyRandom = "0st";
    security.PlayerPrefsEncryptPrivateKeySuffix = "g3Q";
    security.PlayerPrefsHashKeys = {"stage-a", "stage-b"};
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    hintConfig.localizedHints = {"only hint"};
    build.market = Market::CafeBazaar;
    container.Bind<CoroutineHandler>().FromInstance(
        engine::GameObject::Create("ProjectContext").AddComponent<CoroutineHandler>());
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<BuildConfigs>().FromInstance(build);
    container.Bind<SplashHintConfig>().FromInstance(hintConfig);
    container.Bind<ProjectData>().AsSingle();
    container.Bind<LocationHelper>().AsSingle();
    container.Bind<IsolateModeManager>().AsSingle();
    // The recipe captures the fixture and passes films on to the film it makes. That list is
    // declared before the container, so it outlives the factory.
    container.BindFactory<CinematicFactory>().FromRecipe(
        [this](di::DiContainer&) { return std::make_unique<RecordingFilm>(films); });
    harness.Engine().Scenes().RegisterScene("MainWorld", [](engine::Scene&) { engine::GameObject::Create("MapRoot"); });
  }
  ~TwoStageSplashTest() override {
    // The manager goes first, while the store it works on is still open; closing the store comes
    // after.
    prefs.reset();
    device::PlayerPrefs::Close();
    async::Scheduler::Main().Reset();
  }

  // The batch stays open until the function returns, so the fields and the injected services are
  // in place when it ends. A call creates a new splash owned by the engine, and the caller gets a
  // reference.
  SecondarySplashController& MakeSecondary() {
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& root = engine::GameObject::Create("SecondarySplash");
    auto& text = engine::GameObject::Create("Hint", &root.transform());
    auto& splash = root.AddComponent<SecondarySplashController>();
    splash.hintText = &text.AddComponent<gui::Text>();
    splash.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
    container.Inject(splash);
    return splash;
  }

  testing::Harness harness;
  SecurityConfig security;
  BuildConfigs build;
  SplashHintConfig hintConfig;
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  std::vector<std::function<void()>> films;
  di::DiContainer container;
};

// The first stage maps its progress to half the value, so 0.4 gives 0.2. The second adds that half
// to 0.5, so 0.4 gives 0.7 and 1.0 fills the bar. The primary controller is built bare, so this
// calculation must not need a game object or injected services.
TEST_F(TwoStageSplashTest, TheStagesShareOneBarHalfEach) {
  PrimarySplashController primary;
  EXPECT_FLOAT_EQ(primary.GetLoadProgression(0.4f), 0.2f);
  EXPECT_FLOAT_EQ(MakeSecondary().GetLoadProgression(0.4f), 0.7f);
  EXPECT_FLOAT_EQ(MakeSecondary().GetLoadProgression(1.0f), 1.0f);
  EXPECT_FALSE(harness.Engine().Scenes().IsLoading()) << "no action, no load";
}

TEST_F(TwoStageSplashTest, ANewPlayerAcceptsTheTermsSeesTheFilmAndThenTheMapLoads) {
  SecondarySplashController& splash = MakeSecondary();
  EXPECT_FALSE(splash.hintText->gameObject().ActiveSelf());
  harness.Frame();
  EXPECT_EQ(splash.hintText->GetText(), "only hint");
  int accepted = 0;
  container.Resolve<ProjectData>().OnTermsAccepted.Add([&] { ++accepted; });
  std::vector<std::shared_ptr<engine::AsyncOperation>> loads;
  // The callback receives the load operation, which is kept so that the test can tell both when
  // the load began and when it is done.
  splash.LoadNextScene([&](auto load) { loads.push_back(std::move(load)); });

  // No frame has run since the call, so accepting the terms, raising the event and asking for the
  // film happen inside LoadNextScene itself.
  EXPECT_TRUE(prefs->SettingsData->IsTermsShown());
  EXPECT_EQ(accepted, 1);
  ASSERT_EQ(films.size(), 1u);
  harness.RunFor(0.6);
  EXPECT_NEAR(splash.canvasGroup->alpha, 0.0f, 1e-3f) << "the screen fades out under the film";
  EXPECT_TRUE(loads.empty()) << "the map waits for the film";

  films[0]();
  EXPECT_TRUE(prefs->GameData->IsCinematicSeen());
  // The load waits half a second after the film: nothing at 0.45 seconds, one operation at 0.55.
  harness.RunFor(0.45);
  EXPECT_GT(splash.canvasGroup->alpha, 0.8f) << "and fades back in";
  EXPECT_TRUE(loads.empty()) << "half a second after the film ends";
  harness.RunFor(0.1);
  ASSERT_EQ(loads.size(), 1u);
  ASSERT_TRUE(harness.RunUntil([&] { return loads[0]->IsDone(); }, 60));
  EXPECT_NE(engine::GameObject::Find("MapRoot"), nullptr);
}

TEST_F(TwoStageSplashTest, APlayerWhoSawTheFilmGoesStraightToTheMapWithoutAcceptingAgain) {
  // Both flags are saved before the splash is made, so it meets a returning player from the start.
  // The event marks a new acceptance, so its count must stay at 0.
  prefs->SettingsData->SetIsTermsShown(true);
  prefs->GameData->SetIsCinematicSeen(true);
  SecondarySplashController& splash = MakeSecondary();
  harness.Frame();
  int accepted = 0;
  container.Resolve<ProjectData>().OnTermsAccepted.Add([&] { ++accepted; });
  std::vector<std::shared_ptr<engine::AsyncOperation>> loads;
  splash.LoadNextScene([&](auto load) { loads.push_back(std::move(load)); });
  EXPECT_TRUE(loads.empty()) << "the load starts after its short wait";
  harness.Frame();
  harness.Frame();
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(films.empty());
}

TEST_F(TwoStageSplashTest, BottomPictureGoesOutsideTheIOSIsolateMode) {
  engine::GameObject* picture = nullptr;
  {
    engine::Engine::ActivationBatch batch(harness.Engine());
    picture = &engine::GameObject::Create("BottomImage");
    container.Inject(picture->AddComponent<MetaSceneSplashBottomImageIsolateModeController>());
  }
  // The controller removes its own object, so the test watches a handle instead of the pointer,
  // which would dangle after the two frames.
  engine::Ref<engine::GameObject> object(*picture);
  harness.Frame();
  harness.Frame();
  EXPECT_FALSE(object.IsAlive());
}

}  // namespace
}  // namespace tilvane::app
