#include "app/config/DesignConfigs.h"
#include "app/config/NLConfigs.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/systems/MedalRaceContextWinHandler.h"
#include "board/systems/NLContextWinHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {
namespace {

// The configuration's difficulty of a level's (the same values).
app::LevelDifficulty ConfigDifficulty(LevelDifficulty difficulty) {
  return static_cast<app::LevelDifficulty>(static_cast<std::int32_t>(difficulty));
}

}  // namespace

void WinHandler::Inject(di::Injector& in) { in(_sessionDataContainer)(LevelModel)(_designParameters); }

void WinHandler::Initialize() {
  _levelEndingData = &_sessionDataContainer->GetData<LevelEndingData>();
  _levelData = &_sessionDataContainer->GetData<LevelData>();
  _collectiveItemsData = &_sessionDataContainer->GetData<CollectiveItemsData>();
}

void WinHandler::HandleWinScore() {
  HandleContextWinScore();
  HandleFashionGameCashReward();
}

void WinHandler::HandleProgression() { HandleContextProgression(); }

bool WinHandler::HasBoughtExtraMove() const { return _levelEndingData->LastBoughtExtraMove != 0; }

std::int32_t WinHandler::GetRemainedMovesScore() const {
  if (HasBoughtExtraMove()) return 0;
  return _levelData->RemainingMoves() * _designParameters->rewardPerExtraMove;
}

void MainContextWinHandler::Inject(di::Injector& in) {
  WinHandler::Inject(in);
  in(_designConfigs);
}

void MainContextWinHandler::HandleContextWinScore() {
  // The player's cohort row is the default one until cohorts are assigned.
  const app::WinRewardCohort* cohort = app::GetDefaultCohortRow(_designConfigs->winCoinRewardCohorts);
  const std::int32_t coins = cohort ? cohort->GetCoinCount(ConfigDifficulty(LevelModel->difficulty)) : 0;
  _levelEndingData->BaseLevelScore = coins;
  _levelEndingData->FinalScore = coins + GetRemainedMovesScore();
}

void NLContextWinHandler::Inject(di::Injector& in) {
  WinHandler::Inject(in);
  in(_nlConfigs);
}

void NLContextWinHandler::HandleContextWinScore() {
  // The coins are the configured base only; the remaining moves go into the medals.
  _levelEndingData->FinalScore = _nlConfigs->GetCoinReward(ConfigDifficulty(LevelModel->difficulty));
  const std::int32_t moves = HasBoughtExtraMove() ? 0 : _levelData->RemainingMoves();
  std::int32_t medals = _nlConfigs->nLBaseMedalReward;
  if (LevelModel->difficulty == LevelDifficulty::Hard) medals = _nlConfigs->nLBaseMedalRewardHardLevel;
  if (LevelModel->difficulty == LevelDifficulty::SuperHard) medals = _nlConfigs->nLBaseMedalRewardSuperHardLevel;
  _levelEndingData->NLMedalReward = moves + medals;
}

void MedalRaceContextWinHandler::HandleContextWinScore() {
  std::int32_t base = 50;
  if (LevelModel->difficulty == LevelDifficulty::Hard) base = 100;
  if (LevelModel->difficulty == LevelDifficulty::SuperHard) base = 150;
  _levelEndingData->BaseLevelScore = base;
  _levelEndingData->FinalScore = base + GetRemainedMovesScore();
}

}  // namespace tilvane::board
