// The contract under which the level scene binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::level {

class ContextLoseHandler {
 public:
  virtual ~ContextLoseHandler() = default;
};

}  // namespace tilvane::level
