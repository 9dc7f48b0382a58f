/*
 * Runs the lose handlers of the main, cat, NL and medal-race levels against one container and one
 * set of saved player data. The fixture fills the configs and binds the managers, starts the
 * context, and leaves each test to set the state a loss should change. Lose() then applies a loss
 * and asks the same handler what follows, so the answer reflects the data after the loss. Results
 * are read back from the saved data, from the resolved managers and from the popup flags in the
 * shared metadata. Losses within one test add up, because nothing resets that data between them.
 */
#include "board/systems/ContextLoseHandler.h"

#include <gtest/gtest.h>

#include "app/config/NLConfigs.h"
#include "storage/NLData.h"

#include "app/services/CoreMetaData.h"
#include "board/systems/CatContextLoseHandler.h"
#include "board/systems/MainContextLoseHandler.h"
#include "board/systems/MedalRaceContextLoseHandler.h"
#include "board/systems/NLContextLoseHandler.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/LifeManager.h"
#include "board/testing/WinStandIns.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/CatEventManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "storage/SpaceRaceData.h"
#include "storage/LavaQuestData.h"
#include "app/config/LavaQuestConfigs.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/SquidGameMissionsManager.h"
#include "storage/NewSquidGameData.h"
#include "storage/SquidGameData.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "server/DDADataManager.h"
#include "storage/BinaryDate.h"
#include "storage/DDAData.h"
#include "storage/MetaGameData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/ResourcesData.h"

namespace tilvane::board {
namespace {

using app::CoreLevelContext;
using board::CoreSceneState;

// Counts the refreshes a lost medal-race level asks for.
class CountingMedalRace final : public live_events::MedalRaceManager {
 public:
  // Counts the call before passing it on, so the base manager still runs its own initialisation
  // and receives the caller's callback.
  void InitializeData(const Callback& onComplete) override {
    ++InitializeDataCalls;
    MedalRaceManager::InitializeData(onComplete);
  }
  // Reached by casting the resolved MedalRaceManager down to this class, which holds only while
  // the fixture binds that type to CountingMedalRace.
  int InitializeDataCalls = 0;
};

class ContextLoseHandlerTest : public level::testing::PlayerDataTest {
 protected:
  // Configs are filled in before they are bound, and the whole graph is bound before Start(). A
  // new manager or handler belongs above that call, together with whatever it depends on.
  ContextLoseHandlerTest() {
    // Hands over the same preferences object the container gets and the tests read, so a saved
    // loss count shows up in SavedLoseCount().
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    // One default cohort with five steps is enough for the map test, which puts the parrot at step
    // 3 and expects a loss to bring it to 0.
    parrotConfig.cohorts.resize(1);
    parrotConfig.cohorts[0].useInDefaultCohort = true;
    parrotConfig.cohorts[0].steps.resize(5);
    c.Bind<app::ParrotConfig>().FromInstance(parrotConfig);
    c.Bind<live_events::ParrotEventManager>().AsSingle();
    c.Bind<live_events::SuperBallManager>().AsSingle();
    c.Bind<live_events::SpaceRaceManager>().AsSingle();
    // A lava quest over the map's levels that lets nobody else fall.
    lavaConfig.activeContexts = {CoreLevelContext::Main};
    // Three levels leave room for the map test, where the group ends at level 1 after two losses.
    lavaConfig.levelsCount = 3;
    lavaConfig.cohorts.resize(1);
    lavaConfig.cohorts[0].segments.push_back({0, 100000, 100, 15, {0.0f, 0.0f, 0.0f}});
    c.Bind<app::LavaQuestConfigs>().FromInstance(lavaConfig);
    c.Bind<live_events::LavaQuestManager>().AsSingle();
    c.Bind<economy::LuckyBetManager>().AsSingle();
    c.Bind<live_events::RocketCannonManager>().AsSingle();
    c.Bind<live_events::MissionsManager>().To<testing::RecordingMissionsManager>().AsSingle();
    // One WinsInARow mission in each league, the second's an event-long one (it counts without a contest day).
    app::SquidGameMission run;
    run.type = app::SquidGameMissionType::WinsInARow;
    run.targetAmount = 5;
    run.isStaticInfiniteMission = true;
    run.missionId = 1;
    // The mission is copied into both configs, so changing run after this point would affect
    // neither league.
    squidConfig.missions = {run};
    newSquidConfig.missions = {run};
    c.Bind<app::SquidGameConfig>().FromInstance(squidConfig);
    c.Bind<app::NewSquidGameConfig>().FromInstance(newSquidConfig);
    c.Bind<live_events::SquidGameMissionsManager>().AsSingle();
    c.Bind<live_events::NewSquidGameMissionsManager>().AsSingle();
    c.Bind<live_events::CatEventManager>().AsSingle();
    // The ticket test starts with 2 tickets, below this maximum.
    nlConfigs.maxNLTicket = 5;
    nlConfigs.nLTicketChargeCooldownTime.Minute = 20;
    c.Bind<app::NLConfigs>().FromInstance(nlConfigs);
    c.Bind<live_events::NLTicketManager>().AsSingle();
    c.Bind<live_events::MedalRaceManager>().To<CountingMedalRace>().AsSingle();
    // The component is created by its game object rather than by the container, which is why it is
    // bound as an instance and injected separately below.
    lives = &engine::GameObject::Create("Managers").AddComponent<economy::LifeManager>();
    c.Bind<economy::LifeManager>().FromInstance(*lives);
    c.Bind<MainContextLoseHandler>().AsSingle();
    c.Bind<CatContextLoseHandler>().AsSingle();
    c.Bind<NLContextLoseHandler>().AsSingle();
    c.Bind<MedalRaceContextLoseHandler>().AsSingle();
    context.Start();
    // AddComponent built this object without its dependencies, so they are supplied here, once the
    // context has started and before a test can take a life.
    c.Inject(*lives);
  }

