// Decides when play ends and with which result. Each step it feeds the goal trackers with what was destroyed,
// hit and created, lets the stop conditions count, and stops the game as soon as every goal is met (a win) or
// a stop condition holds (a loss): input is locked, the started-level mark is cleared and the level-finished
// event fires. It then waits for 60 fully free steps and takes the result again at that moment, so a last
// cascade can still turn a stop for lack of moves into a win, and starts the level's ending. A pending result
// on a board that will not settle for 5 s asks for forced stabilisation.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/IStopConditionHandler.h"
#include "board/model/core/LevelResult.h"
#include "board/model/core/TargetData.h"

namespace tilvane::debug_panel {
class DebuggerManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::board {

class BoardStabilityHandler;
class CreatedObjectsData;
class Entity;
class GameplayEventsData;
class GameplayManager;
class HitData;
class LevelEndingData;
class SessionInputData;
class SessionStabilityData;

class LevelStoppingSystem : public GameplaySystem {
 public:
  // Fully free steps the board must show before the result is taken.
  static constexpr std::int32_t FinishingStabilityFrames = 60;
  // Unstable seconds after which a pending result forces the board to settle.
  static constexpr float ForceStabilizationTime = 5.0f;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Reset() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  void StopGame(LevelResult result);
  [[nodiscard]] bool ShouldStop() const;
  [[nodiscard]] bool AreAllTargetsReached() const {
    // Neither answer depends on the current region.
    return _allTargetsReached.Get(*_targetData, 0, [this] { return WorkOutAllTargetsReached(); });
  }
  // A pending developer result first (used once), then the goals, then the stop conditions.
  LevelResult GetLevelStopReason();
  void SetLevelFinishedFlags();
  static void TryTrackDestruction(const Entity* entity, const std::vector<TargetTracker*>& trackers);
  void TryTrackGeneration(const Entity* entity);

  bool IsStopped() const { return _isStopped; }
  bool IsGameFinished() const { return _isGameFinished; }
  const std::vector<IStopConditionHandler*>& GetStopConditionHandlers() const { return _stopConditionHandlers; }

 private:
  // The cheat panel's win and lose buttons; nothing else may force a result.
  friend class debug_panel::DebuggerManager;
  void FinishGameByDebugger(LevelResult result);

  bool WorkOutAllTargetsReached() const;
  void UpdateTargetTrackers();
  void UpdateStopConditions(float dt);
  // Asked in every step: inlined into it, so that a step with nothing to decide makes no call of its own.
  [[gnu::always_inline]] inline void DetermineLevelStopping();
  void CheckForceStabilization();
  void WaitForBoardStabilityToStopTheGame();

  GameplayManager* _gameplayManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  std::vector<IStopConditionHandler*> _stopConditionHandlers;
  // Those of them with a step, in the same order.
  std::vector<IStopConditionHandler*> _steppingHandlers;
  HitData* _hitData = nullptr;
  CreatedObjectsData* _createdObjectsData = nullptr;
  session::TargetData* _targetData = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  SessionInputData* _sessionInputData = nullptr;
  GameplayEventsData* _gameplayEventsData = nullptr;
  SessionStabilityData* _sessionStabilityData = nullptr;
  // The goals' verdict, kept until a goal changes.
  mutable session::TrackedTargetAnswer _allTargetsReached;
  LevelResult _tempResult = LevelResult::None;
  LevelResult _debuggerResult = LevelResult::None;
  bool _isStopped = false;
  bool _isGameFinished = false;
};

}  // namespace tilvane::board
