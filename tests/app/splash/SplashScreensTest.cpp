/*
 * Steps a test engine frame by frame and checks the startup loading screen and the map splash from
 * creation to destruction. The startup screen is reached by loading its scene or by building it
 * from bare game objects, while the map splash is instantiated from its template through a
 * container whose bindings decide its steps, session and isolate mode. Steps that are finished by
 * hand and a session that is connected by hand let a test hold the splash at a chosen moment and
 * look at it there. The scheduler, clock and screen size are static, so the tests reset what they
 * change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LocationHelper.h"
#include "app/services/ProjectData.h"
#include "app/splash/SplashLogoController.h"
#include "app/services/IServerSession.h"
#include "app/services/IUpdateDataStore.h"
#include "app/services/UpdateManager.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/ShellTemplates.h"
#include "app/splash/SplashAction.h"
#include "app/splash/SplashActionsManager.h"
#include "app/splash/SplashLoadingController.h"
#include "app/config/BuildConfigs.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Image.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/render/SdlRenderer.h"
#include "support/Harness.h"
#include "support/NoUpdateData.h"

namespace tilvane::app {
namespace {

using tilvane::testing::NoUpdateData;

// Holds the engine and the scene that the startup screen moves on to. The harness is a member, so
// it already exists when the constructor body resets the clock and scheduler and registers the
// templates and the scene.
class SplashScreensTest : public ::testing::Test {
 protected:
  SplashScreensTest() {
    core::Time::Reset();
    async::Scheduler::Main().Reset();
    RegisterShellTemplates();
    // MapRoot exists once this builder has run, so finding it by name shows that the map scene's
    // content was really created, which the scene's name alone would not show.
    harness.Engine().Scenes().RegisterScene("MainWorld", [](engine::Scene&) {
      engine::GameObject::Create("MapRoot");
      engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    });
  }
  // A destructor body runs before the members are destroyed, so the scheduler is reset while the
  // harness is still there, and work queued by one test does not carry over into the next.
  ~SplashScreensTest() override { async::Scheduler::Main().Reset(); }

  // Gives null until the scene load has created the screen, which is why the test polls it before
  // using the result.
  SplashLoadingController* StartupScreen() {
    return harness.Engine().FindObjectOfType<SplashLoadingController>(true);
  }

  testing::Harness harness;
};

TEST_F(SplashScreensTest, StartupScreenLoadsTheMapBehindABarThatClimbsToNinetyAndLeaves) {
  harness.Engine().Scenes().LoadScene(StartupSceneName);
  ASSERT_TRUE(harness.RunUntil([&] { return StartupScreen() != nullptr; }, 5));
  SplashLoadingController* screen = StartupScreen();
  harness.Frame();
  // One frame lies well inside the half-second wait, so the bar has not moved yet.
  EXPECT_EQ(screen->ShownValue(), 0.0f);
  auto* percent = screen->gameObject().transform().Find("Percent")->gameObject().GetComponent<gui::Text>();
  auto* hint = screen->gameObject().transform().Find("Hint")->gameObject().GetComponent<gui::Text>();
  EXPECT_FALSE(hint->GetText().empty()) << "the shipped build is not isolated, so hints rotate";

  // Half a second of waiting, then the bar climbs a quarter per second to the loader's 90 and no further.
  double elapsed = 0.0;
  // The maximum is kept over the whole climb because the last value alone would not reveal a bar
  // that overshot and came back.
  float highest = 0.0f;
  // The ten-second limit makes a screen that does not complete fail the timing check below instead
  // of looping forever. The scene is checked before a frame runs, so activation in the very frame
  // that completes the loading is accepted, while activation in an earlier one is not.
  while (!screen->IsLoadingComplete() && elapsed < 10.0) {
    ASSERT_NE(harness.Engine().Scenes().ActiveScene().Name(), "MainWorld") << "activated before the bar showed 90";
    harness.Frame();
    elapsed += testing::Harness::kFrame;
    highest = std::max(highest, screen->ShownValue());
  }
  // Climbing to 0.9 at 0.25 per second takes 3.6 seconds, which with the half-second wait makes
  // 4.1. The tolerance of 0.1 leaves room for whole-frame steps.
  EXPECT_NEAR(elapsed, 0.5 + 3.6, 0.1);
  EXPECT_FLOAT_EQ(highest, 0.9f);
  EXPECT_EQ(percent->GetText(), "90");

  // The screen destroys itself after its fade, so its life is watched through a handle. The raw
  // pointer must not be used past this point.
  engine::Ref<engine::GameObject> object(screen->gameObject());
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120)) << "faded out and gone";
  EXPECT_EQ(harness.Engine().Scenes().ActiveScene().Name(), "MainWorld");
  EXPECT_NE(engine::GameObject::Find("MapRoot"), nullptr);
}

TEST_F(SplashScreensTest, StartupScreenShowsNoLogoAndNoHintsWhereIsolateModeHolds) {
  // The device's zone stays the same for both passes. The configured zone list is what changes: a
  // list with Asia/Tehran matches the clock and isolates the screen, a list with Europe/Berlin
  // does not.
  harness.Clock().SetLocalOffset(std::chrono::seconds{0}, "Asia/Tehran");
  for (const bool isolated : {true, false}) {
    SCOPED_TRACE(isolated ? "isolated" : "not isolated");
    BuildConfigs build;
    build.isForeign = true;
    build.market = Market::GooglePlay;
    build.isolateModeTimeZones = {isolated ? "Asia/Tehran" : "Europe/Berlin"};
    SplashLoadingController* screen = nullptr;
    {
      // The inner scope ends the batch after the fields have been filled and before the first
      // frame, so the screen does not go through a frame half wired.
      engine::Engine::ActivationBatch batch(harness.Engine());
      auto& root = engine::GameObject::Create("Screen");
      auto& logo = engine::GameObject::Create("Logo", &root.transform());
      auto& hint = engine::GameObject::Create("Hint", &root.transform());
      screen = &root.AddComponent<SplashLoadingController>();
      screen->buildConfigs = build;
      screen->hintConfig.localizedHints = {"one", "two"};
      screen->logoTransform = &logo.AddComponent<gui::RectTransform>();
      screen->hintText = &hint.AddComponent<gui::Text>();
    }
    harness.Frame();
    EXPECT_EQ(screen->logoTransform->gameObject().ActiveSelf(), !isolated);
    EXPECT_EQ(screen->hintText->gameObject().ActiveSelf(), !isolated);
    if (!isolated) {
      // After a single frame the growth has barely begun, so the scale is under 0.5. A second
      // later it must be exactly 1, not merely close to it.
      EXPECT_LT(screen->logoTransform->transform().LocalScale().x, 0.5f) << "the logo grows in from nothing";
      harness.RunFor(1.0);
      EXPECT_FLOAT_EQ(screen->logoTransform->transform().LocalScale().x, 1.0f);
    }
    // The frame after the destroy lets the removal take effect, so the first pass's screen is not
    // still running beside the second one.
    engine::Destroy(screen->gameObject());
    harness.Frame();
  }
}

// The hint configuration is left at its defaults and no logo is assigned, so this also shows that
// the screen completes its loading without either of them.
TEST_F(SplashScreensTest, StartupScreenWithoutHintsStillLoads) {
  SplashLoadingController* screen = nullptr;
  {
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& root = engine::GameObject::Create("Screen");
    auto& hint = engine::GameObject::Create("Hint", &root.transform());
    screen = &root.AddComponent<SplashLoadingController>();
    screen->hintText = &hint.AddComponent<gui::Text>();
  }
  harness.RunFor(0.5);
  EXPECT_FALSE(screen->hintText->gameObject().ActiveSelf()) << "an empty list shows no hint instead of failing";
  EXPECT_TRUE(harness.RunUntil([&] { return screen->IsLoadingComplete(); }, 400));
}

// A map-splash step the test finishes by hand.
class HeldAction final : public SplashAction {
 public:
  HeldAction(SplashActionExecutionTime time, std::vector<std::string>& log, const char* name)
      : _time(time), _log(log), _name(name) {}
  bool CanRun() override { return true; }
  void Run() override {
    _log.push_back(_name);
    running = true;
    if (_time == SplashActionExecutionTime::OnPlayButtonClicked) {
      // Inside this class SplashActionsManager names the pointer inherited from SplashAction, not
      // the type. It has to be filled before a film step runs, hence the Inject calls in the
      // tests.
      SplashActionsManager->MetaSceneSplashController->ShowBlackOverlay();
    }
  }
  SplashActionExecutionTime GetExecutionTime() override { return _time; }
  void Finish() {
    // The step's own state and the overlay are settled before completion is reported, because that
    // report is what lets the manager and the splash go on.
    running = false;
    if (_time == SplashActionExecutionTime::OnPlayButtonClicked) {
      SplashActionsManager->MetaSceneSplashController->HideBlackOverlay();
    }
    OnActionCompleted();
  }
  bool running = false;

 private:
  SplashActionExecutionTime _time;
  std::vector<std::string>& _log;
  const char* _name;
};

// Walks through a whole splash: first step, scroll, second step, buttons, play, film, fade and
// hand-over. After a step starts, the test checks that the splash stands still, and calls Finish
// to move it to the next stage.
TEST_F(SplashScreensTest, MapSplashScrollsRunsItsMomentsAndHandsOverAfterPlay) {
  BuildConfigs build;
  std::vector<std::string> log;
  HeldAction before(SplashActionExecutionTime::BeforeScrollDown, log, "before scroll");
  HeldAction after(SplashActionExecutionTime::AfterScrollDown, log, "after scroll");
  HeldAction film(SplashActionExecutionTime::OnPlayButtonClicked, log, "film");
  di::DiContainer container;
  container.Bind<BuildConfigs>().FromInstance(build);
  container.Bind<ProjectData>().AsSingle();
  container.Bind<IUpdateDataStore>().To<NoUpdateData>().AsSingle();
  container.Bind<UpdateManager>().AsSingle();
  container.Bind<SplashActionsManager>().AsSingle();
  container.Bind<CoroutineHandler>().FromInstance(engine::GameObject::Create("Routines").AddComponent<CoroutineHandler>());
  container.Bind<LocationHelper>().AsSingle();
  container.Bind<IsolateModeManager>().AsSingle();
  const std::vector<SplashAction*> actions{&before, &after, &film};
  // The same type is bound once per action, and the manager receives the three of them together.
  // The condition limits these bindings to the manager.
  for (SplashAction* action : actions)
    container.Bind<SplashAction>().FromInstance(*action).WhenInjectedInto<SplashActionsManager>();
  // The actions were built by the test and not by the container, so their dependencies are filled
  // in here, before the manager is initialized and before a step can run.
  for (SplashAction* action : actions) container.Inject(*action);
  auto& manager = container.Resolve<SplashActionsManager>();
  manager.Initialize();
  auto& updates = container.Resolve<UpdateManager>();

  MetaSceneSplashController& splash =
      di::detail::InstantiateInjected<MetaSceneSplashController>(container, SecondarySplashTemplate, {});
  int finished = 0;
  splash.OnSplashFinished.Add([&] { ++finished; });
  engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  engine::Ref<engine::GameObject> object(splash.gameObject());
  // These checks come before the first frame, so the splash must register with the manager and
  // raise the map flag while it is being instantiated.
  EXPECT_EQ(manager.MetaSceneSplashController.Get(), &splash);
  EXPECT_TRUE(updates.IsMapInSplashState);
  EXPECT_FALSE(splash.loginButtonContainer->ActiveSelf()) << "no guest session: no sign-in button";

  harness.Frame();
  EXPECT_EQ(log, std::vector<std::string>{"before scroll"});
  // A normalized position of 1 is the top of the scroll and 0 is the bottom, so the scroll down
  // runs from 1 to 0.
  EXPECT_FLOAT_EQ(splash.backgroundScrollView->VerticalNormalizedPosition(), 1.0f);
  harness.RunFor(1.0);
  EXPECT_FLOAT_EQ(splash.backgroundScrollView->VerticalNormalizedPosition(), 1.0f) << "waits for the step";
  before.Finish();
  EXPECT_TRUE(manager.RunningActions().empty());
  harness.Frame();
  const float started = splash.backgroundScrollView->VerticalNormalizedPosition();
  EXPECT_LT(started, 1.0f) << "scrolling";
  // The extra tenth of a second covers the frame already spent and frame rounding, so the scroll
  // has ended and the second step has started when the position is read.
  harness.RunFor(splash.animationConfig.duration + 0.1);
  EXPECT_NEAR(splash.backgroundScrollView->VerticalNormalizedPosition(), 0.0f, 1e-3f);
  EXPECT_EQ(log.back(), "after scroll");
  EXPECT_FALSE(splash.buttonsContainer->ActiveSelf());
  // The second logo is held at scale zero rather than switched off, and its entrance starts once
  // the buttons appear. The first logo remains visible meanwhile.
  EXPECT_EQ(splash.secondLogo->logoTransform->LocalScale().x, 0.0f) << "the second logo waits for the buttons";
  EXPECT_TRUE(splash.firstLogo->logoTransform->gameObject().ActiveSelf());
  after.Finish();
  // No frame runs between Finish and this check, so the buttons must appear within the completion
  // call itself.
  EXPECT_TRUE(splash.buttonsContainer->ActiveSelf());
  harness.RunFor(0.6);
  EXPECT_NEAR(splash.secondLogo->logoTransform->LocalScale().x, 1.0f, 1e-3f);

  // The first press hides the container that holds the button, which is why the second press below
  // reports Inactive and cannot start the film again.
  ASSERT_EQ(gui::Click(splash.playButton->gameObject()), gui::ClickResult::Clicked);
  EXPECT_FALSE(splash.buttonsContainer->ActiveSelf());
  EXPECT_EQ(log.back(), "film");
  EXPECT_EQ(gui::Click(splash.playButton->gameObject()), gui::ClickResult::Inactive) << "play is pressed once";
  harness.RunFor(0.6);
  EXPECT_TRUE(splash.blackOverlay->gameObject().ActiveSelf());
  EXPECT_NEAR(splash.blackOverlay->color.a, 1.0f, 1e-3f);
  EXPECT_EQ(finished, 0) << "the map waits for the film";
  film.Finish();
  // A quarter of a second is partway through the fade: the overlay has already lost some of its
  // alpha, but the splash has not yet reported that it is finished.
  harness.RunFor(0.25);
  EXPECT_LT(splash.blackOverlay->color.a, 0.9f) << "the overlay fades out with the splash";
  EXPECT_EQ(finished, 0);
  // From here on the splash reference dangles. The remaining checks go through the counter, the
  // update manager and the actions manager, which live on.
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(updates.IsMapInSplashState);
  EXPECT_EQ(manager.MetaSceneSplashController.Get(), nullptr) << "the handle reports the splash gone";
}

// A level entered while the splash scrolls takes the map scene, and the scene's actions manager, with it: the
// splash, which outlives scene loads, must not run the manager's steps afterwards.
TEST_F(SplashScreensTest, MapSplashGoesWithItsMapSceneWhileItIsStillScrolling) {
  BuildConfigs build;
  std::vector<std::string> log;
  // No step is bound for the moment before the scroll, so scrolling starts without waiting. The
  // log can then gain an entry only if the moment after the scroll is reached.
  HeldAction after(SplashActionExecutionTime::AfterScrollDown, log, "after scroll");
  // The application container keeps the update manager, so its flag can still be read after the
  // map container has been destroyed.
  di::DiContainer application;
  application.Bind<BuildConfigs>().FromInstance(build);
  application.Bind<ProjectData>().AsSingle();
  application.Bind<IUpdateDataStore>().To<NoUpdateData>().AsSingle();
  application.Bind<UpdateManager>().AsSingle();
  application.Bind<CoroutineHandler>().FromInstance(engine::GameObject::Create("Routines").AddComponent<CoroutineHandler>());
  application.Bind<LocationHelper>().AsSingle();
  application.Bind<IsolateModeManager>().AsSingle();
  auto& updates = application.Resolve<UpdateManager>();
  // The map container is a child that finds the shared services through its parent. It is held by
  // pointer so that it can be destroyed in the middle of the test, ahead of the application
  // container it refers to.
  auto map = std::make_unique<di::DiContainer>(&application);
  map->Bind<SplashActionsManager>().AsSingle();
  map->Bind<SplashAction>().FromInstance(after).WhenInjectedInto<SplashActionsManager>();
  map->Inject(after);
  auto& manager = map->Resolve<SplashActionsManager>();
  manager.Initialize();

  MetaSceneSplashController& splash =
      di::detail::InstantiateInjected<MetaSceneSplashController>(*map, SecondarySplashTemplate, {});
  int finished = 0;
  splash.OnSplashFinished.Add([&] { ++finished; });
  engine::Ref<engine::GameObject> object(splash.gameObject());
  // Half the scroll's duration leaves the splash partway down, which the two assertions confirm.
  // Without them the test could pass on a splash that had already ended.
  harness.RunFor(splash.animationConfig.duration * 0.5);
  ASSERT_TRUE(object.IsAlive());
  ASSERT_GT(splash.backgroundScrollView->VerticalNormalizedPosition(), 0.0f) << "still scrolling";

  // Dispose comes first because the manager belongs to the map container. After the reset the
  // manager reference is dead and must not be used.
  manager.Dispose();
  map.reset();
  // This is longer than the half of the scroll that remained, so a splash that had carried on
  // would have reached its end and run the step.
  harness.RunFor(splash.animationConfig.duration + 0.5);
  EXPECT_FALSE(object.IsAlive());
  EXPECT_TRUE(log.empty()) << "no step of the gone scene runs";
  EXPECT_FALSE(updates.IsMapInSplashState) << "the next scene is not held for a splash that is gone";
  EXPECT_EQ(finished, 0) << "the map it would hand over to is gone";
}

// The map splash hides the map at every screen shape, all the way down its scroll: drawn offscreen over a
// magenta map, no magenta pixel is left, and every press lands on the splash, none on the map's heads-up
// display below it.
TEST_F(SplashScreensTest, MapSplashCoversTheWholeScreenAtEveryShapeWhileItScrolls) {
  BuildConfigs build;
  di::DiContainer container;
  container.Bind<BuildConfigs>().FromInstance(build);
  container.Bind<ProjectData>().AsSingle();
  container.Bind<IUpdateDataStore>().To<NoUpdateData>().AsSingle();
  container.Bind<UpdateManager>().AsSingle();
  container.Bind<SplashActionsManager>().AsSingle();
  container.Bind<CoroutineHandler>().FromInstance(engine::GameObject::Create("Routines").AddComponent<CoroutineHandler>());
  container.Bind<LocationHelper>().AsSingle();
  container.Bind<IsolateModeManager>().AsSingle();
  // No SplashAction is bound here, so nothing holds the splash back and it scrolls by itself while
  // the pictures are taken.
  container.Resolve<SplashActionsManager>().Initialize();
  auto& events = engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  // The map's heads-up display under the splash: a full-screen canvas that takes presses.
  engine::GameObject& hud = engine::GameObject::Create("MapHud");
  hud.AddComponent<gui::RectTransform>();
  // The splash has to sort above this order of 100. If it sorted lower, the raycasts below would
  // return Face, which is not under the splash's transform.
  hud.AddComponent<gui::Canvas>().sortingOrder = 100;
  hud.AddComponent<gui::CanvasScaler>();
  engine::GameObject& hudFace = engine::GameObject::Create("Face", &hud.transform());
  hudFace.AddComponent<gui::RectTransform>().StretchToParent();
  constexpr engine::Color Magenta{1, 0, 1, 1};
  hudFace.AddComponent<gui::Image>().sprite = "white";
  hudFace.GetComponent<gui::Image>()->color = Magenta;
  auto& camera = engine::GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  // The camera clears to the same magenta as the display's face, so a gap in the splash shows up
  // whichever of the two lies behind it.
  camera.AddComponent<engine::Camera>().backgroundColor = Magenta;

  // The shapes run from tall to wide, with width-to-height ratios of about 0.56, 0.45, 1 and 2.22.
  // A background fitted to one axis alone would leave bars at some of them.
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1440, 1440},
                                      std::pair{2400, 1080}}) {
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    // The size is set before the renderer and the splash are created, so both start out with the
    // shape under test.
    engine::Screen::SetSize(width, height);
    std::unique_ptr<render::SdlRenderer> renderer = render::SdlRenderer::CreateOffscreen(width, height);
    ASSERT_NE(renderer, nullptr);
    harness.Engine().SetRenderer(renderer.get());
    MetaSceneSplashController& splash =
        di::detail::InstantiateInjected<MetaSceneSplashController>(container, SecondarySplashTemplate, {});
    engine::Ref<engine::GameObject> object(splash.gameObject());
    harness.Frame();
    for (float moment : {0.0f, 0.5f, 1.0f}) {
      // The waits add up: 0, a quarter and a half of the duration put the pictures at about 0,
      // 0.25 and 0.75 of it. The value printed in the messages is the factor, not the scroll
      // position.
      harness.RunFor(splash.animationConfig.duration * 0.5f * moment);
      std::vector<std::uint8_t> rgba;
      int w = 0, h = 0;
      ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
      int magenta = 0;
      // A pixel takes four bytes, and the bound keeps the reads inside the buffer. The comparison
      // adds 1 for a match: 255, 0, 255 counts, and the thresholds also catch magenta that is
      // slightly off through rounding.
      for (std::size_t at = 0; at + 3 < rgba.size(); at += 4)
        magenta += rgba[at] > 240 && rgba[at + 1] < 16 && rgba[at + 2] > 240;
      EXPECT_EQ(magenta, 0) << shape << ", scroll " << moment << ": the map shows through";
      // Four points one pixel in from the corners, plus the centre. At 720 by 1280 they are (1,
      // 1), (719, 1), (1, 1279), (719, 1279) and (360, 640).
      for (const engine::Vector2 point : {engine::Vector2{1, 1}, engine::Vector2{width - 1.0f, 1},
                                          engine::Vector2{1, height - 1.0f}, engine::Vector2{width - 1.0f, height - 1.0f},
                                          engine::Vector2{width * 0.5f, height * 0.5f}}) {
        gui::Graphic* hit = events.Raycast(point).graphic;
        ASSERT_NE(hit, nullptr) << shape;
        EXPECT_TRUE(hit->transform().IsChildOf(splash.transform()))
            << shape << " at (" << point.x << ", " << point.y << "), scroll " << moment << ": "
            << hit->gameObject().Name();
      }
    }
    engine::Destroy(splash.gameObject());
    // The old splash must be gone before the next shape starts, or it could cover for gaps in the
    // new one.
    harness.RunUntil([&] { return !object.IsAlive(); }, 10);
    // The engine holds a plain pointer to the offscreen renderer, which is destroyed at the end of
    // this pass, so the harness's own renderer is put back first.
    harness.Engine().SetRenderer(&harness.Renderer());
  }
  // The screen size is static, so the last shape, 2400 by 1080, would otherwise carry over into
  // the next test.
  engine::Screen::SetSize(720, 1280);
}

}  // namespace
}  // namespace tilvane::app

namespace tilvane::app {
namespace {

TEST_F(SplashScreensTest, MapSplashLogosAreHiddenInTheDomesticIsolateMode) {
  BuildConfigs build;
  di::DiContainer container;
  container.Bind<BuildConfigs>().FromInstance(build);
  container.Bind<ProjectData>().AsSingle();
  container.Bind<IUpdateDataStore>().To<NoUpdateData>().AsSingle();
  container.Bind<UpdateManager>().AsSingle();
  container.Bind<SplashActionsManager>().AsSingle();
  container.Bind<CoroutineHandler>().FromInstance(engine::GameObject::Create("Routines").AddComponent<CoroutineHandler>());
  container.Bind<LocationHelper>().AsSingle();
  container.Bind<IsolateModeManager>().AsSingle();
  // The manager is bound as a single instance, so the splash sees the flag set here. It has to be
  // set before the splash is instantiated, because the logos are checked without a frame in
  // between.
  container.Resolve<IsolateModeManager>().IsGeneralIsolateModeActive = true;
  MetaSceneSplashController& splash =
      di::detail::InstantiateInjected<MetaSceneSplashController>(container, SecondarySplashTemplate, {});
  EXPECT_FALSE(splash.firstLogo->logoTransform->gameObject().ActiveSelf());
  EXPECT_FALSE(splash.secondLogo->logoTransform->gameObject().ActiveSelf());
  // Playing the entrance by hand must not bring the hidden logo back, neither at once nor during
  // the second that follows.
  splash.secondLogo->PlayEntranceAnimation();
  harness.RunFor(1.0);
  EXPECT_FALSE(splash.secondLogo->logoTransform->gameObject().ActiveSelf());
}

// Answers for a session whose state the test sets directly. Until connected is true it is neither
// a guest nor a user, whatever guest says; afterwards exactly one of the two holds. Setting
// connected does not raise the event, so the test invokes that itself.
struct ConnectingSession final : IServerSession {
  bool guest = false;
  bool connected = false;
  SharedEvent<> connect;
  bool HasSession() const override { return connected; }
  std::string UserName() const override { return "p"; }
  std::string UserId() const override { return "1"; }
  bool IsAuthenticatedGuest() const override { return connected && guest; }
  bool IsAuthenticatedUser() const override { return connected && !guest; }
  SharedEvent<>& OnConnect() override { return connect; }
};

TEST_F(SplashScreensTest, MapSplashOffersSignInToAGuestOnceConnectedNeverToAnAccountHolder) {
  for (const bool guest : {true, false}) {
    SCOPED_TRACE(guest ? "guest" : "account holder");
    BuildConfigs build;
    // Declared before the container that is bound to it, so within a pass the session outlives the
    // container.
    ConnectingSession session;
    session.guest = guest;
    di::DiContainer container;
    container.Bind<BuildConfigs>().FromInstance(build);
    container.Bind<ProjectData>().AsSingle();
    container.Bind<IUpdateDataStore>().To<NoUpdateData>().AsSingle();
    container.Bind<UpdateManager>().AsSingle();
    container.Bind<SplashActionsManager>().AsSingle();
    container.Bind<CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Routines").AddComponent<CoroutineHandler>());
    container.Bind<LocationHelper>().AsSingle();
    container.Bind<IsolateModeManager>().AsSingle();
    container.Bind<IServerSession>().FromInstance(session);
    MetaSceneSplashController& splash =
        di::detail::InstantiateInjected<MetaSceneSplashController>(container, SecondarySplashTemplate, {});
    harness.Frame();
    EXPECT_FALSE(splash.loginButtonContainer->ActiveSelf()) << "not connected yet";
    // The state changes before the event is raised, so a handler that asks the session who is
    // signed in gets the new answer.
    session.connected = true;
    session.connect.Invoke();
    EXPECT_EQ(splash.loginButtonContainer->ActiveSelf(), guest);
    engine::Destroy(splash.gameObject());
    harness.Frame();
    // The event belongs to the session, which outlives the splash, so a handler left behind would
    // be called for a destroyed object.
    EXPECT_FALSE(session.connect.HasHandlers()) << "a gone splash no longer listens";
  }
}

}  // namespace
}  // namespace tilvane::app

namespace tilvane::app {
namespace {

// Uses its own harness instead of the fixture, because the fixture's constructor registers
// MainWorld and the point here is that the scene is missing.
TEST(SplashLoadingWithoutMapTest, ScreenStaysAndAsksOnceWhenTheMapSceneIsMissing) {
  testing::Harness harness;
  SplashLoadingController* screen = nullptr;
  {
    engine::Engine::ActivationBatch batch(harness.Engine());
    screen = &engine::GameObject::Create("Screen").AddComponent<SplashLoadingController>();
  }
  // Two seconds go well past the half-second wait, so a bar still at 0 means that the load did not
  // start, not that it is still to come.
  harness.RunFor(2.0);
  EXPECT_EQ(harness.Engine().FindObjectOfType<SplashLoadingController>(true), screen);
  EXPECT_EQ(screen->ShownValue(), 0.0f);
  EXPECT_FALSE(harness.Engine().Scenes().IsLoading());
}

}  // namespace
}  // namespace tilvane::app
