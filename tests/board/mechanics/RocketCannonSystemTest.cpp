/*
 * Exercises the rocket cannon from destroyed explosives to landed paper planes, together with its
 * on-screen display. The system reads destroyed items from the frame's hits and asks the
 * presentation for a sparkle each; a sparkle's arrival charges the display, and a full display
 * signals the system to lock slots and send planes. The recording presentation holds both kinds of
 * arrival callback, so charge and planes advance only when a test runs them. The later tests drive
 * a display directly, without starting the system, to check its greyed state, its bar animation
 * and its taps.
 */
#include "board/mechanics/RocketCannonSystem.h"

#include <gtest/gtest.h>

#include <set>

#include "board/model/entities/Slot.h"
#include "board/systems/LevelSceneManagers.h"
#include "board/systems/PipelineScope.h"
#include "board/testing/TestSecurity.h"
#include "board_view/RocketCannonPresentationHandler.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/GameObject.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::board {
namespace {

// Keeps the trails' arrival callbacks, so a test decides when each lands.
class RecordingCannonPresentation final : public board_view::RocketCannonPresentationHandler {
 public:
  // Each target cell is kept with the callback that lands its plane; until that runs, the slot
  // stays locked.
  std::vector<std::pair<Int2, std::function<void()>>> planes;
  std::vector<std::function<void()>> sparkles;
  void HandlePaperPlaneCreation(const Slot& slot, std::function<void()> action) override {
    planes.emplace_back(slot.Coord, std::move(action));
  }
  void HandleItemExplosion(const Slot&, ItemType, std::function<void()> onHit) override {
    sparkles.push_back(std::move(onHit));
  }
};

// A row of six beads in a Main level; one consecutive win, two planes per win, a bomb fills half the bar.
class RocketCannonSystemTest : public ::testing::Test {
 protected:
  RocketCannonSystemTest() : prefs(testing::TestSecurity(), nullptr) {
    bead.canReplaceByOtherItems = true;
    bombModel.isExplosive = true;
    bombModel.explosionType = ExplosionType::Bomb;
    auto& board = pipeline.board;
    // The plane's model goes into the level's items because the beads on the board offer no paper
    // plane to copy from.
    board.items.allItems.push_back(&board.OwnItemModel(plane));
    prefs.ProgressionEventsData->SetConsecutiveWinsCount(1);
    // With 0.5 per bomb, two bombs make a full bar of 1.0; with two planes per win, the single win
    // set above gives two planes.
    manager.SetEventState(true, 2, {{static_cast<int>(ExplosionType::Bomb), 0.5f}});
    di::DiContainer& c = board.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<live_events::RocketCannonManager>().FromInstance(manager);
    c.Bind<board::IRocketCannonPresentationHandler>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<RocketCannonSystem>().AsSingle();
    pipeline.AddBlock(6, 1);
    board.FinishBoard();
    // The manager is a member of the fixture, built outside the container, so its dependencies are
    // injected by hand once the board is finished.
    board.Container().Inject(manager);
    for (int x = 0; x < 6; ++x) pipeline.Put({x, 0}, {&bead});
  }
  RocketCannonSystem& System() { return pipeline.board.Get<RocketCannonSystem>(); }
  void Start() {
    pipeline.Start<RocketCannonSystem>();
    // The display is made and handed over after the system has started, so a test that never calls
    // Start has a null hud.
    hud = &engine::GameObject::Create("Cannon").AddComponent<board_view::RocketCannonCoreHUDController>();
    System().SetRocketCannonHudController(hud);
  }
  // A frame in which bombs on these cells are destroyed.
  void DestroyBombs(std::initializer_list<int> cells) {
    // Hits are cleared before and after the step, so each bomb is reported in exactly one update.
    pipeline.Hits().Clear();
    for (int x : cells) {
      auto stack = pipeline.Put({x, 0}, {&bombModel});
      pipeline.Hits().DestroyedItems.push_back(stack->Items().front());
    }
    System().Update(1.0f / 60.0f);
    pipeline.Hits().Clear();
    // Beads go back on the cells, so they can again be chosen as targets when the sparkles land.
    for (int x : cells) pipeline.Put({x, 0}, {&bead});
  }
  void LandSparkles() {
    // The callbacks are moved out before any runs, so one that records a new sparkle cannot
    // disturb the loop; the new one waits for the next call.
    auto sparkles = std::move(presentation.sparkles);
    presentation.sparkles.clear();
    for (auto& arrive : sparkles) arrive();
  }
  Slot& At(int x) { return pipeline.board.Slots().Get({x, 0}); }

