// The map scene's side of the task list: the list shows again through the popup queue, the not-enough-stars
// popup's play button leaves for a level through the level status state, the do-task button's tutorial comes
// from the tutorial manager, and the cards' change is announced on the scene's data.
#pragma once
#include "meta/map/tasklist/ITaskListFlow.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class PopupManager;
class TutorialManager;

class TaskListFlow final : public ITaskListFlow {
 public:
  using Interfaces = di::Interfaces<ITaskListFlow>;

  void Inject(di::Injector& in);

  void ShowTaskList() override;
  void PlayLevel() override;
  bool HasDoTaskButtonTutorial() override;
  void StartDoTaskButtonTutorial() override;
  void OnTaskListEntitiesUpdated() override;

 private:
  PopupManager* _popupManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  TutorialManager* _tutorialManager = nullptr;
};

}  // namespace tilvane::meta
