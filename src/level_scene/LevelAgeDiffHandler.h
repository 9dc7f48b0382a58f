// Half the install days since the first attempt at the level.
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelAgeDiffHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelAgeDiff; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
