// Application-wide object of friends and referral; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::social {

class HelpTeammateEventManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;
};

}  // namespace tilvane::social
