// Application-wide object of the economy and shop; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class ProgressiveDiscountManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, the stars a won level brings are only counted here.
  void IncreaseCollectedStars(int count) { CollectedStars += count; }
  int CollectedStars = 0;

  // Whether the event runs now (its client data's isActive), and whether the player has reached a package not
  // yet shown; until the event arrives, what a test or tool sets.
  bool CheckEventActivation() { return IsActive; }
  bool IsNewProgressivePackageReached() const { return NewPackageReached; }
  bool IsActive = false;
  bool NewPackageReached = false;
};

}  // namespace tilvane::economy
