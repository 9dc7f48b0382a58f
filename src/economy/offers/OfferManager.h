// Application-wide object of the offers; it starts with the application, runs every frame, ends with the
// application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class OfferManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  void Initialize() override;
  void Tick() override;
  void Dispose() override;
};

}  // namespace tilvane::economy
