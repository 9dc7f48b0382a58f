// The referral popup's tutorial, which the map's tutorials run; without a binding the popup starts none.
#pragma once

namespace tilvane::social {

class IReferralTutorial {
 public:
  virtual ~IReferralTutorial() = default;
  virtual bool HasReferralTutorial() = 0;
  virtual void StartReferralTutorial() = 0;
  // The popup closed: a tutorial still running over it ends without being marked shown.
  virtual void EndReferralTutorial() = 0;
};

}  // namespace tilvane::social
