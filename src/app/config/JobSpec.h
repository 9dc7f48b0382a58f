// When a repeating map job (such as an event button's hint bubble) runs: a first delay, a period and how often.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct JobSpec {
  float initialDelay = 0.0f;  // seconds
  float interval = 0.0f;  // seconds between runs
  int repeatCount = -1;  // -1: without end
};

TILVANE_JSON_RECORD(JobSpec) {
  f("initialDelay", r.initialDelay, json::Check::NonNegative);
  f("interval", r.interval, json::Check::NonNegative);
  f("repeatCount", r.repeatCount);
}

}  // namespace tilvane::app
