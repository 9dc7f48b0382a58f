// Runs the bonus time after a win: the explosives on the board fire one by one, the moves left become new
// explosives on coloured items, those fire too, and the bonus time ends. Each stage waits for a still board
// before the next. Only the current state's update runs each step. Skip() jumps to waiting for a still board and
// then finishing; explosives already in flight still complete through the board's other systems.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/systems/BonusTimeActivatingSystem.h"
#include "board/systems/BonusTimeIdleSystem.h"
#include "board/systems/BonusTimePlacingSystem.h"
#include "board/systems/BonusTimeWaitingSystem.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class IBonusTimePresentationHandler;

class BonusTimeData;
class GameplayManager;

class BonusTimeSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void OnActivated() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::EndOnly; }
  void Update(float dt) override;

  void SetSystem(GameplaySystem& system) { _currentSystem = &system; }
  GameplaySystem* CurrentSystem() const { return _currentSystem; }
  void OnActivationFinished();
  void OnPlacementFinished();
  // Also before the activation (the pre-win sequence can be skipped): the bonus time then starts by waiting to end.
  void Skip();
  void Finish();
  bool IsSkipped() const { return _isSkipped; }
  void Reset() override { _isSkipped = false; }

 private:
  void WaitToFinish();

  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  IBonusTimePresentationHandler* _presentationHandler = nullptr;
  GameplayManager* _gameplayManager = nullptr;
  BonusTimeIdleSystem* _bonusTimeIdleSystem = nullptr;
  BonusTimeActivatingSystem* _bonusTimeActivatingSystem = nullptr;
  BonusTimePlacingSystem* _bonusTimePlacingSystem = nullptr;
  BonusTimeWaitingSystem* _bonusTimeWaitingForStabilitySystem = nullptr;
  GameplaySystem* _currentSystem = nullptr;
  BonusTimeData* _bonusTimeData = nullptr;
  bool _isRunning = false;
  bool _isSkipped = false;
};

}  // namespace tilvane::board
