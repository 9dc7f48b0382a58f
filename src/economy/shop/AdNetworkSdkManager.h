// The contract under which the economy and shop binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::economy {

class AdNetworkSdkManager {
 public:
  virtual ~AdNetworkSdkManager() = default;
};

}  // namespace tilvane::economy
