/*
 * Drives the level scene's popup states through ChangeState and checks the state reached, the
 * popup on top and what the event managers and the application were asked to do. The fixture binds
 * switchable or recording doubles for ads, hints, live events and popup factories. A test sets
 * their flags and the level data, then calls Scene, which fixes the level context before resolving
 * the manager. A state can move on while it is being entered, so the state asked for and the state
 * reached may differ. The popup variant names are checked in a table of their own, without the
 * fixture.
 */
#include "level_scene/flow/CoreSceneStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/DesignConfigs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/LevelData.h"
#include "board/testing/BoardTestScope.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneData.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/HintUsePowerUpManager.h"
#include "level_scene/flow/LevelPopups.h"
#include "level_scene/popups/CatEventLevelPopupController.h"
#include "level_scene/popups/HintUsePowerUpPopupController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/testing/ApplicationStates.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using board::LevelDifficulty;

// Answers yes for the rainbow zone alone, so switching the flag on cannot bring up an offer from
// another ad zone.
class OfferingAds final : public economy::AdNetworkManager {
 public:
  void Inject(di::Injector&) {}
  bool HasAdCondition(storage::AdZone zone, std::optional<app::DateTime>, std::optional<CoreLevelContext>) override {
    return zone == storage::AdZone::FreeRainbow && rainbow;
  }
  bool rainbow = false;
};

class OfferingHint final : public HintUsePowerUpManager {
 public:
  bool HasHintUsePowerUpCondition(CoreLevelContext) override { return hint; }
  // Hands out a reference to the public member, so a test can still change the power-up after the
  // manager is bound, up to the moment a state reads it.
  const SegmentConfig& GetSegmentConfig() override { return segment; }
  bool hint = false;
  SegmentConfig segment;
};

class RecordingMedalRace final : public live_events::MedalRaceManager {
 public:
  // Counts the call and drops the callback, so nothing the caller wanted to run afterwards happens
  // in these tests.
  void InitializeData(const std::function<void()>&) override { ++initialised; }
  int initialised = 0;
};

// Every pre-level popup the scene asks for, by the id it was asked under.
class RecordingPreLevelPopups final : public level::PreLevelPopupFactory {
 public:
  struct Made {
    std::string id;
    CoreLevelContext context;
    std::function<void()> onClose;
  };
  // The list is held by reference and shared by all these factories, so requests under different
  // ids land in one place in the order they were made.
  RecordingPreLevelPopups(std::string id, std::vector<Made>& made) : _id(std::move(id)), _made(made) {}
  // Keeps the close callback in the record, where a test can call it to play the part of a player
  // closing the popup. No popup object exists, so the caller gets null.
  ui::PopupController* Create(CoreLevelContext context, std::function<void()> onClose) override {
    _made.push_back({_id, context, std::move(onClose)});
    return nullptr;
  }

 private:
  std::string _id;
  std::vector<Made>& _made;
};

// The power-ups the hint popups were opened for.
std::vector<app::PowerUpType>* hintPopups = nullptr;

// The container is told only this type, so the fixture has no instance to read from. The recipe
// therefore writes through the file-level pointer, which must be set before Create runs.
class RecordingHintPopups final : public HintUsePowerUpPopupController::Factory::Recipe {
 public:
  void Inject(di::Injector&) {}
  HintUsePowerUpPopupController* Create(app::PowerUpType type) override {
    hintPopups->push_back(type);
    return nullptr;
  }
};

// Lives longer than a single fixture, so the constructor sets it back to 0; otherwise counts would
// carry over from one test to the next.
int catLevelPopups = 0;

class RecordingCatLevelPopups final : public CatEventLevelPopupController::Factory::Recipe {
 public:
  void Inject(di::Injector&) {}
  CatEventLevelPopupController* Create() override {
    ++catLevelPopups;
    return nullptr;
  }
};

class RecordingNL final : public live_events::NLManager {
 public:
  void InitializeData(Callback) override { ++initialised; }
  int initialised = 0;
};

