// Remote content that is all on the device already: the catalogue starts and updates, there is nothing to
// download, and every download finishes at once.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "server/RemoteContentAdapter.h"

namespace tilvane::testing {

class ReadyContentAdapter final : public server::RemoteContentAdapter {
 public:
  async::Task<bool> Initialize() override { co_return true; }
  async::Task<std::optional<bool>> CheckForCatalogUpdates() override { co_return false; }
  async::Task<bool> UpdateCatalogs() override { co_return true; }
  async::Task<std::optional<std::int64_t>> GetDownloadSize(std::vector<std::string>) override { co_return 0; }
  async::Task<bool> Download(std::vector<std::string>, server::RemoteContentProgressCallback) override { co_return true; }
};

}  // namespace tilvane::testing
