// The downloadable content that each stage of the game needs.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct TaskBasedContentRequirement {
  int minTaskNumber = 0;
  std::vector<std::string> contentLabels;
};

TILVANE_JSON_RECORD(TaskBasedContentRequirement) {
  f("minTaskNumber", r.minTaskNumber, json::Check::NonNegative);
  f("contentLabels", r.contentLabels);
}

struct MiniGameContentRequirement {
  int miniGameLevelIndex = 0;
  std::vector<std::string> contentLabels;
};

TILVANE_JSON_RECORD(MiniGameContentRequirement) {
  f("miniGameLevelIndex", r.miniGameLevelIndex, json::Check::NonNegative);
  f("contentLabels", r.contentLabels);
}

struct RequiredRemoteContentConfig {
  std::vector<TaskBasedContentRequirement> taskBasedContentRequirements;
  int miniGameContentPreloadOffset = 0;
  std::vector<MiniGameContentRequirement> miniGameContentRequirements;

  // The labels to preload before mini-game level `nextLevelIndex`: every entry whose index plus the offset is at
  // least that index.
  std::vector<std::string> GetMiniGamePreloadLabels(int nextLevelIndex) const {
    std::vector<std::string> labels;
    for (const MiniGameContentRequirement& r : miniGameContentRequirements)
      if (r.miniGameLevelIndex + miniGameContentPreloadOffset >= nextLevelIndex)
        labels.insert(labels.end(), r.contentLabels.begin(), r.contentLabels.end());
    return labels;
  }
};

TILVANE_JSON_RECORD(RequiredRemoteContentConfig) {
  f("taskBasedContentRequirements", r.taskBasedContentRequirements);
  f("miniGameContentPreloadOffset", r.miniGameContentPreloadOffset, json::Check::NonNegative);
  f("miniGameContentRequirements", r.miniGameContentRequirements);
}

}  // namespace tilvane::app
