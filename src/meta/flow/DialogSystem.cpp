/*
 * Packs the arguments of a dialog step into one DialogPanelData and hands it to the panel factory,
 * whose result goes back to the caller. Operate forwards to OperateOnNewSystem, so the record is
 * filled in one place.
 */
#include "meta/flow/DialogSystem.h"

#include "platform/di/Injector.h"

namespace tilvane::meta {

void DialogSystem::Inject(di::Injector& in) { in(dialogPanelFactory); }

DialogPanelController* DialogSystem::OperateOnNewSystem(const std::vector<TaskDialogStep>& dialogs,
                                                        const std::string& background,
                                                        const std::string& remoteBackgroundUrl,
                                                        const std::vector<BackGroundPrefab>& prefabs,
                                                        bool isFullScreen, Action callback, int taskNumber,
                                                        float minimumDuration, bool isFirstPart, int stepNumber,
                                                        TaskContext taskContext) {
  DialogPanelData data;
  data.TaskDialogSteps = dialogs;
  data.BackgroundSprite = background;
  data.RemoteBackgroundUrl = remoteBackgroundUrl;
  data.BackgroundPrefabs = prefabs;
  data.TaskNumber = taskNumber;
  data.IsFirstPart = isFirstPart;
  data.StepNumber = stepNumber;
  data.IsFullScreen = isFullScreen;
  data.MinDuration = minimumDuration;
  // The callback is taken by value and moved on into the record, and the record itself is moved
  // into the factory; neither may be read here after its move.
  data.Callback = std::move(callback);
  data.TaskContext = taskContext;
  return dialogPanelFactory->Create(std::move(data));
}

DialogPanelController* DialogSystem::Operate(const std::vector<TaskDialogStep>& dialogs, int taskNumber,
                                             bool isFirstPart, int stepNumber, TaskContext taskContext,
                                             const std::string& background, const std::string& remoteBackgroundUrl,
                                             float minimumDuration, const std::vector<BackGroundPrefab>& prefabs,
                                             bool isFullScreen, Action callback) {
  // The arguments are put into the other method's order. Several neighbours share a type (the two
  // background strings, the task and step numbers), so a swapped pair would still compile and show
  // up only in the panel.
  return OperateOnNewSystem(dialogs, background, remoteBackgroundUrl, prefabs, isFullScreen, std::move(callback),
                            taskNumber, minimumDuration, isFirstPart, stepNumber, taskContext);
}

}  // namespace tilvane::meta
