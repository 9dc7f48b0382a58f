/*
 * Plays out a won level in four contexts (map, medal race, NL and cat event) and checks what it
 * pays and which live events it moves on. WonLevel does the wiring: it fills the configs, binds
 * them and the managers into the scope's container, picks the handler for the context and starts
 * the session. A test then adjusts session data, saved data or managers and calls HandleWinScore
 * alone for amounts, or Win to run progression as well. Results are read from the level ending
 * data, from the saved data or from the calls the managers recorded.
 */
#include "board/systems/WinHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analytics/testing/AnalyticsStandIns.h"
#include "app/config/DesignConfigs.h"
#include "app/config/FashionGameConfig.h"
#include "app/config/MissionsConfigs.h"
#include "app/config/NLConfigs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/data/DesignParameters.h"
#include "board/systems/CatContextWinHandler.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/systems/MedalRaceContextWinHandler.h"
#include "board/systems/NLContextWinHandler.h"
#include "board/testing/BoardTestScope.h"
#include "board/testing/TestSecurity.h"
#include "app/config/ProgressionEventsConfig.h"
#include "board/testing/WinStandIns.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/RewardManager.h"
#include "level_scene/CoreGameProgressManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/new_mission/NewMissionRig.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "storage/NewMissionData.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "app/config/ParrotConfig.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "storage/SpaceRaceData.h"
#include "storage/InstantShowDownData.h"
#include "app/config/InstantShowDownConfig.h"
#include "storage/KnightRaceData.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "storage/DDAData.h"
#include "storage/MetaGameData.h"
#include "storage/NewSquidGameData.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SquidGameData.h"
#include "storage/IPlayerCohort.h"
#include "support/Harness.h"
#include "live_events/season_pass/PassRig.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::board {
namespace {

using app::CoreLevelContext;
using Mission = app::SquidGameMissionType;

// A won level in one context over a one-cell board, with every manager a win reaches.
struct WonLevel {
  // The order matters: configs and bindings first, then Start, then the session values, and the
  // handler last. With no cohort passed, IPlayerCohort stays unbound and the handler has to do
  // without it.
  WonLevel(CoreLevelContext context, LevelDifficulty difficulty, std::int32_t movesLeft, std::int32_t boughtOffers,
           storage::IPlayerCohort* cohort = nullptr)
      : prefs(testing::TestSecurity(), nullptr) {
    designConfigs.winCoinRewardCohorts.resize(1);
    // SuperHard has no entry, so a map level of that difficulty earns no base coins, only those
    // for its moves: 0 + 4 x 5 = 20.
    designConfigs.winCoinRewardCohorts[0].levelDifficultyRewards = {{app::LevelDifficulty::Normal, 30},
                                                                      {app::LevelDifficulty::Hard, 45}};
    nlConfigs.nLBaseCoinReward = 60;
    nlConfigs.nLBaseCoinRewardHardLevel = 80;
    nlConfigs.nLBaseMedalRewardHardLevel = 7;
    design.rewardPerExtraMove = 5;
    managers.fashion.mainLevel.cashInFirstTryHard = 12;
    managers.fashion.mainLevel.cashInFirstTryNormal = 8;
    managers.fashion.NLLevel.cashInFirstTryHard = 20;
    managers.fashion.NLLevel.cashInFirstTryNormal = 15;
    // Both races run, so that the wins they count are seen in their records.
    for (live_events::RaceEventManager* race : {static_cast<live_events::RaceEventManager*>(&managers.knightRace),
                                                static_cast<live_events::RaceEventManager*>(&managers.spaceRace)}) {
      // The saved data is attached before Data() is asked for, because the contest status set
      // below has to land in the record that the tests read later.
      race->SetPlayerPrefs(&prefs);
      race->liveEventClientData.isActive = true;
      race->Data()->SetContestStatus(storage::ContestStatus::InCompetition);
    }
    // A duel runs in main levels.
    showDownConfig.activeContexts = {CoreLevelContext::Main};
    managers.showDown.SetPlayerPrefs(&prefs, &showDownConfig);
    managers.showDown.liveEventClientData.isActive = true;
    prefs.InstantShowDownData->SetInstantShowDownGameState(storage::InstantShowDownGameMode::InCompetition);
    meta.CoreLevelContext = context;
    scope.level.difficulty = difficulty;
    // Both fields get the same number, so the 41 that the tests expect does not depend on which of
    // them is read.
    scope.level.levelNumber = 41;
    scope.level.LevelNumber = 41;
    di::DiContainer& c = scope.Container();
    // The bindings refer to this object's own members, so a test may still change a config after
    // construction and the handler sees the change. The cohort test relies on that when it
    // replaces the reward rows.
    c.Bind<app::DesignConfigs>().FromInstance(designConfigs);
    c.Bind<app::NLConfigs>().FromInstance(nlConfigs);
    c.Bind<DesignParameters>().FromInstance(design);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    if (cohort) c.Bind<storage::IPlayerCohort>().FromInstance(*cohort);
    managers.Bind(c);
    analytics.Bind(c);
    // Binds the one handler that fits the context; the tests reach it through the WinHandler base.
    // A context outside these four would leave WinHandler unbound, and the Get below would have
    // nothing to return, so a new context needs its own line here.
    if (context == CoreLevelContext::Main) c.Bind<WinHandler>().To<MainContextWinHandler>().AsSingle();
    if (context == CoreLevelContext::CatEvent) c.Bind<WinHandler>().To<CatContextWinHandler>().AsSingle();
    if (context == CoreLevelContext::NL) c.Bind<WinHandler>().To<NLContextWinHandler>().AsSingle();
    if (context == CoreLevelContext::MedalRace) c.Bind<WinHandler>().To<MedalRaceContextWinHandler>().AsSingle();
    scope.Start();
    scope.Session<LevelData>().SetRemainingMoves(movesLeft);
    ending = &scope.Session<LevelEndingData>();
    // With 1 here the moves left earn no coins, medals or tickets: a hard map level with 4 moves
    // ends on 45 coins instead of 65.
    ending->LastBoughtExtraMove = boughtOffers;
    handler = &scope.Get<WinHandler>();
    handler->Initialize();
  }

