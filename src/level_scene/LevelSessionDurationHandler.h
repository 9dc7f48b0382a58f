// Minutes played in lost attempts since the last win, on a base-3 logarithmic scale.
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelSessionDurationHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelSessionDuration; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
