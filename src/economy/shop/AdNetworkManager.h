// Application-wide object of the economy and shop; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class AdNetworkManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::economy
