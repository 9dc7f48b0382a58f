// Analytics sessions since the first attempt at the level.
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelSessionDiffHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelSessionDiff; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
