/*
 * Carries a level from its last settled moves to its result. The ending system is a small state
 * machine that takes one branch per step: it confirms stability, reads the result from the
 * session's ending data, and then either goes idle on a loss or waits for the bonus time to end.
 * The win system reads the same ending data when activated, records the win once, and from then on
 * scores the destroyed bonus pieces step by step.
 */
#include <algorithm>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/LevelAnalyticsSystem.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoreMetaData.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/services/TilvaneGameEvents.h"
#include "board/model/core/BonusTimeData.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/ItemGenerationData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/CoreGameDependencyResolver.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/LevelEndingSystem.h"
#include "board/systems/LevelSceneManagers.h"
#include "board/systems/LevelStoppingSystem.h"
#include "board/systems/WinHandler.h"
#include "board/systems/WinSystem.h"

namespace tilvane::board {

void LevelEndingSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gameplayManager)(_coreGameStateManager)(_levelPreWinPresentationHandler)(_boardDisappearPresentationHandler);
}

// The data pointers are kept across steps, so this must run before the first Update, and the
// containers must keep these objects in place.
void LevelEndingSystem::Initialize() {
  GameplaySystem::Initialize();
  _currentLevelEndingState = LevelEndingState::WaitingForStability;
  _levelEndingData = &GetSessionData<LevelEndingData>();
  _itemGenerationData = &GetFrameData<ItemGenerationData>();
  _bonusTimeData = &GetFrameData<BonusTimeData>();
  _sessionStabilityData = &GetSessionData<SessionStabilityData>();
}

void LevelEndingSystem::Update(float) {
  switch (_currentLevelEndingState) {
    case LevelEndingState::WaitingForStability:
      ProcessWaitingForStability();
      break;
    case LevelEndingState::WaitingOneFrameForFinalResult:
      ProcessWaitingOneFrameForFinalResult();
      break;
    case LevelEndingState::WaitingForBonusTime:
      ProcessWaitingForWinSequence();
      break;
    case LevelEndingState::Idle:
      break;
  }
}

// Both conditions are needed: 0.6 s of stability still fails if a stack was generated, and an
// empty list fails at 0.4 s.
bool LevelEndingSystem::IsBoardStable() const {
  return _itemGenerationData->GeneratedItemStacks.empty() && _sessionStabilityData->StabilityTime >= StableTime;
}

void LevelEndingSystem::ProcessWaitingForStability() {
  if (IsBoardStable()) _currentLevelEndingState = LevelEndingState::WaitingOneFrameForFinalResult;
}

// Stability is asked again a step after it was first seen. If a stack was generated in between,
// the state falls back to waiting, and two stable steps in a row are needed afresh.
void LevelEndingSystem::ProcessWaitingOneFrameForFinalResult() {
  if (IsBoardStable()) {
    HandleLevelResult();
  } else {
    _currentLevelEndingState = LevelEndingState::WaitingForStability;
  }
}

void LevelEndingSystem::ProcessWaitingForWinSequence() {
  if (!_bonusTimeData->IsBonusTimeEnded) return;
  // Once only: the win state follows the board's disappearance.
  _currentLevelEndingState = LevelEndingState::Idle;
  // The state is already Idle here, so a further step cannot start the disappearance twice. The
  // win state is entered from the callback, not in this call.
  _gameplayManager->DeactivateAllSystems();
  _boardDisappearPresentationHandler->DisappearBoard(
      [this] { _coreGameStateManager->ChangeState(board::GameState::Win, false); });
}

// The state is set before the presentation or the state manager is called, so a callback that runs
// at once already finds the new state. On a win, one callback skips the sequence and the other
// starts the bonus time systems; the win state itself waits for IsBonusTimeEnded.
void LevelEndingSystem::HandleLevelResult() {
  const LevelResult result = _levelEndingData->LevelResult;
  _gameplayManager->DeactivateAllSystems();
  if (result == LevelResult::Win) {
    _currentLevelEndingState = LevelEndingState::WaitingForBonusTime;
    _levelPreWinPresentationHandler->HandleGamePreWin([this] { _gameplayManager->SkipWinSequence(); },
                                                      [this] { _gameplayManager->ActivateBonusTimeSystems(); });
    return;
  }
  // No result at the end is a loss too.
  _currentLevelEndingState = LevelEndingState::Idle;
  _coreGameStateManager->ChangeState(board::GameState::Lose, false);
}

void WinSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gameplayManager)(_designParameters)(_bonusTimePresentationHandler)(_coreMetaData)(_coreLevelAnalyticsData)(
      _eventSystem)(_shopPackages)(_winHandler)(_levelAnalyticsSystem)(_analyticsEventEmitter)(_levelModel);
}

void WinSystem::Initialize() {
  GameplaySystem::Initialize();
  _levelEndingData = &GetSessionData<LevelEndingData>();
  _frameStabilityData = &GetFrameData<FrameStabilityData>();
  _hitData = &GetFrameData<HitData>();
  _levelData = &GetSessionData<LevelData>();
  _winHandler->Initialize();
}

// Without a win the system switches itself off before anything is recorded. Otherwise the score,
// progression and flags are handled before the analytics run, and the game event fires last, when
// all of that is done.
void WinSystem::OnActivated() {
  _canStartScoring = false;
  if (_levelEndingData->LevelResult != LevelResult::Win) {
    _gameplayManager->DeactivateSystem<WinSystem>();
    return;
  }
  _winHandler->HandleWinScore();
  _winHandler->HandleProgression();
  SetWinFlags();
  _levelAnalyticsSystem->Operate();
  SetRemainedMoves();
  _analyticsEventEmitter->CoreGame().Win(*_levelModel, _levelData->RemainingMoves(), _levelEndingData->FinalScore,
                                         _coreMetaData->CoreLevelContext);
  _eventSystem->FireEvent(app::LevelWinGameEvent{});
}

void WinSystem::Update(float) {
  // Scoring starts after the bonus time's first still step.
  if (!_canStartScoring) {
    // The step that first finds the board still also returns, so its destroyed items earn nothing;
    // scoring begins one step later. The flag then stays set until the next activation, even while
    // the board moves again.
    _canStartScoring = _frameStabilityData->IsBoardStableInLastCheck;
    return;
  }
  for (const auto& item : _hitData->DestroyedItems)
    if (item) AddScore(_designParameters->rewardPerExtraMove, *item);
}

void WinSystem::SetWinFlags() {
  _coreMetaData->HasWonLastLevel = true;
  _coreLevelAnalyticsData->IsInTheMiddleOfLevel = false;
  _coreLevelAnalyticsData->IsWin = true;
}

// Counts the moves left without the bought ones, for analytics only; the level's own counter is
// untouched. With 12 moves left and two purchases of 5 each, turns 1 and 2 leave 2. The result is
// negative when fewer moves are left than were bought.
void WinSystem::SetRemainedMoves() {
  std::int32_t remained = _levelData->RemainingMoves();
  for (std::int32_t turn = 1; turn <= _coreLevelAnalyticsData->PurchasedExtraMoves; ++turn)
    remained -= _shopPackages->GetExtraMove(turn).Moves;
  _coreLevelAnalyticsData->RemainedMoves = remained;
}

// Nothing is scored once an extra-move offer was bought in this level. Otherwise the destroyed
// item must be one of the pieces created in the bonus time, compared by address, so another item
// of the same type does not count.
void WinSystem::AddScore(std::int32_t score, const Item& item) {
  if (score <= 0 || _levelEndingData->LastBoughtExtraMove >= 1) return;
  const auto& created = _levelEndingData->CreatedExplosiveItemsInBonusTime;
  const bool isBonusPiece =
      std::any_of(created.begin(), created.end(), [&item](const auto& piece) { return piece.get() == &item; });
  if (isBonusPiece) _bonusTimePresentationHandler->HandleScoreAddition(score, item);
}

void CoreGameDependencyResolver::Inject(di::Injector& in) {
  in(_coreGameStateManager)(_levelStoppingSystem)(_sessionDataContainer)(_animationsConfig);
  // The first resolver to be injected stays the instance; a later one gets its dependencies but
  // does not replace it.
  if (!_instance) _instance = this;
}

}  // namespace tilvane::board
