// What every sponsored placement's downloads share: they come over HTTP, are asked of the placement's manager,
// and stand at the placement's priority among the providers. A placement derives and says only its keys and
// key-set id.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "platform/di/Injector.h"
#include "server/RemoteContentProvider.h"

namespace tilvane::economy {

template <class Manager, int ProviderPriority>
class SponsoringContentProvider : public server::RemoteContentProvider {
 public:
  static constexpr int Priority = ProviderPriority;

  SponsoringContentProvider() = default;
  // Made directly (tests): the manager must outlive the provider.
  explicit SponsoringContentProvider(Manager& manager) : _manager(&manager) {}
  void Inject(di::Injector& in) { in(_manager); }

  server::RemoteContentType GetRemoteContentType() override { return server::RemoteContentType::Http; }
  int GetPriority() override { return Priority; }

 protected:
  Manager* _manager = nullptr;
};

}  // namespace tilvane::economy
