// How one show of the idle map's heads-up display runs among the others queued for it (the medal-race
// button's hint, for one): for how long it holds the display before the next one starts, and its place in
// the line, lower first. A duration of 0 or less holds nothing; the job manager logs it and goes on.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct JobSpec {
  float durationSeconds = 0.0f;
  int priority = 0;  // lower runs first; equal values in registration order
};

TILVANE_JSON_RECORD(JobSpec) {
  f("durationSeconds", r.durationSeconds);
  f("priority", r.priority);
}

}  // namespace tilvane::app
