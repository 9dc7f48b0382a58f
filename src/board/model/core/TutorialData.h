// Where the level's tutorial stands.
#pragma once
#include <cstdint>

#include "board/model/core/IData.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class TutorialData final : public IData {
 public:
  void Inject(di::Injector& in) { in(_levelModel); }

  bool HasTutorial = false;
  bool IsTutorialFinished = false;
  bool IsCurrentStepDone = false;
  bool IsNewStepShown = false;
  // Index into the level's tutorial steps.
  std::int32_t CurrentTutorialStep = 0;

  bool HasNextStep() const;
  // The current step, or none past the end.
  const TutorialStep* GetCurrentStep() const;
  // Only while in the tutorial: marks the step done and moves on to the next.
  void SetCurrentStepAsDone();
  bool IsInTutorial() const { return HasTutorial && !IsTutorialFinished; }

  void Clear() override {
    HasTutorial = IsTutorialFinished = IsCurrentStepDone = IsNewStepShown = false;
    CurrentTutorialStep = 0;
  }

 private:
  LevelModel* _levelModel = nullptr;
};

}  // namespace tilvane::board
