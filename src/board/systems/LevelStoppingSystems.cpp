/*
 * Decides at every step whether the running level is won or lost, and ends it once the board has
 * settled. Update first feeds destroyed, hit and created pieces to the goal trackers, then lets
 * the stop conditions take their step, and only then tests for a win or a loss. Ending has two
 * phases: StopGame locks input and records the cause at once, while
 * WaitForBoardStabilityToStopTheGame works out the final result later, when the board is quiet.
 * Initialize must run before Update, because it fetches the frame and session data that both the
 * system and its condition handlers read.
 */
#include <utility>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/EntityModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Tile.h"
#include "board/systems/AlarmClockStopConditionHandler.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/LevelStoppingSystem.h"
#include "board/systems/MovementStopConditionHandler.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::board {

namespace {

// No goal tracker counts a piece of this model, whatever its kind: it names no goal, or its mechanic counts it.
bool NoGoalCounts(const EntityModel* model) {
  return !model || model->hasManualTargetHandling || model->relatedTargetItems.empty();
}

}  // namespace

void MovementStopConditionHandler::Initialize() {
  _levelData = &GetSessionData<LevelData>();
  _userActionData = &GetFrameData<UserActionData>();
}

// Tests below one rather than equal to zero, so a negative count satisfies the condition too.
bool MovementStopConditionHandler::IsSatisfied() const { return _levelData->RemainingMoves() < 1; }

void MovementStopConditionHandler::Update(float) {
  const std::int32_t moves = _userActionData->Moves();
  // A step without moves writes nothing, so HasAnyMoveDone is first set here by a step that really
  // spent one.
  if (moves == 0) return;
  _levelData->HasAnyMoveDone = true;
  // With 5 moves left and 1 made in this step, 4 is stored.
  _levelData->SetRemainingMoves(_levelData->RemainingMoves() - moves);
}

void AlarmClockStopConditionHandler::Initialize() { _levelEndingData = &GetSessionData<LevelEndingData>(); }

// The flag is read afresh at each call, so the condition no longer holds once the flag is cleared,
// even after the level was stopped.
bool AlarmClockStopConditionHandler::IsSatisfied() const { return _levelEndingData->IsAnyClockAlarming; }

void LevelStoppingSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_gameplayManager)(_playerPrefsManager)(_boardStabilityHandler)(_stopConditionHandlers);
}

void LevelStoppingSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _createdObjectsData = &GetFrameData<CreatedObjectsData>();
  _targetData = &GetSessionData<session::TargetData>();
  _levelEndingData = &GetSessionData<LevelEndingData>();
  _sessionInputData = &GetSessionData<SessionInputData>();
  _gameplayEventsData = &GetSessionData<GameplayEventsData>();
  _sessionStabilityData = &GetSessionData<SessionStabilityData>();
  for (IStopConditionHandler* handler : _stopConditionHandlers) handler->Initialize();
  // Emptied first so that a second Initialize does not list a handler twice, which would subtract
  // the same moves twice per step.
  _steppingHandlers.clear();
  for (IStopConditionHandler* handler : _stopConditionHandlers)
    if (handler->HasStep()) _steppingHandlers.push_back(handler);
}

void LevelStoppingSystem::Reset() {
  _isStopped = false;
  _isGameFinished = false;
  // StopGame writes a cause only when some condition is satisfied, so a win with moves left would
  // otherwise keep the previous cause. The pointer is still null if Reset runs before Initialize.
  if (_levelEndingData) _levelEndingData->StoppingCause = nullptr;
}

// Runs on every step, also after the stop: pieces still falling can meet the last goal and turn a
// pending loss into a win.
inline void LevelStoppingSystem::DetermineLevelStopping() {
  // Goals first: a last move that meets every goal wins even with no moves left.
  if (AreAllTargetsReached()) {
    StopGame(LevelResult::Win);
  } else if (ShouldStop()) {
    StopGame(LevelResult::Lose);
  }
}

void LevelStoppingSystem::Update(float dt) {
  // Most steps count nothing and have no result pending: those parts are then not even called.
  if (!_hitData->DestroyedItems.empty() || !_hitData->DestroyedTiles.empty() ||
      !_hitData->ItemsStartedBeingHit.empty() || !_createdObjectsData->Items.empty() ||
      !_createdObjectsData->Tiles.empty())
    UpdateTargetTrackers();
  // Must come before the decision below, so that the last move is already spent when the
  // conditions are tested in the same step.
  UpdateStopConditions(dt);
  DetermineLevelStopping();
  if (_tempResult != LevelResult::None) CheckForceStabilization();
  if (_isStopped && !_isGameFinished) WaitForBoardStabilityToStopTheGame();
}

void LevelStoppingSystem::UpdateTargetTrackers() {
  for (const auto& item : _hitData->DestroyedItems)
    TryTrackDestruction(item.get(), _targetData->DestructionBasedTargetTrackers);
  for (const auto& tile : _hitData->DestroyedTiles)
    TryTrackDestruction(tile.get(), _targetData->DestructionBasedTargetTrackers);
  for (const auto& hit : _hitData->ItemsStartedBeingHit)
    if (hit) TryTrackDestruction(hit->Item.get(), _targetData->HitBasedTargetTrackers);
  for (const auto& item : _createdObjectsData->Items) TryTrackGeneration(item.get());
  for (const auto& tile : _createdObjectsData->Tiles) TryTrackGeneration(tile.get());
}

