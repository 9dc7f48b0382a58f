// Chooses the one automatic action or popup of highest priority that the idle map starts by itself.
// Its behaviour arrives with its feature: until then nothing is eligible and the run ends at once.
#pragma once
#include "platform/async/Task.h"

namespace tilvane::meta {

class AutomaticActionManager {
 public:
  virtual ~AutomaticActionManager() = default;
  // Starts the eligible action of highest priority, if any; the Default state awaits it and ignores its result.
  virtual async::Task<> RunAutomaticAction() { co_return; }
};

}  // namespace tilvane::meta
