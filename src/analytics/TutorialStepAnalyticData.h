// One tutorial step as analytics reports it: its index, its name, and where it runs ("core" inside a
// level, "meta" on the map).
#pragma once
#include <string>

namespace tilvane::analytics {

struct TutorialStepAnalyticData {
  int Step = 0;
  std::string Name;
  std::string Source;
};

}  // namespace tilvane::analytics
