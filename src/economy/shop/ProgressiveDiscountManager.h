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
};

}  // namespace tilvane::economy
