// The small events' views: the super ball's popup texts, bar lines, HUD button and activation canvas, and the
// rocket cannon's rope icon.
#include <gtest/gtest.h>

#include "../PlayerPrefsFixture.h"
#include "app/config/SuperBallConfigs.h"
#include "app/services/IGameStateManager.h"
#include "app/text/StringDatabase.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "app/config/ParrotConfig.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/screens/ParrotMessageController.h"
#include "live_events/screens/ParrotWithJarController.h"
#include "live_events/screens/RocketCannonRopeIconController.h"
#include "app/config/ShopPackages.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/screens/ISmallEventMapFlow.h"
#include "live_events/screens/IslandTreasureChestController.h"
#include "live_events/screens/SmallEventScreenTemplates.h"
#include "live_events/screens/SuperBallButtonController.h"
#include "live_events/screens/SuperBallPopupController.h"
#include "live_events/screens/SuperBallProgressbarInstantiator.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "storage/ProgressionEventsData.h"
#include "storage/CoreGameData.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/IslandTreasurePopupController.h"
#include "ui/kit/RocketCannonPopupController.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/SuperBallActivationController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;

// Both getters return the one `state` property, so a view that compares the current state with the
// previous one finds them equal. Tests write to `state` directly, which notifies subscribers just
// as ChangeState does.
class FixedGameState final : public app::IGameStateManager {
 public:
  void ChangeState(app::GameState value, CoreLevelContext) override { state.SetValue(value); }
  const rx::ReadOnlyReactiveProperty<app::GameState>& CurrentState() const override { return state; }
  const rx::ReadOnlyReactiveProperty<app::GameState>& PreviousState() const override { return state; }
  bool IsFirstEntranceInMeta() const override { return false; }
  void SetIsFirstEntranceInMeta(bool) override {}
  rx::ReactiveProperty<app::GameState> state{app::GameState::Map};
};

// The map's queue of shows: the jobs wait until the test runs them.
struct Jobs final : ISmallEventMapFlow {
  void RegisterNonConsecutiveJob(std::function<void()> job) override { waiting.push_back(std::move(job)); }
  void JobDone() override { ++done; }
  // Runs the jobs that were waiting when it was called. The list is moved out first, so a job that
  // registers another appends to `waiting` without disturbing this loop, and the new job stays
  // there for the next RunAll.
  void RunAll() {
    auto jobs = std::move(waiting);
    // A moved-from vector has an unspecified content, so it is cleared before any job can add to
    // it.
    waiting.clear();
    for (auto& job : jobs) job();
  }
  std::vector<std::function<void()>> waiting;
  // Counts JobDone calls rather than jobs run: a job may start an animation and report its end
  // many frames after RunAll has returned.
  int done = 0;
};