// The level scene's popup machine with its sixteen states over the minimal popups, on a bare level flow.
class CoreSceneStatesTest : public testing::PlayerDataTest {
 protected:
  // Only binds, and leaves the scene manager unresolved. That gives each test room to change the
  // level number, difficulty or session flags before Scene builds the machine.
  CoreSceneStatesTest() {
    di::DiContainer& c = scope.Container();
    testing::BindApplicationStates(c);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<economy::AdNetworkManager>().FromInstance(ads);
    c.Bind<HintUsePowerUpManager>().FromInstance(hint);
    c.Bind<live_events::MedalRaceManager>().FromInstance(medalRace);
    c.Bind<live_events::NLManager>().FromInstance(nl);
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.Bind<LevelPopups>().AsSingle();
    // Each id gets its own factory bound under it, so the id in a record tells which binding a
    // state picked.
    for (std::string_view id : level::PreLevelPopupFactory::Ids) {
      preLevelFactories.push_back(std::make_unique<RecordingPreLevelPopups>(std::string(id), preLevels));
      c.Bind<level::PreLevelPopupFactory>().WithId(std::string(id)).FromInstance(*preLevelFactories.back());
    }
    hintPopups = &hinted;
    c.BindFactory<HintUsePowerUpPopupController::Factory>().FromFactory<RecordingHintPopups>();
    catLevelPopups = 0;
    c.BindFactory<CatEventLevelPopupController::Factory>().FromFactory<RecordingCatLevelPopups>();
    c.Bind<CoreSceneData>().AsSingle();
    c.Bind<CoreGameStateManager, board::ICoreGameStateManager>().AsSingle();
    // Binds one state under its enum id. The pointer argument carries nothing but the type T,
    // because a template argument is awkward to name when calling a lambda; it is null and is
    // never dereferenced.
    auto state = [&c]<class T>(board::CoreSceneState id, T*) { c.Bind<app::IStateEntity>().WithId(id).To<T>().AsSingle(); };
    state(board::CoreSceneState::LevelTarget, static_cast<LevelTargetState*>(nullptr));
    state(board::CoreSceneState::Board, static_cast<BoardState*>(nullptr));
    state(board::CoreSceneState::Settings, static_cast<SettingsState*>(nullptr));
    state(board::CoreSceneState::WinPopup, static_cast<WinPopupState*>(nullptr));
    state(board::CoreSceneState::LosePopup, static_cast<LosePopupState*>(nullptr));
    state(board::CoreSceneState::PreRetryPopup, static_cast<PreRetryPopupState*>(nullptr));
    state(board::CoreSceneState::RetryLevelPopup, static_cast<RetryLevelPopupState*>(nullptr));
    state(board::CoreSceneState::ExitConfirmation, static_cast<ExitConfirmationPopupState*>(nullptr));
    state(board::CoreSceneState::Exit, static_cast<ExitState*>(nullptr));
    state(board::CoreSceneState::RainbowAdPopup, static_cast<CoreRainbowAdPopupState*>(nullptr));
    state(board::CoreSceneState::RocketCannonHelp, static_cast<RocketCannonHelpState*>(nullptr));
    state(board::CoreSceneState::LivesPopup, static_cast<LivesPopupsState*>(nullptr));
    state(board::CoreSceneState::HintUsePowerUpPopup, static_cast<HintUsePowerUpState*>(nullptr));
    c.BindInterfacesAndSelfTo<CoreSceneStateManager>().AsSingle();
    // The default level number; the test about leaving the first level overwrites it with 1.
    scope.level.LevelNumber = 12;
  }

  // The context is written before the manager is resolved, so states see it whether they read it
  // when built or when entered. The manager is single: a second call would return the same one but
  // set the context again, to Main if no argument is given. Tests therefore call this once and
  // keep the reference.
  CoreSceneStateManager& Scene(CoreLevelContext context = CoreLevelContext::Main) {
    scope.Container().Resolve<app::CoreMetaData>().CoreLevelContext = context;
    return scope.Get<CoreSceneStateManager>();
  }
  LevelPopups& Popups() { return scope.Get<LevelPopups>(); }
  CoreSceneData& Data() { return scope.Get<CoreSceneData>(); }
  std::vector<std::string>& AppJournal() { return scope.Get<testing::StateJournal>().entries; }
  // Gives the kind's number, a colon and the variant, the same form PopupName builds, or "none"
  // when nothing is open. A popup without a variant yields text that ends in the colon.
  std::string TopPopup() {
    const LevelPopups::Popup* top = Popups().Top();
    return top == nullptr ? "none" : std::to_string(static_cast<int>(top->kind)) + ":" + top->variant;
  }
  static std::string PopupName(LevelPopup kind, const std::string& variant) {
    return std::to_string(static_cast<int>(kind)) + ":" + variant;
  }

  board::testing::BoardTestScope scope;
  OfferingAds ads;
  OfferingHint hint;
  RecordingMedalRace medalRace;
  RecordingNL nl;
  // The body runs before the members are destroyed, so the file-level pointer is cleared while the
  // vector it points to still exists.
  ~CoreSceneStatesTest() override { hintPopups = nullptr; }

  std::vector<RecordingPreLevelPopups::Made> preLevels;
  std::vector<app::PowerUpType> hinted;
  // Declared after preLevels, to which each factory keeps a reference, so the factories are
  // destroyed first.
  std::vector<std::unique_ptr<RecordingPreLevelPopups>> preLevelFactories;
};

