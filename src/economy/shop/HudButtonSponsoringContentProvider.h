// The sponsored HUD button's icon, wanted while the placement is active. Its key-set id is the icon's URL,
// so a new icon is read at once; empty while nothing is wanted.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentProvider.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class HudButtonSponsoringManager;

class HudButtonSponsoringContentProvider final : public server::RemoteContentProvider {
 public:
  static constexpr int Priority = 90;

  HudButtonSponsoringContentProvider() = default;
  // Made directly (tests): the manager must outlive the provider.
  explicit HudButtonSponsoringContentProvider(HudButtonSponsoringManager& manager) : _manager(&manager) {}
  void Inject(di::Injector& in);

  server::RemoteContentType GetRemoteContentType() override { return server::RemoteContentType::Http; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 private:
  HudButtonSponsoringManager* _manager = nullptr;
};

}  // namespace tilvane::economy
