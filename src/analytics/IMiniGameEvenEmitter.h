// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::analytics {

class IMiniGameEvenEmitter {
 public:
  virtual ~IMiniGameEvenEmitter() = default;
};

}  // namespace tilvane::analytics
