// The shell's view of the server connection: ServerData's session and authentication flags, and its
// connect event, forwarded to the shell's event type. Holds no state of its own.
#pragma once
#include <memory>
#include <string>

#include "app/services/IServerSession.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class ServerData;

class ServerSession final : public app::IServerSession {
 public:
  using Interfaces = di::Interfaces<app::IServerSession>;

  void Inject(di::Injector& in);

  bool HasSession() const override;
  std::string UserName() const override;
  std::string UserId() const override;
  bool IsAuthenticatedGuest() const override;
  bool IsAuthenticatedUser() const override;
  app::SharedEvent<>& OnConnect() override { return *_onConnect; }

 private:
  ServerData* _serverData = nullptr;
  // Shared with the forwarding handler, which ServerData keeps and may outlive this object.
  std::shared_ptr<app::SharedEvent<>> _onConnect = std::make_shared<app::SharedEvent<>>();
};

}  // namespace tilvane::server
