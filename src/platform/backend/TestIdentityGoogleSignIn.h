// Google sign-in for this build: one configured test identity, whose id tokens are signed with a key that
// only our backends (the embedded one and tilvane-server) hold. No network is involved. Without a key or
// a subject every sign-in fails, as a device without Google services would.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/IGoogleSignIn.h"

namespace tilvane::backend {

class TestIdentityGoogleSignIn final : public IGoogleSignIn {
 public:
  struct Identity {
    std::string Subject;  // the Google account id
    std::string Email;
    std::string DisplayName;
  };

  TestIdentityGoogleSignIn(Identity identity, std::string tokenKey, std::int64_t tokenLifetimeSeconds = 3600);

  // A token of the identity, as our backends check it.
  static std::string MakeToken(const Identity& identity, const std::string& key, std::int64_t expireUnixSeconds);

  bool HasConfiguration() const override { return _configuration.has_value(); }
  void SetConfiguration(GoogleSignInConfiguration configuration) override { _configuration = std::move(configuration); }
  GoogleSignInConfiguration& Configuration() override;
  async::Task<GoogleUser> SignIn() override;
  async::Task<GoogleUser> SignInSilently() override;
  void SignOut() override { _signedIn = false; }
  void Disconnect() override { _signedIn = false; }

 private:
  GoogleUser MakeUser();

  Identity _identity;
  std::string _tokenKey;
  std::int64_t _tokenLifetimeSeconds;
  std::optional<GoogleSignInConfiguration> _configuration;
  bool _signedIn = false;
};

}  // namespace tilvane::backend