  // The managers are bound as singles, so the object a test prepares through Get() is the one the
  // handlers work with, and a later Get() sees what the loss did to it.
  template <class T>
  T& Get() {
    return context.Container().Resolve<T>();
  }
  // Applies the loss and returns the popup that follows, as the level's lose handling does.
  template <class T>
  CoreSceneState Lose() {
    auto& handler = Get<T>();
    // Must come before GetNextPopup(). With 2 tickets, the first loss leaves 1 and gives the retry
    // popup, while the second leaves 0 and gives Exit. Asking first would judge the tickets from
    // before the loss.
    handler.HandleContextLoseResult();
    return handler.GetNextPopup();
  }
  // The count is kept per level context, so a medal-race loss raises that context's number and
  // leaves the one for Main alone.
  int SavedLoseCount(CoreLevelContext c) { return prefs->DDAData->GetDDaContextData(c).loseCountInCurrentLevel; }

  // Both leagues running, each with a run of 4 wins.
  void StartSquidRuns() {
    prefs->SquidGameData->LiveEventClientData().isActive = true;
    prefs->NewSquidGameData->LiveEventClientData().isActive = true;
    prefs->SquidGameData->SetMissions({0});
    prefs->SquidGameData->SetMissionsState({live_events::NewMissionState(squidConfig.missions[0], false)});
    // A run of 4 is one short of the target of 5. It is progress without completion, so a 0 after
    // the loss shows that the run was broken.
    prefs->SquidGameData->MissionsState()[0].value = 4;
    prefs->NewSquidGameData->SetStaticInfiniteMissions({0});
    // The second league keeps this mission in its own static infinite list, so its state is set
    // and read through different accessors from the first league's.
    prefs->NewSquidGameData->SetStaticInfiniteMissionStates({live_events::NewMissionState(newSquidConfig.missions[0], true)});
    prefs->NewSquidGameData->StaticInfiniteMissionStates()[0].value = 4;
  }