  testing::PipelineScope pipeline{6, 1};  // first: its harness opens the saved preferences
  storage::PlayerPrefsManager prefs;
  live_events::RocketCannonManager manager;
  ItemModel bead = test::Bead(BeadColor::Blue, ItemType::BlueBead);
  ItemModel plane = test::Plain(ItemType::PaperPlane);
  ItemModel bombModel = test::Plain(ItemType::Bomb);
  RecordingCannonPresentation presentation;
  board_view::RocketCannonCoreHUDController* hud = nullptr;
};

TEST_F(RocketCannonSystemTest, TheCannonRunsInMainLevelsWithAStreakAndRecordsItsStep) {
  // Activity depends on the level's context and the win streak, so it can be asked before the
  // system starts.
  ASSERT_TRUE(System().IsSystemActiveInLevel());
  Start();
  const auto& steps = prefs.AnalyticsClientSideData->RocketCannonStepsFrequency();
  // One start with a streak of one leaves a single entry, step 1 with frequency 1.
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].step, 1);
  EXPECT_EQ(steps[0].frequency, 1);

  pipeline.coreMetaData.CoreLevelContext = app::CoreLevelContext::MedalRace;
  EXPECT_FALSE(System().IsSystemActiveInLevel()) << "not in a medal race level";
  // The context is put back first, so the next refusal can come from the streak alone.
  pipeline.coreMetaData.CoreLevelContext = app::CoreLevelContext::Main;
  prefs.ProgressionEventsData->SetConsecutiveWinsCount(0);
  EXPECT_FALSE(System().IsSystemActiveInLevel()) << "no rockets without a win";
  prefs.ProgressionEventsData->SetConsecutiveWinsCount(5);
  // A streak of five counts as three, and three wins at two planes each give six.
  EXPECT_EQ(manager.GetNumberOfRockets(), 6) << "the streak counts up to three wins";
}

TEST_F(RocketCannonSystemTest, ExplosivesChargeTheCannonAndAFullCannonPlantsLockedPaperPlanes) {
  Start();
  // Two bombs at 0.5 each bring the bar exactly to 1.0.
  DestroyBombs({0, 1});
  ASSERT_EQ(presentation.sparkles.size(), 2u) << "one sparkle per destroyed explosive";
  LandSparkles();
  EXPECT_FLOAT_EQ(hud->Charge(), 1.0f) << "two halves, capped at a full bar";
  EXPECT_TRUE(presentation.planes.empty()) << "the bar filled; the next arrival signals ready";

  // This hit finds the bar already full, and that is what makes the cannon fire.
  DestroyBombs({2});
  LandSparkles();
  ASSERT_EQ(presentation.planes.size(), 2u);
  // A set drops repeated columns, so a size of two proves that the two planes chose different
  // slots.
  std::set<int> targets;
  for (const auto& [coord, _] : presentation.planes) {
    targets.insert(coord.x);
    EXPECT_TRUE(At(coord.x).IsLockedBy(LockCause::RocketCannon));
  }
  EXPECT_EQ(targets.size(), 2u) << "distinct slots";
  EXPECT_FLOAT_EQ(hud->Charge(), 0.0f) << "the cannon fired";

  // The bar is refilled while both planes are still in the air and the cannon still counts as
  // ready.
  hud->SetCharge(1.0f);
  DestroyBombs({3});
  LandSparkles();
  EXPECT_EQ(presentation.planes.size(), 2u) << "a second ready while ready plants nothing";

  for (auto& [coord, land] : presentation.planes) {
    // Landing frees the slot and puts the paper plane in its stack, and the checks follow each
    // landing separately.
    land();
    EXPECT_TRUE(At(coord.x).IsFullyFree());
    EXPECT_TRUE(At(coord.x).CurrentItemStack->HasItemOfType(ItemType::PaperPlane));
  }
  // Checked after the last landing: the cannon is then free to be charged again.
  EXPECT_FALSE(System().IsRocketCannonReady());
}

