#include "server/ServerSession.h"

#include "platform/di/Injector.h"
#include "server/ServerData.h"

namespace tilvane::server {

void ServerSession::Inject(di::Injector& in) {
  in(_serverData);
  _serverData->OnConnect.Add([onConnect = _onConnect] { onConnect->Invoke(); });
}

bool ServerSession::HasSession() const { return _serverData->Session.has_value(); }

std::string ServerSession::UserName() const {
  return _serverData->Session ? _serverData->Session->Username : std::string();
}

std::string ServerSession::UserId() const { return _serverData->Session ? _serverData->Session->UserId : std::string(); }

bool ServerSession::IsAuthenticatedGuest() const { return _serverData->IsAuthenticatedGuest; }

bool ServerSession::IsAuthenticatedUser() const { return _serverData->IsAuthenticatedUser; }

}  // namespace tilvane::server
