// Application-wide object of the server connection, accounts and remote configuration; it starts with the
// application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::server {

class DDADataManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::server
