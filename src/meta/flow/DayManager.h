// The map's story days.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class DayManager {
 public:
  virtual ~DayManager() = default;
  virtual void Initialize() {}
};

}  // namespace tilvane::meta
