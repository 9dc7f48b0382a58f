// Application-wide object of the texts by language; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::app {

class LocalizationManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::app
