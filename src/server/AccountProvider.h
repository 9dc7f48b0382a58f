// One kind of credential (guest, e-mail, Google) turned into a backend session, remembered in the
// player's UserData. Every operation catches its own errors and reports them in its result.
#pragma once
#include <optional>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"

namespace tilvane::server {

struct SessionResult {
  std::optional<backend::Session> session;
  bool isInvalid = false;  // the server answered 401 or 404: the remembered credential is gone
};

struct SignInResult {
  std::optional<backend::Session> session;
  bool shouldReloadData = false;  // the credential belongs to another server user than the current session
  bool accountNotFound = false;
};

class AccountProvider {
 public:
  virtual ~AccountProvider() = default;

  virtual bool IsSignedIn() = 0;
  virtual async::Task<SessionResult> GetSession() = 0;
  virtual async::Task<SignInResult> SignIn(bool skipFinishLoading) = 0;
  // Local and immediate.
  virtual bool SignOut() = 0;
  virtual async::Task<bool> Unlink() = 0;
};

}  // namespace tilvane::server
