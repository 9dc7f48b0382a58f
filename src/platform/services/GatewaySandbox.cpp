/*
 * Opens the payment page first and only then hands the purchase to the store, so a refused page
 * leaves neither a recorded page nor a purchase.
 */
#include "platform/services/GatewaySandbox.h"

#include "platform/device/Application.h"

namespace tilvane::services {

void GatewaySandbox::Pay(const std::string& pageUrl, const std::string& sku, const std::string& accountId,
                         StoreSandbox::Callback onEnd) {
  if (!device::Application::OpenURL(pageUrl)) {
    if (onEnd) onEnd(StoreSandbox::Outcome::Fail, std::nullopt);
    return;
  }
  _opened.push_back(pageUrl);
  _store->Buy(sku, accountId, std::move(onEnd));
}

}  // namespace tilvane::services
