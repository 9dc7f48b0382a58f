// A state of the game's state machines that only counts how often it was entered.
#pragma once
#include "app/services/IStateEntity.h"

namespace tilvane::testing {

class CountingState final : public app::IStateEntity {
 public:
  void Initialize() override { ++entered; }
  void Dispose() override {}
  int entered = 0;
};

}  // namespace tilvane::testing
