// Stand-in for the web payment gateways: the game opens the gateway's payment page (through the recorded
// open-URL of headless runs), and the payment comes back as the store sandbox's outcome setting says, with
// a receipt signed like the store's. A page the device refuses to open fails the payment. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/services/StoreSandbox.h"

namespace tilvane::services {

class GatewaySandbox {
 public:
  explicit GatewaySandbox(StoreSandbox& store) : _store(&store) {}

  void Pay(const std::string& pageUrl, const std::string& sku, const std::string& accountId,
           StoreSandbox::Callback onEnd);
  // Every payment page opened, in order.
  const std::vector<std::string>& OpenedPages() const { return _opened; }

 private:
  StoreSandbox* _store;
  std::vector<std::string> _opened;
};

}  // namespace tilvane::services