  // Scoring runs first, so its amounts are in the ending data by the time progression reaches the
  // managers. Tests that look at what the managers recorded need both calls.
  void Win() {
    handler->HandleWinScore();
    handler->HandleProgression();
  }
  // Reads the count back from the saved data. The result -1 means that the context has no entry,
  // which keeps a count reset to 0 apart from one that was removed.
  int SavedOfferLoseCount(CoreLevelContext context) {
    const auto counts =
        prefs.OfferData->GetOfferConditionData(storage::OfferType::Special).lastLevelLoseCounts.ToDictionary();
    const auto found = counts.find(context);
    return found == counts.end() ? -1 : found->second;
  }

  tilvane::testing::Harness harness;
  testing::BoardTestScope scope{1, 1};
  storage::PlayerPrefsManager prefs;
  app::DesignConfigs designConfigs;
  app::NLConfigs nlConfigs;
  DesignParameters design;
  app::CoreMetaData meta;
  app::InstantShowDownConfig showDownConfig;
  // Holds managers that record their calls, such as progress and tournament, and managers that
  // write to the saved data, such as the races. That is why the tests check some results on the
  // manager and others in prefs.
  testing::WinStandIns managers;
  analytics::testing::AnalyticsStandIns analytics;
  // Neither pointer owns anything: both lead to objects held through the scope, so they must not
  // be used once this WonLevel is gone.
  WinHandler* handler = nullptr;
  LevelEndingData* ending = nullptr;
};

// base and final are the coins before and after the moves are paid. NL levels are the exception:
// their coins show up in final alone, so base stays 0 while final is 80.
struct Outcome {
  std::int32_t base, final, medals, cash;
};

// Each row gets a fresh level. The first adds 45 + 4 x 5 = 65, the hardest medal race 150 + 20 =
// 170. The medal race bases of 150 and 100 are not among the values WonLevel sets, so changing the
// cohort rows does not move them.
TEST(WinHandlerTest, TheCoinsAndCashOfAWinFollowTheContextTheDifficultyAndTheMovesLeft) {
  using D = LevelDifficulty;
  struct Case {
    const char* name;
    CoreLevelContext context;
    D difficulty;
    std::int32_t moves, bought;
    Outcome expected;
  } cases[] = {
      {"map level: cohort coins, 5 per move, map cash", CoreLevelContext::Main, D::Hard, 4, 0, {45, 65, 0, 12}},
      {"map level after a bought offer: no coins for moves", CoreLevelContext::Main, D::Hard, 4, 1, {45, 45, 0, 12}},
      {"map level whose difficulty the cohort lacks", CoreLevelContext::Main, D::SuperHard, 4, 0, {0, 20, 0, 0}},
      {"medal race, hardest", CoreLevelContext::MedalRace, D::SuperHard, 4, 0, {150, 170, 0, 0}},
      {"medal race, hardest, bought", CoreLevelContext::MedalRace, D::SuperHard, 4, 1, {150, 150, 0, 0}},
      {"medal race, hard, bought", CoreLevelContext::MedalRace, D::Hard, 3, 1, {100, 100, 0, 0}},
      {"NL: base coins, moves as medals, NL cash", CoreLevelContext::NL, D::Hard, 4, 0, {0, 80, 11, 20}},
      {"NL after a bought offer: base medals only", CoreLevelContext::NL, D::Normal, 4, 1, {0, 60, 0, 15}},
      {"cat event: nothing", CoreLevelContext::CatEvent, D::Hard, 4, 0, {0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    WonLevel level(k.context, k.difficulty, k.moves, k.bought);
    level.handler->HandleWinScore();
    EXPECT_EQ(level.ending->BaseLevelScore, k.expected.base) << k.name;
    EXPECT_EQ(level.ending->FinalScore, k.expected.final) << k.name;
    EXPECT_EQ(level.ending->NLMedalReward, k.expected.medals) << k.name;
    EXPECT_EQ(level.ending->FashionCash, k.expected.cash) << k.name;
    // The saved hint is checked for levels that pay cash; the rows with 0 make no claim about it.
    if (k.expected.cash > 0) {
      EXPECT_TRUE(level.prefs.ProgressionEventsData->ShouldShowCashHint()) << k.name;
      EXPECT_EQ(level.prefs.ProgressionEventsData->LastHintedCashAmount(), k.expected.cash) << k.name;
    }
  }
}

// B has its own row and pays 70. C has none and falls back to the row flagged as default, 45,
// although A stands first with 10. No moves are left in these cases, so the base is not mixed with
// coins for moves.
TEST(WinHandlerTest, AMapLevelPaysTheCoinsOfThePlayersCohortElseOfTheDefaultCohort) {
  // One object serves all the levels here: its name is set before each level is built, and it
  // outlives them.
  struct Cohort final : storage::IPlayerCohort {
    std::string GetCohort() override { return name; }
    std::string name;
  } player;
  struct Case {
    const char* cohort;
    std::int32_t coins;
  } cases[] = {{"B", 70}, {"C", 45}, {"", 45}};
  const auto Row = [](const char* cohort, bool isDefault, std::int32_t hardCoins) {
    app::WinRewardCohort row;
    row.cohort = cohort;
    row.useInDefaultCohort = isDefault;
    row.levelDifficultyRewards = {{app::LevelDifficulty::Hard, hardCoins}};
    return row;
  };
  for (const Case& k : cases) {
    player.name = k.cohort;
    WonLevel level(CoreLevelContext::Main, LevelDifficulty::Hard, 0, 0, &player);
    // The default row is not the first.
    level.designConfigs.winCoinRewardCohorts = {
        Row("A", false, 10), Row("B", false, 70), Row("D", true, 45)};
    level.handler->HandleWinScore();
    EXPECT_EQ(level.ending->BaseLevelScore, k.coins) << "cohort \"" << k.cohort << "\"";
  }
  // No rows at all: no coins, no fault.
  WonLevel bare(CoreLevelContext::Main, LevelDifficulty::Hard, 2, 0, &player);
  bare.designConfigs.winCoinRewardCohorts.clear();
  bare.handler->HandleWinScore();
  EXPECT_EQ(bare.ending->BaseLevelScore, 0);
  // The moves are paid even when the cohorts give nothing: 0 + 2 x 5 = 10.
  EXPECT_EQ(bare.ending->FinalScore, 10);
}

TEST(WinHandlerTest, AWinClearsOnlyItsOwnContextsLoseCountInTheOfferConditions) {
  WonLevel level(CoreLevelContext::NL, LevelDifficulty::Normal, 2, 0);
  // The callback edits the offer conditions it is given and returns the version to store. Both
  // contexts start above 0, so a win that cleared every count would show up in Main.
  level.prefs.OfferData->UpdateOfferConditionData([](storage::OfferConditionData data) {
    data.lastLevelLoseCounts.FromDictionary(std::map<CoreLevelContext, int>{{CoreLevelContext::Main, 3}, {CoreLevelContext::NL, 2}});
    return data;
  });
  level.handler->HandleWinScore();
  EXPECT_EQ(level.SavedOfferLoseCount(CoreLevelContext::NL), 0);
  EXPECT_EQ(level.SavedOfferLoseCount(CoreLevelContext::Main), 3);
}

TEST(WinHandlerTest, AMedalRaceWinTurnsTheMovesLeftIntoTicketsAndRecordsTheRace) {
  {
    // Bought: no tickets for the moves.
    WonLevel bought(CoreLevelContext::MedalRace, LevelDifficulty::SuperHard, 4, 1);
    bought.Win();
    EXPECT_EQ(bought.ending->MedalRaceExtraMoveTicketReward(), 0);
    // A bought offer costs only the tickets for moves; the base tickets for the hardest level stay
    // at 9.
    EXPECT_EQ(bought.ending->MedalRaceBaseTicketReward(), 9);
  }

  // 5 moves at 0.5 a move round half to even: 2; a booster of 3 multiplies the base only.
  {
    // A difficulty the race has no tickets for is a programming error.
    WonLevel unknown(CoreLevelContext::MedalRace, static_cast<LevelDifficulty>(7), 0, 0);
    EXPECT_THROW(unknown.handler->HandleWinScore(), std::out_of_range);
    // The coins are written before the ticket lookup fails, so they already stand at 50 when the
    // exception leaves. Whoever catches it finds the ending data partly filled.
    EXPECT_EQ(unknown.ending->BaseLevelScore, 50);
  }
  WonLevel level(CoreLevelContext::MedalRace, LevelDifficulty::Hard, 5, 0);
  // This and the lose count below are set after Initialize, so the handler has to read them during
  // the win itself. The lose count of 2 must then turn up in the ending's cache.
  level.meta.SelectedBoosterCoefficient = 3;
  level.prefs.DDAData->GetDDaContextData(CoreLevelContext::MedalRace).loseCountInCurrentLevel = 2;
  level.Win();
  EXPECT_EQ(level.ending->MedalRaceBaseTicketReward(), 6);
  EXPECT_EQ(level.ending->MedalRaceExtraMoveTicketReward(), 2);
  EXPECT_EQ(level.ending->MedalRaceTotalTicketReward(), 20) << "6 x 3, and the moves' 2 beside it";
  EXPECT_EQ(level.ending->MedalRaceLoseCountCache(), 2);
  EXPECT_TRUE(level.meta.GoStraightToMedalRacePopup);
  ASSERT_EQ(level.managers.medalRace.Wins.size(), 1u);
  // The event receives the full 20 tickets, not the base of 6.
  EXPECT_EQ(level.managers.medalRace.Wins[0].medals, 20);
  EXPECT_EQ(level.managers.medalRace.Wins[0].levelNumber, 41);
}

TEST(WinHandlerTest, AMapWinAdvancesTheMapTheMapFeaturesAndEverySharedStep) {
  WonLevel level(CoreLevelContext::Main, LevelDifficulty::Normal, 2, 0);
  // These bombs feed the duel, whose score of 2 is checked further down.
  level.scope.Session<CollectiveItemsData>().NumberOfCollectedExplosives[ExplosionType::Bomb] = 2;
  // Pass pieces picked up in the level. The lucky bet acts on them before the passes count them,
  // so the checks expect GetRewardCount(4) and GetRewardCount(3) instead of plain 4 and 3.
  level.ending->NumberOfCollectedSeasonPassItems = 4;
  level.ending->NumberOfCollectedRewardPassItems = 3;
  level.prefs.MetaGameData->SetCurrentLoseCountForFreeUsePowerUp(5);
  level.scope.Get<economy::LuckyBetManager>().SetEventState({true, true, false, {CoreLevelContext::Main}});
  level.managers.rocketCannon.SetEventState(true, 2, {});
  level.managers.discount.IsActive = true;
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonPass{level.managers.seasonPass,
                                                                           {CoreLevelContext::Main}, &level.prefs};
  live_events::testing::PassRig<live_events::RewardPassManager> rewardPass{level.managers.rewardPass,
                                                                           {CoreLevelContext::Main}, &level.prefs};
  // With this step type a pass counts the pieces picked up; the lose count test uses NumberOfTry
  // instead. The type is set before Start, so the pass starts with it in place.
  seasonPass.config.listOfStepLists[0].stepProgressionType = app::StepProgressionType::CollectiveItems;
  rewardPass.config.listOfStepLists[0].stepProgressionType = app::StepProgressionType::CollectiveItems;
  ASSERT_TRUE(seasonPass.Start());
  ASSERT_TRUE(rewardPass.Start());
  live_events::testing::NewMissionRig newMission{level.managers.newMission, {10, 25}, {CoreLevelContext::Main},
                                                 &level.prefs};
  ASSERT_TRUE(newMission.Start());
  level.scope.Session<CollectiveItemsData>().NumberOfCollectedBeads[board::BeadColor::Red] = 3;
  app::ParrotConfig parrotConfig;
  parrotConfig.cohorts.resize(1);
  parrotConfig.cohorts[0].steps.resize(5);
  // The parrot manager takes its services by injection, so a small container of its own supplies
  // the saved data and a config with five steps. The level's own container has been started by
  // this point.
  di::DiContainer parrotServices;
  parrotServices.Bind<storage::PlayerPrefsManager>().FromInstance(level.prefs);
  parrotServices.Bind<app::ParrotConfig>().FromInstance(parrotConfig);
  parrotServices.Inject(level.managers.parrot);
  level.managers.parrot.liveEventClientData.isActive = true;
  level.managers.superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 0);
  // Read just before the win, so the check is on the growth by one and not on the streak that the
  // setup chose.
  const int winsBefore = level.managers.rocketCannon.ConsecutiveWins();
  level.Win();

  EXPECT_EQ(level.managers.progress.levels, std::vector<int>{41});
  EXPECT_EQ(level.prefs.ProgressionEventsData->ParrotStep(), 1) << "the parrot fills a jar";
  EXPECT_EQ(level.managers.rocketCannon.ConsecutiveWins(), winsBefore + 1) << "a Main win adds to the cannon's streak";
  EXPECT_EQ(level.managers.discount.CollectedStars, 1);
  using T = app::MissionTargetType;
  // Compared as a list, so the order of the three reports counts as well as their content.
  const std::vector<std::pair<T, int>> targets{{T::PassLevel, 1}, {T::PassLevelWithoutLoosing, 1}, {T::CollectStar, 1}};
  EXPECT_EQ(level.managers.missions.StepTargets, targets);
  EXPECT_EQ(level.managers.tournament.LevelWins, 1);
  EXPECT_EQ(level.prefs.KnightRaceData->UserCachedScore(), 1) << "the knight race counts the Main win";
  auto& luckyBet = level.scope.Get<economy::LuckyBetManager>();
  EXPECT_EQ(level.prefs.SeasonPassData->SeasonPassCollectedItems(), luckyBet.GetRewardCount(4))
      << "the season pass counts its pieces after the bet";
  EXPECT_EQ(level.prefs.RewardPassData->SeasonPassCollectedItems(), luckyBet.GetRewardCount(3));
  // The bet is reported once for the win, even though both passes go through it.
  EXPECT_EQ(level.scope.Get<analytics::LuckyBetEventEmitter>().BetsRewarded, 1);
  EXPECT_EQ(level.prefs.InstantShowDownData->PlayerScore(), 2) << "the duel scores the level's bombs";
  EXPECT_EQ(level.managers.teamChest.LevelWins.size(), 1u);
  EXPECT_EQ(level.prefs.NewMissionData->Score(), 3) << "the new mission counts its red beads";
  EXPECT_EQ(level.managers.superBall.CurrentWinCount(), 1) << "the super ball counts the win";
  ASSERT_EQ(level.managers.rewards.GrantedLevelRewards.size(), 1u);
  // A normal level gives 30 coins and its 2 moves add 2 x 5; the 8 below is the map cash for a
  // normal level.
  EXPECT_EQ(level.managers.rewards.GrantedLevelRewards[0].coins, 40);
  EXPECT_EQ(level.managers.rewards.GrantedLevelRewards[0].cash, 8);
  EXPECT_EQ(level.prefs.SpaceRaceData->UserCachedScore(), 1) << "the space race counts the Main win";
  EXPECT_EQ(level.prefs.MetaGameData->CurrentLoseCountForFreeUsePowerUp(), 0);
}

// The reward pass scores before the level is passed, the season pass after it cleared the lose count.
TEST(WinHandlerTest, TheSeasonPassReadsTheLoseCountAfterTheLevelIsPassed) {
  WonLevel level(CoreLevelContext::Main, LevelDifficulty::Normal, 0, 0);
  // The real progress manager clears the main context's lose count when the level is passed.
  level.managers.progress.onIncrease = [&] {
    level.prefs.DDAData->GetDDaContextData(CoreLevelContext::Main).loseCountInCurrentLevel = 0;
  };
  level.prefs.DDAData->GetDDaContextData(CoreLevelContext::Main).loseCountInCurrentLevel = 2;
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonPass{level.managers.seasonPass,
                                                                           {CoreLevelContext::Main}, &level.prefs};
  seasonPass.config.listOfStepLists[0].stepProgressionType = app::StepProgressionType::NumberOfTry;
  // The rewards run from the first try down. The season pass reads 0 losses and takes the first
  // entry, 5; the reward pass below has the same list but still reads 2 losses and takes the
  // third, 1.
  seasonPass.config.normalLevelReward = {5, 3, 1};
  ASSERT_TRUE(seasonPass.Start());
  live_events::testing::PassRig<live_events::RewardPassManager> rewardPass{level.managers.rewardPass,
                                                                           {CoreLevelContext::Main}, &level.prefs};
  rewardPass.config.listOfStepLists[0].stepProgressionType = app::StepProgressionType::NumberOfTry;
  rewardPass.config.normalLevelReward = {5, 3, 1};
  ASSERT_TRUE(rewardPass.Start());
  level.Win();
  EXPECT_EQ(level.prefs.SeasonPassData->SeasonPassCollectedItems(), 5) << "scored as a first-try win";
  EXPECT_EQ(level.prefs.RewardPassData->SeasonPassCollectedItems(), 1) << "scored as a third-try win";
}

TEST(WinHandlerTest, ACatWinStepsTheEventOnlyWhileItIsActiveAndAlwaysRunsTheSharedSteps) {
  for (const bool active : {false, true}) {
    WonLevel level(CoreLevelContext::CatEvent, LevelDifficulty::Normal, 2, 0);
    app::ProgressionEventsConfig cat;
    // The maximum lies well above the starting step of 3, so the limit plays no part: an active
    // event moves to 4 and an idle one stays at 3.
    cat.catEventMaximumStep = 10;
    level.managers.cat.SetPlayerPrefs(&level.prefs, &cat);
    level.prefs.ProgressionEventsData->CatLiveEventClientData().isActive = active;
    level.prefs.ProgressionEventsData->SetCatEventStep(3);
    // Called after the config, the active flag and the step are in place, so the manager starts
    // from the state under test.
    level.managers.cat.Initialize();
    level.Win();
    EXPECT_EQ(level.prefs.ProgressionEventsData->CatEventStep(), active ? 4 : 3);
    // A cat win leaves the map where it is. The shared reward step still runs, and grants a reward
    // of 0 coins.
    EXPECT_TRUE(level.managers.progress.levels.empty());
    ASSERT_EQ(level.managers.rewards.GrantedLevelRewards.size(), 1u);
    EXPECT_EQ(level.managers.rewards.GrantedLevelRewards[0].coins, 0);
    EXPECT_EQ(level.prefs.SpaceRaceData->UserCachedScore(), 0) << "the space race counts Main wins only";
    EXPECT_EQ(level.managers.teamChest.LevelWins.size(), 1u);
  }
}

TEST(WinHandlerTest, AnNLWinRecordsItsMedalsWithTheEvent) {
  WonLevel level(CoreLevelContext::NL, LevelDifficulty::Hard, 4, 0);
  level.Win();
  // A hard level gives 7 medals and each of the 4 moves left adds one: 7 + 4 = 11.
  EXPECT_EQ(level.managers.nl.WinMedals, std::vector<int>{11});
  EXPECT_EQ(level.managers.tournament.LevelWins, 1);
}

// Both leagues keep one mission of each counted kind; the second league's are event-long static infinite
// missions, so they count without a contest day.
TEST(WinHandlerTest, TheSquidEventsCountWinsOnlyInTheirContexts) {
  // Builds an endless mission with a step size of 1, so its value can be compared with the plain
  // count: 3 red beads give 3.
  auto mission = [](Mission type, board::BeadColor color = board::BeadColor::None,
                    ExplosionType explosion = ExplosionType::None) {
    app::SquidGameMission m;
    m.type = type;
    m.beadColor = color;
    m.explosionType = explosion;
    m.isInfinite = m.isStaticInfiniteMission = true;
    m.infiniteMissionStepSize = 1;
    return m;
  };
  app::SquidGameConfig first;
  first.missions = {mission(Mission::Wins), mission(Mission::WinsInARow), mission(Mission::CollectBeads, board::BeadColor::Red)};
  first.numberOfSimultaneousMissions = 3;
  app::NewSquidGameConfig second;
  second.missions = first.missions;
  // The two extra kinds go at the end, which keeps the first three in the same places as in the
  // first league. The ids set below follow the position, from 1 to 5.
  second.missions.push_back(mission(Mission::LevelPlay));
  second.missions.push_back(mission(Mission::CollectExplosives, board::BeadColor::None, ExplosionType::Bomb));
  for (std::size_t i = 0; i < second.missions.size(); ++i) second.missions[i].missionId = static_cast<int>(i) + 1;
  second.numberOfSimultaneousMissions = 5;

  struct Case {
    CoreLevelContext context;
    std::vector<int> first;   // Wins, WinsInARow, red beads
    std::vector<int> second;  // the same, then level plays and bombs
  };
  // The first league counts wins in Main alone but beads in all three contexts. The second counts
  // its five kinds in Main and NL and nothing in the medal race, not even beads.
  const Case cases[] = {
      {CoreLevelContext::Main, {1, 1, 3}, {1, 1, 3, 1, 2}},
      {CoreLevelContext::NL, {0, 0, 3}, {1, 1, 3, 1, 2}},
      {CoreLevelContext::MedalRace, {0, 0, 3}, {0, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.context));
    WonLevel level(k.context, LevelDifficulty::Normal, 2, 0);
    level.managers.squid.SetPlayerPrefs(&level.prefs, &first);
    level.managers.newSquid.SetPlayerPrefs(&level.prefs, &second);
    auto& one = *level.prefs.SquidGameData;
    auto& two = *level.prefs.NewSquidGameData;
    one.LiveEventClientData().isActive = true;
    two.LiveEventClientData().isActive = true;
    // These numbers are positions in the config's mission list, starting at 0, not mission ids.
    // The states are pushed in the same order, so entry i of one list belongs to entry i of the
    // other.
    one.SetMissions({0, 1, 2});
    std::vector<storage::SquidGameMissionState> states;
    for (const auto& m : first.missions) states.push_back(live_events::NewMissionState(m, false));
    one.SetMissionsState(states);
    two.SetStaticInfiniteMissions({0, 1, 2, 3, 4});
    // The list is used again for the second league; without the clear, its five states would
    // follow the first league's three.
    states.clear();
    for (const auto& m : second.missions) states.push_back(live_events::NewMissionState(m, true));
    two.SetStaticInfiniteMissionStates(states);
    // What the level yielded: three red beads, for which both leagues have a mission, and two
    // bombs, for which only the second has one.
    auto& collected = level.scope.Session<CollectiveItemsData>();
    collected.NumberOfCollectedBeads[board::BeadColor::Red] = 3;
    collected.NumberOfCollectedExplosives[ExplosionType::Bomb] = 2;
    level.Win();
    // The values are gathered in mission order, which is also the column order of the expected
    // lists. Moving a mission in the config means moving its number in the cases too.
    std::vector<int> firstValues, secondValues;
    for (const auto& state : one.MissionsState()) firstValues.push_back(state.value);
    for (const auto& state : two.StaticInfiniteMissionStates()) secondValues.push_back(state.value);
    EXPECT_EQ(firstValues, k.first);
    EXPECT_EQ(secondValues, k.second);
  }
}

}  // namespace
}  // namespace tilvane::board
