// The board's hook for tutorial steps; it keeps the level's tutorial record for the step handling that other
// features add.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class SessionDataContainer;
class TutorialData;

class TutorialHandler : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  // Nothing to do for the board itself.
  void HandleNextTutorialStep() {}

 private:
  SessionDataContainer* _sessionDataContainer = nullptr;
  TutorialData* _tutorialData = nullptr;
};

}  // namespace tilvane::board
