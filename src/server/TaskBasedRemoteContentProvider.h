// The bundles that become needed once a task is done (the areas a finished task opens): for every
// requirement whose task is done, its labels join a key set that only grows during a run. The key-set id is
// the last done task number and the count of tasks done out of order ("17-2"), so finishing any task makes
// the keys be read again. No installer registers it; a build that ships task-based content does.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentProvider.h"

namespace tilvane::app {
struct RequiredRemoteContentConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class TasksData;
}  // namespace tilvane::storage

namespace tilvane::server {

class TaskBasedRemoteContentProvider final : public RemoteContentProvider {
 public:
  static constexpr int Priority = 10;

  TaskBasedRemoteContentProvider() = default;
  // Made directly (tests); both must outlive the provider.
  TaskBasedRemoteContentProvider(storage::TasksData& tasks, const app::RequiredRemoteContentConfig& config)
      : _tasks(&tasks), _config(&config) {}
  void Inject(di::Injector& in);

  RemoteContentType GetRemoteContentType() override { return RemoteContentType::Bundle; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 private:
  storage::TasksData* Tasks();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  storage::TasksData* _tasks = nullptr;
  const app::RequiredRemoteContentConfig* _config = nullptr;
  std::set<std::string> _keys;
};

}  // namespace tilvane::server
