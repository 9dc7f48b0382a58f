// Application-wide object of the teams; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

class TeamTopPlayersTournamentHandler : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::teams