class SmallEventViewsTest : public testing::PlayerPrefsFixture {
 protected:
  SmallEventViewsTest() {
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<SuperBallManager>().FromInstance(superBall);
    c.Bind<RocketCannonManager>().FromInstance(cannon);
    c.Bind<app::IGameStateManager>().FromInstance(gameState);
    c.Bind<ISmallEventMapFlow>().FromInstance(jobs);
    // One default cohort with five steps is what makes the jar tests count out of 5: step 3 fills
    // the bar to 3/5 = 0.6, and step 5 is the last jar.
    parrotConfig.cohorts.resize(1);
    parrotConfig.cohorts[0].useInDefaultCohort = true;
    parrotConfig.cohorts[0].steps.resize(5);
    c.Bind<app::ParrotConfig>().FromInstance(parrotConfig);
    c.Bind<ParrotEventManager>().AsSingle();
  }
  ~SmallEventViewsTest() override {
    // The destructor's body runs before the members go, so the managers and the container of this
    // class still exist while the views are torn down. An object that a test destroys itself, or
    // that destroys itself, must be taken out of `made` first, or this loop would follow a
    // dangling pointer.
    for (engine::GameObject* object : made) harness.Engine().DestroyImmediate(*object);
  }
  // A jar view at `step` of 5 with its message bubble, started in `state`.
  ParrotWithJarController& Jar(int step, app::GameState state) {
    // The event is switched on through the container's own manager, and the step and game state
    // are written before the view exists, so the view's first frame already finds them. No frame
    // runs in here; the caller decides how much time passes.
    auto& parrot = c.Resolve<ParrotEventManager>();
    parrot.liveEventClientData.isActive = true;
    prefs->ProgressionEventsData->SetParrotStep(step);
    gameState.state.SetValue(state);
    auto& view = Make<ParrotWithJarController>("ParrotWithJar");
    view.parrot = &view.gameObject().AddComponent<anim::SkeletonAnimation>();
    view.parrot->skeletonDataName = "parrot_with_jar";
    view.parrot->Initialize(true);
    view.levelNumber = &engine::GameObject::Create("Step", &view.transform()).AddComponent<gui::Text>();
    view.vfx = &engine::GameObject::Create("Vfx", &view.transform());
    view.vfxExtra = &engine::GameObject::Create("VfxExtra", &view.transform());
    // Both effects start switched off, so a test that finds one active knows that the view turned
    // it on.
    view.vfx->SetActive(false);
    view.vfxExtra->SetActive(false);
    auto& bubble = engine::GameObject::Create("Message", &view.transform()).AddComponent<ParrotMessageController>();
    // Three messages serve five steps: the tests get the middle one at step 3 and the last one at
    // step 5, with {0} replaced by the step.
    bubble.messages = {"first {0}", "middle {0}", "last {0}"};
    bubble.messageText = &bubble.gameObject().AddComponent<gui::Text>();
    view.parrotMessage = &bubble;
    return view;
  }
  static std::string JarAnimation(ParrotWithJarController& view) {
    const anim::TrackEntry* entry = view.parrot->GetAnimationState().GetCurrent(0);
    return entry ? entry->AnimationName() : "";
  }
  // Creates an object with the view on it and injects the services at once. The view's own fields
  // are still unset at that point, so the caller fills them in before running a frame. The object
  // is noted in `made` first, so it gets cleaned up even if a later step throws.
  template <class T>
  T& Make(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    made.push_back(&object);
    T& view = object.AddComponent<T>();
    c.Inject(view);
    return view;
  }
  // The rope icon's animation on track 0 and the one queued after it ("" for none).
  std::pair<std::string, std::string> IconAnimations(int streak, bool first, app::GameState state) {
    // The preferences and the state come before the view, because the icon picks its animation
    // from them when it starts. Each call makes a new icon, and the earlier ones stay alive until
    // the fixture ends, so one test can call this repeatedly with different streaks.
    prefs->ProgressionEventsData->SetConsecutiveWinsCount(streak);
    prefs->ProgressionEventsData->SetRocketCannonFirst(first);
    gameState.state.SetValue(state);
    auto& view = Make<RocketCannonRopeIconController>("RocketCannonIcon");
    view.icon = &view.gameObject().AddComponent<anim::SkeletonAnimation>();
    view.icon->skeletonDataName = "rocket_cannon_icon";
    view.icon->Initialize(true);
    // One frame lets the icon start and set its track; reading the track before it would find
    // nothing chosen yet.
    harness.Frame();
    const anim::TrackEntry* current = view.icon->GetAnimationState().GetCurrent(0);
    if (current == nullptr) return {"", ""};
    return {current->AnimationName(), current->Next() ? current->Next()->AnimationName() : ""};
  }

  // A view made from its template, its services given as the map gives them.
  template <class T>
  T& FromTemplate(const std::string& path) {
    // Unlike Make, this injects each injectable component in the whole tree, inactive children
    // included (the `true`), since a template may hold parts that begin hidden. T has to sit on
    // the template's root, because the result of GetComponent is dereferenced directly.
    engine::GameObject& object = engine::Resources::Instantiate(path);
    made.push_back(&object);
    for (di::IInjectable* component : object.GetComponentsInChildren<di::IInjectable>(true)) c.Inject(*component);
    return *object.GetComponent<T>();
  }

  app::ParrotConfig parrotConfig;
  Jobs jobs;
  SuperBallManager superBall;
  RocketCannonManager cannon;
  FixedGameState gameState;
  // Declared after the objects bound into it, so it is destroyed before them: members go in
  // reverse order of declaration. Keep the bound instances above this line.
  di::DiContainer c;
  std::vector<engine::GameObject*> made;
};

