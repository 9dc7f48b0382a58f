// The contract under which the shell binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::app {

class HotFixAction {
 public:
  virtual ~HotFixAction() = default;
};

}  // namespace tilvane::app
