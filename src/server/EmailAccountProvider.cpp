/*
 * Asks the player for an address and password, then signs in to the account that has them or links
 * them to the one the device holds. GeneralAccountProvider::SignIn and Unlink call HandleSignIn
 * and HandleUnlink, and both of these wait on GetUserInput before they contact the server. A
 * successful sign-in hands the address back as customTokenInput, from which the caller makes the
 * custom id; a failed one leaves it empty, so the caller records nothing.
 */
#include "server/EmailAccountProvider.h"

#include <memory>

#include "app/services/LogHelper.h"
#include "platform/async/Waits.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/UserData.h"
#include "server/IErrorMessages.h"

namespace tilvane::server {

using app::LogHelper;
using backend::ApiResponseException;

void EmailAccountProvider::Inject(di::Injector& in) {
  GeneralAccountProvider::Inject(in);
  in(_emailSignInPopups).Optional(uiMessageManager);
}

void EmailAccountProvider::ShowMessage(const std::string& entry) {
  if (uiMessageManager) uiMessageManager->ShowErrorMessage(entry);
}

async::Task<EmailAccountProvider::UserInput> EmailAccountProvider::GetUserInput() {
  struct State {
    UserInput input;
    bool closed = false;
  };
  // Shared with the popup's callback, which keeps its own reference, so the state stays valid even
  // if this coroutine is gone when the callback runs.
  auto state = std::make_shared<State>();
  _emailSignInPopups->ShowEmailSignIn([state](std::optional<std::string> email, std::optional<std::string> password) {
    state->input = {std::move(email), std::move(password)};
    state->closed = true;
  });
  while (!state->closed) co_await async::NextFrame();
  co_return state->input;
}

async::Task<GeneralAccountProvider::HandleSignInResult> EmailAccountProvider::HandleSignIn() {
  // SignIn has already raised the overlay, since ShowLoadingOnSignIn is true. It comes down while
  // the player types and goes up again afterwards, leaving the caller's FinishLoading one to end.
  FinishLoading();
  auto ask = GetUserInput();
  const UserInput input = co_await std::move(ask);
  StartLoading();
  if (!input.first || !input.second) co_return HandleSignInResult::Failed();
  const std::string email = *input.first;
  const std::string password = *input.second;
  if (const auto problem = EmailCredentials::Check(email, password)) {
    ShowMessage(*problem);
    co_return HandleSignInResult::Failed();
  }
  // Kept outside the try because C++ allows no co_await inside a catch handler, and the 404 case
  // below has to await the link call.
  int status = 0;
  std::string error;
  try {
    auto call = serverData->Client->AuthenticateEmailAsync(email, password, "", false);
    const backend::Session session = co_await std::move(call);
    User().SetEmail(email);
    // Data is reloaded only when the user changes: if the device holds user A and the address
    // belongs to B, shouldReloadData is true, as it is when no session is held.
    const bool sameUser = serverData->Session && serverData->Session->UserId == session.UserId;
    co_return HandleSignInResult{session, email, !sameUser, false};
  } catch (const ApiResponseException& e) {
    status = e.StatusCode;
    error = e.what();
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[EmailAccountProvider]: Unknown error on auth: ") + e.what());
    co_return HandleSignInResult::Failed();
  }
  if (status == 404) {
    // No account has this address: it becomes a credential of the account the device holds.
    if (!serverData->Session) co_return HandleSignInResult::AccountNotFound();
    try {
      auto link = serverData->Client->LinkEmailAsync(*serverData->Session, email, password);
      co_await std::move(link);
      User().SetEmail(email);
      // The held session stays in use, so nothing needs reloading; SignIn then links the new
      // custom id to that same session.
      co_return HandleSignInResult{serverData->Session, email, false, false};
    } catch (const ApiResponseException& e) {
      error = e.what();
    } catch (const std::exception& e) {
      LogHelper::WriteError(std::string("[EmailAccountProvider]: Unknown error on auth: ") + e.what());
      co_return HandleSignInResult::Failed();
    }
    ShowMessage("NoInternetConnectionError");
    LogHelper::WriteError("[EmailAccountProvider]: Auth error: " + error);
    co_return HandleSignInResult::Failed();
  }
  ShowMessage(status == 401 ? "invalidCredential" : "NoInternetConnectionError");
  LogHelper::WriteError("[EmailAccountProvider]: Auth error: " + error);
  co_return HandleSignInResult::Failed();
}

async::Task<bool> EmailAccountProvider::HandleUnlink() {
  FinishLoading();
  auto ask = GetUserInput();
  const UserInput input = co_await std::move(ask);
  StartLoading();
  // Only presence is checked here, not the rules of EmailCredentials::Check, so a password of 5
  // characters still goes to the server.
  if (!input.first || !input.second || input.first->empty() || input.second->empty()) co_return false;
  if (!serverData->Session) co_return false;
  try {
    auto call = serverData->Client->UnlinkEmailAsync(*serverData->Session, *input.first, *input.second);
    co_await std::move(call);
    HandleSignOut();
    co_return true;
  } catch (const ApiResponseException& e) {
    // Returning true lets Unlink remove the local record too; false would leave the account listed
    // as linked.
    if (e.StatusCode == 404) co_return true;  // nothing was linked
    LogHelper::WriteError(std::string("[EmailAccountProvider]: Unlink error: ") + e.what());
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[EmailAccountProvider]: Unknown error on unlink: ") + e.what());
  }
  co_return false;
}

}  // namespace tilvane::server
