// Application-wide object of the level scene; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "app/services/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"
#include "storage/PowerUpType.h"

namespace tilvane::level {

class HintUsePowerUpManager : public di::IInitializable {
 public:
  void Initialize() override;

  // The power-up hint's segment for this player: the power-up its popup suggests.
  struct SegmentConfig {
    storage::PowerUpType powerUpType = storage::PowerUpType::None;
  };

  // Whether a retry of a level of this context should suggest a power-up; none until the hint has its rules.
  virtual bool HasHintUsePowerUpCondition(app::CoreLevelContext) { return false; }
  virtual SegmentConfig GetSegmentConfig() { return {}; }
};

}  // namespace tilvane::level
