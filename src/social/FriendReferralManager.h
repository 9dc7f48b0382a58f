// Application-wide object of friends and referral; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::social {

class FriendReferralManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::social
