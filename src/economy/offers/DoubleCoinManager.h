// Application-wide object of the offers; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class DoubleCoinManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;
};

}  // namespace tilvane::economy