  app::ParrotConfig parrotConfig;
  app::SquidGameConfig squidConfig;
  app::NLConfigs nlConfigs;
  app::NewSquidGameConfig newSquidConfig;
  server::DDADataManager ddaDataManager;
  app::LavaQuestConfigs lavaConfig;
  app::CoreMetaData meta;
  // Declared after the configs, metadata and DDA manager it was given as instances. Members are
  // destroyed in reverse order, so the context goes before the objects bound into it.
  di::Context context;
  // Points at the component created in the constructor; the fixture does not delete it.
  economy::LifeManager* lives = nullptr;
};

// Two losses are applied before the first group of checks, so the counters there show both: lives
// go from 3 to 1 and the free-use loss count from 2 to 4. Streaks and scores are expected at 0,
// which the second loss must not disturb.
TEST_F(ContextLoseHandlerTest, AMapLossTakesALifeCountsTheLossAndCutsTheLiveEventsStreaks) {
  prefs->ResourcesData->SetLives(3);
  prefs->MetaGameData->SetCurrentLoseCountForFreeUsePowerUp(2);
  // The streaks start above zero, here and below, so that the zeros expected later can come only
  // from a loss.
  prefs->ProgressionEventsData->SetConsecutiveWinsCount(3);
  StartSquidRuns();
  Get<economy::LuckyBetManager>().SetEventState({.isActive = true, .isBought = true});
  Get<live_events::ParrotEventManager>().liveEventClientData.isActive = true;
  Get<live_events::SuperBallManager>().SetEventState(true, {CoreLevelContext::Main}, 2, 2);
  prefs->ProgressionEventsData->SetParrotStep(3);
  prefs->SpaceRaceData->SetContestStatus(storage::ContestStatus::InCompetition);
  prefs->SpaceRaceData->SetUserScore(2);
  prefs->LavaQuestData->SetLavaQuestState(storage::LavaQuestState::InCompetition);
  EXPECT_EQ(Lose<MainContextLoseHandler>(), CoreSceneState::PreRetryPopup);
  EXPECT_EQ(Lose<MainContextLoseHandler>(), CoreSceneState::PreRetryPopup);

  EXPECT_EQ(prefs->ResourcesData->Lives(), 1);
  EXPECT_FALSE(meta.ShowLivesPopup) << "a life is left";
  EXPECT_EQ(SavedLoseCount(CoreLevelContext::Main), 2);
  EXPECT_EQ(prefs->MetaGameData->CurrentLoseCountForFreeUsePowerUp(), 4);
  EXPECT_EQ(prefs->ProgressionEventsData->ParrotStep(), 0) << "a loss empties the parrot's jars";
  EXPECT_FALSE(Get<economy::LuckyBetManager>().HasBet()) << "a loss ends the lucky bet";
  EXPECT_EQ(prefs->ProgressionEventsData->ConsecutiveWinsCount(), 0) << "a loss ends the cannon's streak";
  EXPECT_EQ(Get<live_events::SuperBallManager>().CurrentWinCount(), 0) << "a loss takes the earned super ball";
  EXPECT_TRUE(prefs->SpaceRaceData->HasUserLost()) << "a map loss knocks the player out of the space race";
  EXPECT_EQ(prefs->SpaceRaceData->UserScore(), 0);
  EXPECT_TRUE(prefs->LavaQuestData->HasLost()) << "a map loss drops the player into the lava";
  EXPECT_EQ(prefs->LavaQuestData->Level(), 1) << "and moves the group on once: a fallen player moves no more";
  // One step target is recorded for each of the two losses.
  EXPECT_EQ(static_cast<testing::RecordingMissionsManager&>(Get<live_events::MissionsManager>()).StepTargets.size(), 2u);
  EXPECT_EQ(prefs->SquidGameData->MissionsState()[0].value, 0) << "the loss breaks the first league's run";
  EXPECT_EQ(prefs->NewSquidGameData->StaticInfiniteMissionStates()[0].value, 0) << "and the second's";

  // The third loss takes the last life, from 1 to 0. The next scene state stays the same, and the
  // missing lives are reported through the metadata flag instead.
  EXPECT_EQ(Lose<MainContextLoseHandler>(), CoreSceneState::PreRetryPopup) << "the retry popup even without lives";
  EXPECT_EQ(prefs->ResourcesData->Lives(), 0);
  EXPECT_TRUE(meta.ShowLivesPopup);
}

// Tries the infinite life with an empty stock and then with one life, because each case shows
// something the other cannot.
TEST_F(ContextLoseHandlerTest, AMapLossWithAnInfiniteLifeKeepsTheLivesAndAsksForNoLivesPopup) {
  prefs->ResourcesData->SetLives(0);
  // Ends in two minutes (the argument is the time before now, negative for later).
  prefs->ResourcesData->SetInfiniteLifeEndTime(storage::BinaryDate::LocalNow(-2 * storage::BinaryDate::Minute));
  EXPECT_EQ(Lose<MainContextLoseHandler>(), CoreSceneState::PreRetryPopup);
  // With 0 lives, an unchanged count could also come from a floor at zero. Starting from 1 shows
  // that no life is taken.
  prefs->ResourcesData->SetLives(1);
  EXPECT_EQ(Lose<MainContextLoseHandler>(), CoreSceneState::PreRetryPopup);
  EXPECT_EQ(prefs->ResourcesData->Lives(), 1);
  EXPECT_FALSE(meta.ShowLivesPopup);
  EXPECT_EQ(SavedLoseCount(CoreLevelContext::Main), 2) << "the loss still counts for difficulty";
}

// The three event handlers run one after another on the same fixture. Their checks stay apart
// because each uses its own currency, popup flag or loss count.
TEST_F(ContextLoseHandlerTest, EventLossesLeaveTheLevelWhenNothingIsLeftToPlayWith) {
  auto& tickets = Get<live_events::NLTicketManager>();
  prefs->NLData->SetTickets(2);
  Get<economy::LuckyBetManager>().SetEventState({.isActive = true, .isBought = true});
  EXPECT_EQ(Lose<NLContextLoseHandler>(), CoreSceneState::PreRetryPopup);
  EXPECT_FALSE(meta.ShowNLTicketsPopup);
  EXPECT_EQ(Lose<NLContextLoseHandler>(), CoreSceneState::Exit);
  EXPECT_TRUE(meta.ShowNLTicketsPopup);
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), 0);
  EXPECT_FALSE(Get<economy::LuckyBetManager>().HasBet()) << "a loss ends the lucky bet";

