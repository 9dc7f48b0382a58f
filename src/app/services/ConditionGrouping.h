// The group of an offer condition: conditions that share a group are alternatives; 0 means no group.
#pragma once

namespace tilvane::app {

struct ConditionGrouping {
  int group = 0;

  bool IsEnabled() const { return group != 0; }
  int GetGroup() const { return group; }
};

}  // namespace tilvane::app
