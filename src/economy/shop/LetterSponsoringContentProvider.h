// The sponsored letters' pictures, then their backgrounds, wanted while the placement is active. Its key-set
// id is the sponsors' whole configuration, so any change of it makes the keys be read again; empty while
// nothing is wanted.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentProvider.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class LetterSponsoringManager;

class LetterSponsoringContentProvider final : public server::RemoteContentProvider {
 public:
  static constexpr int Priority = 80;

  LetterSponsoringContentProvider() = default;
  // Made directly (tests): the manager must outlive the provider.
  explicit LetterSponsoringContentProvider(LetterSponsoringManager& manager) : _manager(&manager) {}
  void Inject(di::Injector& in);

  server::RemoteContentType GetRemoteContentType() override { return server::RemoteContentType::Http; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 private:
  LetterSponsoringManager* _manager = nullptr;
};

}  // namespace tilvane::economy
