// Owner of the player's saved data objects. Built once for the whole process and initialised at start-up,
// after the game state manager and before the shared run-time state is used.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::storage {

class PlayerPrefsManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::storage