  // A lost cat level takes a flower; losing with the last one starts the path over.
  auto& cat = *prefs->ProgressionEventsData;
  cat.SetCatEventFlowers(2);
  cat.SetCatEventStep(4);
  cat.SetCatEventAttempts(1);
  EXPECT_EQ(Lose<CatContextLoseHandler>(), CoreSceneState::PreRetryPopup);
  EXPECT_EQ(cat.CatEventFlowers(), 1);
  // A flower is left after the first loss, so the player keeps the place on the path.
  EXPECT_EQ(cat.CatEventStep(), 4);
  EXPECT_EQ(Lose<CatContextLoseHandler>(), CoreSceneState::Exit);
  EXPECT_EQ(cat.CatEventFlowers(), 0);
  // Restarting puts the step at 1, not 0, and raises the attempts from 1 to 2.
  EXPECT_EQ(cat.CatEventStep(), 1);
  EXPECT_EQ(cat.CatEventAttempts(), 2);

  // A single loss is enough to leave here, with no ticket or flower set up beforehand.
  EXPECT_EQ(Lose<MedalRaceContextLoseHandler>(), CoreSceneState::Exit);
  EXPECT_TRUE(meta.GoStraightToMedalRacePopup);
  EXPECT_EQ(static_cast<CountingMedalRace&>(Get<live_events::MedalRaceManager>()).InitializeDataCalls, 1);
  EXPECT_EQ(SavedLoseCount(CoreLevelContext::MedalRace), 1);
  // The NL, cat and medal-race losses above have left the main level's count untouched.
  EXPECT_EQ(SavedLoseCount(CoreLevelContext::Main), 0);
}

}  // namespace
}  // namespace tilvane::board