TEST_F(SmallEventViewsTest, TheSuperBallPopupCountsTheMissingWinsAndThenSaysItIsEarned) {
  auto& popup = Make<SuperBallPopupController>("SuperBallPopup");
  popup.progression = &popup.gameObject().AddComponent<gui::Slider>();
  popup.description = &engine::GameObject::Create("Description", &popup.transform()).AddComponent<gui::Text>();
  popup.inProgressText = "{0} to go";
  popup.activatedText = "earned";
  // Three wins are needed and two are made, so the text counts 3 - 2 = 1 and the slider stands at
  // 2/3. Refresh is called directly, so the test needs no frame.
  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 2);
  popup.Refresh();
  EXPECT_EQ(popup.description->GetText(), "1 to go");
  EXPECT_NEAR(popup.progression->Value(), 2.0f / 3.0f, 1e-5f);
  // With 3 of 3 nothing is missing: the text changes to the activated one instead of saying "0 to
  // go", and the slider is full.
  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 3);
  popup.Refresh();
  EXPECT_EQ(popup.description->GetText(), "earned");
  EXPECT_FLOAT_EQ(popup.progression->Value(), 1.0f);
}

// The popup's texts are the string table's in the selected language.
TEST_F(SmallEventViewsTest, TheSuperBallPopupSpeaksTheSelectedLanguage) {
  std::unique_ptr<app::StringDatabase> strings = app::StringDatabase::Load();
  ASSERT_TRUE(strings->SelectLocale("fa"));
  // The table must be bound before Make, since Make injects the popup as soon as it is created.
  c.Bind<app::StringDatabase>().FromInstance(*strings);
  auto& popup = Make<SuperBallPopupController>("SuperBallPopup");
  popup.description = &engine::GameObject::Create("Description", &popup.transform()).AddComponent<gui::Text>();
  // One win of three leaves two, the number expected at the start of the Persian text. No slider
  // is assigned here, so Refresh also has to work without one.
  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 1);
  popup.Refresh();
  EXPECT_EQ(popup.description->GetText(), "2 برد دیگر تا سوپر توپ!");
  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 3);
  popup.Refresh();
  EXPECT_EQ(popup.description->GetText(), "سوپر توپ مال توست!");
}

// The parrot's bubble reads its messages from the string table in the selected language, and says the
// template's own text for a key the table lacks.
TEST_F(SmallEventViewsTest, TheParrotsBubbleSpeaksTheSelectedLanguage) {
  std::unique_ptr<app::StringDatabase> strings = app::StringDatabase::Load();
  ASSERT_TRUE(strings->SelectLocale("fa"));
  c.Bind<app::StringDatabase>().FromInstance(*strings);
  auto& bubble = Make<ParrotMessageController>("Message");
  // The keys and the fallback texts pair up by index. The first key is in the table, so "first
  // {0}" must not appear; the second is missing from it, so step 5 of 5 falls back to "last {0}"
  // and gives "last 5".
  bubble.messageKeys = {"parrot.firstJar", "parrot.noSuchMessage"};
  bubble.messages = {"first {0}", "last {0}"};
  bubble.messageText = &bubble.gameObject().AddComponent<gui::Text>();
  bubble.ShowParrotMessage(1, 5);
  EXPECT_EQ(bubble.messageText->GetText(), "اولین شیشه‌ام! 1 برد پشت سر هم!");
  bubble.ShowParrotMessage(5, 5);
  EXPECT_EQ(bubble.messageText->GetText(), "last 5");
}

