// Clock hands that follow the device's local time, with a second hand.
#pragma once
#include "app/states/ascript_time_ns.h"

namespace tilvane::app {

class ascript_time final : public ascript_time_ns {
 public:
  engine::GameObject* HandSecond = nullptr;

  void Update() override;
};

}  // namespace tilvane::app
