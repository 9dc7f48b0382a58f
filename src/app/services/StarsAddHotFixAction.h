// Builds 204 to 238 could leave the star balance below zero; the fix grants 500 stars once.
#pragma once
#include "app/services/HotFixAction.h"

namespace tilvane::app {

class StarsAddHotFixAction final : public HotFixAction {
 public:
  static constexpr int StarsGranted = 500;

  [[nodiscard]] int ActionId() const override { return 1; }
  [[nodiscard]] int MinVersionCode() const override { return 204; }
  [[nodiscard]] int MaxVersionCode() const override { return 238; }

 protected:
  void PerformAction() override;
  [[nodiscard]] bool HasActionCondition() const override;
};

}  // namespace tilvane::app