// A single win gives one line at the start point. More wins give one line fewer than the wins, set
// at the inner borders: 4 wins over a width of 8 make parts of 2, with lines at x = 2, 4 and 6.
TEST_F(SmallEventViewsTest, TheBarsLinesSplitItIntoTheWinsNeeded) {
  const engine::Vector3 start{0, 0, 0}, end{8, 0, 0};
  const auto one = SuperBallProgressbarInstantiator::LinePositions(1, start, end);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FLOAT_EQ(one[0].x, 0.0f);
  superBall.SetEventState(true, {CoreLevelContext::Main}, 4, 0);
  auto& bar = Make<SuperBallProgressbarInstantiator>("Bar");
  bar.startPosition = start;
  bar.endPosition = end;
  // The needed wins and both end points are set before this frame, in which the bar builds its
  // lines.
  harness.Frame();
  ASSERT_EQ(bar.Lines().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(bar.Lines()[i]->transform().LocalPosition().x, 2.0f * (i + 1));
}

// Follows one show from start to end: the button registers a job while the old count stands, the
// job takes the cached wins and animates them, and the end of the animation writes the last seen
// count and releases the queue.
TEST_F(SmallEventViewsTest, TheSuperBallButtonShowsNewWinsOnceWhenTheMapIsIdle) {
  RegisterSmallEventScreenTemplates();
  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 2);
  // Two wins are collected but not yet shown: the cache holds 2 while the last seen count is 0.
  // That gap is what makes the button ask for a job on its first frame.
  superBall.SetHudCollectiveItemCache(2);
  superBall.SetHudLastSeenCollectiveItem(0);
  auto& button = FromTemplate<SuperBallButtonController>(SuperBallButtonPath);
  harness.Frame();
  ASSERT_TRUE(button.gameObject().ActiveSelf());
  EXPECT_EQ(button.currentAmountText->GetText(), "0") << "the old count until the map is idle";
  EXPECT_EQ(button.totalAmountText->GetText(), "3");
  ASSERT_EQ(jobs.waiting.size(), 1u);
  // A score event arriving while a job is still waiting must not add a second one, or the same
  // wins would be shown twice.
  superBall.IncreaseScore.Invoke();
  EXPECT_EQ(jobs.waiting.size(), 1u) << "one job at a time";

  jobs.RunAll();
  EXPECT_EQ(button.collectiveItemCountText->GetText(), "2");
  // The cache is emptied when the show starts, not when it ends, so wins already on display are
  // not picked up again.
  EXPECT_EQ(superBall.HudCollectiveItemCache(), 0);
  EXPECT_TRUE(button.collectedItemsCanvasGroup->gameObject().ActiveSelf());
  // Three seconds is longer than the whole show. Only after it may the job be reported done, the
  // collected badge hidden, and the count and the bar moved on to 2 of 3.
  harness.RunFor(3.0);
  EXPECT_EQ(jobs.done, 1);
  EXPECT_FALSE(button.collectedItemsCanvasGroup->gameObject().ActiveSelf());
  EXPECT_EQ(superBall.HudLastSeenCollectiveItem(), 2);
  EXPECT_EQ(button.currentAmountText->GetText(), "2");
  EXPECT_NEAR(button.slider->fillAmount, 2.0f / 3.0f, 1e-4f);
  superBall.IncreaseScore.Invoke();
  EXPECT_TRUE(jobs.waiting.empty()) << "nothing new to show";
  EXPECT_EQ(jobs.done, 1);
}

TEST_F(SmallEventViewsTest, TheSuperBallButtonHidesOutsideTheRunAndAJobOfAButtonGoneStillEnds) {
  RegisterSmallEventScreenTemplates();
  // With the event inactive, the button turns its own object off in its first frame, even though
  // one win is recorded.
  superBall.SetEventState(false, {CoreLevelContext::Main}, 3, 1);
  auto& idle = FromTemplate<SuperBallButtonController>(SuperBallButtonPath);
  harness.Frame();
  EXPECT_FALSE(idle.gameObject().ActiveSelf());

  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 1);
  superBall.SetHudCollectiveItemCache(1);
  auto& button = FromTemplate<SuperBallButtonController>(SuperBallButtonPath);
  harness.Frame();
  ASSERT_EQ(jobs.waiting.size(), 1u);
  // The button is destroyed while its job is still queued, so the job outlives the view that
  // registered it. The pop_back that follows relies on this button being the last object made.
  harness.Engine().DestroyImmediate(button.gameObject());
  made.pop_back();
  // The job has to notice that its button is gone and still call JobDone. Without that call the
  // map's queue would stay blocked and later shows would never start.
  jobs.RunAll();
  EXPECT_EQ(jobs.done, 1) << "the map's queue does not wait for a button that has gone";
}

