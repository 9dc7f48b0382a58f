/*
 * Turns the player's task progress into content labels; both queries reach that progress through
 * Tasks(), and GetKeys adds to a set kept between calls.
 */
#include "server/TaskBasedRemoteContentProvider.h"

#include "app/config/RequiredRemoteContentConfig.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::server {

void TaskBasedRemoteContentProvider::Inject(di::Injector& in) { in.Optional(_playerPrefsManager).Optional(_config); }

storage::TasksData* TaskBasedRemoteContentProvider::Tasks() {
  // A null result is not kept, so each call looks again until the manager has the data; a pointer
  // once found is never refreshed.
  if (!_tasks && _playerPrefsManager) _tasks = _playerPrefsManager->TasksData;
  return _tasks;
}

std::optional<std::string> TaskBasedRemoteContentProvider::GetKeySetIdentifier() {
  storage::TasksData* tasks = Tasks();
  // An engaged optional holding empty text, not nullopt.
  if (!tasks) return std::string();
  return std::to_string(tasks->LastDoneTaskNumber()) + "-" + std::to_string(tasks->OutOfOrderDoneTasks().size());
}

std::set<std::string> TaskBasedRemoteContentProvider::GetKeys() {
  storage::TasksData* tasks = Tasks();
  // Without either one, the labels gathered so far are still returned.
  if (tasks && _config)
    for (const app::TaskBasedContentRequirement& requirement : _config->taskBasedContentRequirements)
      if (tasks->IsTaskDone(requirement.minTaskNumber))
        _keys.insert(requirement.contentLabels.begin(), requirement.contentLabels.end());
  return _keys;
}

}  // namespace tilvane::server
