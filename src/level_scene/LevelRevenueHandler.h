// Purchase amounts since the last win, looked up in three bands of the sub-parameters.
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelRevenueHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelRevenue; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
