// The squid-game event's screens on the map.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class SquidGameMetaManager {
 public:
  virtual ~SquidGameMetaManager() = default;
  virtual void OpenPopup() {}
};

}  // namespace tilvane::meta
