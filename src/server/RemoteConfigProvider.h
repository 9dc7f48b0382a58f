// Where the hybrid configuration's remote documents come from: an index naming, per config id and asset
// version, the document's hash and place, read once; then the documents themselves.
#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace tilvane::server {

class RemoteConfigProvider {
 public:
  virtual ~RemoteConfigProvider() = default;

  // Reads the index: true when one was read. A failed read keeps the index read before.
  virtual async::Task<bool> UpdateConfigData() = 0;
  // The configuration generation of the index read.
  virtual std::optional<int> GetVersion() const = 0;
  virtual std::optional<std::string> GetConfigHash(const std::string& configId, int version) const = 0;
  // The document's text; nothing when it is unknown, misplaced or empty.
  virtual async::Task<std::optional<std::string>> GetConfigJson(std::string configId, int version) = 0;
};

}  // namespace tilvane::server