TEST_F(SmallEventViewsTest, TheActivationCanvasRevealsOnArrivalAndLeavesAfterTheFirstContinue) {
  ui::RegisterSuperBallActivationCanvas("UI/TestSuperBallActivation");
  auto& canvas = FromTemplate<ui::SuperBallActivationController>("UI/TestSuperBallActivation");
  // The canvas destroys itself at the end, so its life is watched through a Ref, which can be
  // asked whether the object still exists; the plain reference could not be used after that.
  engine::Ref<engine::GameObject> object(canvas.gameObject());
  made.pop_back();  // it removes itself
  // These checks come before the first frame: the button is locked, the title has no size and the
  // text is transparent, so nothing of the reveal flashes up while the ball is still travelling.
  EXPECT_FALSE(canvas.continueButton->interactable);
  EXPECT_FLOAT_EQ(canvas.title->LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(canvas.descriptionText->color.a, 0.0f);
  harness.Frame();
  EXPECT_TRUE(canvas.trail->ActiveSelf());
  canvas.OnContinue();  // before it has arrived: nothing
  const auto& a = canvas.curveAnimationConfig;
  // The flight lasts the configured Duration, and the extra 0.1 s makes sure the arrival frame has
  // run. Times are read from the canvas's own config, so retuning the animation does not break the
  // test.
  harness.RunFor(a.Duration + 0.1);
  ASSERT_TRUE(canvas.HasArrived());
  EXPECT_TRUE(canvas.VFX->ActiveSelf());
  EXPECT_TRUE(canvas.continueButton->interactable);
  EXPECT_NEAR(canvas.superBall->Position().x, canvas.middleScreenPosition->Position().x, 1e-3f);
  // The ball's scale on arrival is the config's Degree, whereas the title grows to 1.
  EXPECT_NEAR(canvas.superBall->LocalScale().x, a.Degree, 1e-3f);
  harness.RunFor(a.Delay + canvas.revealDuration + a.Duration);
  EXPECT_NEAR(canvas.descriptionText->color.a, 1.0f, 1e-3f);
  EXPECT_NEAR(canvas.title->LocalScale().x, 1.0f, 1e-3f);

  // The first call switches the effect off at once and starts the exit; the second, made while
  // leaving, must do no harm. The object is gone after the exit has played out.
  canvas.OnContinue();
  canvas.OnContinue();
  EXPECT_FALSE(canvas.VFX->ActiveSelf());
  harness.RunFor(a.Duration + a.Delay + canvas.revealDuration + 0.2);
  EXPECT_FALSE(object.IsAlive());
}

// The treasure chest on a rope: levels 100 to 110, the player at 104 (the win popup shows level 104 just won).
class TreasureChestTest : public SmallEventViewsTest {
 protected:
  TreasureChestTest() {
    // The treasure starts at level 100 and spans 10 levels. Its reward list is left empty here
    // because Chest fills it for each case.
    packages.IslandTreasures = {{"first", 100, 10, {}}};
    c.Bind<app::ShopPackages>().FromInstance(packages);
    c.Bind<IslandTreasureManager>().AsSingle();
    // Templates are registered under a path for longer than one test, while this constructor runs
    // for each test, so registration is skipped when the path is already known. The factory
    // bindings belong to the fixture's own container and are made anew each time.
    if (!engine::Resources::HasTemplate(ItemPath))
      engine::Resources::RegisterTemplate(ItemPath, [](engine::GameObject& root) {
        root.AddComponent<gui::RectTransform>();
        root.AddComponent<ui::ResourceItemController>();
      });
    c.BindFactory<ui::ResourceItemController::Factory>().FromComponentInNewTemplate(ItemPath);
    c.Bind<ui::UIEventManager>().FromInstance(uiEvents);
    // The popup's own part (its frame needs the whole interface kit).
    if (!engine::Resources::HasTemplate(PopupPath))
      engine::Resources::RegisterTemplate(PopupPath, [](engine::GameObject& root) {
        root.AddComponent<gui::RectTransform>();
        auto& popup = root.AddComponent<ui::IslandTreasurePopupController>();
        popup._remainedLevelsNumber = &engine::GameObject::Create("Levels", &root.transform()).AddComponent<gui::Text>();
      });
    c.BindFactory<ui::IslandTreasurePopupController::Factory>().FromComponentInNewTemplate(PopupPath);
    // Level 104 lies 104 - 100 = 4 steps into the treasure and 110 - 104 = 6 levels from its end;
    // the tests below expect these two numbers.
    prefs->CoreGameData->SetCurrentLevel(104);
  }
  IslandTreasureChestController& Chest(app::GameState state, std::size_t rewards) {
    // The rewards are written into the shared package before the chest is made. A further call
    // replaces the list for chests made earlier too, so read what depends on it before making the
    // next one.
    packages.IslandTreasures[0].RewardItems.assign(rewards, app::ShopItem{app::ResourceType::Coin, 50});
    gameState.state.SetValue(state);
    auto& chest = Make<IslandTreasureChestController>("Chest");
    chest.chest = &chest.gameObject().AddComponent<anim::SkeletonAnimation>();
    chest.chest->skeletonDataName = "island_chest";
    chest.chest->Initialize(true);
    chest.slider = &engine::GameObject::Create("Bar", &chest.transform()).AddComponent<gui::Slider>();
    chest.currentStepText = &engine::GameObject::Create("Current", &chest.transform()).AddComponent<gui::Text>();
    chest.totalStepsText = &engine::GameObject::Create("Total", &chest.transform()).AddComponent<gui::Text>();
    chest.button = &chest.gameObject().AddComponent<gui::Button>();
    // Five anchors set the upper limit of the badge: one reward hangs on each, and a treasure with
    // more rewards gets no badge.
    for (int i = 0; i < 5; ++i) chest.badgeBones.push_back(&engine::GameObject::Create("Anchor", &chest.transform()).transform());
    return chest;
  }
  // Gives the animation on the badge's track and the one queued behind it, or two empty strings
  // when the track is empty, so one comparison checks both the opening and the idle that follows.
  std::pair<std::string, std::string> Badge(IslandTreasureChestController& chest) {
    const anim::TrackEntry* entry = chest.chest->GetAnimationState().GetCurrent(IslandTreasureChestController::BadgeTrack);
    if (!entry) return {"", ""};
    return {entry->AnimationName(), entry->Next() ? entry->Next()->AnimationName() : ""};
  }
  static constexpr const char* ItemPath = "UI/TestTreasureRewardItem";
  static constexpr const char* PopupPath = "UI/TestIslandTreasurePopup";
  app::ShopPackages packages;
  ui::UIEventManager uiEvents;
};

TEST_F(TreasureChestTest, TheWinFillsTheBarByTheLevelJustWon) {
  // In a level the chest first shows the state before the win, 3 of 10 or 0.3, and then moves to 4
  // of 10 or 0.4. The step is still 3 after one second and has changed by 2.2 seconds.
  auto& won = Chest(app::GameState::CoreGame, 3);
  harness.Frame();
  EXPECT_EQ(won.ProgressCurrentStep(), 3);
  EXPECT_NEAR(won.slider->Value(), 0.3f, 1e-4f);
  EXPECT_EQ(won.totalStepsText->GetText(), "10");
  harness.RunFor(1.0);
  EXPECT_EQ(won.currentStepText->GetText(), "3") << "the bar waits a moment";
  harness.RunFor(1.2);
  EXPECT_EQ(won.ProgressCurrentStep(), 4);
  EXPECT_EQ(won.currentStepText->GetText(), "4");
  EXPECT_NEAR(won.slider->Value(), 0.4f, 1e-4f);

  auto& map = Chest(app::GameState::Map, 3);
  harness.RunFor(2.5);
  EXPECT_EQ(map.ProgressCurrentStep(), 4) << "the map shows the levels played at once";
}

TEST_F(TreasureChestTest, OpeningShowsABadgeOfUpToFiveRewardsOnTheirAnchors) {
  // Covers a usual count, the largest that fits the five anchors, and one beyond it. With 6
  // rewards the chest must still open and call back, but with no badge animation and no reward
  // items.
  struct Case {
    std::size_t rewards;
    const char* opening;
    const char* idle;
  } cases[] = {{3, "badge_opening_3", "badges_idle_3"}, {5, "badge_opening_5", "badges_idle_5"}, {6, "", ""}};
  // Inside this loop `c` is the test case and hides the fixture's container of the same name.
  // Chest is a member function and still uses the container.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewards);
    auto& chest = Chest(app::GameState::CoreGame, c.rewards);
    harness.Frame();
    int opened = 0;
    chest.OpenChest([&] { ++opened; });
    // The callback is due once the chest has finished its move; the reward items come later, after
    // badgeDelay, which is why they are checked after a second wait.
    harness.RunFor(IslandTreasureChestController::MoveDuration + 0.1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Badge(chest), (std::pair<std::string, std::string>{c.opening, c.idle}));
    harness.RunFor(chest.badgeDelay + 0.1);
    const std::size_t shown = c.rewards <= 5 ? c.rewards : 0;
    ASSERT_EQ(chest.BadgeItems().size(), shown);
    for (std::size_t i = 0; i < shown; ++i)
      EXPECT_EQ(chest.BadgeItems()[i]->transform().Parent(), chest.badgeBones[i]) << "reward " << i;
  }
}

