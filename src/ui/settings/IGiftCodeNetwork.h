// Redeems a gift code on the game server. Exactly one of the two actions runs per call, on the main thread:
// the success action with the code's content, or the failure action with the server's error code ("10"
// wrong code, "20" expired, "30" use limit reached, "40" already used by this player; "0" no reply or an
// unreadable one).
#pragma once
#include <functional>
#include <string>

#include "ui/settings/GiftCode.h"

namespace tilvane::ui {

class IGiftCodeNetwork {
 public:
  using OnSuccess = std::function<void(const GiftCode&)>;
  using OnFailure = std::function<void(const std::string& errorCode)>;

  virtual ~IGiftCodeNetwork() = default;
  virtual void CheckGiftCode(const std::string& giftCode, OnSuccess onGiftCodeSuccess, OnFailure onGiftCodeFailed) = 0;
};

}  // namespace tilvane::ui
