// Losses at the current level; never below 0.
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelAttemptsHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelAttempt; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
