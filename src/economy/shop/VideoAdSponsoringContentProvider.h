// The sponsor's selected video. Its key-set id is the video's URL; with no video selected it has none, so
// the keys are read again at every check.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentProvider.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class VideoAdSponsoringManager;

class VideoAdSponsoringContentProvider final : public server::RemoteContentProvider {
 public:
  static constexpr int Priority = 50;

  VideoAdSponsoringContentProvider() = default;
  // Made directly (tests): the manager must outlive the provider.
  explicit VideoAdSponsoringContentProvider(VideoAdSponsoringManager& manager) : _manager(&manager) {}
  void Inject(di::Injector& in);

  server::RemoteContentType GetRemoteContentType() override { return server::RemoteContentType::Http; }
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
  int GetPriority() override { return Priority; }

 private:
  VideoAdSponsoringManager* _manager = nullptr;
};

}  // namespace tilvane::economy
