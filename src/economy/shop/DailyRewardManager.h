// Application-wide object of the economy and shop; it starts with the application, ends with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class DailyRewardManager : public di::IInitializable, public di::IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  // Whether the daily reward popup was shown in this run of the application.
  bool IsDailyRewardShown = false;
};

}  // namespace tilvane::economy
