// The story map's step player: the shared steps, plus characters (placed, walked, animated, commenting,
// turned and taken off the map), the name popups, the new-task card, map areas and map switches. Before a
// part plays every character leaves the map (except in the very first task, which starts from the map as
// planted), so the script places whom it needs.
//
// Stalls the script could meet end at once instead: a comment step with no bubble to wait for, a waiting turn
// whose first entry turns nobody, a walk with no walker. A character that cannot be made here is logged and
// the step goes on without it.
#pragma once
#include <vector>

#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/TaskStepManager.h"

namespace tilvane::meta {

class CharacterFacade;
class CharactersManager;
class MapAreaManager;
class MapManager;
class MetaTaskManager;
class NewTaskCardManager;

class MetaTaskStepManager : public TaskStepManager {
 public:
  void Inject(di::Injector& in);

  MetaTaskManager* metaTaskManager = nullptr;
  CharactersManager* charactersManager = nullptr;
  NewTaskCardManager* newTaskCardManager = nullptr;
  MapAreaManager* mapAreaManager = nullptr;
  MapManager* mapManager = nullptr;
  NameInputPopupController::Factory* nameInputFactory = nullptr;

  [[nodiscard]] int CharacterMovementCallbackCount() const { return _characterMovementCallbackCount; }

 protected:
  void DoTaskInitializePrep() override;
  TaskManager* GetTaskContextManager() override;
  void HandleNamePopupStep() override;
  void HandleCatNamePopupStep() override;
  void HandleShowTaskCardStep(const TaskStep& step) override;
  void StartTaskStepContext() override {}
  void OnTaskFinishContext() override {}
  void SetZoom(float to, bool ignoreLock) override;
  void HandleCharacterPlacementStep(const TaskStep& step, bool isInBlackScreen) override;
  void HandleCharacterMovementStep(const TaskStep& step, bool ignoreGoToNextStep) override;
  void HandleCharacterAnimationStep(const TaskStep& step) override;
  void HandleCharacterCommentStep(const TaskStep& step) override;
  void HandleCharacterUnplacement(bool goToNextStep, const std::vector<app::CharacterType>& charactersToUnplace) override;
  void HandleCharacterRotation(const std::vector<CharacterRotationData>& charactersToRotate, bool waitToFinish,
                               bool ignoreGoToNextStep) override;
  void HandleMapAreaUnlock() override;
  void HandleSwitchMap(int mapIndex, Action onComplete) override;

 private:
  void ShowNamePopup(NameInputType type);
  // The character of that type, made when absent; none (and logged) when it cannot be made on this map.
  CharacterFacade* Character(app::CharacterType type, const char* stepName);

  int _characterMovementCallbackCount = 0;
};

}  // namespace tilvane::meta
