// Application-wide object of friends and referral. Until the referral feature arrives it only shares the
// player's referral code through the share sheet (the subject, text and link it is given).
#pragma once
#include <functional>
#include <string>

#include "app/services/IShareSheet.h"
#include "platform/di/Injector.h"

namespace tilvane::social {

class ReferralManager {
 public:
  void Inject(di::Injector& in) { in.Optional(_shareSheet); }

  // Opens the share sheet; `onFailure` when nothing was shared (or there is no sheet), else `onComplete`.
  void ShareReferralCode(std::function<void()> onFailure, std::function<void()> onComplete) {
    if (!_shareSheet) {
      if (onFailure) onFailure();
      return;
    }
    _shareSheet->Share(ShareSubject, ShareText, ShareLink,
                       [onFailure = std::move(onFailure), onComplete = std::move(onComplete)](
                           app::ShareResult result, const std::string&) {
                         if (result == app::ShareResult::NotShared) {
                           if (onFailure) onFailure();
                         } else if (onComplete) {
                           onComplete();
                         }
                       });
  }
  void SetShareSheet(app::IShareSheet* shareSheet) { _shareSheet = shareSheet; }
  // Whether the player has invited as many friends as the referral feature counts; until that feature
  // keeps its invitations nobody has reached the limit.
  bool HasInvitesReachedLimit() const { return false; }

  std::string ShareSubject;
  std::string ShareText;
  std::string ShareLink;

 private:
  app::IShareSheet* _shareSheet = nullptr;
};

}  // namespace tilvane::social
