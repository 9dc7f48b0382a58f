// The downloads of the sponsored task: its definition file and background images, asked for only while the
// placement is active and the task has not been seen. Its key-set id is the sponsors' whole configuration,
// so any change of it makes the keys be read again.
#pragma once
#include "server/RemoteContentProvider.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class RemoteTaskManager;

class RemoteTaskContentProvider final : public server::RemoteContentProvider {
 public:
  static constexpr int Priority = 95;

  void Inject(di::Injector& in);
  // Made directly (tests): the manager must outlive the provider.
  void SetRemoteTaskManager(RemoteTaskManager& manager) { _remoteTaskManager = &manager; }

  server::RemoteContentType GetRemoteContentType() override { return server::RemoteContentType::Http; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 private:
  bool Wanted() const;

  RemoteTaskManager* _remoteTaskManager = nullptr;
};

}  // namespace tilvane::meta