TEST_F(TreasureChestTest, ItsButtonTellsTheLevelsLeftUnlessTheTreasureOpensNow) {
  auto& chest = Chest(app::GameState::Map, 2);
  harness.Frame();
  auto& treasure = c.Resolve<IslandTreasureManager>();
  // While the treasure is about to open, a tap must not bring up the information popup on top of
  // it. Clearing the flag makes the same tap open one.
  treasure.ShouldUnlockCurrentTreasure = true;
  chest.OnButtonClick();
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<ui::IslandTreasurePopupController>().empty());
  treasure.ShouldUnlockCurrentTreasure = false;
  chest.OnButtonClick();
  auto popups = harness.Engine().FindObjectsOfType<ui::IslandTreasurePopupController>();
  ASSERT_EQ(popups.size(), 1u);
  // The chest created this popup through the factory, so it is not in `made` yet and has to be
  // added for the fixture to destroy it.
  made.push_back(&popups.front()->gameObject());
  EXPECT_EQ(popups.front()->RemainedLevels(), 6);
  harness.Frame();
  EXPECT_EQ(popups.front()->_remainedLevelsNumber->GetText(), "6");
}

TEST_F(SmallEventViewsTest, TheRopeIconOpensTheCannonsInformationWhoseButtonSaysWhereItLeads) {
  // The popup's own part (its frame needs the whole interface kit).
  constexpr const char* path = "UI/TestRocketCannonPopup";
  if (!engine::Resources::HasTemplate(path))
    engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
      root.AddComponent<gui::RectTransform>();
      auto& popup = root.AddComponent<ui::RocketCannonPopupController>();
      popup.greenButton = &engine::GameObject::Create("Green", &root.transform()).AddComponent<gui::Button>();
      popup.greenButtonMetaText = &engine::GameObject::Create("Meta", &root.transform()).AddComponent<gui::Text>();
      popup.greenButtonCoreText = &engine::GameObject::Create("Core", &root.transform()).AddComponent<gui::Text>();
    });
  c.BindFactory<ui::RocketCannonPopupController::Factory>().FromComponentInNewTemplate(path);
  // Finds the popups that exist now and hands them to `made` for cleanup. Calling it again while
  // one of them is still open would list that popup twice, and it would then be destroyed twice.
  auto opened = [this] {
    auto popups = harness.Engine().FindObjectsOfType<ui::RocketCannonPopupController>();
    for (auto* popup : popups) made.push_back(&popup->gameObject());
    return popups;
  };

  gameState.state.SetValue(app::GameState::Map);
  auto& icon = Make<RocketCannonRopeIconController>("RocketCannonIcon");
  icon.button = &icon.gameObject().AddComponent<gui::Button>();
  harness.Frame();
  icon.button->onClick.Invoke();
  auto fromMap = opened();
  ASSERT_EQ(fromMap.size(), 1u) << "the icon's tap opens the information";
  harness.Frame();
  EXPECT_TRUE(fromMap[0]->greenButtonMetaText->gameObject().ActiveSelf());
  EXPECT_FALSE(fromMap[0]->greenButtonCoreText->gameObject().ActiveSelf());
  // The map's popup is closed before the next part, so it cannot be confused with the one opened
  // in a level. The pop_back fits because `opened` added this popup last.
  harness.Engine().DestroyImmediate(fromMap[0]->gameObject());
  made.pop_back();

  gameState.state.SetValue(app::GameState::CoreGame);
  int ran = 0;
  // Created straight from the factory with an action, as an opener in a level would do it. In this
  // state the button shows the core text instead of the meta one.
  auto* inLevel = c.Resolve<ui::RocketCannonPopupController::Factory>().Create([&ran] { ++ran; });
  made.push_back(&inLevel->gameObject());
  harness.Frame();
  EXPECT_FALSE(inLevel->greenButtonMetaText->gameObject().ActiveSelf());
  EXPECT_TRUE(inLevel->greenButtonCoreText->gameObject().ActiveSelf());
  inLevel->OnGreenButtonClick();
  inLevel->OnGreenButtonClick();
  EXPECT_EQ(ran, 1) << "the opener's action runs once";
}

