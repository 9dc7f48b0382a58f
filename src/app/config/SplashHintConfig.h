// The hints the splash screens rotate and how long each stays; the map's own loading view reads its own list.
// Authored in assets/config/app/SplashHintConfig.json. The start-up screen runs before any context exists,
// so it reads the record through SplashHintConfigInstaller itself instead of from a container.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct SplashHintConfig {
  int stayTimeInSeconds = 3;  // whole seconds a hint stays
  std::vector<std::string> localizedHints;
  std::vector<std::string> localizedMapLoadingHints;
};

TILVANE_JSON_RECORD(SplashHintConfig) {
  f("stayTimeInSeconds", r.stayTimeInSeconds, json::Check::NonNegative);
  f("localizedHints", r.localizedHints);
  f("localizedMapLoadingHints", r.localizedMapLoadingHints);
}

}  // namespace tilvane::app