TEST_F(RocketCannonSystemTest, LockedOrUnreplaceableSlotsNeverGetAPlaneAndNoTargetKeepsTheCannonUsable) {
  Start();
  // Unlike the fixture's bead, this model is not marked as replaceable by other items.
  ItemModel stone = test::Plain(ItemType::Box);
  for (int x = 0; x < 6; ++x) pipeline.Put({x, 0}, {&stone});
  pipeline.Put({4, 0}, {&bead});
  // The one replaceable stack is locked, so the whole row offers no target.
  At(4).Lock(LockCause::Hit);
  hud->SetCharge(1.0f);
  // The display is hit directly on a full bar, which signals ready without a bomb or a sparkle.
  hud->OnExplosiveItemHit(static_cast<int>(ExplosionType::Bomb));
  EXPECT_TRUE(presentation.planes.empty());
  EXPECT_FALSE(System().IsRocketCannonReady()) << "no slot to fire at: the cannon is not left waiting";

  // Cells 4 and 5 are now the only free, replaceable ones, exactly enough for the two planes, so
  // the result does not depend on how targets are picked.
  At(4).Unlock();
  pipeline.Put({5, 0}, {&bead});
  hud->SetCharge(1.0f);
  hud->OnExplosiveItemHit(static_cast<int>(ExplosionType::Bomb));
  std::set<int> targets;
  for (const auto& [coord, _] : presentation.planes) targets.insert(coord.x);
  EXPECT_EQ(targets, (std::set<int>{4, 5}));
}

// The display's frame step, run by hand.
struct SteppedHud : board_view::RocketCannonCoreHUDController {
  using RocketCannonCoreHUDController::Update;
};

TEST_F(RocketCannonSystemTest, WithoutAStreakTheDisplayIsGreyedShowsNoNumberAndChargesNothing) {
  prefs.ProgressionEventsData->SetConsecutiveWinsCount(0);
  auto& root = engine::GameObject::Create("Cannon");
  auto& display = root.AddComponent<SteppedHud>();
  display.overlay = &engine::GameObject::Create("Overlay", &root.transform());
  // Switched off beforehand, so finding it active later shows that Setup turned it on.
  display.overlay->SetActive(false);
  int ready = 0;
  display.ONRocketCannonReady.Add([&] { ++ready; });
  display.Setup(&manager);
  EXPECT_FALSE(display.IsRocketCannonOn());
  EXPECT_TRUE(display.overlay->ActiveSelf());
  // A full bar plus a hit would signal ready on a running cannon, so the zero count comes from the
  // cannon being off.
  display.SetCharge(1.0f);
  display.OnExplosiveItemHit(static_cast<int>(ExplosionType::Bomb));
  EXPECT_EQ(ready, 0) << "an off cannon never signals";

  prefs.ProgressionEventsData->SetConsecutiveWinsCount(1);
  // The same display is set up again with a streak of one: it must turn on, hide the overlay and
  // start from an empty bar.
  display.Setup(&manager);
  EXPECT_TRUE(display.IsRocketCannonOn());
  EXPECT_FALSE(display.overlay->ActiveSelf());
  EXPECT_FLOAT_EQ(display.Charge(), 0.0f) << "a new level starts empty";
}

