// What the account tab and its popups ask of the player's account: sign in with Google or with an e-mail
// address (the e-mail provider opens the e-mail popup), sign out, delete the account. Bound over the
// account manager (AccountManagerActions); each sign-in and sign-out answers whether it went through.
#pragma once
#include "platform/async/Task.h"

namespace tilvane::ui {

class IAccountActions {
 public:
  virtual ~IAccountActions() = default;
  virtual async::Task<bool> SignInWithGoogle() = 0;
  virtual async::Task<bool> SignInWithEmail() = 0;
  // False when the game's data could not first be saved to the server (the player has been told).
  virtual async::Task<bool> SignOut(bool shouldSaveGame) = 0;
  // Sends the request; on success the game restarts, on failure the player is told.
  virtual void DeleteAccount() = 0;
};

}  // namespace tilvane::ui
