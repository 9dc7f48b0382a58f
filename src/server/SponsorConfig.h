// The sponsors' configuration family ("SponsorConfig"): one entry per sponsored placement, each with the
// build it needs and the time it runs. The build registers no container for it, so until one is registered
// every sponsored placement counts as not configured. Placements join this record with their features; an
// entry that is absent leaves its placement inactive.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/LuckyWheelConfigs.h"
#include "app/config/RemoteLettersConfig.h"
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
TILVANE_JSON_RECORD(BaseSponsoringConfig) {
  f("minVersionCode", r.minVersionCode);
  f("timing", r.timing);
}

// The sponsor's button on the map's HUD, shown with its downloaded icon.
struct HudButtonSponsoringConfig : BaseSponsoringConfig {
  std::string hudIconImageUrl;
};
TILVANE_JSON_RECORD(HudButtonSponsoringConfig) {
  VisitBaseSponsoringConfig(f, r);
  f("hudIconImageUrl", r.hudIconImageUrl);
}

// A sponsor's inbox letter: an inbox letter with a downloaded picture, a downloaded background and the
// sponsor's message.
struct SponsorLetterConfig : app::RemoteLetterConfig {
  std::string imageOnLetterUrl;
  std::string backgroundLetterImageUrl;
  std::string sponsorMessage;
};
TILVANE_JSON_RECORD(SponsorLetterConfig) {
  app::VisitRemoteLetterConfig(f, r);
  f("imageOnLetterUrl", r.imageOnLetterUrl);
  f("backgroundLetterImageUrl", r.backgroundLetterImageUrl);
  f("sponsorMessage", r.sponsorMessage);
}

struct LetterSponsoringConfig : BaseSponsoringConfig {
  std::vector<SponsorLetterConfig> sponsorLetters;
};
TILVANE_JSON_RECORD(LetterSponsoringConfig) {
  VisitBaseSponsoringConfig(f, r);
  f("sponsorLetters", r.sponsorLetters);
}

// The sponsor's banners of the task list, across its top and at its side: one of the items is shown.
struct TaskListBannerSponsoringItemConfig {
  std::string imageUrl;
};
TILVANE_JSON_RECORD(TaskListBannerSponsoringItemConfig) {
  f("imageUrl", r.imageUrl);
}

struct TaskListSideBannerSponsoringItemConfig {
  std::string imageUrl;
};
TILVANE_JSON_RECORD(TaskListSideBannerSponsoringItemConfig) {
  f("imageUrl", r.imageUrl);
}

struct TaskListBannerSponsoringConfig : BaseSponsoringConfig {
  std::vector<TaskListBannerSponsoringItemConfig> items;
};
TILVANE_JSON_RECORD(TaskListBannerSponsoringConfig) {
  VisitBaseSponsoringConfig(f, r);
  f("items", r.items);
}

struct TaskListSideBannerSponsoringConfig : BaseSponsoringConfig {
  std::vector<TaskListSideBannerSponsoringItemConfig> items;
};
TILVANE_JSON_RECORD(TaskListSideBannerSponsoringConfig) {
  VisitBaseSponsoringConfig(f, r);
  f("items", r.items);
}

// The sponsor's videos, offered as adverts: one of the items is selected.
struct VideoAdSponsoringItemConfig {
  std::string videoUrl;
};
TILVANE_JSON_RECORD(VideoAdSponsoringItemConfig) {
  f("videoUrl", r.videoUrl);
}

struct VideoAdSponsoringConfig : BaseSponsoringConfig {
  std::vector<VideoAdSponsoringItemConfig> items;
};
TILVANE_JSON_RECORD(VideoAdSponsoringConfig) {
  VisitBaseSponsoringConfig(f, r);
  f("items", r.items);
}

// The sponsor's lucky wheel: its title, its downloaded pictures and a wheel of its own, whose custom fields
// name their downloaded icon and reward picture.
struct LuckyWheelSponsoringConfig : BaseSponsoringConfig {
  std::string titleText;
  std::string titleImageUrl;
  std::string boardImageUrl;
  std::string holderImageUrl;
  std::string miniLevelHolderImageUrl;
  app::LuckyWheelConfigs luckyWheelConfigs;
};
TILVANE_JSON_RECORD(LuckyWheelSponsoringConfig) {
  VisitBaseSponsoringConfig(f, r);
  f("titleText", r.titleText);
  f("titleImageUrl", r.titleImageUrl);
  f("boardImageUrl", r.boardImageUrl);
  f("holderImageUrl", r.holderImageUrl);
  f("miniLevelHolderImageUrl", r.miniLevelHolderImageUrl);
  f("luckyWheelConfigs", r.luckyWheelConfigs);
}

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
  VisitBaseSponsoringConfig(f, r);
  f("remoteTask", r.remoteTask);
  f("minTaskNumber", r.minTaskNumber);
  f("maxTaskNumber", r.maxTaskNumber);
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
}

struct SponsorConfig : BaseConfig {
  std::optional<HudButtonSponsoringConfig> hudButtonSponsoringConfig;
  std::optional<LetterSponsoringConfig> letterSponsoringConfig;
  std::optional<TaskListBannerSponsoringConfig> taskListBannerSponsoringConfig;
  std::optional<TaskListSideBannerSponsoringConfig> taskListSideBannerSponsoringConfig;
  std::optional<VideoAdSponsoringConfig> videoAdSponsoringConfig;
  RemoteTaskConfig remoteTaskConfig;
  std::optional<LuckyWheelSponsoringConfig> luckyWheelSponsoringConfig;
};
TILVANE_JSON_RECORD(SponsorConfig) {
  f("allowConfigCache", r.allowConfigCache);
  f("hudButtonSponsoringConfig", r.hudButtonSponsoringConfig);
  f("letterSponsoringConfig", r.letterSponsoringConfig);
  f("taskListBannerSponsoringConfig", r.taskListBannerSponsoringConfig);
  f("taskListSideBannerSponsoringConfig", r.taskListSideBannerSponsoringConfig);
  f("videoAdSponsoringConfig", r.videoAdSponsoringConfig);
  f("remoteTaskConfig", r.remoteTaskConfig);
  f("luckyWheelSponsoringConfig", r.luckyWheelSponsoringConfig);
}

}  // namespace tilvane::server