void LevelStoppingSystem::TryTrackDestruction(const Entity* entity, const std::vector<TargetTracker*>& trackers) {
  // Most pieces count for no goal: the trackers are then not asked one by one.
  if (!entity || NoGoalCounts(entity->GetEntityModel())) return;
  for (TargetTracker* tracker : trackers) tracker->TrackDestruction(*entity);
}

void LevelStoppingSystem::TryTrackGeneration(const Entity* entity) {
  if (!entity) return;
  const EntityModel* model = entity->GetEntityModel();
  // NoGoalCounts also catches a null model, so it has to be tested before the model's own flag is
  // read.
  if (NoGoalCounts(model) || !model->doesGenerationAffectTargetAmount) return;
  for (const auto& tracker : _targetData->TargetTrackers) tracker->TrackGeneration(*entity);
}

void LevelStoppingSystem::UpdateStopConditions(float dt) {
  for (IStopConditionHandler* handler : _steppingHandlers) handler->Update(dt);
}

// One tracker short of either its target or its implicit target is enough for false; an empty
// tracker list gives true.
bool LevelStoppingSystem::WorkOutAllTargetsReached() const {
  for (const auto& tracker : _targetData->TargetTrackers)
    if (!tracker->IsTargetReached() || !tracker->IsImplicitTargetReached()) return false;
  return true;
}

bool LevelStoppingSystem::ShouldStop() const {
  for (const IStopConditionHandler* handler : _stopConditionHandlers)
    if (handler->IsSatisfied()) return true;
  return false;
}

void LevelStoppingSystem::StopGame(LevelResult result) {
  // Stored ahead of the guard, so later calls still update the pending result while the lock, the
  // event and the flags below happen once per stop.
  _tempResult = result;
  if (_isStopped) return;
  _isStopped = true;
  // The last satisfied condition is the recorded cause: with both, the alarm clock.
  for (IStopConditionHandler* handler : _stopConditionHandlers)
    if (handler->IsSatisfied()) _levelEndingData->StoppingCause = handler;
  _sessionInputData->AddLockedBy(LockCause::LevelStop);
  _gameplayEventsData->OnLevelFinished.Invoke();
  SetLevelFinishedFlags();
}

void LevelStoppingSystem::SetLevelFinishedFlags() {
  storage::CoreGameData& coreGameData = *_playerPrefsManager->CoreGameData;
  // Held until the function returns, so it spans both setters.
  const auto oneRecord = coreGameData.HoldSaves();
  coreGameData.SetHasStartedLevel(false);
  coreGameData.SetStartedLevelContext(app::CoreLevelContext::None);
}

void LevelStoppingSystem::CheckForceStabilization() {
  if (_tempResult == LevelResult::None) return;
  // The time first: it spares the walks over the board while the board has not been unstable for long.
  if (_sessionStabilityData->UnStabilityTime < ForceStabilizationTime) return;
  // A long rainbow or super-ball animation alone is not a stuck board.
  if (_boardStabilityHandler->IsStableBySlots({LockCause::RainbowActivation})) return;
  if (_boardStabilityHandler->IsStableBySlots({LockCause::SuperBall})) return;
  // Only raises a request in the session data; nothing is stabilized here.
  _sessionStabilityData->ShouldForceStabilize = true;
}

void LevelStoppingSystem::WaitForBoardStabilityToStopTheGame() {
  if (!_isStopped || _isGameFinished) return;
  // A tutorial or region change still holding input keeps the level going.
  if (!_sessionInputData->IsFreeOrLockedBy(LockCause::LevelStop)) return;
  // Until enough stable frames have been counted, this returns and the next Update tries again.
  if (_sessionStabilityData->StabilityFrames < FinishingStabilityFrames) return;
  // Set before the calls below, so the level is finished once even if one of them leads back here.
  _isGameFinished = true;
  _levelEndingData->LevelResult = GetLevelStopReason();
  _gameplayManager->PauseGame();
  _gameplayManager->FinishGame();
}

// Works the result out anew instead of using _tempResult, since goals and conditions may have
// changed while the board settled. None is returned if neither a win nor a loss holds any more.
LevelResult LevelStoppingSystem::GetLevelStopReason() {
  if (_debuggerResult != LevelResult::None) {
    // Handing the value out also clears it, so a forced result is used for one ending only.
    return std::exchange(_debuggerResult, LevelResult::None);
  }
  if (AreAllTargetsReached()) return LevelResult::Win;
  if (ShouldStop()) return LevelResult::Lose;
  return LevelResult::None;
}

void LevelStoppingSystem::FinishGameByDebugger(LevelResult result) {
  // Kept apart from _tempResult, which later steps may overwrite. The forced result still waits
  // for a stable board, then takes precedence over the goals.
  _debuggerResult = result;
  StopGame(result);
}

}  // namespace tilvane::board
