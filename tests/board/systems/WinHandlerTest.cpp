#include <gtest/gtest.h>

#include <memory>

#include "app/config/DesignConfigs.h"
#include "app/config/NLConfigs.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/data/DesignParameters.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/systems/MedalRaceContextWinHandler.h"
#include "board/systems/NLContextWinHandler.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
namespace {

enum class Context { Main, MedalRace, NL };

struct Outcome {
  std::int32_t base, final, medals;
};

// One won level's scores: a context's win handler over a one-cell board with the given moves left.
Outcome Win(Context context, LevelDifficulty difficulty, std::int32_t movesLeft, std::int32_t boughtOffers) {
  testing::BoardTestScope scope{1, 1};
  app::DesignConfigs designConfigs;
  designConfigs.winCoinRewardCohorts.resize(1);
  designConfigs.winCoinRewardCohorts[0].levelDifficultyRewards = {{app::LevelDifficulty::Normal, 30},
                                                                    {app::LevelDifficulty::Hard, 45}};
  app::NLConfigs nlConfigs;
  nlConfigs.nLBaseCoinReward = 60;
  nlConfigs.nLBaseCoinRewardHardLevel = 80;
  nlConfigs.nLBaseMedalRewardHardLevel = 7;
  DesignParameters design;
  design.rewardPerExtraMove = 5;
  scope.level.difficulty = difficulty;
  di::DiContainer& c = scope.Container();
  c.Bind<app::DesignConfigs>().FromInstance(designConfigs);
  c.Bind<app::NLConfigs>().FromInstance(nlConfigs);
  c.Bind<DesignParameters>().FromInstance(design);
  if (context == Context::Main) c.Bind<WinHandler>().To<MainContextWinHandler>().AsSingle();
  if (context == Context::MedalRace) c.Bind<WinHandler>().To<MedalRaceContextWinHandler>().AsSingle();
  if (context == Context::NL) c.Bind<WinHandler>().To<NLContextWinHandler>().AsSingle();
  scope.Start();
  scope.Session<LevelData>().SetRemainingMoves(movesLeft);
  auto& ending = scope.Session<LevelEndingData>();
  ending.LastBoughtExtraMove = boughtOffers;
  auto& handler = scope.Get<WinHandler>();
  handler.Initialize();
  handler.HandleWinScore();
  return {ending.BaseLevelScore, ending.FinalScore, ending.NLMedalReward};
}

TEST(WinHandlerTest, TheCoinsOfAWinFollowTheContextTheDifficultyAndTheMovesLeft) {
  using D = LevelDifficulty;
  struct Case {
    const char* name;
    Context context;
    D difficulty;
    std::int32_t moves, bought;
    Outcome expected;
  } cases[] = {
      {"map level: cohort coins and 5 per move", Context::Main, D::Hard, 4, 0, {45, 65, 0}},
      {"map level after a bought offer: no coins for moves", Context::Main, D::Hard, 4, 1, {45, 45, 0}},
      {"map level whose difficulty the cohort lacks", Context::Main, D::SuperHard, 4, 0, {0, 20, 0}},
      {"medal race, hardest", Context::MedalRace, D::SuperHard, 4, 0, {150, 170, 0}},
      {"medal race, hard, bought", Context::MedalRace, D::Hard, 3, 1, {100, 100, 0}},
      {"NL: base coins only, the moves become medals", Context::NL, D::Hard, 4, 0, {0, 80, 11}},
      {"NL after a bought offer: base medals only", Context::NL, D::Normal, 4, 1, {0, 60, 0}},
  };
  for (const Case& k : cases) {
    const Outcome got = Win(k.context, k.difficulty, k.moves, k.bought);
    EXPECT_EQ(got.base, k.expected.base) << k.name;
    EXPECT_EQ(got.final, k.expected.final) << k.name;
    EXPECT_EQ(got.medals, k.expected.medals) << k.name;
  }
}

}  // namespace
}  // namespace tilvane::board
