// The invitation to share the referral code, kept on the win popup only after the levels the teams feature
// lists for it; on any other level it removes itself.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::level {

class WinCanvasReferralShareCodeController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  bool IsShown() const { return _isShown; }

 protected:
  void Start() override;

 private:
  bool _isShown = false;
};

}  // namespace tilvane::level
