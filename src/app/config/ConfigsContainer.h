// The design assets that the configuration manager serves by type, and the level and difficulty assets.
#pragma once
#include <string>
#include <vector>

namespace tilvane::app {

// One configuration asset by resource path. The asset's type is the record type its file declares.
struct Config {
  std::string resourcesRef;
  bool onlyReadFromResources = false;

  bool IsEmpty() const { return resourcesRef.empty(); }
};

struct ConfigsContainer {
  std::vector<Config> configs;
  Config levelDataContainer;
  Config medalRaceLevelDataContainer;
  Config ddaConfig;
  Config medalRaceDdaConfig;
};

}  // namespace tilvane::app
