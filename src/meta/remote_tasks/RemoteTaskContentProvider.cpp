/*
 * Tells the download system which files the sponsored task needs, reading both the configuration
 * and the seen state from RemoteTaskManager at each call.
 */
#include "meta/remote_tasks/RemoteTaskContentProvider.h"

#include "meta/remote_tasks/RemoteTaskManager.h"
#include "platform/di/Injector.h"
#include "server/GeneralConfigContainer.h"

namespace tilvane::meta {

void RemoteTaskContentProvider::Inject(di::Injector& in) { in(_remoteTaskManager); }

bool RemoteTaskContentProvider::Wanted() const {
  return _remoteTaskManager->IsActive() && _remoteTaskManager->ShouldShowTask();
}

std::optional<std::string> RemoteTaskContentProvider::GetKeySetIdentifier() {
  const auto config = _remoteTaskManager->GetSponsorConfig();
  // Goes with the empty key set below: both methods test the same condition, so identifier and
  // keys change together.
  if (!config || !Wanted()) return std::string();
  return server::ConfigRecordText(*config);
}

std::set<std::string> RemoteTaskContentProvider::GetKeys() {
  const auto config = _remoteTaskManager->GetSponsorConfig();
  if (!config || !Wanted()) return {};
  const server::RemoteTask& task = config->remoteTaskConfig.remoteTask;
  // Background images are not requested without a definition to use them.
  if (task.taskModelUrl.empty()) return {};
  // A set, so an image listed twice is requested once.
  std::set<std::string> keys{task.taskModelUrl};
  for (const std::string& url : task.taskBackgroundUrls)
    if (!url.empty()) keys.insert(url);
  return keys;
}

}  // namespace tilvane::meta
