// What the shell needs of the server connection: whether a session is authenticated and as whom, and the
// moment the connection is established. The server connection implements it; until it is bound nobody
// is signed in and the connection never comes up.
#pragma once
#include <string>

#include "app/services/SharedEvent.h"

namespace tilvane::app {

class IServerSession {
 public:
  virtual ~IServerSession() = default;
  [[nodiscard]] virtual bool HasSession() const = 0;
  [[nodiscard]] virtual std::string UserName() const = 0;
  [[nodiscard]] virtual std::string UserId() const = 0;
  // An authenticated session of a device account that has no sign-in of its own yet.
  [[nodiscard]] virtual bool IsAuthenticatedGuest() const = 0;
  // An authenticated session of a signed-in account.
  [[nodiscard]] virtual bool IsAuthenticatedUser() const = 0;
  // Raised each time the connection to the server is established.
  virtual SharedEvent<>& OnConnect() = 0;
};

}  // namespace tilvane::app
