// The popups the account flow opens. The UI layer, above the server, makes them (the factories of
// ui/AccountInvalidatedPopupController and ui/EmailSignInPopupController); the composition binds those
// factories under these interfaces. Without a binding the flow goes on without asking: no invalidated-account
// popup, and an e-mail sign-in cannot start.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tilvane::server {

class IAccountInvalidatedPopups {
 public:
  virtual ~IAccountInvalidatedPopups() = default;
  // Every account the device remembers was rejected (`accountNotFound`: the server no longer has it). The
  // popup runs `relogin` or `reset` as the player chooses, once.
  virtual void ShowAccountInvalidated(bool accountNotFound, std::function<void()> relogin,
                                      std::function<void()> reset) = 0;
};

class IEmailSignInPopups {
 public:
  // The confirmed e-mail and password, or two empty values when the player cancelled.
  using OnComplete = std::function<void(std::optional<std::string> email, std::optional<std::string> password)>;

  virtual ~IEmailSignInPopups() = default;
  // Asks for an e-mail and a password; `onComplete` runs once, when the popup closes.
  virtual void ShowEmailSignIn(OnComplete onComplete) = 0;
};

}  // namespace tilvane::server
