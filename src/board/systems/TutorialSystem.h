// Walks the player through the level's tutorial steps (levels whose asset has a tutorial only). A step is shown
// once the board has been still for half a second; while it is on screen every cell it does not highlight has its
// input locked and only the step's kind of command is accepted. A successful move, or the presentation, marks
// the step done; the next board step clears it and holds the whole-board Tutorial lock until the next one is
// shown. After the last step the lock is gone for good and normal play begins. Each step reached, and the end,
// is reported to analytics.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}

namespace tilvane::board {

class ITutorialPresentationHandler;

class BoardStabilityHandler;
class LevelModel;
class SessionInputData;
class TutorialData;
class UserActionData;
struct TutorialStep;

class TutorialSystem : public GameplaySystem {
 public:
  // How long the board stays still before a step is shown.
  static constexpr float StableTimeBeforeStep = 0.5f;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Update(float dt) override;
  bool IsSystemActiveInLevel() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

 private:
  void SetupTutorialData();
  void TryDestroyLastStep();
  void TryGoToNextStep();
  void CheckUserActions();
  void HandleNextStep();
  void GoToNextStep();
  void FinishTutorial();
  void LockSlots(const TutorialStep& step);
  void UnlockSlots();

  LevelModel* _levelModel = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  ITutorialPresentationHandler* _presentationHandler = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  TutorialData* _tutorialData = nullptr;
  UserActionData* _userActionData = nullptr;
  SessionInputData* _sessionInputData = nullptr;
  std::vector<Slot*> _slotsToLock;
};

}  // namespace tilvane::board
