// The contract under which the economy and shop binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::economy {

class IAPSdkManager {
 public:
  virtual ~IAPSdkManager() = default;
};

}  // namespace tilvane::economy
