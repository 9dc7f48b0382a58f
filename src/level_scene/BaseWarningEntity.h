// One live event's warning for a player about to give up a level: how urgent it is (lower first; 10 and
// above are the combined cards, shown after the single ones and never capped), whether it applies to this
// loss, and its view.
#pragma once
#include <cstdint>
#include <string_view>

#include "app/config/CoreLevelContext.h"

namespace tilvane::board {
class LevelEndingData;
}

namespace tilvane::level {

class BaseWarningController;

class BaseWarningEntity {
 public:
  static constexpr const char* MultipleWarning = "Multiple";
  static constexpr std::int32_t CombinedPriority = 10;

  virtual ~BaseWarningEntity() = default;
  virtual std::int32_t GetPriority() = 0;
  virtual bool HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& levelEndingData) = 0;
  virtual BaseWarningController* CreateWarning() = 0;
  // The name of the view it makes (its event kind's, or "Multiple").
  virtual std::string_view GetViewId() const { return {}; }
};

}  // namespace tilvane::level
