// The group of an offer condition: conditions that share a group are alternatives; 0 means no group.
#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct ConditionGrouping {
  int group = 0;

  bool IsEnabled() const { return group != 0; }
  int GetGroup() const { return group; }
};

TILVANE_JSON_RECORD(ConditionGrouping) { f("group", r.group, json::Check::NonNegative); }

// One condition set: every group in use must hold, and a group holds when any of its conditions does.
// Conditions of group 0 are switched off; a set with no group in use holds.
class ConditionGroupEvaluator {
 public:
  void Add(const ConditionGrouping& grouping, bool holds) {
    if (!grouping.IsEnabled()) return;
    auto it = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.first == grouping.group; });
    if (it == _groups.end())
      _groups.emplace_back(grouping.group, holds);
    else
      it->second = it->second || holds;
  }

  bool Holds() const {
    return std::all_of(_groups.begin(), _groups.end(), [](const auto& g) { return g.second; });
  }

 private:
  std::vector<std::pair<int, bool>> _groups;  // group number, whether one of its conditions held
};

}  // namespace tilvane::app
