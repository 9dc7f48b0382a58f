// The second-generation live events with modules.
#pragma once
#include "app/config/GeneralLiveEventConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Groups three live events of one shared configuration type, each under its own JSON key, so they
// differ only in data.
struct LiveEventsConfig {
  GeneralLiveEventConfig nL;
  GeneralLiveEventConfig superball;
  GeneralLiveEventConfig lavaQuest;
};

TILVANE_JSON_RECORD(LiveEventsConfig) {
  f("nL", r.nL);
  f("superball", r.superball);
  f("lavaQuest", r.lavaQuest);
}

}  // namespace tilvane::app
