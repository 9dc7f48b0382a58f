// Application-wide object of the interface kit; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::ui {

class UIAudioManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::ui
