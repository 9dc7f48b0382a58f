// One cached configuration document of the remote configuration, with its published hash and version.
#pragma once
#include <string>

namespace tilvane::storage {

struct HybridConfigCacheEntry {
  std::string json;
  std::string hash;
  int version = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("json", self.json);
    field("hash", self.hash);
    field("version", self.version);
  }
};

}  // namespace tilvane::storage
