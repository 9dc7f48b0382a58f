// Coins spent since the last win, divided by sub-parameter 0 and cut to a whole number.
#pragma once
#include "level_scene/ParameterHandler.h"

namespace tilvane::level {

class LevelCoinSinkHandler final : public ParameterHandler {
 public:
  DDAParameterType Type() const override { return DDAParameterType::LevelCoinSink; }
  float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) override;
};

}  // namespace tilvane::level
