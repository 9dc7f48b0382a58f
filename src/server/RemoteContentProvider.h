// What a feature needs of remote content: the keys it wants now, their type and download priority, and a
// key-set id that changes whenever the keys may have changed (none: read the keys at every check). The
// remote content manager queues the missing keys and calls back when the download starts and when the last
// key has arrived. A provider whose type is None takes no part.
#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/RemoteContentAdapter.h"

namespace tilvane::server {

class RemoteContentProvider {
 public:
  virtual ~RemoteContentProvider() = default;

  virtual RemoteContentType GetRemoteContentType() { return RemoteContentType::None; }
  virtual std::optional<std::string> GetKeySetIdentifier() { return std::nullopt; }
  virtual std::set<std::string> GetKeys() { return {}; }
  virtual int GetPriority() { return 0; }
  virtual void OnDownloadStart() {}
  virtual void OnDownloadFinish() {}
};

}  // namespace tilvane::server
