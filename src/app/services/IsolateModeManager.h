// Application-wide object of the shell; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::app {

class IsolateModeManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::app
