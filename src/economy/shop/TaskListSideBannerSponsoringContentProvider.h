// The image of the task list's sponsored side banner drawn for now. Its key-set id is that image's URL,
// empty while there is none.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentProvider.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class TaskListSideBannerSponsoringManager;

class TaskListSideBannerSponsoringContentProvider final : public server::RemoteContentProvider {
 public:
  static constexpr int Priority = 80;

  TaskListSideBannerSponsoringContentProvider() = default;
  // Made directly (tests): the manager must outlive the provider.
  explicit TaskListSideBannerSponsoringContentProvider(TaskListSideBannerSponsoringManager& manager) : _manager(&manager) {}
  void Inject(di::Injector& in);

  server::RemoteContentType GetRemoteContentType() override { return server::RemoteContentType::Http; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 private:
  TaskListSideBannerSponsoringManager* _manager = nullptr;
};

}  // namespace tilvane::economy
