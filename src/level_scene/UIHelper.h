// Application-wide object of the level scene; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::level {

class UIHelper : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::level
