// Turns a dialog step of a task's script into the dialog panel: the panel is made with the step's lines,
// background and minimum duration, and runs `callback` once it has gone. Both entry points make the same
// panel; they differ only in the order of their arguments.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "meta/flow/tutorials/DialogPanelController.h"
#include "meta/map/tasks/TaskModel.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class DialogSystem {
 public:
  using Action = std::function<void()>;

  void Inject(di::Injector& in);

  DialogPanelController::Factory* dialogPanelFactory = nullptr;

  DialogPanelController* OperateOnNewSystem(const std::vector<TaskDialogStep>& dialogs, const std::string& background,
                                            const std::string& remoteBackgroundUrl,
                                            const std::vector<BackGroundPrefab>& prefabs, bool isFullScreen,
                                            Action callback, int taskNumber, float minimumDuration, bool isFirstPart,
                                            int stepNumber, TaskContext taskContext);
  DialogPanelController* Operate(const std::vector<TaskDialogStep>& dialogs, int taskNumber, bool isFirstPart,
                                 int stepNumber, TaskContext taskContext, const std::string& background,
                                 const std::string& remoteBackgroundUrl, float minimumDuration,
                                 const std::vector<BackGroundPrefab>& prefabs, bool isFullScreen, Action callback);
};

}  // namespace tilvane::meta
