// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::analytics {

class IParrotEventEmitter {
 public:
  virtual ~IParrotEventEmitter() = default;
};

}  // namespace tilvane::analytics
