// Application-wide object of the offers; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::economy {

class EndlessTreasureManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Whether the map may open the event's popup by itself; until the event arrives, what a test or tool sets,
  // and showing the popup by itself once takes it back.
  bool CanShowPopUp() const { return IsActive && !IsAutoPopupShown; }
  void SetAutoPopupShown() { IsAutoPopupShown = true; }
  bool IsActive = false;
  bool IsAutoPopupShown = false;
};

}  // namespace tilvane::economy
