// The sponsors' configuration family ("SponsorConfig"): one entry per sponsored placement, each with the
// build it needs and the time it runs. The build registers no container for it, so until one is registered
// every sponsored placement counts as not configured. Placements join this record with their features.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "server/ConfigAsset.h"

namespace tilvane::server {

// When a sponsored placement runs, in Unix seconds: from start to end, and again every intervalDays days
// after (0: once).
struct SponsoringTimingConfig {
  std::int64_t start = 0;
  std::int64_t end = 0;
  int intervalDays = 0;
};
TILVANE_JSON_RECORD(SponsoringTimingConfig) {
  f("start", r.start);
  f("end", r.end);
  f("intervalDays", r.intervalDays, json::Check::NonNegative);
}

// What every placement's entry carries: the lowest build version code it runs on, and its timing.
struct BaseSponsoringConfig {
  int minVersionCode = 0;
  SponsoringTimingConfig timing;
};

// A story task delivered by download: its definition file and the background images it uses.
struct RemoteTask {
  std::int32_t taskId = 0;
  std::string taskModelUrl;
  std::vector<std::string> taskBackgroundUrls;
};
TILVANE_JSON_RECORD(RemoteTask) {
  f("taskId", r.taskId);
  f("taskModelUrl", r.taskModelUrl);
  f("taskBackgroundUrls", r.taskBackgroundUrls);
}

// The downloaded task, offered while the last done task number and the current level lie in their
// (inclusive) ranges.
struct RemoteTaskConfig : BaseSponsoringConfig {
  RemoteTask remoteTask;
  std::int32_t minTaskNumber = 0;
  std::int32_t maxTaskNumber = 0;
  std::int32_t minLevel = 0;
  std::int32_t maxLevel = 0;
};
TILVANE_JSON_RECORD(RemoteTaskConfig) {
  f("minVersionCode", r.minVersionCode);
  f("timing", r.timing);
  f("remoteTask", r.remoteTask);
  f("minTaskNumber", r.minTaskNumber);
  f("maxTaskNumber", r.maxTaskNumber);
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
}

struct SponsorConfig : BaseConfig {
  RemoteTaskConfig remoteTaskConfig;
};
TILVANE_JSON_RECORD(SponsorConfig) {
  f("allowConfigCache", r.allowConfigCache);
  f("remoteTaskConfig", r.remoteTaskConfig);
}

}  // namespace tilvane::server