TEST(LevelPopupVariantsTest, VariantsFollowTheContextAndDifficulty) {
  struct Case {
    CoreLevelContext context;
    LevelDifficulty difficulty;
    const char* win;
    const char* lose;
    const char* preLevel;
  };
  // Context and difficulty combine differently for each popup. NL with Hard gives plain "NL" for a
  // win but "NLHard" for the other two; the medal race changes only the win name, while the cat
  // event and helping a team mate change only the lose name.
  const std::vector<Case> cases{
      {CoreLevelContext::Main, LevelDifficulty::Normal, "Normal", "Normal", "Normal"},
      {CoreLevelContext::Main, LevelDifficulty::SuperHard, "SuperHard", "SuperHard", "SuperHard"},
      {CoreLevelContext::NL, LevelDifficulty::Hard, "NL", "NLHard", "NLHard"},
      {CoreLevelContext::MedalRace, LevelDifficulty::Hard, "MedalRace", "Hard", "Hard"},
      {CoreLevelContext::CatEvent, LevelDifficulty::Hard, "Hard", "CatEvent", "Hard"},
      {CoreLevelContext::HelpTeamMate, LevelDifficulty::SuperHard, "SuperHard", "ClanHelTeammate", "SuperHard"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(WinPopupVariant(test.context, test.difficulty), test.win);
    EXPECT_EQ(LosePopupVariant(test.context, test.difficulty), test.lose);
    EXPECT_EQ(PreLevelPopupVariant(test.context, test.difficulty), test.preLevel);
  }
  // Win and lose names throw for a difficulty they do not know, even in a context with names of
  // its own, while the pre-level name falls back to the normal one.
  const auto unknown = static_cast<LevelDifficulty>(3);
  EXPECT_THROW(WinPopupVariant(CoreLevelContext::Main, unknown), std::out_of_range);
  EXPECT_THROW(LosePopupVariant(CoreLevelContext::NL, unknown), std::out_of_range);
  EXPECT_EQ(PreLevelPopupVariant(CoreLevelContext::NL, unknown), "NLNormal");
  // The exit popup has no medal race variant and uses "Normal"; NL does have one, as the booster
  // test below shows.
  EXPECT_EQ(ExitPopupVariant(CoreLevelContext::MedalRace), "Normal");
}

TEST_F(CoreSceneStatesTest, ExitBeforeAnyMoveInAnNLLevelRestartsItsDataAndLeaves) {
  CoreSceneStateManager& scene = Scene(CoreLevelContext::NL);
  scene.ChangeState(board::CoreSceneState::Board);
  scene.ChangeState(board::CoreSceneState::ExitConfirmation);
  EXPECT_EQ(nl.initialised, 1);
  EXPECT_EQ(medalRace.initialised, 0);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::Exit);
  // The confirmation was entered and then left by itself, so it is the previous state rather than
  // Board.
  EXPECT_EQ(scene.PreviousState(), board::CoreSceneState::ExitConfirmation);
  EXPECT_EQ(AppJournal().back(), "enter Map");
  EXPECT_EQ(TopPopup(), "none");
}

TEST_F(CoreSceneStatesTest, ExitAfterABoosterAsksFirst) {
  // Set before the confirmation is entered, since that state decides on entry whether to ask or to
  // leave at once.
  scope.Session<board::LevelData>().HasUsedBooster = true;
  CoreSceneStateManager& scene = Scene(CoreLevelContext::NL);
  scene.ChangeState(board::CoreSceneState::ExitConfirmation);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::ExitConfirmation);
  EXPECT_EQ(TopPopup(), PopupName(LevelPopup::Exit, "NL"));
  // The NL data is not restarted while the question is open, unlike in the exit without a move
  // above.
  EXPECT_EQ(nl.initialised, 0);
  // Already true before the player answers. The pre-retry state makes no offers once this is set,
  // as the last test shows.
  EXPECT_TRUE(Data().IsExitFromLevel);
}

TEST_F(CoreSceneStatesTest, LeavingTheFirstLevelUntouchedReturnsToTheBoard) {
  scope.level.LevelNumber = 1;
  CoreSceneStateManager& scene = Scene(CoreLevelContext::Main);
  scene.ChangeState(board::CoreSceneState::Board);
  // The same request that leaves an untouched NL level comes back to the board here.
  scene.ChangeState(board::CoreSceneState::ExitConfirmation);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::Board);
}

TEST_F(CoreSceneStatesTest, AWonCatEventLevelLeavesWithoutAWinPopupAndFreezesTheFlow) {
  CoreSceneStateManager& scene = Scene(CoreLevelContext::CatEvent);
  scene.ChangeState(board::CoreSceneState::WinPopup);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::Exit);
  // The same single object is bound as the board's state manager interface, so the board sees this
  // freeze too.
  EXPECT_TRUE(scope.Get<CoreGameStateManager>().IsGameFreeze());
  EXPECT_EQ(TopPopup(), "none");
}

