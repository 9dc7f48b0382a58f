/*
 * Asks the backend for the account of the current session and passes on its user id, collapsing a
 * missing client, a missing session and a thrown exception into one empty optional.
 */
#include "teams/network/requests/GetPlayerIDNakama.h"

#include <exception>
#include <optional>

#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"

namespace tilvane::teams {

void GetPlayerIDNakama::Inject(di::Injector& in) { in(_serverData); }

async::Task<> GetPlayerIDNakama::GetID(std::function<void(std::string)> onSuccess, std::function<void()> onFailure) {
  // The callbacks run after the try block, so an exception from onSuccess does not also trigger
  // onFailure.
  std::optional<std::string> id;
  try {
    if (_serverData->Client && _serverData->Session) {
      const backend::Account account = co_await _serverData->Client->GetAccountAsync(*_serverData->Session);
      id = account.User.Id;
    }
  } catch (const std::exception&) {
    id.reset();
  }
  if (!id) {
    if (onFailure) onFailure();
    co_return;
  }
  if (onSuccess) onSuccess(*id);
}

}  // namespace tilvane::teams
