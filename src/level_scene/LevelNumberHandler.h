// The level the player is at, divided by sub-parameter 0 (100 when it is 0 or missing).
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelNumberHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelNumber; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
