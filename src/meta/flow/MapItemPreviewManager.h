// Shows map decorations that an offer or a pass rewards before the player has them: the map switches to the
// map that holds the objects, the objects of the given tasks that are not done yet show their renovated look
// for the time of the preview, the camera flies to them and the heads-up display's side objects slide out;
// the overlay (MapItemPreviewController) shows a title and a description, and optionally the objects of one
// task blink. Close puts every previewed object back as it was.
//
// The preview never writes the player's data: the looks are shown with the transformation's preview mode and
// undone at Close, and map switches pass isTaskRunning false. One preview at a time; a preview that needs
// another map returns false, switches and starts again when that map is shown. Main thread.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "meta/map/tasks/TaskModel.h"
#include "platform/core/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class CameraMotionController;
class MapHud;
class MapManager;
class MetaGameStateManager;
class TaskManager;

class MapItemPreviewManager {
 public:
  using Action = std::function<void()>;
  using Visitor = std::function<void(const ObjectTransformStepData&)>;
  // Seconds of the camera's flight; the camera raises every scripted move to at least a second.
  static constexpr float CAMERA_MOVE_DURATION = 0.5f;

  virtual ~MapItemPreviewManager() = default;
  void Inject(di::Injector& in);

  // Aimed at the average position of the tasks' objects; false when none can be previewed or a map switch
  // was needed first.
  bool Preview(const std::vector<const TaskModel*>& tasks, const std::string& title, const std::string& description,
               Action onFinish);
  // Aimed at the objects of one task of the list; a negative index counts from the end.
  bool Preview(const std::vector<const TaskModel*>& tasks, const std::string& title, const std::string& description,
               int targetPositionTaskIndex, Action onFinish);
  // The preview itself, aimed at a world point.
  bool Preview(const std::vector<const TaskModel*>& tasks, const std::string& title, const std::string& description,
               engine::Vector2 targetPosition, Action onFinish);
  // As the average preview, zoomed to defaultZoom, with the objects of task taskNumber blinking; false
  // without a task number (the preview runs on without blinking).
  bool PreviewWithBlink(const std::vector<const TaskModel*>& tasks, const std::string& title,
                        const std::string& description, Action onFinish, std::optional<int> taskNumber,
                        float defaultZoom);
  // Ends the preview; false when none runs. The map goes back to Default unless the caller's onFinish takes
  // over or the state change itself closes it.
  virtual bool Close(bool triggeredByStateChange);

  static void VisitObjectNamesInTaskModels(const std::vector<const TaskModel*>& tasks, const Visitor& visitor);
  void VisitObjectNamesInTaskModels(const std::vector<int>& taskNumbers, const Visitor& visitor);
  static void VisitObjectNamesInTaskModel(const TaskModel& task, const Visitor& visitor);

  bool IsPreviewing() const { return _isPreviewing; }
  bool IsLoading() const { return _loadingCount > 0; }
  int LoadingCount() const { return _loadingCount; }
  const std::string& Title() const { return _title; }
  const std::string& Description() const { return _description; }
  float DefaultZoom() const { return _defaultZoom; }
  // Held by alive-checked handles: an object destroyed meanwhile reads as none.
  std::vector<engine::Ref<engine::GameObject>>& BlinkingObjects() { return _blinkingObjects; }
  // Raised when the last loading object has loaded.
  core::Event<> OnLoad;

 private:
  // Starts the switch to the map the tasks lie on, when that is not the map shown; true when it started.
  bool CheckMapSwitch(const std::vector<const TaskModel*>& tasks, Action retry);
  bool PreviewAt(const std::vector<const TaskModel*>& tasks, const std::string& title, const std::string& description,
                 std::optional<int> onlyTaskIndex, Action onFinish);
  bool IsTaskDone(int taskNumber) const;

  MetaGameStateManager* _metaGameStateManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  CameraMotionController* _cameraMotionController = nullptr;
  MapHud* _mapHud = nullptr;
  TaskManager* _taskManager = nullptr;
  MapManager* _mapManager = nullptr;

  bool _isPreviewing = false;
  int _loadingCount = 0;
  Action _onFinish;
  std::vector<const TaskModel*> _tempItemTasks;
  std::string _title;
  std::string _description;
  std::vector<engine::Ref<engine::GameObject>> _blinkingObjects;
  float _defaultZoom = 2.7f;
};

}  // namespace tilvane::meta
