/*
 * Follows the sponsored task from activation through download and check to the moment it is seen.
 * Activation subscribes to finished downloads and asks for updates; each finish of the task's own
 * provider tries to load the definition and marks the content ready once the images are cached
 * too. GetTaskModel reads the cached file on demand and keeps either the model or the refusal, so
 * the file is parsed and judged once per activation.
 */
#include "meta/remote_tasks/RemoteTaskManager.h"

#include <algorithm>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/SponsoringEventEmitter.h"
#include "app/services/LogHelper.h"
#include "meta/map/tasks/TaskModelCheck.h"
#include "meta/remote_tasks/RemoteTaskContentProvider.h"
#include "platform/di/Injector.h"
#include "server/HttpDownloadAdapter.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SponsoringData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

bool HasOpenLink(const TaskPart& part) {
  // A link step with an empty address does not count as a link.
  return std::ranges::any_of(part.steps, [](const TaskStep& step) { return step.type == TaskStepType::OpenUrl && !step.url.empty(); });
}

}  // namespace

void RemoteTaskManager::Inject(di::Injector& in) {
  BaseSponsoringManager::Inject(in);
  // The two optional services may stay null, so they are tested before each use.
  in(_httpDownloadAdapter)(_remoteContentManager).Optional(_remoteContentDownloadManager).Optional(_analyticsEventEmitter);
}

void RemoteTaskManager::Dispose() {
  Unsubscribe();
  BaseSponsoringManager::Dispose();
}

const server::BaseSponsoringConfig* RemoteTaskManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  // Copied once, so later configurations do not replace it, even if the player is out of range at
  // the time.
  if (!_config) _config = sponsorConfig.remoteTaskConfig;
  if (!_playerPrefsManager) return nullptr;
  const int level = _playerPrefsManager->CoreGameData->CurrentLevel();
  const int task = _playerPrefsManager->TasksData->LastDoneTaskNumber();
  // Both ends belong to the range: with levels 10 to 20, a player at 10 or 20 qualifies. Level and
  // task must both fit.
  const bool inRange = _config->minLevel <= level && level <= _config->maxLevel && _config->minTaskNumber <= task &&
                       task <= _config->maxTaskNumber;
  return inRange ? &*_config : nullptr;
}

void RemoteTaskManager::OnActivation(bool newActivation) {
  if (newActivation && _playerPrefsManager) _playerPrefsManager->SponsoringData->ClearRemoteTaskSeenId();
  // The files may be cached from an earlier run, in which case the content is ready without
  // waiting for a download.
  OnDownloadFinished(std::type_index(typeid(RemoteTaskContentProvider)));
  // Drops an earlier subscription so that the handler is not registered twice. Subscribing comes
  // before the update check, so a finish raised during the check is heard.
  Unsubscribe();
  _downloadSubscription = _remoteContentManager->OnDownloadFinished.Add([this](std::type_index type) { OnDownloadFinished(type); });
  _remoteContentManager->CheckForUpdates();
}

void RemoteTaskManager::OnDeactivation() {
  Unsubscribe();
  // Whoever is playing the task holds a shared pointer of its own and keeps the model alive.
  // Clearing the refusal lets the next definition be judged afresh.
  _taskModel.reset();
  _taskRefused = false;
  if (!_config || _config->remoteTask.taskModelUrl.empty()) return;
  _httpDownloadAdapter->ClearCache(_config->remoteTask.taskModelUrl);
  if (_remoteContentDownloadManager)
    _remoteContentDownloadManager->Forget(_config->remoteTask.taskModelUrl, server::RemoteContentType::Http);
}

void RemoteTaskManager::Unsubscribe() {
  if (_downloadSubscription && _remoteContentManager) _remoteContentManager->OnDownloadFinished.Remove(_downloadSubscription);
  // 0 means no subscription, so a second call does nothing.
  _downloadSubscription = 0;
}

void RemoteTaskManager::OnDownloadFinished(std::type_index providerType) {
  if (providerType != std::type_index(typeid(RemoteTaskContentProvider))) return;
  if (!GetTaskModel()) return;
  // One missing image ends the attempt; the next finished download tries again. A task without
  // images is ready with its definition alone.
  for (const std::string& url : _config->remoteTask.taskBackgroundUrls)
    if (!url.empty() && !GetBackgroundImage(url)) return;
  _isContentReady = true;
}

// Three outcomes are told apart: a file not yet readable gives null and is tried again on the next
// call, a faulty one is refused and not read again, and a good one is kept and shared. The empty
// rules passed to the check leave map indexes and object names unchecked here.
std::shared_ptr<const TaskModel> RemoteTaskManager::GetTaskModel() {
  if (_taskModel || _taskRefused || !_config) return _taskModel;
  const std::string& url = _config->remoteTask.taskModelUrl;
  if (url.empty()) return nullptr;
  std::optional<TaskModel> model = _httpDownloadAdapter->GetCachedAsset<TaskModel>(url);
  if (!model) return nullptr;
  // Checked as the map checks a task before it plays; the map's own objects are checked again then.
  const std::vector<std::string> faults = CheckTaskModel(*model, {});
  if (!faults.empty()) {
    std::string text = "[RemoteTaskManager]: The task of \"" + url + "\" is not played:";
    for (const std::string& fault : faults) text += "\n  " + fault;
    app::LogHelper::WriteError(text);
    _taskRefused = true;
    return nullptr;
  }
  _taskModel = std::make_shared<const TaskModel>(std::move(*model));
  return _taskModel;
}

bool RemoteTaskManager::ShouldShowTask() const {
  if (!_config) return false;
  // Without saved data nothing is known to be seen, so the task counts as unseen.
  if (!_playerPrefsManager) return true;
  const std::vector<int>& seen = _playerPrefsManager->SponsoringData->RemoteTasksSeenIds();
  return std::ranges::find(seen, _config->remoteTask.taskId) == seen.end();
}

void RemoteTaskManager::OnRemoteTaskSeen() {
  if (!_config) return;
  // Once the id is stored, ShouldShowTask turns false, which also stops the content provider from
  // asking for the files.
  if (_playerPrefsManager) _playerPrefsManager->SponsoringData->AddRemoteTaskSeenId(_config->remoteTask.taskId);
  if (_analyticsEventEmitter) _analyticsEventEmitter->Sponsoring().OnRemoteTaskSeen(_config->remoteTask.taskId, TaskHasOpenLinkStep());
}

bool RemoteTaskManager::TaskHasOpenLinkStep() {
  const auto model = GetTaskModel();
  return model && (HasOpenLink(model->firstPart) || HasOpenLink(model->secondPart));
}

std::shared_ptr<render::Sprite> RemoteTaskManager::GetBackgroundImage(const std::string& url) {
  return _httpDownloadAdapter->GetCachedSprite(url);
}

}  // namespace tilvane::meta
