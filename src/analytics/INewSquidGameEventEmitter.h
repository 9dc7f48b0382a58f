// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::analytics {

class INewSquidGameEventEmitter {
 public:
  virtual ~INewSquidGameEventEmitter() = default;
};

}  // namespace tilvane::analytics
