/*
 * Runs a real GameplayManager on a 3 by 3 board and checks which systems it calls, in what order,
 * and when its list of active systems changes. Spy systems stand in the table around real ones;
 * they write their calls into one shared journal, count updates and activations, and run hooks
 * through which a test acts in the middle of a step. The fixture binds the table and injects the
 * manager; a test then fires the board creation event, calls Setup and moves on by harness frames.
 * Results are read from the journal, the counters and the manager's own lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/LogHelper.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/systems/BonusTimeActivatingSystem.h"
#include "board/systems/BonusTimeIdleSystem.h"
#include "board/systems/BonusTimePlacingSystem.h"
#include "board/systems/BonusTimeSystem.h"
#include "board/systems/BonusTimeWaitingSystem.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/HintPatternFinder.h"
#include "board/systems/HintPatternHandler.h"
#include "board/systems/HintSystem.h"
#include "board/systems/InputSystem.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/LevelEndingSystem.h"
#include "board/systems/ShufflingSystem.h"
#include "board/systems/TileFactory.h"
#include "board/systems/WinSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board/testing/LevelEndingStandIns.h"
#include "board/testing/SystemTable.h"
#include "board/testing/TestSecurity.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "board_view/HintPresentationHandler.h"
#include "level_scene/CoreGameStateManager.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

// A system that writes down what the scheduler asks of it.
class SpySystem : public GameplaySystem {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string name;
  // The answer to IsSystemActiveInLevel; false keeps the spy out of the registry and so out of the
  // later calls.
  bool takesPart = true;
  // General makes Setup activate the spy; with EndOnly it is registered but stays inactive until a
  // test asks for it.
  GameplaySystemTag tag = GameplaySystemTag::General;
  std::function<void()> onUpdate;
  std::function<void()> onActivated;
  int updates = 0;
  int activations = 0;

  void Initialize() override {
    GameplaySystem::Initialize();
    Note("Initialize");
  }
  void OnBoardCreationComplete() override { Note("OnBoardCreationComplete"); }
  void OnActivated() override {
    ++activations;
    Note("OnActivated");
    if (onActivated) onActivated();
  }
  void Start() override { Note("Start"); }
  void Reset() override { Note("Reset"); }
  bool IsSystemActiveInLevel() override {
    Note("IsSystemActiveInLevel");
    return takesPart;
  }
  void OnRegionChange(const Region*) override { Note("OnRegionChange"); }
  // The counter goes up before the hook, so a hook can read the number of the current update (the
  // sleep test waits for 5) and an update that throws still counts.
  void Update(float) override {
    ++updates;
    Note("Update");
    if (onUpdate) onUpdate();
  }
  GameplaySystemTag GetSystemTag() override {
    Note("GetSystemTag");
    return tag;
  }
  // Opens the base class's sleep call to the tests. The key is passed by reference and must
  // outlive the sleep: a test changes its own variable later, and that change is what wakes the
  // system.
  void SleepOn(const std::uint64_t& key) { SleepUntilChanged(key); }

 private:
  void Note(const std::string& what) {
    if (journal) journal->push_back(name + "." + what);
  }
};

// The number gives each spy a type of its own. GetSystem, DeactivateSystem and the anchors of
// AddGeneralSystem pick a system by type, and the logged errors print it.
template <int N>
class Spy final : public SpySystem {};

class GameplayManagerTest : public tilvane::testing::HarnessTest {
 protected:
  GameplayManagerTest() : prefs(testing::TestSecurity(), nullptr) {
    di::DiContainer& c = scope.Container();
    c.Bind<level::CoreGameStateManager, board::ICoreGameStateManager>().FromInstance(stateManager);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    standIns.Bind(c);
    manager = &engine::GameObject::Create("GameplayManager").AddComponent<GameplayManager>();
    c.Bind<GameplayManager>().FromInstance(*manager);
    c.BindInterfacesAndSelfTo<HintPatternFinder>().AsSingle().WhenInjectedInto<HintSystem>();
    // What the hint system works with.
    c.BindInterfacesAndSelfTo<HintPatternHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::HintPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<BonusTimeIdleSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    c.BindInterfacesAndSelfTo<BonusTimeActivatingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    c.BindInterfacesAndSelfTo<BonusTimePlacingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    c.BindInterfacesAndSelfTo<BonusTimeWaitingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
    // What the shuffling system works with.
    c.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::BoardShufflingPresentationHandler>().AsSingle();
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.Bind<AnimationsConfig>().FromInstance(animations);
    c.BindInterfacesAndSelfTo<EntityCreationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<ItemFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<TileFactory>().AsSingle();
    for (auto* spy : std::initializer_list<SpySystem*>{&first, &skipped, &second, &end}) spy->journal = &journal;
    first.name = "First";
    skipped.name = "Skipped";
    skipped.takesPart = false;
    second.name = "Second";
    end.name = "End";
    end.tag = GameplaySystemTag::EndOnly;
    // The table: spies around the systems the scheduler's own operations name.
    AddSpy(first);
    AddReal<BonusTimeSystem>();
    AddReal<HintSystem>();
    AddReal<InputSystem>();
    // Has a place in the table but answers false, so the ten entries make nine registered systems.
    AddSpy(skipped);
    AddSpy(second);
    AddReal<ShufflingSystem>();
    AddReal<WinSystem>();
    AddReal<LevelEndingSystem>();
    AddSpy(end);
    scope.AddBlock(0, 0, 3, 3);
    scope.FinishBoard();
    // The fixture builds the spies itself, so their dependencies are injected by hand. The casts
    // are needed because four different spy types would give the list no common type to deduce.
    for (SpySystem* spy : {static_cast<SpySystem*>(&first), static_cast<SpySystem*>(&skipped),
                           static_cast<SpySystem*>(&second), static_cast<SpySystem*>(&end)})
      scope.Container().Inject(*spy);
    scope.Container().Inject(*manager);
  }

  // Binds the spy for injection into the manager; the order of these calls is the table order that
  // the tests expect. The template keyword is needed because the type of the expression before it
  // depends on T.
  template <class T>
  void AddSpy(T& spy) {
    scope.Container().Bind<GameplaySystem>().FromInstance(spy).template WhenInjectedInto<GameplayManager>();
  }
  template <class T>
  void AddReal() {
    testing::AddTableSystem<T>(scope.Container());
  }
  template <class T>
  T& System() {
    return scope.Get<T>();
  }
  // The level's creation state: the board is built, then the event.
  void CreateBoard() { scope.Session<GameplayEventsData>().OnBoardCreationComplete.Invoke(); }
  void CreateAndSetup() {
    CreateBoard();
    manager->Setup();
  }
  bool IsActive(GameplaySystem& system) const { return manager->IsActive(&system); }

  level::CoreGameStateManager stateManager;
  storage::PlayerPrefsManager prefs;
  app::Match3PresentationParameters presentation;
  AnimationsConfig animations;
  testing::LevelEndingStandIns standIns;
  std::vector<std::string> journal;
  Spy<1> first;
  Spy<2> skipped;
  Spy<3> second;
  Spy<4> end;
  // Declared after the fixture members bound into its container, so it is destroyed before them
  // and the container does not outlive what it refers to.
  testing::BoardTestScope scope{3, 3};
  GameplayManager* manager = nullptr;
};

// The journal is compared whole, so an extra call fails as well as a missing or misplaced one.
// Each stage walks the systems in table order and ends before the next begins, but two stages make
// two calls per system: IsSystemActiveInLevel with OnBoardCreationComplete, and Initialize with
// GetSystemTag. End has the EndOnly tag, so it gets Reset and Start like the others but neither
// OnActivated nor Update. The real systems in between write nothing here.
TEST_F(GameplayManagerTest, ASystemFollowsTheCallOrderOfALevel) {
  CreateAndSetup();
  harness.RunFrames(1);
  const std::vector<std::string> expected = {
      "First.IsSystemActiveInLevel",
      "First.OnBoardCreationComplete",
      "Skipped.IsSystemActiveInLevel",
      "Second.IsSystemActiveInLevel",
      "Second.OnBoardCreationComplete",
      "End.IsSystemActiveInLevel",
      "End.OnBoardCreationComplete",
      "First.Initialize",
      "First.GetSystemTag",
      "Second.Initialize",
      "Second.GetSystemTag",
      "End.Initialize",
      "End.GetSystemTag",
      "First.OnRegionChange",
      "Second.OnRegionChange",
      "End.OnRegionChange",
      "First.OnActivated",
      "Second.OnActivated",
      "First.Reset",
      "Second.Reset",
      "End.Reset",
      "First.Start",
      "Second.Start",
      "End.Start",
      "First.Update",
      "Second.Update",
  };
  EXPECT_EQ(journal, expected);
}

TEST_F(GameplayManagerTest, ASystemThatDoesNotTakePartIsNeverCalled) {
  CreateAndSetup();
  harness.RunFrames(3);
  for (const std::string& entry : journal) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    if (entry.rfind("Skipped.", 0) == 0) {
      EXPECT_EQ(entry, "Skipped.IsSystemActiveInLevel");
    }
  }
  EXPECT_EQ(skipped.updates, 0);
  EXPECT_EQ(manager->GetSystem<Spy<2>>(), nullptr);
  EXPECT_EQ(manager->GetSystem<Spy<3>>(), &second);
  EXPECT_EQ(manager->GetSystem<SpySystem>(), &first) << "a subclass counts; the first registered wins";
  EXPECT_EQ(manager->RegisteredSystems().size(), 9u);
}

TEST_F(GameplayManagerTest, ASecondSetupChangesNothing) {
  CreateAndSetup();
  const std::size_t entries = journal.size();
  const auto active = manager->ActiveSystems();
  manager->Setup();
  EXPECT_EQ(journal.size(), entries);
  EXPECT_EQ(manager->ActiveSystems(), active);
  EXPECT_EQ(manager->RegisteredSystems().size(), 9u);
}

TEST_F(GameplayManagerTest, SetupActivatesTheGeneralSystemsInTableOrder) {
  CreateAndSetup();
  // Five of the nine registered systems. Skipped stood between the input system and Second and
  // leaves no gap; the bonus time, win, level ending and End systems wait for a request.
  const std::vector<GameplaySystem*> expected = {&first, &System<HintSystem>(), &System<InputSystem>(), &second,
                                                 &System<ShufflingSystem>()};
  EXPECT_EQ(manager->ActiveSystems(), expected);
  EXPECT_FALSE(IsActive(System<BonusTimeSystem>()));
  EXPECT_FALSE(IsActive(end));
}

TEST_F(GameplayManagerTest, AnExceptionInOneSystemIsLoggedAndTheStepGoesOn) {
  std::vector<std::string> errors;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Error) errors.emplace_back(message);
  });
  CreateAndSetup();
  first.onUpdate = [this] {
    scope.Frame<HitData>().SlotsToHit.push_back(nullptr);
    throw std::runtime_error("boom");
  };
  std::size_t recordSizeSeenLater = 0;
  // Runs after First in the same step, so it sees the entry First pushed before it threw. In the
  // second step it still reads 1, not 2, because the first step's entry was cleared when that step
  // ended.
  second.onUpdate = [&] { recordSizeSeenLater = scope.Frame<HitData>().SlotsToHit.size(); };
  harness.RunFrames(2);
  // Restored before the assertions: ASSERT_EQ returns from the test on failure, and the sink
  // refers to the local list.
  app::LogHelper::SetSink(previous);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Exception in system Spy<1>:\nboom");
  EXPECT_EQ(second.updates, 2);
  EXPECT_EQ(recordSizeSeenLater, 1u) << "the record is cleared at the end of each step, not before";
  EXPECT_TRUE(scope.Frame<HitData>().SlotsToHit.empty());
  EXPECT_TRUE(IsActive(first)) << "the broken system stays active";
}

TEST_F(GameplayManagerTest, ASystemThatContinuesTheLevelInItsStepAndThenThrowsIsLoggedByItsOwnName) {
  std::vector<std::string> errors;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Error) errors.emplace_back(message);
  });
  CreateAndSetup();
  manager->ActivateSystem(&end);
  harness.RunFrames(1);
  ASSERT_TRUE(IsActive(end));
  // The last system of the step shortens the list to the general phase, then fails.
  end.onUpdate = [this] {
    // End is the last of six active systems. ContinueGame cuts the list to five at once, so when
    // the exception arrives the place End ran from no longer exists; the log line must still name
    // End.
    manager->ContinueGame();
    throw std::runtime_error("late");
  };
  const int firstUpdates = first.updates;
  harness.RunFrames(1);
  end.onUpdate = nullptr;
  harness.RunFrames(1);
  app::LogHelper::SetSink(previous);
  EXPECT_EQ(errors, (std::vector<std::string>{"Exception in system Spy<4>:\nlate"}));
  EXPECT_FALSE(IsActive(end));
  EXPECT_EQ(end.updates, 2);
  EXPECT_EQ(first.updates, firstUpdates + 2) << "the next step walks the general phase again";
}

TEST_F(GameplayManagerTest, AStepThatContinuesTheLevelHandsTheRestOfTheWalkToTheNewListButNoFurtherThanTheOld) {
  CreateAndSetup();
  harness.RunFrames(1);
  // The general phase continued from its first system: the same list again, walked on from the next place.
  bool continueOnce = true;
  first.onUpdate = [&] {
    if (std::exchange(continueOnce, false)) manager->ContinueGame();
  };
  int firstBefore = first.updates, secondBefore = second.updates;
  // First is at place 0 of five. The rebuilt list is the same and the walk goes on from place 1,
  // so Second still gets its update.
  harness.RunFrames(1);
  EXPECT_EQ(first.updates, firstBefore + 1) << "not walked again in the step that continued";
  EXPECT_EQ(second.updates, secondBefore + 1) << "the rest of the step still runs";
  first.onUpdate = nullptr;

  // A list of one that grows to the general phase from its only system: the step ends where the old list did.
  manager->DeactivateAllSystems();
  manager->ActivateSystem(&end);
  harness.RunFrames(1);
  ASSERT_EQ(manager->ActiveSystems(), (std::vector<GameplaySystem*>{&end}));
  continueOnce = true;
  end.onUpdate = [&] {
    if (std::exchange(continueOnce, false)) manager->ContinueGame();
  };
  firstBefore = first.updates;
  secondBefore = second.updates;
  // End runs at place 0 of a list of one. The list then holds the five general systems, but the
  // walk keeps its old length and stops, so First waits for the next frame although it now stands
  // at place 0.
  harness.RunFrames(1);
  EXPECT_EQ(first.updates, firstBefore);
  EXPECT_EQ(second.updates, secondBefore) << "past the old end of the walk";
  harness.RunFrames(1);
  EXPECT_EQ(first.updates, firstBefore + 1);
  EXPECT_EQ(second.updates, secondBefore + 1);
}

TEST_F(GameplayManagerTest, ASleepingSystemIsPassedOverUntilItsKeyChangesOrItIsWokenOrActivated) {
  CreateAndSetup();
  std::uint64_t key = 7;
  second.onUpdate = [&] { second.SleepOn(key); };
  harness.RunFrames(3);
  EXPECT_EQ(second.updates, 1) << "asleep after its first step";
  EXPECT_TRUE(second.IsAsleep());
  EXPECT_EQ(first.updates, 3);

  // A change made earlier in the same step wakes it for that step: it runs at its place in the order.
  std::vector<std::string> order;
  first.onUpdate = [&] {
    order.push_back("first");
    // First has three updates behind it, so the coming frames are its fourth, fifth and sixth. The
    // key goes from 7 to 8 in the middle one, and Second, later in the table, runs in that same
    // frame.
    if (first.updates == 5) ++key;
  };
  second.onUpdate = [&] {
    order.push_back("second");
    second.SleepOn(key);
  };
  harness.RunFrames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "second", "first"}));
  EXPECT_EQ(second.updates, 2);

  second.Wake();
  harness.RunFrames(1);
  EXPECT_EQ(second.updates, 3) << "woken by hand";

  manager->DeactivateSystem<Spy<3>>();
  harness.RunFrames(1);
  // Second fell asleep again in the update after Wake and the key has not changed since, so it is
  // the activation that brings its fourth update.
  manager->ActivateSystem(&second);
  harness.RunFrames(1);
  EXPECT_EQ(second.updates, 4) << "an activation wakes it";
  manager->ContinueGame();
  EXPECT_FALSE(second.IsAsleep()) << "so does a reset";
}

TEST_F(GameplayManagerTest, ActivationAndDeactivationInOneStep) {
  CreateAndSetup();
  harness.RunFrames(1);
  // Both requests are made while Second is active. Removals are served at the end of the step and
  // activations at the start of the next, so the removal comes first although it was asked for
  // last. Whether a system is already active is judged when the request is served; judged here,
  // the activation would be dropped and Second would stay away.
  first.onUpdate = [this] {
    manager->ActivateSystem(&second);
    manager->DeactivateSystem<Spy<3>>();
  };
  harness.RunFrames(1);
  EXPECT_FALSE(IsActive(second)) << "removed at the end of the step";
  EXPECT_EQ(second.updates, 2) << "and still updated in that step";
  first.onUpdate = nullptr;
  const int activations = second.activations;
  harness.RunFrames(1);
  EXPECT_TRUE(IsActive(second)) << "added again at the start of the next";
  EXPECT_EQ(second.activations, activations + 1);
  EXPECT_EQ(second.updates, 3);
}

TEST_F(GameplayManagerTest, AnUnregisteredOrFailingSystemDoesNotStopTheBoard) {
  std::vector<std::string> errors;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Error) errors.emplace_back(message);
  });
  CreateAndSetup();
  // The level has no place for the skipped system; asking for it is refused once, and the board goes on.
  manager->ActivateSystem(&skipped);
  harness.RunFrames(3);
  EXPECT_EQ(errors, (std::vector<std::string>{"[GameplayManager]: Spy<2> is not registered in this level and is not activated"}));
  EXPECT_FALSE(IsActive(skipped));
  EXPECT_EQ(skipped.updates, 0);
  EXPECT_EQ(first.updates, 3);

  // A callback that throws while the queue is applied: the requests after it are still served in that
  // step, and none is left behind.
  manager->DeactivateSystem<Spy<3>>();
  harness.RunFrames(1);
  // End's request is queued behind the one that fails here, so End becoming active shows that the
  // queue is worked through in spite of the exception.
  second.onActivated = [] { throw std::runtime_error("activation failed"); };
  manager->ActivateSystem(&second);
  manager->ActivateSystem(&end);
  {
    core::LogCapture log;
    harness.RunFrames(1);
    EXPECT_TRUE(log.Contains("activation failed")) << "the error still reaches the engine's guard";
  }
  app::LogHelper::SetSink(previous);
  EXPECT_TRUE(IsActive(second));
  EXPECT_TRUE(IsActive(end));
  // One from Setup and the one that threw; the system counts as active even though its callback
  // failed.
  EXPECT_EQ(second.activations, 2);
  const int updates = first.updates;
  harness.RunFrames(2);
  EXPECT_EQ(first.updates, updates + 2);
  EXPECT_EQ(second.activations, 2) << "not activated again";
  EXPECT_EQ(manager->ActiveSystems().back(), &end) << "still in table order";
}

TEST_F(GameplayManagerTest, ActivatingAnActiveSystemCallsNothing) {
  CreateAndSetup();
  const int activations = first.activations;
  manager->ActivateSystem(&first);
  manager->ActivateSystem(&first);
  harness.RunFrames(1);
  EXPECT_EQ(first.activations, activations);
  EXPECT_EQ(manager->ActiveSystems().front(), &first);
}

TEST_F(GameplayManagerTest, SystemsActivatedLaterKeepTheTableOrder) {
  CreateAndSetup();
  manager->FinishGame();
  manager->ActivateSystem(&end);
  harness.RunFrames(1);
  const auto& active = manager->ActiveSystems();
  // Five general systems, the level ending system from FinishGame and End make seven. ASSERT ends
  // the test on another size, since the lookups below index without a bounds check.
  ASSERT_EQ(active.size(), 7u);
  EXPECT_EQ(active[5], &System<LevelEndingSystem>());
  EXPECT_EQ(active[6], &end);
  EXPECT_EQ(end.updates, 1) << "an activated system first runs in the next step";
}

TEST_F(GameplayManagerTest, WhilePausedNothingRunsAndTheRecordsKeepTheirContents) {
  CreateAndSetup();
  harness.RunFrames(1);
  manager->Pause();
  // Asks for the hint, input and shuffling systems to leave. The manager is paused, so the request
  // waits through the three frames and is served in the first one after Resume.
  manager->PauseGame();
  scope.Frame<HitData>().SlotsToHit.push_back(nullptr);
  harness.RunFrames(3);
  EXPECT_EQ(first.updates, 1);
  EXPECT_TRUE(IsActive(System<InputSystem>())) << "the queues wait";
  EXPECT_EQ(scope.Frame<HitData>().SlotsToHit.size(), 1u);
  manager->Resume();
  harness.RunFrames(1);
  EXPECT_EQ(first.updates, 2);
  EXPECT_FALSE(IsActive(System<InputSystem>()));
  EXPECT_FALSE(IsActive(System<HintSystem>()));
  EXPECT_FALSE(IsActive(System<ShufflingSystem>()));
  EXPECT_TRUE(scope.Frame<HitData>().SlotsToHit.empty());
}

TEST_F(GameplayManagerTest, ContinueGameRestartsTheGeneralPhase) {
  CreateAndSetup();
  harness.RunFrames(1);
  manager->PauseGame();
  manager->FinishGame();
  harness.RunFrames(1);
  // The systems asked for after this call survive it, so the next frame leaves the bonus time
  // phase active and First gone.
  manager->DeactivateAllSystems();
  scope.Session<LevelEndingData>().LevelResult = LevelResult::Win;  // the win system leaves a lost level at once
  manager->ActivateBonusTimeSystems();
  harness.RunFrames(1);
  ASSERT_TRUE(IsActive(System<BonusTimeSystem>()));
  ASSERT_TRUE(IsActive(System<WinSystem>()));
  ASSERT_FALSE(IsActive(first));
  const std::size_t resetsBefore = std::count(journal.begin(), journal.end(), "First.Reset");

  manager->ContinueGame();
  EXPECT_FALSE(IsActive(System<WinSystem>()));
  EXPECT_FALSE(IsActive(System<LevelEndingSystem>()));
  EXPECT_FALSE(IsActive(System<BonusTimeSystem>()));
  EXPECT_TRUE(IsActive(System<InputSystem>()));
  EXPECT_TRUE(IsActive(System<HintSystem>()));
  EXPECT_TRUE(IsActive(System<ShufflingSystem>()));
  EXPECT_TRUE(IsActive(first));
  EXPECT_EQ(static_cast<std::size_t>(std::count(journal.begin(), journal.end(), "First.Reset")), resetsBefore + 1);
  EXPECT_EQ(stateManager.CurrentState(), board::GameState::Gameplay);
  const std::size_t entries = journal.size();
  manager->Setup();  // as the gameplay state calls it
  EXPECT_EQ(journal.size(), entries);
}

TEST_F(GameplayManagerTest, AddingAGeneralSystemNeedsSetupAndGoesAfterItsAnchor) {
  Spy<5> added;
  added.journal = &journal;
  added.name = "Added";
  scope.Container().Inject(added);
  try {
    manager->AddGeneralSystem(&added, typeid(Spy<1>), typeid(Spy<3>));
    FAIL() << "adding before Setup was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Outer adding system only works after GameplayController initialization");
  }
  CreateAndSetup();
  // Goes right behind First, at index 1. The call after it names the skipped spy as its anchor;
  // that type is not registered, so the count ends at 10 and not 11, and nothing is thrown.
  manager->AddGeneralSystem(&added, typeid(Spy<1>), typeid(Spy<3>));
  manager->AddGeneralSystem(&added, typeid(Spy<2>), typeid(Spy<3>));  // no such anchor: nothing
  EXPECT_EQ(manager->RegisteredSystems().size(), 10u);
  EXPECT_EQ(manager->RegisteredSystems()[1], &added);
  harness.RunFrames(1);
  ASSERT_GE(manager->ActiveSystems().size(), 2u);
  // The active list follows the registry: Added comes before the hint system, since the bonus time
  // system between them is not active.
  EXPECT_EQ(manager->ActiveSystems()[1], &added);
  EXPECT_EQ(added.updates, 1);
  // A system added this way is activated and updated, but the manager does not call Initialize on
  // it; any preparation is left to the code that adds it.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Added.Initialize"), 0);
}

TEST_F(GameplayManagerTest, RemovedSystemsLeaveTheRegistry) {
  CreateAndSetup();
  manager->RemoveSystem<HintSystem>();
  // Serves the removal, after which the system is gone from the registry and the active list
  // alike. The container still holds the object, which is how the test can ask about it.
  harness.RunFrames(1);
  EXPECT_EQ(manager->GetSystem<HintSystem>(), nullptr);
  EXPECT_FALSE(IsActive(System<HintSystem>()));
  EXPECT_EQ(manager->RegisteredSystems().size(), 8u);
}

}  // namespace
}  // namespace tilvane::board