TEST_F(RocketCannonSystemTest, HitsDuringOneChargeAddUpAndTheBarSignalsWhenItsAnimationReachesFull) {
  auto& root = engine::GameObject::Create("Cannon");
  auto& display = root.AddComponent<SteppedHud>();
  display.rocketCannonIcon = &engine::GameObject::Create("Icon", &root.transform()).AddComponent<anim::SkeletonAnimation>();
  display.rocketCannonIcon->skeletonDataName = "rocket_cannon_hud";
  int ready = 0;
  display.ONRocketCannonReady.Add([&] { ++ready; });
  display.Setup(&manager);
  anim::AnimationState& state = display.rocketCannonIcon->GetAnimationState();
  const int bomb = static_cast<int>(ExplosionType::Bomb);

  // Track 1 carries the bar's movement and track 0 the look behind it, such as the glow or the
  // idle pose.
  display.OnExplosiveItemHit(bomb);
  const anim::TrackEntry* bar = state.GetCurrent(1);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->AnimationName(), "bar");
  display.OnExplosiveItemHit(bomb);
  // Comparing pointers shows that the second hit did not restart the animation.
  EXPECT_EQ(state.GetCurrent(1), bar) << "one animation carries on to the summed position";
  // The charge reads 1.0 as soon as the second hit is added, while the ready signal waits for the
  // animation to catch up.
  EXPECT_FLOAT_EQ(display.Charge(), 1.0f);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "bar_glow");

  state.Update(0.05f);  // half the bar's length at ten times its speed: still short of full
  // The animation state is advanced first, because the display's own step is what notices how far
  // the bar has come.
  display.Update();
  EXPECT_TRUE(display.IsPlayingAnim());
  EXPECT_EQ(ready, 0);
  // The full bar takes 0.1 s at this speed, and 0.05 + 0.06 = 0.11 s carries it past the end.
  state.Update(0.06f);
  display.Update();
  EXPECT_FALSE(display.IsPlayingAnim());
  EXPECT_EQ(ready, 1) << "the animation reached the full bar";
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle_full");

  display.OnExplosiveItemHit(bomb);
  // No Update comes between the hit and this check: on a full bar the signal is sent at once.
  EXPECT_EQ(ready, 2) << "a hit on a full bar signals again and raises nothing";
  // Firing empties the bar and replaces both tracks: the throw on track 1, the plain idle on track
  // 0.
  display.OnExplode();
  EXPECT_FLOAT_EQ(display.Charge(), 0.0f);
  EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "throwing");
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
}

// The level's two state machines, held at a given state; the scene records where it was sent.
struct HeldGameState final : ICoreGameStateManager {
  GameState state = GameState::Gameplay;
  // The requested state takes effect at once and the flag is ignored.
  void ChangeState(GameState next, bool) override { state = next; }
  GameState CurrentState() const override { return state; }
};
struct HeldSceneState final : ICoreSceneStateManager {
  CoreSceneState state = CoreSceneState::Board;
  // Kept apart from the current state, so a change to the same state, or more than one change,
  // would still show.
  std::vector<CoreSceneState> changes;
  void ChangeState(CoreSceneState next) override {
    state = next;
    changes.push_back(next);
  }
  CoreSceneState CurrentState() const override { return state; }
};

TEST_F(RocketCannonSystemTest, ATapOnTheDisplayOpensTheHelpOnlyInPlayOnTheBoard) {
  struct Case {
    GameState game;
    CoreSceneState scene;
    bool opens;
  };
  // Both conditions must hold: the first row meets both, and each of the others breaks just one of
  // them.
  const Case cases[] = {
      {GameState::Gameplay, CoreSceneState::Board, true},
      {GameState::WaitForStart, CoreSceneState::Board, false},
      {GameState::Win, CoreSceneState::Board, false},
      {GameState::Gameplay, CoreSceneState::RocketCannonHelp, false},
      {GameState::Gameplay, CoreSceneState::Settings, false},
  };
  for (const Case& c : cases) {
    // Fresh state machines for each case, so the list of changes starts empty.
    HeldGameState game;
    HeldSceneState scene;
    game.state = c.game;
    scene.state = c.scene;
    auto& display = engine::GameObject::Create("Cannon").AddComponent<board_view::RocketCannonCoreHUDController>();
    display.coreGameStateManager = &game;
    display.coreSceneStateManager = &scene;
    display.Setup(&manager);
    display.OnPointerClick({});
    // An opening tap must ask for the help scene exactly once, and any other tap must ask for
    // nothing.
    const std::vector<CoreSceneState> expected =
        c.opens ? std::vector<CoreSceneState>{CoreSceneState::RocketCannonHelp} : std::vector<CoreSceneState>{};
    EXPECT_EQ(scene.changes, expected) << "game state " << static_cast<int>(c.game) << ", scene state "
                                       << static_cast<int>(c.scene);
  }
  auto& unwired = engine::GameObject::Create("Cannon").AddComponent<board_view::RocketCannonCoreHUDController>();
  unwired.OnPointerClick({});  // a display made without the level's state machines ignores taps
}

}  // namespace
}  // namespace tilvane::board
