// Application-wide object of friends and referral; it starts with the application.
//
// The map asks it whether the referral feature has something to show and lets it open what the player's
// referral state needs, through the map's popups (IReferralPopups, which the map implements). Until referral
// arrives with its feature, whether it has something is what a test or tool sets, and it opens the referral
// popup.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::social {

// The map's referral popups, as the referral feature opens them.
class IReferralPopups {
 public:
  virtual ~IReferralPopups() = default;
  virtual void ShowReferralPopup() = 0;
};

class FriendReferralManager : public di::IInitializable {
 public:
  void Initialize() override;

  bool CanReferralStateBeActivated() const { return IsReferralStateReady; }
  void ShowPopup(IReferralPopups& popups) { popups.ShowReferralPopup(); }
  bool IsReferralStateReady = false;
};

}  // namespace tilvane::social
