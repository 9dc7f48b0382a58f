// Takes a finished level to its end screen. It waits for two stable steps in a row with no generated stacks,
// then hands a loss (or no result) to the level scene's lose state, or plays the pre-win sequence, lets the
// bonus time run and, once the board has disappeared, enters the win state.
#pragma once
#include <cstdint>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ICoreGameStateManager;

class IBoardDisappearPresentationHandler;
class ILevelPreWinPresentationHandler;

class BonusTimeData;
class GameplayManager;
class ItemGenerationData;
class LevelEndingData;
class SessionStabilityData;

// The numbers are stored and must not change.
enum class LevelEndingState : std::int32_t {
  WaitingForStability = 0,
  WaitingForBonusTime = 1,
  WaitingOneFrameForFinalResult = 2,
  Idle = 3,
};

class LevelEndingSystem : public GameplaySystem {
 public:
  // Stable seconds the board must show before the result is handled.
  static constexpr float StableTime = 0.5f;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Reset() override { _currentLevelEndingState = LevelEndingState::WaitingForStability; }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::EndOnly; }
  void Update(float dt) override;

  [[nodiscard]] bool IsBoardStable() const;
  void HandleLevelResult();
  LevelEndingState CurrentState() const { return _currentLevelEndingState; }

 private:
  void ProcessWaitingForStability();
  void ProcessWaitingOneFrameForFinalResult();
  void ProcessWaitingForWinSequence();

  GameplayManager* _gameplayManager = nullptr;
  ICoreGameStateManager* _coreGameStateManager = nullptr;
  ILevelPreWinPresentationHandler* _levelPreWinPresentationHandler = nullptr;
  IBoardDisappearPresentationHandler* _boardDisappearPresentationHandler = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  ItemGenerationData* _itemGenerationData = nullptr;
  BonusTimeData* _bonusTimeData = nullptr;
  SessionStabilityData* _sessionStabilityData = nullptr;
  LevelEndingState _currentLevelEndingState = LevelEndingState::WaitingForStability;
};

}  // namespace tilvane::board
