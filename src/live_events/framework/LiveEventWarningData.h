// An event's line in the combined warning shown when the player leaves a level: what losing the level now
// would cost the event. The level scene draws and words it; a line without an icon or text takes the event
// type's icon and the warning configuration's text there. LeaveWarningLevel is what the events read of the
// level being left, so that they need not know the board.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace tilvane::live_events {

// The numbers are the level scene's MultipleWarningType.
enum class LiveEventWarningType : std::int32_t { None = 0, Progression = 1, Position = 2 };

struct LiveEventWarningData {
  bool shouldShowInMultipleWarning = false;
  std::int32_t count = 0;
  // The line shows a cross instead of its count (something is lost outright).
  bool hasCross = false;
  LiveEventWarningType multipleWarningType = LiveEventWarningType::None;
  std::string iconSprite;
  std::string multipleText;
};

struct LeaveWarningLevel {
  std::int32_t numberOfCollectedSeasonPassItems = 0;
  std::int32_t numberOfCollectedRewardPassItems = 0;
  // By explosive kind number, the amount collected so far in the level (the events' CollectedPieces).
  std::map<std::int32_t, std::int32_t> collectedExplosives;
};

}  // namespace tilvane::live_events
