/*
 * Sends the player's level, name and avatar to the server as independent background tasks. The
 * public methods only start a task and return; the two static coroutines wait for the connection,
 * check that the sender still exists and then make the call. Failures end in the log, so callers
 * never learn of them.
 */
#include "teams/state/UserMetaDataNetwork.h"

#include <exception>
#include <stdexcept>

#include "app/services/LogHelper.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "platform/json/JsonFields.h"
#include "server/ServerData.h"

namespace tilvane::teams {

void UserMetaDataNetwork::Inject(di::Injector& in) { in(_serverData); }

void UserMetaDataNetwork::UpdateLevel(int level) { async::Forget(SendLevel(_serverData, _alive, level)); }

// Name and avatar share one account request; the value that is not being changed is passed as
// nullopt.
void UserMetaDataNetwork::UpdateNickName(std::string nickName) {
  async::Forget(SendAccount(_serverData, _alive, std::move(nickName), std::nullopt));
}

void UserMetaDataNetwork::UpdateAvatar(std::string avatarUrl) {
  async::Forget(SendAccount(_serverData, _alive, std::nullopt, std::move(avatarUrl)));
}

// Static, with the server data and the weak reference passed in, so nothing after the wait depends
// on this object. The string or number to send travels in the coroutine's own frame.
async::Task<> UserMetaDataNetwork::SendLevel(server::ServerData* serverData, std::weak_ptr<const bool> alive,
                                             int level) {
  try {
    if (!serverData->IsConnected()) co_await serverData->WaitToConnect();
    // The wait can last longer than this object; once it is gone the update is dropped without a
    // log entry.
    if (!alive.lock()) co_return;
    // Being connected is not taken as proof of a session. The throw lands in the catch below, so
    // this case is logged like a failed call.
    if (!serverData->Client || !serverData->Session) throw std::runtime_error("no backend session");
    const std::string payload = json::Dump(json::FieldWriter<>().WriteRoot(LevelMetaData{level}));
    co_await serverData->Client->RpcAsync(*serverData->Session, EditLevelRPCID, payload);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[UserMetaDataNetwork]: \"edit level\" failed: ") + e.what());
  }
}

async::Task<> UserMetaDataNetwork::SendAccount(server::ServerData* serverData, std::weak_ptr<const bool> alive,
                                               std::optional<std::string> displayName,
                                               std::optional<std::string> avatarUrl) {
  try {
    if (!serverData->IsConnected()) co_await serverData->WaitToConnect();
    if (!alive.lock()) co_return;
    if (!serverData->Client || !serverData->Session) throw std::runtime_error("no backend session");
    // A copy, so that the request keeps one consistent session even if the server data's session
    // changes while it runs. The account's existing user name is sent back unchanged.
    const backend::Session session = *serverData->Session;
    co_await serverData->Client->UpdateAccountAsync(session, session.Username, std::move(displayName),
                                                    std::move(avatarUrl));
  } catch (const std::exception& e) {
    app::LogHelper::WriteError(std::string("[UserMetaDataNetwork]: updating the account failed: ") + e.what());
  }
}

}  // namespace tilvane::teams
