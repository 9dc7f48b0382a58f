// Application-wide object of the offers; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class DecorativeItemsOfferManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Whether the event runs now (its client data's isActive); until the event arrives, what a test or tool sets.
  bool CheckEventActivation() { return IsActive; }
  bool IsActive = false;
};

}  // namespace tilvane::economy
