// Application-wide object of the live events; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <typeinfo>

#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class WardrobeManager : public di::IInitializable {
 public:
  void Initialize() override;

  // The handler type of the wardrobe popup the map should show now (the activation popup, or none); until the
  // wardrobe arrives, what a test or tool sets. `isManual` is true when the player asked.
  const std::type_info* GetCurrentPopupHandlerType(bool isManual) const {
    (void)isManual;
    return CurrentPopupHandlerType;
  }
  const std::type_info* CurrentPopupHandlerType = nullptr;
};

}  // namespace tilvane::live_events
