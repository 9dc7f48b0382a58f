// The platform's Google sign-in: a configuration, interactive and silent sign-in that give a Google user
// with its id token, sign-out and disconnect. A failed or cancelled sign-in faults the task.
#pragma once
#include <string>

#include "platform/async/Task.h"

namespace tilvane::backend {

struct GoogleUser {
  std::string Email;
  std::string IdToken;
  std::string DisplayName;
};

struct GoogleSignInConfiguration {
  std::string WebClientId;
  bool RequestIdToken = false;
  bool RequestEmail = false;
  bool RequestProfile = false;
  bool UseGameSignIn = false;
};

class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;

  virtual bool HasConfiguration() const = 0;
  virtual void SetConfiguration(GoogleSignInConfiguration configuration) = 0;
  virtual GoogleSignInConfiguration& Configuration() = 0;
  virtual async::Task<GoogleUser> SignIn() = 0;
  virtual async::Task<GoogleUser> SignInSilently() = 0;
  virtual void SignOut() = 0;
  virtual void Disconnect() = 0;
};

}  // namespace tilvane::backend
