/*
 * Drives the real state manager and its four states inside a container where sound, the loading
 * overlay, the loading screens and the process restart are replaced by recorders. The recorders
 * and a few event handlers append to one shared journal, so a test checks the order of side
 * effects as well as their presence. A test changes state or asks for a reload, runs frames if
 * time has to pass, then takes the journal and compares it whole or by its last entry. Clock,
 * scheduler and application are static, so the fixture resets them both before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/MetaSfxManager.h"
#include "app/services/CoreMetaData.h"
#include "app/services/ProjectData.h"
#include "app/states/CoreGameState.h"
#include "app/states/FashionGameState.h"
#include "app/states/GameStateManager.h"
#include "app/states/MapState.h"
#include "app/states/MiniGameState.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/di/DiContainer.h"
#include "support/Harness.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::app {
namespace {

// Everything the state objects did, in order.
struct Journal {
  std::vector<std::string> entries;
};

class RecordingMetaSfx final : public MetaSfxManager {
 public:
  void Inject(di::Injector& in) { in(_journal)(_coreMetaData); }
  void StopAll() override {
    // The context is read at the moment of the call, so the entry also shows whether the new
    // context was written before the sounds were stopped. Entering a medal race gives "StopAll,
    // context 5".
    _journal->entries.push_back("StopAll, context " + std::to_string(static_cast<int>(_coreMetaData->CoreLevelContext)));
  }

 private:
  Journal* _journal = nullptr;
  CoreMetaData* _coreMetaData = nullptr;
};

class RecordingOverlay final : public ui::UIEventManager {
 public:
  void Inject(di::Injector& in) { in(_journal); }
  void StartLoading(bool, bool, float, bool, bool) override { _journal->entries.push_back("overlay shown"); }
  void FinishLoading(bool) override { _journal->entries.push_back("overlay hidden"); }

 private:
  Journal* _journal = nullptr;
};

class RecordingScreens final : public di::IFactory<SceneLoadingController*, GameScene> {
 public:
  explicit RecordingScreens(Journal& journal) : _journal(journal) {}
  SceneLoadingController* Create(GameScene scene) override {
    _journal.entries.push_back("loading screen " + ToString(scene));
    // With a null screen the tests reach as far as the request for one; nothing is shown or loaded
    // through it.
    return nullptr;
  }

 private:
  Journal& _journal;
};

class GameStateManagerTest : public ::testing::Test {
 protected:
  GameStateManagerTest() {
    core::Time::Reset();
    async::Scheduler::Main().Reset();
    device::Application::Reset();
    const char* argv[] = {"tilvane", "--headless"};
    device::Application::SetCommandLine(2, argv);
    // The hook stands in for the real restart and captures this fixture, so it must not be called
    // once the fixture is gone.
    device::Application::SetExecHook([this](const std::string&, const std::vector<std::string>&) {
      journal.entries.push_back("restart");
      return 0;
    });
    container.Bind<Journal>().FromInstance(journal);
    container.Bind<CoreMetaData>().AsSingle();
    container.Bind<ProjectData>().AsSingle();
    container.Bind<MetaSfxManager>().To<RecordingMetaSfx>().AsSingle();
    container.Bind<ui::UIEventManager>().To<RecordingOverlay>().AsSingle();
    container.BindFactory<SceneLoadingController::Factory>().FromRecipe(
        [this](di::DiContainer&) { return std::make_unique<RecordingScreens>(journal); });
    container.Bind<GameStateManager>().AsSingle();
    container.Bind<MapState>().AsSingle();
    container.Bind<CoreGameState>().AsSingle();
    container.Bind<FashionGameState>().AsSingle();
    container.Bind<MiniGameState>().AsSingle();
    // Resolved after all the bindings above, since the manager and the states are built from them.
    manager = &container.Resolve<GameStateManager>();
    container.Resolve<ProjectData>().OnMapStateDisposed.Add([this] { journal.entries.push_back("map left"); });
    // The state is read inside the handler, so the entry proves that the new value is already in
    // place when the event fires.
    manager->OnStateChange.Add([this] { journal.entries.push_back("changed to " + ToString(Current())); });
  }
  ~GameStateManagerTest() override {
    async::Scheduler::Main().Reset();
    device::Application::Reset();
    core::Time::Reset();
  }

  GameState Current() const { return manager->CurrentState().Value(); }
  GameState Previous() const { return manager->PreviousState().Value(); }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      harness.Frame(dt);
      }
  }
  // Empties the journal as it returns it, so a check sees just what happened since the previous
  // call.
  std::vector<std::string> Take() { return std::exchange(journal.entries, {}); }

  // Members are destroyed in reverse order: the container goes before the journal its recorders
  // write to, and the harness goes last.
  testing::Harness harness;
  Journal journal;
  di::DiContainer container;
  GameStateManager* manager = nullptr;
};

// Current already holds Map before Initialize, so its subscribers hear nothing, while Previous
// moves from None to Map and OnStateChange still fires. The journal has no "loading screen
// MainWorld" entry, which is how the skipped load shows.
TEST_F(GameStateManagerTest, StartUpEntersTheMapWithoutLoadingIt) {
  std::vector<GameState> currentHeard, previousHeard;
  auto current = manager->CurrentState().SubscribeToChanges([&](const GameState& s) { currentHeard.push_back(s); });
  auto previous = manager->PreviousState().SubscribeToChanges([&](const GameState& s) { previousHeard.push_back(s); });
  EXPECT_EQ(Current(), GameState::Map);
  EXPECT_EQ(Previous(), GameState::None);

  manager->Initialize();
  EXPECT_EQ(Current(), GameState::Map);
  EXPECT_EQ(Previous(), GameState::Map);
  EXPECT_FALSE(manager->IsFirstLoading());
  EXPECT_TRUE(manager->IsFirstEntranceInMeta());
  EXPECT_EQ(core::Time::TargetFrameRate(), 300);
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed to Map"}));
  EXPECT_TRUE(currentHeard.empty()) << "the current state did not change";
  EXPECT_EQ(previousHeard, (std::vector<GameState>{GameState::Map}));
}

TEST_F(GameStateManagerTest, MapToLevelAndBack) {
  manager->Initialize();
  Take();
  manager->ChangeState(GameState::CoreGame, CoreLevelContext::MedalRace);
  // The order matters: the context is set first, then sounds stop, the map is left, the change is
  // announced, and the new scene is requested last.
  EXPECT_EQ(Take(), (std::vector<std::string>{"StopAll, context 5", "map left", "changed to CoreGame",
                                              "loading screen CoreGame"}));
  EXPECT_EQ(container.Resolve<CoreMetaData>().CoreLevelContext, CoreLevelContext::MedalRace);
  EXPECT_FLOAT_EQ(core::Time::FixedDeltaTime(), 0.5f);
  EXPECT_EQ(Previous(), GameState::Map);

  manager->ChangeState(GameState::Map);
  EXPECT_FLOAT_EQ(core::Time::FixedDeltaTime(), 10.0f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed to Map", "loading screen MainWorld"}))
      << "the first-loading shortcut applies only once";
  EXPECT_EQ(container.Resolve<CoreMetaData>().CoreLevelContext, CoreLevelContext::MedalRace)
      << "only entering a level writes the context";
}

TEST_F(GameStateManagerTest, EachStateSetsAndRestoresItsFixedStep) {
  manager->Initialize();
  // 0.02 differs from the steps the states set themselves, 0.5, 0.025 and 10, so a state that
  // leaves the step alone can be told from one that writes it.
  core::Time::SetFixedDeltaTime(0.02f);
  struct Case {
    GameState state;
    float whileIn;
    float afterLeaving;
    const char* scene;
  };
  const std::vector<Case> cases = {{GameState::FashionGame, 0.02f, 0.02f, "FashionGame"},
                                   {GameState::MiniGame, 0.025f, 10.0f, "MiniGame"},
                                   {GameState::CoreGame, 0.5f, 10.0f, "CoreGame"},
                                   {GameState::CoreGame, 0.5f, 10.0f, "CoreGame"}};  // a retry
  for (const Case& c : cases) {
    // Needed in each round, because leaving a mini-game or a level ends the round with a step of
    // 10.
    core::Time::SetFixedDeltaTime(0.02f);
    Take();
    manager->ChangeState(c.state, CoreLevelContext::Main);
    EXPECT_FLOAT_EQ(core::Time::FixedDeltaTime(), c.whileIn) << ToString(c.state);
    // Just the last entry is compared, as the first round starts from the map and so also records
    // the stopped sounds and the map being left.
    EXPECT_EQ(Take().back(), std::string("loading screen ") + c.scene);
    manager->ChangeState(GameState::FashionGame);
    EXPECT_FLOAT_EQ(core::Time::FixedDeltaTime(), c.afterLeaving) << "leaving " << ToString(c.state);
  }
}

TEST_F(GameStateManagerTest, UnknownStateIsRefusedAfterTheOldStateWasLeft) {
  manager->Initialize();
  Take();
  // The exception comes after the old state was left and the new value announced. The manager is
  // then in no entered state, so the next change has nothing to leave, and a valid change
  // afterwards works as usual.
  EXPECT_THROW(manager->ChangeState(static_cast<GameState>(7)), std::out_of_range);
  EXPECT_EQ(Take(), (std::vector<std::string>{"StopAll, context 1", "map left", "changed to 7"}));
  EXPECT_THROW(manager->ChangeState(GameState::None), std::out_of_range);
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed to None"})) << "nothing was entered to leave";
  manager->ChangeState(GameState::Map);
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed to Map", "loading screen MainWorld"}));
}

TEST_F(GameStateManagerTest, ReloadWithoutDelayRestartsAtOnceWithoutTheOverlay) {
  // The first argument asks for the overlay, yet with a delay of 0 the restart happens inside the
  // call: no frame is run here.
  manager->ReloadGame(true, 0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"restart"}));
}

TEST_F(GameStateManagerTest, ReloadWaitsItsDelayThenRestarts) {
  manager->ReloadGame(false, 1000);
  // The delay is in milliseconds. Nine frames make 0.9 s, two more make 1.1 s, so neither check
  // sits on the 1 s boundary, where rounding could decide.
  Frames(9, 0.1f);
  EXPECT_TRUE(Take().empty());
  Frames(2, 0.1f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"restart"}));

  manager->ReloadGame(true, 1000);
  EXPECT_EQ(Take(), (std::vector<std::string>{"overlay shown"}));
  // With the scale at 0 scaled time stands still, so the restart below can come only if the delay
  // counts unscaled time.
  core::Time::SetTimeScale(0.0f);  // a paused game still restarts
  Frames(11, 0.1f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"overlay hidden", "restart"}));
}

}  // namespace
}  // namespace tilvane::app
