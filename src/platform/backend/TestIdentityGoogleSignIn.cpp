/*
 * Plays the sign-in for one fixed identity: both sign-in forms end in MakeUser, which checks that
 * key and subject are set and builds the user. The signed-in flag links them, as silent sign-in
 * works only after a successful interactive one and until SignOut or Disconnect.
 */
#include "platform/backend/TestIdentityGoogleSignIn.h"

#include <stdexcept>

#include "platform/backend/JsonWebToken.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"

namespace tilvane::backend {

TestIdentityGoogleSignIn::TestIdentityGoogleSignIn(Identity identity, std::string tokenKey,
                                                   std::int64_t tokenLifetimeSeconds)
    : _identity(std::move(identity)), _tokenKey(std::move(tokenKey)), _tokenLifetimeSeconds(tokenLifetimeSeconds) {}

std::string TestIdentityGoogleSignIn::MakeToken(const Identity& identity, const std::string& key,
                                                std::int64_t expireUnixSeconds) {
  return JsonWebToken::Sign({{"sub", identity.Subject},
                             {"email", identity.Email},
                             {"name", identity.DisplayName},
                             {"exp", expireUnixSeconds}},
                            key);
}

// Creates a default configuration on first use, so HasConfiguration is true after this call, and
// also after a successful sign-in.
GoogleSignInConfiguration& TestIdentityGoogleSignIn::Configuration() {
  if (!_configuration) _configuration.emplace();
  return *_configuration;
}

GoogleUser TestIdentityGoogleSignIn::MakeUser() {
  if (_tokenKey.empty() || _identity.Subject.empty())
    throw std::runtime_error("Google sign-in is not available on this device");
  // Set after the check, so a failed sign-in leaves the flag as it was.
  _signedIn = true;
  GoogleUser user{_identity.Email, "", _identity.DisplayName};
  // The id token stays empty unless it was requested. With the default lifetime, a token made at
  // second 1000 expires at 4600.
  if (Configuration().RequestIdToken)
    user.IdToken = MakeToken(_identity, _tokenKey, core::Clock::Current().UnixSeconds() + _tokenLifetimeSeconds);
  return user;
}

async::Task<GoogleUser> TestIdentityGoogleSignIn::SignIn() { co_return MakeUser(); }

async::Task<GoogleUser> TestIdentityGoogleSignIn::SignInSilently() {
  if (!_signedIn) throw std::runtime_error("Google sign-in: no signed-in account");
  co_return MakeUser();
}

}  // namespace tilvane::backend