TEST_F(CoreSceneStatesTest, LosePopupOpensAfterItsDelayAndCountsEveryEntry) {
  scope.level.difficulty = LevelDifficulty::Hard;
  CoreSceneStateManager& scene = Scene(CoreLevelContext::NL);
  scene.ChangeState(board::CoreSceneState::LosePopup);
  // Entering the state only starts the wait, so nothing is open yet.
  EXPECT_EQ(TopPopup(), "none");
  harness.RunFor(0.6);
  EXPECT_EQ(TopPopup(), PopupName(LevelPopup::Lose, "NLHard"));
  // A continue goes back to the board, which closes the lose popup; the second loss counts again.
  scene.ChangeState(board::CoreSceneState::Board);
  EXPECT_EQ(TopPopup(), "none");
  scene.ChangeState(board::CoreSceneState::LosePopup);
  // Read before the second popup's delay has passed: one popup has appeared, yet the count is 2,
  // because entries are counted and not popups.
  EXPECT_EQ(prefs->CoreGameData->LosePopupShownInCurrentLevelCount(), 2);
  // Left again before the delay: no popup appears afterwards.
  scene.ChangeState(board::CoreSceneState::Board);
  // As long as the run that opened the popup above, so an opening still pending would have shown
  // by now.
  harness.RunFor(0.6);
  EXPECT_EQ(TopPopup(), "none");
}

TEST_F(CoreSceneStatesTest, AnUnknownDifficultyFailsTheLosePopup) {
  scope.level.difficulty = static_cast<LevelDifficulty>(3);
  // No frame runs here, so the exception comes out of ChangeState itself: the variant is looked up
  // on entry and not when the delay ends.
  EXPECT_THROW(Scene().ChangeState(board::CoreSceneState::LosePopup), std::out_of_range);
}

TEST_F(CoreSceneStatesTest, PreRetryOffersTheRainbowOnceThenTheHintOnceThenThePreLevelPopup) {
  ads.rainbow = true;
  hint.hint = true;
  CoreSceneStateManager& scene = Scene();
  scene.ChangeState(board::CoreSceneState::PreRetryPopup);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::RainbowAdPopup);
  // Set only after the first request, so the hint popup receiving this type shows that the segment
  // is read late.
  hint.segment.powerUpType = app::PowerUpType::DoubleRocket;
  scene.ChangeState(board::CoreSceneState::PreRetryPopup);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::HintUsePowerUpPopup);
  EXPECT_EQ(hinted, std::vector<app::PowerUpType>{app::PowerUpType::DoubleRocket});
  // Both offers are still switched on; only the scene's memory of having made them lets this third
  // request stay in its own state.
  scene.ChangeState(board::CoreSceneState::PreRetryPopup);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::PreRetryPopup);
  // One record after three requests: the two that were diverted to an offer asked for no pre-level
  // popup.
  ASSERT_EQ(preLevels.size(), 1u);
  EXPECT_EQ(preLevels[0].id, "Normal");
  EXPECT_EQ(preLevels[0].context, CoreLevelContext::Main);
  // Closing it without playing leaves the level.
  preLevels[0].onClose();
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::Exit);
}

TEST_F(CoreSceneStatesTest, RetryAfterAWatchedRainbowSkipsTheHint) {
  hint.hint = true;
  // Puts the scene where a watched ad would have left it, without passing through the rainbow
  // state.
  Data().IsRainbowAdPopupShown = true;
  Data().IsRainbowAdPopupUsed = true;
  CoreSceneStateManager& scene = Scene();
  scene.ChangeState(board::CoreSceneState::RetryLevelPopup);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::RetryLevelPopup);
  ASSERT_EQ(preLevels.size(), 1u);
  EXPECT_EQ(preLevels[0].id, "Normal");
  // The pre-retry path still offers it.
  scene.ChangeState(board::CoreSceneState::PreRetryPopup);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::HintUsePowerUpPopup);
}

TEST_F(CoreSceneStatesTest, OnceLeavingWasChosenNoOfferIsMade) {
  ads.rainbow = true;
  hint.hint = true;
  // Outweighs both offers switched on above, so the request is not diverted.
  Data().IsExitFromLevel = true;
  CoreSceneStateManager& scene = Scene(CoreLevelContext::CatEvent);
  scene.ChangeState(board::CoreSceneState::PreRetryPopup);
  EXPECT_EQ(scene.CurrentState(), board::CoreSceneState::PreRetryPopup);
  EXPECT_EQ(TopPopup(), PopupName(LevelPopup::CatEventLevel, ""));
  EXPECT_EQ(catLevelPopups, 1) << "the cat event's level popup in place of a pre-level popup";
  // The cat event's popup comes from its own factory, so none of the factories bound by id was
  // asked.
  EXPECT_TRUE(preLevels.empty());
}

}  // namespace
}  // namespace tilvane::level
