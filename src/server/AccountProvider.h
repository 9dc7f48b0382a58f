// The contract under which the server connection, accounts and remote configuration binds several implementations;
// consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::server {

class AccountProvider {
 public:
  virtual ~AccountProvider() = default;
};

}  // namespace tilvane::server
