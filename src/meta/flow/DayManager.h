// The map's story days.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class DayManager {
 public:
  virtual ~DayManager() = default;
  virtual void Initialize() {}
  // A finished task part's stars count towards the day.
  virtual void UpdateStars(int /*stars*/) {}
  virtual void CheckForGoingToNextDay() {}
};

}  // namespace tilvane::meta
