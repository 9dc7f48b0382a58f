#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/systems/MedalRaceContextWinHandler.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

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

void MainContextWinHandler::HandleContextWinScore() {
  // The cohort's coin table is not read yet: the remaining moves' coins only.
  _levelEndingData->BaseLevelScore = 0;
  _levelEndingData->FinalScore = GetRemainedMovesScore();
}

void MedalRaceContextWinHandler::HandleContextWinScore() {
  std::int32_t base = 50;
  if (LevelModel->difficulty == LevelDifficulty::Hard) base = 100;
  if (LevelModel->difficulty == LevelDifficulty::SuperHard) base = 150;
  _levelEndingData->BaseLevelScore = base;
  _levelEndingData->FinalScore = base + GetRemainedMovesScore();
}

}  // namespace tilvane::board
