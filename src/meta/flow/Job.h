// One show queued for the idle map's heads-up display: the call that starts it and how it takes its turn.
#pragma once
#include <functional>

#include "app/config/JobSpec.h"

namespace tilvane::meta {

struct Job {
  std::function<void()> JobToDo;
  app::JobSpec JobSpec;
};

}  // namespace tilvane::meta
