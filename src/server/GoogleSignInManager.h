// Wraps the platform's Google sign-in: our configuration (the build's web client id, an id token), the
// interactive sign-in for the Google account provider, sign-out and disconnect. A failed or cancelled
// sign-in faults the task.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/backend/IGoogleSignIn.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class GoogleSignInManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  async::Task<backend::GoogleUser> SignInAsync(bool autoDisconnect);
  void OnSignOut();
  void OnDisconnect();
  void SignOutAndDisconnect();
  void OnSignIn();
  void OnSignInSilently();
  void OnGamesSignIn();
  void SetOnSignInCompleteAction(std::function<void(backend::GoogleUser)> onSignInComplete);

 private:
  void EnsureConfiguration();
  async::Task<> OnAuthenticationFinished(async::Task<backend::GoogleUser> task);

  const app::BuildConfigs* buildConfigs = nullptr;
  backend::IGoogleSignIn* _googleSignIn = nullptr;
  backend::GoogleSignInConfiguration _configuration;
  std::function<void(backend::GoogleUser)> _onSignInComplete;
};

}  // namespace tilvane::server
