// The design configuration asset: editor values of the game's design that never come from the server.
// Authored in assets/config/app/DesignConfigs.json and served by the configuration manager.
#pragma once

namespace tilvane::app {

struct DesignConfigs {
  // Backend reconnection pacing, in milliseconds: the first retry's delay, its growth per retry and its
  // ceiling.
  int reconnectionDelay = 1000;
  int maxReconnectionDelay = 30000;
  int reconnectionDelayIncreaseStep = 2000;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("reconnectionDelay", self.reconnectionDelay);
    field("maxReconnectionDelay", self.maxReconnectionDelay);
    field("reconnectionDelayIncreaseStep", self.reconnectionDelayIncreaseStep);
  }
};

}  // namespace tilvane::app
