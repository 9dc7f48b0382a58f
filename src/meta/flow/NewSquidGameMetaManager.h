// The new squid-game event's screens on the map.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class NewSquidGameMetaManager {
 public:
  virtual ~NewSquidGameMetaManager() = default;
  virtual void OpenPopup() {}
};

}  // namespace tilvane::meta
