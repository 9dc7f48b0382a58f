// The image of the task list's sponsored banner drawn for now. Its key-set id is that image's URL, empty
// while there is none.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentProvider.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class TaskListBannerSponsoringManager;

class TaskListBannerSponsoringContentProvider final : public server::RemoteContentProvider {
 public:
  static constexpr int Priority = 80;

  TaskListBannerSponsoringContentProvider() = default;
  // Made directly (tests): the manager must outlive the provider.
  explicit TaskListBannerSponsoringContentProvider(TaskListBannerSponsoringManager& manager) : _manager(&manager) {}
  void Inject(di::Injector& in);

  server::RemoteContentType GetRemoteContentType() override { return server::RemoteContentType::Http; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 private:
  TaskListBannerSponsoringManager* _manager = nullptr;
};

}  // namespace tilvane::economy
