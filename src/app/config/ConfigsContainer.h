// The design assets that the configuration manager serves by type, and the level and difficulty assets.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// One configuration asset by resource path; its type is the record type its file holds.
struct Config {
  std::string resourcesRef;
  bool onlyReadFromResources = false;

  bool IsEmpty() const { return resourcesRef.empty(); }
};

TILVANE_JSON_RECORD(Config) {
  f("resourcesRef", r.resourcesRef);
  f("onlyReadFromResources", r.onlyReadFromResources);
}

struct ConfigsContainer {
  std::vector<Config> configs;
  Config levelDataContainer;
  Config medalRaceLevelDataContainer;
  Config ddaConfig;
  Config medalRaceDdaConfig;
};

TILVANE_JSON_RECORD(ConfigsContainer) {
  f("configs", r.configs);
  f("levelDataContainer", r.levelDataContainer);
  f("medalRaceLevelDataContainer", r.medalRaceLevelDataContainer);
  f("ddaConfig", r.ddaConfig);
  f("medalRaceDdaConfig", r.medalRaceDdaConfig);
}

}  // namespace tilvane::app