TEST_F(SmallEventViewsTest, TheRopeIconShowsTheStreakAndAWinsTransitionInALevel) {
  using P = std::pair<std::string, std::string>;
  // Streak 0 has two looks: with the first-time flag set the icon shows idle_1, and without it
  // idle_0.
  EXPECT_EQ(IconAnimations(0, true, app::GameState::Map), (P{"idle_1", ""})) << "just activated";
  EXPECT_EQ(IconAnimations(0, false, app::GameState::Map), (P{"idle_0", ""}));
  // In a level a streak of 2 plays the step from 1 to 2 and queues the idle behind it; on the map
  // the same streak goes straight to the idle.
  EXPECT_EQ(IconAnimations(2, false, app::GameState::CoreGame), (P{"transition_1_to_2", "idle_2"}));
  EXPECT_EQ(IconAnimations(2, false, app::GameState::Map), (P{"idle_2", ""}));
  // The icon's stages end at 3, so a streak of 7 shows idle_3. No transition plays, even in a
  // level, as the picture no longer changes.
  EXPECT_EQ(IconAnimations(7, false, app::GameState::CoreGame), (P{"idle_3", ""}));
}

TEST_F(SmallEventViewsTest, TheWinPopupsJarFillsByOneAfterASecondAndTheBarStopsAtTheStreak) {
  // The streak is already 3, but in a level the jar opens on 2, the state before this win, and
  // fills to 3 after about a second. The message and the effect come with the new jar.
  auto& jar = Jar(3, app::GameState::CoreGame);
  harness.Frame();
  EXPECT_EQ(JarAnimation(jar), "tila_jar_2");
  EXPECT_EQ(jar.levelNumber->GetText(), "2");
  harness.RunFor(1.05);
  EXPECT_EQ(JarAnimation(jar), "tila_jar_3");
  EXPECT_EQ(jar.levelNumber->GetText(), "3");
  EXPECT_FLOAT_EQ(jar.Progress(), 0.6f);
  EXPECT_TRUE(jar.vfx->ActiveSelf());
  EXPECT_FALSE(jar.vfxExtra->ActiveSelf()) << "not the last jar";
  EXPECT_EQ(jar.parrotMessage->messageText->GetText(), "middle 3");
  // By now the bar has reached 3/5 and its animation is over. The track must be empty as well,
  // since an animation left running there would carry the bar past the streak.
  harness.RunFor(1.0);
  EXPECT_FALSE(jar.IsPlayingAnim());
  EXPECT_EQ(jar.parrot->GetAnimationState().GetCurrent(ParrotWithJarController::ProgressbarTrack), nullptr)
      << "the bar's track is cleared where it stopped";
}

TEST_F(SmallEventViewsTest, TheLastJarShowsTheExtraEffectAndAnEmptyShelfSaysNothing) {
  auto& full = Jar(5, app::GameState::Map);
  // On the map there is no step up from the previous jar: 5 of 5 is shown from the start, and 0.6
  // s is enough for the extra effect and the last message.
  harness.RunFor(0.6);
  EXPECT_EQ(JarAnimation(full), "tila_jar_5") << "the map shows the streak at once";
  EXPECT_TRUE(full.vfxExtra->ActiveSelf());
  EXPECT_EQ(full.parrotMessage->messageText->GetText(), "last 5");

  // A streak of 0 has no earlier jar to start from, so even in a level the number and the message
  // stay empty and the effect stays off.
  auto& empty = Jar(0, app::GameState::CoreGame);
  harness.RunFor(0.6);
  EXPECT_EQ(empty.levelNumber->GetText(), "");
  EXPECT_FALSE(empty.vfx->ActiveSelf());
  EXPECT_EQ(empty.parrotMessage->messageText->GetText(), "") << "no bubble";
  EXPECT_EQ(ParrotMessageController::MessageIndex(1, 5, 3, 1), 0);
}

}  // namespace
}  // namespace tilvane::live_events
