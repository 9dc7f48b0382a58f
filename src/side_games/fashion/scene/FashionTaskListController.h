// The fashion scene's task list popup: the list's body (TaskListControllerParent) with the fashion cards
// and the progress bar of gifts across all fashion tasks. It hosts the body as the map's list does, with the
// fashion scene's rules: no do-task tutorial of its own (the fashion tutorial points at the cards), a claimed
// gift is stored and granted here, and the list then rebuilds itself by re-entering the TaskList state.
//
// Closing it returns the scene to Default, except when it was closed through ClosePopup (a claim, a card
// that leaves for the shop or a task, the cash bar): those callers choose the next state themselves.
#pragma once
#include "meta/map/tasklist/ITaskList.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "side_games/fashion/FashionSceneData.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct FashionGameConfig;
}
namespace tilvane::economy {
class ResourceManager;
}
namespace tilvane::meta {
class TaskListControllerParent;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::side_games {

class FashionGameStateManager;

class FashionTaskListController final : public ui::PopupController,
                                        public meta::ITaskList,
                                        public IFashionTaskList,
                                        public di::IInjectable {
 public:
  // Set by the template.
  meta::TaskListControllerParent* body = nullptr;

  void Inject(di::Injector& in) override;

  void HandleTaskListTutorial() override {}
  // Closes without returning to Default.
  void ClosePopup() override;
  // Stores the opened gift as claimed and grants its rewards.
  void OnReceiveRewardContextSpecific() override;
  // Re-enters TaskList, which disposes and rebuilds the list.
  void ChangeStateToTaskList() override;

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 private:
  FashionGameStateManager* _stateManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  FashionSceneData* _sceneData = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  const app::FashionGameConfig* _config = nullptr;
  bool _ignoreDefaultState = false;
};

}  // namespace tilvane::side_games
