// The share of the player's coins spent since the last win, looked up in four bands of the sub-parameters.
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelCoinSinkPercentageHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelCoinSinkPercentage; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
